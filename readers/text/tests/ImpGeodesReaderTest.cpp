#include "readers/text/impGeodesReader.h"

#include "base/core/rkUtils.h"
#include "readers/CancelHook.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::ErrorCapture;
using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;
using Attributes = std::map<std::string, std::string>;

struct Run
{
    bool result = false;
    Builder builder;
    std::string errors;
};

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    ErrorCapture errors;
    impGeodesReader reader;
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    run->errors = errors.text();
    return run;
}

const std::string header = "WELLNAME : W1\nELEV @ MDEP = 100\nUNITS :FEET\n";

} // namespace

TEST(ImpGeodesReader, BuildsOneWellFromSortedSectionPoints)
{
    auto run = readFile(fixture("geodes/well.dat"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(run->errors, "Number of objects read = 5\n");
    EXPECT_TRUE(run->builder.hasCall("setXUnits 2"));
    EXPECT_TRUE(run->builder.hasCall("setYUnits 2"));
    EXPECT_TRUE(run->builder.hasCall("setZUnits 2"));

    const auto wells = run->builder.ofKind("well");
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(wells[0].name, "W1");
    ASSERT_EQ(wells[0].vertices.size(), 5u);
    // By measured depth: 0, 25, 40, 45, 50; z less the datum of 100.
    const double z[] = {0, -25, -40, -45, -50};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(wells[0].vertices[i].x, 5.0);
        EXPECT_DOUBLE_EQ(wells[0].vertices[i].z, z[i]);
    }
    EXPECT_TRUE(wells[0].vertexAttributes[0].empty());
    EXPECT_EQ(wells[0].vertexAttributes[1],
        (Attributes {{"Dip", "30"}, {"Dip_Azimuth", "120"}, {"Type", "ZAD"}, {"Colour", "int 16711680"}}));
    const std::string red = "int " + std::to_string(rkUtils::convertTextToColour("red"));
    EXPECT_EQ(wells[0].vertexAttributes[2],
        (Attributes {
            {"Dip", "10"}, {"Dip_Azimuth", "200"}, {"Type", "Top"}, {"Horizon", "Base"}, {"Colour", red}}));
    // A line without a colour name keeps the colour of the line before.
    EXPECT_EQ(wells[0].vertexAttributes[3].at("Colour"), red);
    EXPECT_EQ(wells[0].vertexAttributes[3].at("Horizon"), "Top");
    // The @DEV point at 50 was read before any dip was given.
    EXPECT_TRUE(wells[0].vertexAttributes[4].empty());
    EXPECT_EQ(run->builder.calls.back(), "finishObj");
}

TEST(ImpGeodesReader, SectionFieldsCarryOverFromTheLineBefore)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string sections;
        std::vector<Attributes> attributes;
    } cases[] = {
        {"@DEV after @ZAD keeps dip, azimuth, and has no type", "@ZAD\n1 10 0 0 0 30 120\n\n@DEV\n20 0 0 0\n",
            {{{"Dip", "30"}, {"Dip_Azimuth", "120"}, {"Type", "ZAD"}, {"Colour", "int 16711680"}},
                {{"Dip", "30"}, {"Dip_Azimuth", "120"}}}},
        {"three-letter keys alone on their line",
            "@FL\n1 10 0 0 0 5 6\n\n@IS\n1 20 0 0 0\n\n@HS \n1 30 0 0 0\n",
            {{{"Dip", "5"}, {"Dip_Azimuth", "6"}, {"Type", "FL"}, {"Colour", "int 255"}},
                {{"Dip", "5"}, {"Dip_Azimuth", "6"}, {"Type", "IS"}, {"Colour", "int 16711935"}},
                {{"Dip", "5"}, {"Dip_Azimuth", "6"}, {"Type", "HS"}, {"Colour", "int 65280"}}}},
        {"@DIP lines", "@DIP\n10 0 0 0 45 90 1 2\n", {{{"Dip", "45"}, {"Dip_Azimuth", "90"}}}},
        {"an unknown key starts no section", "@XYZ\n1 10 0 0 0 5 6\n", {}},
        {"the horizon resets at each section", "@TOP\n1 10 0 0 0 1 2 H\n\n@TOP\n1 20 0 0 0 1 2\n",
            {{{"Dip", "1"}, {"Dip_Azimuth", "2"}, {"Type", "Top"}, {"Horizon", "H"}},
                {{"Dip", "1"}, {"Dip_Azimuth", "2"}, {"Type", "Top"}}}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("case.dat", header + c.sections));
        // A file without a well point is no success.
        EXPECT_EQ(run->result, !c.attributes.empty()) << c.title;
        const auto wells = run->builder.ofKind("well");
        if (c.attributes.empty()) {
            EXPECT_TRUE(wells.empty()) << c.title;
            continue;
        }
        ASSERT_EQ(wells.size(), 1u) << c.title;
        EXPECT_EQ(wells[0].vertexAttributes, c.attributes) << c.title;
    }
}

TEST(ImpGeodesReader, TheOrderOfTheFileDoesNotMatter)
{
    TempFiles files;
    auto run = readFile(files.write("reverse.dat", header + "@DEV\n50 50 5 5\n0 100 5 5\n"));
    ASSERT_EQ(run->builder.ofKind("well").size(), 1u);
    const auto vertices = run->builder.ofKind("well")[0].vertices;
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(vertices[0].z, 0.0);
    EXPECT_DOUBLE_EQ(vertices[1].z, -50.0);
}

