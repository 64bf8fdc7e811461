#include "readers/text/impVulcanReader.h"

#include "readers/CancelHook.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::joined;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;

struct Run
{
    bool result = false;
    Builder builder;
};

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    impVulcanReader reader;
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    return run;
}

std::vector<std::size_t> vertexCounts(const Builder& builder)
{
    std::vector<std::size_t> counts;
    for (const auto& line : builder.ofKind("line"))
        counts.push_back(line.vertices.size());
    return counts;
}

const std::string polylineHeader = "Vulcan\nexport\n";

std::string block(const std::string& name, const std::vector<std::string>& points, bool end = true)
{
    std::string text = "POLHED: " + name + " 1\n skip\n skip\n";
    for (const std::string& point : points)
        text += point + "\n";
    return end ? text + "End:\n" : text;
}

} // namespace

TEST(ImpVulcanReader, ReadsPolylineBlocksIntoNamedLines)
{
    auto run = readFile(fixture("vulcan/polylines.dat"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(run->builder.structureCalls(),
        (std::vector<std::string> {"finishObj", "newGroup -> 1", "setName polylines true",
            "setCurrentObject 1", "finishObj", "newLine -> 2", "setName Fault_A true", "finishObj",
            "setCurrentObject 1", "finishObj", "newLine -> 3", "setName Fault_B true", "finishObj",
            "setCurrentObject 1", "setCurrentObject 1", "finishObj"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {2, 1}));
    const auto line = run->builder.ofKind("line")[0];
    EXPECT_DOUBLE_EQ(line.vertices[1].x, 110.5);
    EXPECT_DOUBLE_EQ(line.vertices[1].y, 210.0);
    EXPECT_DOUBLE_EQ(line.vertices[1].z, 310.0);
}

TEST(ImpVulcanReader, PolylineBlocksEndTheReadingAsTheirLayoutSays)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string text;
        std::vector<std::string> names;
        std::vector<std::size_t> counts;
    } cases[] = {
        {"an empty line between blocks ends the reading",
            polylineHeader + block("A", {"Point: 1 0 0 0"}) + "\n" + block("B", {"Point: 1 1 1 1"}), {"A"},
            {1}},
        {"a block without End: at the end of the file",
            polylineHeader + block("A", {"Point: 1 0 0 0", "Point: 2 1 1 1"}, false), {"A"}, {2}},
        {"other lines inside a block are ignored",
            polylineHeader + block("A", {"Point: 1 0 0 0", "  note", "Point: 2 1 1 1"}), {"A"}, {2}},
        {"ten empty lines end a block",
            polylineHeader + block("A", {"Point: 1 0 0 0"}, false) + std::string(10, '\n')
                + "Point: 2 1 1 1\n",
            {"A"}, {1}},
        {"POLHED without a colon finds no block", "Vulcan\nexport\nPOLHED Something\n", {}, {}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("case.dat", c.text));
        // A file without a point is no success.
        EXPECT_EQ(run->result, !c.names.empty()) << c.title;
        EXPECT_EQ(run->builder.getErrorString().empty(), !c.names.empty()) << c.title;
        EXPECT_EQ(run->builder.names("group"), std::vector<std::string> {"case"}) << c.title;
        EXPECT_EQ(run->builder.names("line"), c.names) << c.title;
        EXPECT_EQ(vertexCounts(run->builder), c.counts) << c.title;
    }
}

TEST(ImpVulcanReader, ReadsATriangulationIntoOneSurface)
{
    auto run = readFile(fixture("vulcan/triangulation.dat"));
    ASSERT_TRUE(run->result);
    const auto surfaces = run->builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0].name, "");
    ASSERT_EQ(surfaces[0].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[1].x, 10.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[2].y, 10.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[2].z, 7.0);
    EXPECT_EQ(surfaces[0].triangles, (std::vector<std::array<int, 3>> {{0, 1, 2}}));
    EXPECT_EQ(run->builder.calls.back(), "finishObj");
    EXPECT_TRUE(run->builder.ofKind("group").empty());
}

