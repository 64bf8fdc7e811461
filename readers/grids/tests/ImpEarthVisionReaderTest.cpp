#include "readers/grids/impEarthVisionReader.h"

#include "readers/tests/GridReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using readertest::GridTestBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

std::string fixture(const char* name)
{
    return quarex_test::dataPath(QString::fromLatin1(name)).toStdString();
}

std::string contents(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Read
{
    GridTestBuilder builder;
    bool result = false;
};

// Reads with a group made current first, as a caller that collects the
// file's objects does.
std::unique_ptr<Read> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto read = std::make_unique<Read>();
    read->builder.newGroup();
    read->builder.calls.clear();
    impEarthVisionReader reader;
    reader.attachFile(path);
    read->result = reader.readWithCancel(&read->builder, hook);
    return read;
}

// The grid fixture with one header line replaced.
std::string gridText(const std::string& from, const std::string& to)
{
    std::string text = contents(fixture("earthvision/grid-3x2.dat"));
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(EarthVisionReader, AFormattedGridPutsEveryValueAtItsNode)
{
    const auto read = readFile(fixture("earthvision/grid-3x2.dat"));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    EXPECT_EQ(builder.calls.front(), "setName grid-3x2 true");
    EXPECT_TRUE(builder.hasCall("newGrid 0 0 50 50 3 2 -> 2"));
    ASSERT_EQ(builder.namesOf("grid"), std::vector<std::string> {"grid-3x2"});

    // The fourth column is the node's column (along x), the fifth its row:
    // "50 0 7.5 2 1" lies at x 50, y 0, the second node of the first row.
    EXPECT_TRUE(builder.hasCall("addGridValue 1 0 7.5"));
    const std::map<std::pair<int, int>, double> expected
        = {{{0, 0}, 1.5}, {{1, 0}, 7.5}, {{2, 0}, 2.5}, {{0, 1}, 4.0}, {{1, 1}, 5.0}, {{2, 1}, 6.0}};
    EXPECT_EQ(builder.nodeValues, expected);

    // The grid is finished, the caller's object made current (by the grid
    // reading and by the entry) and finished.
    const std::vector<std::string> tail(builder.calls.end() - 4, builder.calls.end());
    EXPECT_EQ(tail,
        (std::vector<std::string> {"finishObj", "setCurrentObject 1", "setCurrentObject 1", "finishObj"}));
    EXPECT_TRUE(builder.getErrorString().empty());
}

TEST(EarthVisionReader, AHeaderWithoutTheYRangeGivesAScatteredSurface)
{
    TempFiles files;
    const auto read = readFile(files.write("scattered.dat", gridText("# Grid_Y_range: 0 to 50\n", "")));
    ASSERT_TRUE(read->result);
    EXPECT_TRUE(read->builder.callsStartingWith("newGrid").empty());
    const auto surfaces = read->builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0].name, "scattered");
    ASSERT_EQ(surfaces[0].vertices.size(), 6u);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[1].x, 50.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[1].z, 7.5);
    EXPECT_TRUE(read->builder.callsStartingWith("addTriangle").empty());
}

TEST(EarthVisionReader, ZoneFilesGiveOneSurfacePerZoneUnderAGroup)
{
    const auto read = readFile(fixture("earthvision/zones.dat"));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    // The caller's group and the file's group.
    EXPECT_EQ(builder.namesOf("group"), (std::vector<std::string> {"zones", "zones"}));
    const auto surfaces = builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[0].name, "Upper");
    EXPECT_EQ(surfaces[1].name, "Lower");
    // The last line belongs to zone 2 again and joins its surface.
    ASSERT_EQ(surfaces[0].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[2].x, 20.0);
    EXPECT_EQ(surfaces[1].vertices.size(), 2u);
    EXPECT_TRUE(builder.hasCall("setCurrentObject " + std::to_string(surfaces[0].handle)));
}

TEST(EarthVisionReader, TheFirstLineIsNeverDataAndAHashLineEndsTheData)
{
    TempFiles files;
    const auto read = readFile(files.write("plain.dat", "1 1 1\n2 2 2\n3 3 3\n# more\n4 4 4\n"));
    ASSERT_TRUE(read->result);
    const auto surfaces = read->builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    ASSERT_EQ(surfaces[0].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[0].x, 2.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[1].x, 3.0);
}