TEST(ImpGeodesReader, UnitsVersionsAndEmptyFiles)
{
    TempFiles files;
    // The units word is read however the colon stands; a file without a
    // well point is an error with a message.
    for (const char* units : {"UNITS :FEET", "UNITS FEET", "UNITS : FEET", "UNITS: feet", "UNITS ft"}) {
        auto feet = readFile(files.write("feet.dat", std::string(units) + "\n@DEV\n0 100 5 5\n"));
        EXPECT_TRUE(feet->result) << units;
        EXPECT_TRUE(feet->builder.hasCall("setXUnits 2")) << units;
        EXPECT_TRUE(feet->builder.hasCall("setZUnits 2")) << units;
    }
    for (const char* units : {"UNITS :METERS", "UNITS : metres", "UNITS: M"}) {
        auto metres = readFile(files.write("metres.dat", std::string(units) + "\n@DEV\n0 100 5 5\n"));
        EXPECT_TRUE(metres->builder.hasCall("setXUnits 1")) << units;
        EXPECT_EQ(metres->builder.getErrorString(), "") << units;
    }
    auto unknown = readFile(files.write("furlongs.dat", "UNITS : FURLONGS\n@DEV\n0 100 5 5\n"));
    EXPECT_TRUE(unknown->builder.hasCall("setXUnits 1"));
    EXPECT_EQ(unknown->builder.getErrorString(),
        "\"furlongs.dat\": the units \"FURLONGS\" are not known; the file was read in metres.\n");

    auto empty = readFile(files.write("empty.dat", "UNITS FEET\n"));
    EXPECT_FALSE(empty->result);
    EXPECT_TRUE(empty->builder.ofKind("well").empty());
    EXPECT_EQ(empty->builder.getErrorString(), "\"empty.dat\": the file holds no well points.\n");

    auto refused = readFile(files.write("new.dat", "GEODES 2.4\n" + header + "@DEV\n0 0 0 0\n"));
    EXPECT_FALSE(refused->result);
    EXPECT_TRUE(refused->builder.ofKind("well").empty());
    EXPECT_EQ(refused->errors, "unable to read this version of Geodes file\n");
    EXPECT_EQ(refused->builder.getErrorString(),
        "\"new.dat\": the file is of Geodes version 2.4 or later, which this reader cannot read; nothing was "
        "read.\n");
    auto older = readFile(files.write("old.dat", "GEODES V2.3\n" + header + "@DEV\n0 0 0 0\n"));
    ASSERT_TRUE(older->result);
    EXPECT_EQ(older->builder.ofKind("well").size(), 1u);

    impGeodesReader reader;
    EXPECT_FALSE(reader.attachFile(files.path("missing.dat")));
    Builder builder;
    EXPECT_FALSE(reader.read(&builder));
    EXPECT_TRUE(builder.calls.empty());
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impGeodesReader");
}

TEST(ImpGeodesReader, BadLinesAreReported)
{
    TempFiles files;
    auto run = readFile(files.write("bad.dat", header + "@DEV\n0 10 1 1\n10 20 x 2\nabc\n"));
    ASSERT_TRUE(run->result);
    const auto wells = run->builder.ofKind("well");
    ASSERT_EQ(wells.size(), 1u);
    // The second line gives md and z, keeps x and y of the first; the third gives nothing.
    ASSERT_EQ(wells[0].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(wells[0].vertices[1].x, 1.0);
    EXPECT_DOUBLE_EQ(wells[0].vertices[1].z, 20.0 - 100.0);
    EXPECT_EQ(run->builder.getErrorString(),
        "\"bad.dat\", line 6: 2 well point line(s) hold text where numbers are due; what they give up to "
        "there "
        "was read (this is the first).\n");

    auto longLine = readFile(
        files.write("long.dat", header + "@DEV\n0 10 1 1\n1 2 3 4" + std::string(1100, ' ') + "x\n"));
    EXPECT_FALSE(longLine->result);
    EXPECT_TRUE(longLine->builder.ofKind("well").empty());
    EXPECT_EQ(longLine->builder.getErrorString(),
        "\"long.dat\", line 6: the line is longer than 1023 characters; reading stopped there.\n");
}

TEST(ImpGeodesReader, StopsWhenCancelled)
{
    TempFiles files;
    std::string text = header;
    for (int i = 0; i < 250; ++i)
        text += "CLR " + std::to_string(i) + "\n";
    text += "@DEV\n0 0 0 0\n";
    const std::string path = files.write("many.dat", text);
    HookRecorder watching;
    CancelHook hook = watching.hook();
    auto run = readFile(path, &hook);
    ASSERT_TRUE(run->result);
    EXPECT_EQ(watching.progress.size(), 2u);

    HookRecorder cancelling;
    cancelling.cancelAt = 1;
    CancelHook cancelHook = cancelling.hook();
    auto cancelled = readFile(path, &cancelHook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_TRUE(cancelled->builder.ofKind("well").empty());
    EXPECT_EQ(cancelled->builder.calls.back(), "finishObj");
}