TEST(ImpVulcanReader, TheFourthLineWinsOverTheThird)
{
    TempFiles files;
    auto run = readFile(files.write("both.dat", "h\nh\nPOLHED: x\nNo Points 3\nVertex 1 y 2 z 3\n"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.ofKind("surface").size(), 1u);
    EXPECT_TRUE(run->builder.ofKind("line").empty());

    for (const std::string& text : {std::string(), std::string("a\nb\nc\nd\n")}) {
        auto none = readFile(files.write("none.dat", text));
        EXPECT_FALSE(none->result);
        EXPECT_TRUE(none->builder.calls.empty());
    }
}

TEST(ImpVulcanReader, BadPointsAndTrianglesAreSkippedAndReported)
{
    TempFiles files;
    auto lines = readFile(files.write("bad.dat",
        polylineHeader + block("A", {"Point: 1 0 0 0", "Point: 2 x 1 1", "Point: 3 1 1", "Point: 4 2 2 2"})));
    ASSERT_TRUE(lines->result);
    EXPECT_EQ(vertexCounts(lines->builder), std::vector<std::size_t> {2});
    EXPECT_EQ(lines->builder.getErrorString(),
        "\"bad.dat\", line 7: 2 point or vertex line(s) lack their x, y and z and were skipped (this is the "
        "first).\n");

    auto surface = readFile(files.write("badtri.dat",
        "h\nh\nh\nNo Points 3\nVertex 0 y 0 z 0\nVertex 1 y 0 z 0\nVertex x\nIndex 1 1 2 3\nIndex 2 1 2\n"));
    ASSERT_TRUE(surface->result);
    EXPECT_TRUE(surface->builder.ofKind("surface")[0].triangles.empty());
    EXPECT_EQ(surface->builder.getErrorString(),
        "\"badtri.dat\", line 7: 1 point or vertex line(s) lack their x, y and z and were skipped (this is "
        "the "
        "first).\n\"badtri.dat\", line 8: 2 triangle line(s) name vertices that were not given and were "
        "skipped "
        "(this is the first).\n");

    auto empties = readFile(files.write("empties.dat", "h\nh\nh\nNo Points 3\n" + std::string(10, '\n')));
    EXPECT_FALSE(empties->result);
    EXPECT_EQ(empties->builder.getErrorString(),
        "\"empties.dat\", line 14: ten empty lines in a row; the triangulation was not finished.\n");

    auto longLine = readFile(files.write("long.dat",
        polylineHeader + block("A", {"Point: 1 0 0 0", "Point: 2 1 1 1" + std::string(1100, ' ') + "x"})));
    EXPECT_FALSE(longLine->result);
    EXPECT_EQ(longLine->builder.getErrorString(),
        "\"long.dat\", line 7: the line is longer than 1023 characters; reading stopped there.\n");
    EXPECT_EQ(longLine->builder.calls.back(), "finishObj");
}

TEST(ImpVulcanReader, AsksTheHookOnEveryLine)
{
    TempFiles files;
    const std::string path
        = files.write("hook.dat", "h\nh\nh\nNo Points 3\nVertex 0 y 0 z 0\nVertex 1 y 0 z 0\n");
    HookRecorder watching;
    CancelHook hook = watching.hook();
    auto run = readFile(path, &hook);
    ASSERT_TRUE(run->result);
    // Only the first line is passed over unasked: five lines, and once more
    // before the end of the file.
    EXPECT_EQ(watching.cancelQuestions, 6);
    EXPECT_EQ(watching.progress.size(), 6u);

    HookRecorder cancelling;
    cancelling.cancelAt = 5;
    CancelHook cancelHook = cancelling.hook();
    auto cancelled = readFile(path, &cancelHook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(cancelled->builder.ofKind("surface")[0].vertices.size(), 1u);

    HookRecorder lineCancel;
    lineCancel.cancelAt = 2;
    CancelHook lineHook = lineCancel.hook();
    auto lines = readFile(
        files.write("lines.dat", polylineHeader + block("A", {"Point: 1 0 0 0", "Point: 2 1 1 1"})),
        &lineHook);
    EXPECT_FALSE(lines->result);
    // The group is still finished.
    EXPECT_EQ(lines->builder.structureCalls().back(), "finishObj");
    EXPECT_EQ(vertexCounts(lines->builder), std::vector<std::size_t> {1});
}

TEST(ImpVulcanReader, CloneIsFresh)
{
    impVulcanReader reader;
    impOptions options;
    options.mode = 1;
    reader.setOptions(options);
    reader.attachFile(fixture("vulcan/polylines.dat"));
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impVulcanReader");
    const auto* fresh = dynamic_cast<impVulcanReader*>(copy.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->fileName(), "");
    EXPECT_EQ(fresh->options().mode, 3);
    Builder builder;
    impVulcanReader missing;
    EXPECT_FALSE(missing.read(&builder));
    EXPECT_TRUE(builder.calls.empty());
}
