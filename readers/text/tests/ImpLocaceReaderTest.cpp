#include "readers/text/impLocaceReader.h"

#include "readers/CancelHook.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;

// Coordinates through unit ratios and a rotation: a micrometre is close enough.
constexpr double tolerance = 1e-6;

struct Run
{
    bool result = false;
    Builder builder;
};

std::unique_ptr<Run> readFile(impLocaceReader& reader, const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    return run;
}

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    impLocaceReader reader;
    return readFile(reader, path, hook);
}

int packed(int red, int green, int blue)
{
    return static_cast<int>(0xFF000000u | static_cast<unsigned>(red) | static_cast<unsigned>(green) << 8
        | static_cast<unsigned>(blue) << 16);
}

} // namespace

TEST(ImpLocaceReader, ReadsSegmentsAsNamedColouredLines)
{
    auto run = readFile(fixture("locace/section.loc"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    const Builder& b = run->builder;
    EXPECT_EQ(b.names("group"), std::vector<std::string> {"section"});
    EXPECT_EQ(b.names("line"), (std::vector<std::string> {"Top", "F1", "topo"}));
    // The file declares its units: the builder is told metres and elevation.
    EXPECT_TRUE(b.hasCall("setXUnits 1"));
    EXPECT_TRUE(b.hasCall("setZUnits 1"));
    EXPECT_TRUE(b.hasCall("setZPolicy 64"));

    const auto lines = b.ofKind("line");
    // Kilometres along the section, metres of depth.
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_NEAR(lines[0].vertices[0].x, 2000.0, tolerance);
    EXPECT_NEAR(lines[0].vertices[0].y, 0.0, tolerance);
    EXPECT_NEAR(lines[0].vertices[0].z, -100.0, tolerance);
    EXPECT_NEAR(lines[0].vertices[1].x, 3000.0, tolerance);
    EXPECT_EQ(lines[0].colour, packed(255, 127, 0));
    EXPECT_EQ(b.setsOf(impGeoBuilder::HorizonSet, lines[0].handle), std::vector<std::string> {"Top"});
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, lines[0].handle), std::vector<std::string> {"section"});

    // A fault; the odd word before "}" is dropped.
    ASSERT_EQ(lines[1].vertices.size(), 2u);
    EXPECT_EQ(b.setsOf(impGeoBuilder::FaultSet, lines[1].handle), std::vector<std::string> {"F1"});
    EXPECT_TRUE(b.setsOf(impGeoBuilder::HorizonSet, lines[1].handle).empty());
    EXPECT_EQ(lines[1].colour, packed(0, 0, 0));

    EXPECT_EQ(lines[2].objectAttributes, (std::map<std::string, std::string> {{"Type", "Topography"}}));
    EXPECT_TRUE(b.setsOf(impGeoBuilder::HorizonSet, lines[2].handle).empty());
    EXPECT_EQ(b.calls.back(), "finishObj");
}

TEST(ImpLocaceReader, UnitWordsAreToldByTheirLetters)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string units;
        int xy, z;
    } cases[] = {
        {"m and km", "units {\n\"m\" \"km\"\n}\n", 1, 5},
        {"ft and in on the units line", "units { \"ft\" \"in\" }\n", 2, 0},
        {"mi and ml", "units { \"mi\" \"ml\" }\n", 3, 3},
        {"a unit word at the end of its line", "units { \"mi\" \"ft\"\n}\n", 3, 2},
        {"unquoted km", "units { km km }\n", 5, 5},
        {"long names in any case", "units {\nKilometres\nFeet\n}\n", 5, 2},
    };
    for (const auto& c : cases) {
        impLocaceReader reader;
        auto run = readFile(reader, files.write("units.loc", c.units + "segment {\npoint 1 1 }\n}\n"));
        EXPECT_TRUE(run->result) << c.title;
        EXPECT_EQ(reader.locaceUnits().getXUnits(), c.xy) << c.title;
        EXPECT_EQ(reader.locaceUnits().getZUnits(), c.z) << c.title;
        EXPECT_EQ(reader.locaceUnits().getZDirection(), 128) << c.title;
        const auto lines = run->builder.ofKind("line");
        ASSERT_EQ(lines.size(), 1u) << c.title;
        EXPECT_NEAR(lines[0].vertices[0].x, rkUnits(c.xy, c.xy, c.z, 64).getXRatio(), tolerance) << c.title;
        EXPECT_NEAR(lines[0].vertices[0].z, -rkUnits(c.xy, c.xy, c.z, 64).getZRatio(), tolerance) << c.title;
    }
}

TEST(ImpLocaceReader, ALocationPlacesTheSectionOnTheMap)
{
    TempFiles files;
    impLocaceReader reader;
    impOptions options;
    options.location.push_back(gdfVertex(1000.0, 2000.0, 90.0));
    reader.setOptions(options);
    auto run
        = readFile(reader, files.write("placed.loc", "units { \"m\" \"m\" }\nsegment {\npoint 10 5 }\n}\n"));
    ASSERT_TRUE(run->result);
    const auto lines = run->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].vertices[0].x, 1010.0, tolerance);
    EXPECT_NEAR(lines[0].vertices[0].y, 2000.0, tolerance);
    EXPECT_NEAR(lines[0].vertices[0].z, -5.0, tolerance);
}

