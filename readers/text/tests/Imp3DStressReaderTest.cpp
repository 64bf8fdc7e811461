#include "readers/text/imp3DStressReader.h"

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
using Triangles = std::vector<std::array<int, 3>>;

struct Run
{
    bool result = false;
    Builder builder;
};

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    imp3DStressReader reader;
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    return run;
}

} // namespace

TEST(Imp3DStressReader, FaultElementsFormOneSurface)
{
    auto run = readFile(fixture("stress/fault.flt"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(run->builder.structureCalls(),
        (std::vector<std::string> {"finishObj", "newGroup -> 1", "setName fault true", "setCurrentObject 1",
            "finishObj", "newTriSurface -> 2", "addToFaultSet Faults", "setColour 16777215",
            "setName fault true", "addTriangle 0 1 2", "addTriangle 1 2 3", "finishObj", "setCurrentObject 0",
            "finishObj"}));
    const auto surfaces = run->builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    // The second element repeats two vertices of the first: four in all.
    ASSERT_EQ(surfaces[0].vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[3].z, 5.0);
    EXPECT_EQ(run->builder.setsOf(impGeoBuilder::FaultSet, surfaces[0].handle),
        std::vector<std::string> {"Faults"});
}

TEST(Imp3DStressReader, ElementsAreTriangleStrips)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string text;
        std::size_t vertices;
        Triangles triangles;
    } cases[] = {
        {"one element", "1\n0 0 0\n10 0 0\n0 10 0\nEND\nEND\n", 3, {{0, 1, 2}}},
        {"four vertex lines", "1\n0 0 0\n10 0 0\n0 10 0\n10 10 0\nEND\nEND\n", 4, {{0, 1, 2}, {3, 1, 2}}},
        {"a vertical element", "1\n0 0 0\n0 0 10\n0 0 20\nEND\nEND\n", 3, {}},
        {"a map area of 0.1 is too small", "1\n0 0 0\n1 0 0\n0 0.2 0\nEND\nEND\n", 3, {}},
        {"a repeated vertex", "1\n0 0 0\n10 0 0\n0 0 0\nEND\nEND\n", 2, {}},
        {"missing numbers keep the line before", "1\n5 5 5\n10\n10 10\nEND\nEND\n", 3, {{0, 1, 2}}},
        {"the end of the file ends the data", "1\n0 0 0\n10 0 0\n0 10 0\n", 3, {{0, 1, 2}}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("case.flt", c.text));
        EXPECT_TRUE(run->result) << c.title;
        const auto surfaces = run->builder.ofKind("surface");
        ASSERT_EQ(surfaces.size(), 1u) << c.title;
        EXPECT_EQ(surfaces[0].vertices.size(), c.vertices) << c.title;
        EXPECT_EQ(surfaces[0].triangles, c.triangles) << c.title;
    }
    auto kept = readFile(files.write("kept.flt", "1\n5 5 5\n10\n10 10\nEND\nEND\n"));
    const auto vertices = kept->builder.ofKind("surface")[0].vertices;
    EXPECT_DOUBLE_EQ(vertices[1].y, 5.0);
    EXPECT_DOUBLE_EQ(vertices[2].z, 5.0);
}

TEST(Imp3DStressReader, LineFilesMakeNumberedLines)
{
    auto run = readFile(fixture("stress/lines.lin"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.names("group"), std::vector<std::string> {"lines"});
    EXPECT_EQ(run->builder.names("line"), (std::vector<std::string> {"l-7", "l-8"}));
    const auto lines = run->builder.ofKind("line");
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].x, 1.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].z, 0.0);
    ASSERT_EQ(lines[1].vertices.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[1].vertices[0].z, 5.0);
    EXPECT_EQ(lines[1].colour, 16777215);
}

TEST(Imp3DStressReader, SuffixesAndFirstLines)
{
    TempFiles files;
    const std::string text = "1\n0 0 0\n10 0 0\n0 10 0\nEND\nEND\n";
    auto upper = readFile(files.write("fault.FLT", text));
    EXPECT_FALSE(upper->result);
    EXPECT_EQ(upper->builder.calls, (std::vector<std::string> {"setCurrentObject 0", "finishObj"}));

    auto endFirst = readFile(files.write("end.flt", "END\n0 0 0\n"));
    EXPECT_FALSE(endFirst->result);
    EXPECT_EQ(endFirst->builder.names("group"), std::vector<std::string> {"end"});
    EXPECT_TRUE(endFirst->builder.ofKind("surface").empty());
    EXPECT_EQ(endFirst->builder.getErrorString(),
        "\"end.flt\": the first line holds no element or line number; nothing was read.\n");

    auto empty = readFile(files.write("empty.lin", ""));
    EXPECT_FALSE(empty->result);

    imp3DStressReader missing;
    Builder builder;
    EXPECT_FALSE(missing.read(&builder));
}

TEST(Imp3DStressReader, BadLinesAndEmptyRuns)
{
    TempFiles files;
    auto bad = readFile(files.write("bad.lin", "1\n0 0\nx y\n1 1 z\n2 2\nEND\nEND\n"));
    ASSERT_TRUE(bad->result);
    ASSERT_EQ(bad->builder.ofKind("line").size(), 1u);
    EXPECT_EQ(bad->builder.ofKind("line")[0].vertices.size(), 3u);
    EXPECT_EQ(bad->builder.getErrorString(),
        "\"bad.lin\", line 3: 2 vertex line(s) hold text where numbers are due (this is the first).\n");

    auto ten = readFile(files.write("ten.lin", "1\n0 0\n" + std::string(10, '\n') + "1 1\nEND\nEND\n"));
    EXPECT_FALSE(ten->result);
    EXPECT_EQ(ten->builder.ofKind("line")[0].vertices.size(), 1u);
    EXPECT_EQ(ten->builder.getErrorString(),
        "\"ten.lin\", line 12: ten empty lines in a row; reading stopped there.\n");

    // An empty line after "END" is the first of a run.
    auto nine = readFile(files.write("nine.lin", "1\n0 0\nEND\n" + std::string(9, '\n') + "1 1\nEND\nEND\n"));
    ASSERT_TRUE(nine->result);

    auto longLine
        = readFile(files.write("long.flt", "1\n0 0 0\n1 1 1" + std::string(1100, ' ') + "x\n2 2 2\n"));
    EXPECT_FALSE(longLine->result);
    EXPECT_EQ(longLine->builder.getErrorString(),
        "\"long.flt\", line 3: the line is longer than 1023 characters; reading stopped there.\n");
}

TEST(Imp3DStressReader, StopsWhenCancelled)
{
    TempFiles files;
    std::string text = "1\n";
    for (int i = 0; i < 250; ++i)
        text += std::to_string(i) + " 0\n";
    const std::string path = files.write("many.lin", text);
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
    EXPECT_EQ(cancelled->builder.ofKind("line")[0].vertices.size(), 99u);

    imp3DStressReader reader;
    impOptions options;
    options.mode = 1;
    reader.setOptions(options);
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "imp3DStressReader");
    EXPECT_EQ(dynamic_cast<imp3DStressReader*>(copy.get())->options().mode, 3);
}