TEST(EarthVisionReader, PointFilesGiveAVertexCloud)
{
    const auto read = readFile(fixture("earthvision/points.dat"));
    ASSERT_TRUE(read->result);
    const auto clouds = read->builder.ofKind("cloud");
    ASSERT_EQ(clouds.size(), 1u);
    ASSERT_EQ(clouds[0].vertices.size(), 3u);
    // Read as doubles: no digit of the coordinates is lost.
    EXPECT_EQ(clouds[0].vertices[2].x, 102.5);
    EXPECT_EQ(clouds[0].vertices[2].y, 202.25);
    EXPECT_TRUE(read->builder.getErrorString().empty());

    TempFiles files;
    const auto empty = readFile(files.write("nopoints.dat", "point\n"));
    EXPECT_FALSE(empty->result);
    EXPECT_NE(empty->builder.getErrorString().find("no points"), std::string::npos);
}

TEST(EarthVisionReader, LargeCoordinatesKeepTheirDigits)
{
    TempFiles files;
    const auto read = readFile(files.write("utm.dat", "first\n654321.37 6543210.55 -1234.5\n"));
    ASSERT_TRUE(read->result);
    const auto surfaces = read->builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    ASSERT_EQ(surfaces[0].vertices.size(), 1u);
    EXPECT_EQ(surfaces[0].vertices[0].x, 654321.37);
    EXPECT_EQ(surfaces[0].vertices[0].y, 6543210.55);
}

TEST(EarthVisionReader, BadLinesAreSkippedAndReported)
{
    TempFiles files;
    const std::string grid = gridText("100 0 2.5 3 1\n", "100 0 2.5 4 1\nx y z 1 1\n0 0 9\n");
    const auto read = readFile(files.write("bad.dat", grid));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.nodeValues.size(), 5u);
    const std::string& errors = read->builder.getErrorString();
    EXPECT_NE(errors.find("line 19: 2 data line(s) do not hold the numbers expected"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("line 18: 1 grid line(s) name a node outside the grid"), std::string::npos)
        << errors;
}

TEST(EarthVisionReader, ReadsThatStopGiveFalseWithAMessage)
{
    TempFiles files;
    struct Case
    {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"ten empty lines", gridText("0 50 4 1 2\n", "\n\n\n\n\n\n\n\n\n\n0 50 4 1 2\n"), "ten empty lines"},
        {"one node along x", gridText("# Grid_size: 3 x 2", "# Grid_size: 1 x 2"), "at least two nodes"},
        {"an over-long line", gridText("0 50 4 1 2\n", "0 50 4 1 2" + std::string(2000, ' ') + "x\n"),
            "longer than"},
    };
    for (const Case& c : cases) {
        const auto read = readFile(files.write("stop.dat", c.text));
        EXPECT_FALSE(read->result) << c.what;
        EXPECT_NE(read->builder.getErrorString().find(c.message), std::string::npos)
            << c.what << ": " << read->builder.getErrorString();
        // The caller's object is still made current and finished.
        EXPECT_EQ(read->builder.calls.back(), "finishObj") << c.what;
    }
}

TEST(EarthVisionReader, ARefusedGridIsReported)
{
    auto read = std::make_unique<Read>();
    read->builder.refuseGrids = true;
    impEarthVisionReader reader;
    reader.attachFile(fixture("earthvision/grid-3x2.dat"));
    EXPECT_FALSE(reader.readWithCancel(&read->builder, nullptr));
    EXPECT_NE(read->builder.getErrorString().find("Unable to allocate enough memory to create grid"),
        std::string::npos);
    EXPECT_TRUE(read->builder.nodeValues.empty());
}

TEST(EarthVisionReader, FrameCasesFileHookAndClone)
{
    const auto missing = readFile("/no/such/grid.dat");
    EXPECT_FALSE(missing->result);
    // Only the caller's object was named; nothing was finished.
    EXPECT_EQ(missing->builder.calls, std::vector<std::string> {"setName grid true"});

    TempFiles files;
    std::string text = "first line\n";
    for (int i = 0; i < 250; ++i)
        text += std::to_string(i) + " 0 1\n";
    const std::string path = files.write("long.dat", text);
    HookRecorder progress;
    CancelHook progressHook = progress.hook();
    ASSERT_TRUE(readFile(path, &progressHook)->result);
    EXPECT_EQ(progress.progress.size(), 2u);

    HookRecorder recorder;
    recorder.cancelAt = 1;
    CancelHook hook = recorder.hook();
    const auto cancelled = readFile(path, &hook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(cancelled->builder.ofKind("surface")[0].vertices.size(), 98u);

    impEarthVisionReader reader;
    reader.fileName = "kept";
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impEarthVisionReader");
    EXPECT_TRUE(dynamic_cast<impEarthVisionReader&>(*copy).fileName.empty());
    GridTestBuilder builder;
    EXPECT_FALSE(reader.readBinaryGridFile(reader.options, 0, &builder, nullptr));
}

} // namespace