TEST(ImpLocaceReader, PointListsAndBlocks)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string text;
        std::vector<std::size_t> counts;
        std::vector<std::string> names;
    } cases[] = {
        {"points across lines", "segment {\npoint 1 2\n3\n4 5 6 }\n}\n", {3}, {""}},
        {"a keyword ends the list", "segment {\npoint 1 2 label \"A\"\n}\n", {1}, {""}},
        {"a block without its brace runs to the end", "segment {\nlabel \"A\"\npoint 1 2 }\n", {1}, {"A"}},
        {"comments and other blocks", "# note\narea {\n point 9 9\n}\nsegment {\nrefnum 3\npoint 1 2 }\n}\n",
            {1}, {""}},
        {"two segments", "segment {\npoint 1 2 }\n}\nsegment {\npoint 3 4 5 6 }\n}\n", {1, 2}, {"", ""}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("lists.loc", c.text));
        EXPECT_TRUE(run->result) << c.title;
        std::vector<std::size_t> counts;
        for (const auto& line : run->builder.ofKind("line"))
            counts.push_back(line.vertices.size());
        EXPECT_EQ(counts, c.counts) << c.title;
        EXPECT_EQ(run->builder.names("line"), c.names) << c.title;
    }

    // A segment without a label goes into the horizon set of the empty name.
    auto unnamed = readFile(files.write("unnamed.loc", "segment {\npoint 1 2 }\n}\n"));
    EXPECT_TRUE(unnamed->builder.hasCall("addToHorizonSet "));
}

TEST(ImpLocaceReader, EmptyFilesAndBadPoints)
{
    TempFiles files;
    // An empty file is an error with a message; so is one cut inside a
    // segment, whose points read so far stay.
    auto empty = readFile(files.write("empty.loc", ""));
    EXPECT_FALSE(empty->result);
    EXPECT_EQ(empty->builder.names("group"), std::vector<std::string> {"empty"});
    EXPECT_TRUE(empty->builder.ofKind("line").empty());
    EXPECT_EQ(empty->builder.getErrorString(), "\"empty.loc\": the file holds no segments.\n");

    auto cut = readFile(files.write("cut.loc", "segment {\npoint 1 2 3 4"));
    EXPECT_EQ(cut->builder.ofKind("line")[0].vertices.size(), 2u);
    EXPECT_EQ(cut->builder.getErrorString(),
        "\"cut.loc\", line 2: the file ends inside a block, which was not read to its end; the file may have "
        "been cut.\n");

    auto bad = readFile(files.write("bad.loc", "segment {\npoint 1 2 x 4 5 6 }\n}\n"));
    ASSERT_TRUE(bad->result);
    EXPECT_EQ(bad->builder.ofKind("line")[0].vertices.size(), 2u);
    EXPECT_EQ(bad->builder.getErrorString(),
        "\"bad.loc\", line 2: 1 point value(s) are not numbers; their points were skipped (this is the first "
        "line).\n");

    impLocaceReader missing;
    Builder builder;
    EXPECT_FALSE(missing.read(&builder));
}

TEST(ImpLocaceReader, UnitsStayWithTheReader)
{
    TempFiles files;
    impLocaceReader reader;
    readFile(reader, files.write("first.loc", "units { \"km\" \"km\" }\n"));
    auto second = readFile(reader, files.write("second.loc", "segment {\npoint 1 1 }\n}\n"));
    EXPECT_NEAR(second->builder.ofKind("line")[0].vertices[0].x, 1000.0, tolerance);
    EXPECT_FALSE(second->builder.hasCall("setXUnits 1"));
}

TEST(ImpLocaceReader, StopsWhenCancelled)
{
    TempFiles files;
    std::string text = "segment {\npoint\n";
    for (int i = 0; i < 250; ++i)
        text += std::to_string(i) + " 1\n";
    text += "}\n}\n";
    const std::string path = files.write("many.loc", text);
    HookRecorder watching;
    CancelHook hook = watching.hook();
    auto run = readFile(path, &hook);
    ASSERT_TRUE(run->result);
    EXPECT_EQ(watching.progress.size(), 2u);
    EXPECT_EQ(run->builder.ofKind("line")[0].vertices.size(), 250u);

    HookRecorder cancelling;
    cancelling.cancelAt = 1;
    CancelHook cancelHook = cancelling.hook();
    auto cancelled = readFile(path, &cancelHook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(cancelled->builder.ofKind("line")[0].vertices.size(), 97u);
    EXPECT_EQ(cancelled->builder.calls.back(), "finishObj");

    impLocaceReader reader;
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impLocaceReader");
}
