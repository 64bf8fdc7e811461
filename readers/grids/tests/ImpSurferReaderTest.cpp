#include "readers/grids/impSurferReader.h"

#include "readers/tests/GridReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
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

impOptions gridOptions()
{
    impOptions options;
    options.mode = 0;
    return options;
}

struct Read
{
    GridTestBuilder builder;
    bool result = false;
};

std::unique_ptr<Read> readFile(impSurferReader& reader, const std::string& path, CancelHook* hook = nullptr,
    const std::string& nullValue = std::string())
{
    auto read = std::make_unique<Read>();
    if (!nullValue.empty())
        read->builder.setZNullValue(nullValue);
    reader.attachFile(path);
    read->result = reader.readWithCancel(&read->builder, hook);
    return read;
}

std::unique_ptr<Read> readFile(const std::string& path, const impOptions& options = impOptions(),
    const std::string& nullValue = std::string())
{
    impSurferReader reader;
    reader.setOptions(options);
    return readFile(reader, path, nullptr, nullValue);
}

// The DSAA grid of the edge cases: 3 columns and 2 rows over x 0 to 20 and
// y 0 to 10, values 1 to 6.
std::string dsaa(const std::string& xRange = "0 20", const std::string& yRange = "0 10",
    const std::string& counts = "3 2", const std::string& before = "")
{
    return before + "DSAA\n" + counts + "\n" + xRange + "\n" + yRange + "\n1 6\n1 2 3\n4 5 6\n";
}

TEST(SurferReader, ADsaaGridFillsItsNodesRowByRowFromTheSouth)
{
    TempFiles files;
    const auto read = readFile(files.write("small.grd", dsaa()), gridOptions());
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    EXPECT_TRUE(builder.hasCall("newGrid 0 0 10 10 3 2 -> 1"));
    EXPECT_EQ(builder.callsStartingWith("addGridValue"),
        (std::vector<std::string> {"addGridValue 0 0 1", "addGridValue 1 0 2", "addGridValue 2 0 3",
            "addGridValue 0 1 4", "addGridValue 1 1 5", "addGridValue 2 1 6"}));
    EXPECT_EQ(builder.namesOf("grid"), std::vector<std::string> {"small"});
    EXPECT_EQ(builder.calls.back(), "finishObj");
    EXPECT_TRUE(builder.getErrorString().empty()) << builder.getErrorString();

    const auto surface = readFile(files.write("surface.grd", dsaa()));
    ASSERT_TRUE(surface->result);
    EXPECT_EQ(surface->builder.callsStartingWith("pushVertex"),
        (std::vector<std::string> {"pushVertex 0 0 1", "pushVertex 10 0 2", "pushVertex 20 0 3",
            "pushVertex 0 10 4", "pushVertex 10 10 5", "pushVertex 20 10 6"}));
}

TEST(SurferReader, AGridWrittenByGdalReadsBackToItsSourceValues)
{
    const auto read = readFile(fixture("surfer/gdal-grid-5x7.grd"), gridOptions(), "1.70141E+38");
    ASSERT_TRUE(read->result) << read->builder.getErrorString();
    EXPECT_TRUE(read->builder.hasCall("newGrid 500050 5999675 100 50 5 7 -> 1"));
    // The source grid's value at column c, row r counted from the north.
    std::map<std::pair<int, int>, double> expected;
    for (int column = 0; column < 5; ++column)
        for (int fromNorth = 0; fromNorth < 7; ++fromNorth)
            if (!(column == 2 && fromNorth == 3))
                expected[{column, 6 - fromNorth}] = column * 10 + fromNorth * 0.25 + 1;
    EXPECT_EQ(read->builder.nodeValues, expected);
    EXPECT_TRUE(read->builder.getErrorString().empty()) << read->builder.getErrorString();

    impOptions sampled = gridOptions();
    sampled.sampling = true;
    sampled.sampleRatio = 0.5;
    const auto thin = readFile(fixture("surfer/gdal-grid-5x7.grd"), sampled, "1.70141E+38");
    ASSERT_TRUE(thin->result);
    // Node counts shrink by the square root of the ratio; values go by position.
    EXPECT_TRUE(thin->builder.hasCall("newSampledGrid 500050 5999675 200 100 3 4 -> 1"));
    EXPECT_EQ(thin->builder.positionValues.size(), 34u);
}

TEST(SurferReader, HeaderValidity)
{
    TempFiles files;
    // Only the y range is tested: an empty x range still makes a grid.
    const auto flat = readFile(files.write("flat.grd", dsaa("20 20")), gridOptions());
    ASSERT_TRUE(flat->result);
    EXPECT_TRUE(flat->builder.hasCall("newGrid 20 0 0 10 3 2 -> 1"));

    // An empty y range, a single column, a range that is not two numbers: a
    // file with a "DSAA" line is a grid, so it is refused with a message
    // rather than read as XYZ data that would give an empty group.
    for (const std::string& text : {dsaa("0 20", "10 10"), dsaa("0 20", "0 10", "1 2"), dsaa("0 x")}) {
        const auto bad = readFile(files.write("bad.grd", text), gridOptions());
        EXPECT_FALSE(bad->result);
        EXPECT_TRUE(bad->builder.callsStartingWith("newGrid").empty());
        EXPECT_TRUE(bad->builder.ofKind("group").empty());
        EXPECT_NE(bad->builder.getErrorString().find("header (DSAA) is not valid"), std::string::npos)
            << text;
    }

    impSurferReader reader;
    GridTestBuilder builder;
    reader.attachFile(files.write("half.grd", "DSAA\n3 2\n0 20\n0 10\n"));
    EXPECT_EQ(reader.readSurferGridFileHeader(reader.options, 0, &builder, nullptr), -2);
    EXPECT_EQ(reader.columns, 3);
    EXPECT_EQ(reader.rows, 2);
    EXPECT_DOUBLE_EQ(reader.dx, 10.0);
    EXPECT_DOUBLE_EQ(reader.dy, 10.0);
    EXPECT_NE(builder.getErrorString().find("line 4"), std::string::npos) << builder.getErrorString();
    reader.attachFile("/no/such/file.grd");
    EXPECT_EQ(reader.readSurferGridFileHeader(reader.options, 0, &builder, nullptr), -1);
}

TEST(SurferReader, ANameLineAndCommentsBeforeTheHeaderDoNotShiftTheValues)
{
    TempFiles files;
    const auto read
        = readFile(files.write("named.grd", dsaa("0 20", "0 10", "3 2", "->Top Reservoir\n# exported\n")),
            gridOptions());
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.namesOf("grid"), std::vector<std::string> {"Top Reservoir"});
    EXPECT_EQ(read->builder.calls.front(), "setName named true");
    // The values still start after the z range, not at the file's sixth line.
    const std::map<std::pair<int, int>, double> expected
        = {{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 3}, {{0, 1}, 4}, {{1, 1}, 5}, {{2, 1}, 6}};
    EXPECT_EQ(read->builder.nodeValues, expected);
}

TEST(SurferReader, BadGridValuesAreReported)
{
    TempFiles files;
    const auto read
        = readFile(files.write("bad.grd", "DSAA\n3 2\n0 20\n0 10\n1 6\n1 x 3\n4 5\n"), gridOptions());
    ASSERT_TRUE(read->result);
    // The word occupies its node; the file ends one value short.
    EXPECT_EQ(read->builder.callsStartingWith("addGridValue"),
        (std::vector<std::string> {
            "addGridValue 0 0 1", "addGridValue 2 0 3", "addGridValue 0 1 4", "addGridValue 1 1 5"}));
    const std::string& errors = read->builder.getErrorString();
    EXPECT_NE(errors.find("line 6: 1 line(s) hold a word that is not a number"), std::string::npos) << errors;
    EXPECT_NE(errors.find("after 5 of 6 grid values"), std::string::npos) << errors;

    impSurferReader reader;
    reader.setOptions(gridOptions());
    auto refused = std::make_unique<Read>();
    refused->builder.refuseGrids = true;
    reader.attachFile(files.write("g.grd", dsaa()));
    EXPECT_FALSE(reader.readWithCancel(&refused->builder, nullptr));
    EXPECT_NE(refused->builder.getErrorString().find(
                  "Unable to allocate enough memory to create grid. Check if the header is valid"),
        std::string::npos);
}

TEST(SurferReader, XyzFilesNameTheirColumnsInTheFirstRow)
{
    TempFiles files;
    for (const char* separator : {",", " "}) {
        const std::string s = separator;
        const std::string text = "# a comment\nXdata" + s + "Ydata" + s + "Z1data" + s + "Porosity\n" + "1.5"
            + s + "2.5" + s + "-3" + s + "0.2\n" + "4" + s + "5" + s + "6" + s + "0.3\n";
        const auto read = readFile(files.write("points.dat", text));
        ASSERT_TRUE(read->result) << separator;
        const GridTestBuilder& builder = read->builder;
        EXPECT_EQ(builder.namesOf("group"), std::vector<std::string> {"points"});
        ASSERT_EQ(builder.declaredAttributes().size(), 1u);
        EXPECT_EQ(builder.declaredAttributes()[0].name, "Porosity");
        EXPECT_EQ(builder.declaredAttributes()[0].kind, "Real");
        EXPECT_EQ(builder.callsStartingWith("pushVertex"),
            (std::vector<std::string> {"pushVertex 1.5 2.5 -3", "pushVertex 4 5 6"}));
        // The first attribute has index 0 and gets its values.
        EXPECT_EQ(builder.callsStartingWith("addVertexAttribute"),
            (std::vector<std::string> {"addVertexAttribute 0 0.2", "addVertexAttribute 0 0.3"}));
    }

    // Columns in any order, an empty field kept in its place.
    const auto reordered = readFile(files.write("order.dat", "Z1data,Name,Xdata,Ydata\n7,,1,2\n"));
    ASSERT_TRUE(reordered->result);
    EXPECT_EQ(
        reordered->builder.callsStartingWith("pushVertex"), std::vector<std::string> {"pushVertex 1 2 7"});

    // Fewer than three columns give only the group, and say so: the rows
    // are not read.
    const auto two = readFile(files.write("two.dat", "Xdata,Ydata\n1,2\n"));
    EXPECT_FALSE(two->result);
    EXPECT_EQ(two->builder.ofKind("group").size(), 1u);
    EXPECT_TRUE(two->builder.ofKind("cloud").empty());
    EXPECT_NE(two->builder.getErrorString().find("line 1"), std::string::npos) << two->builder.getErrorString();
}

TEST(SurferReader, BadXyzRowsAreSkippedAndReported)
{
    TempFiles files;
    const auto read = readFile(files.write("bad.dat", "Xdata,Ydata,Z1data\n1,2,3\n1,2\nx,2,3\n4,5,6\n"));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.ofKind("cloud")[0].vertices.size(), 2u);
    const std::string& errors = read->builder.getErrorString();
    EXPECT_NE(errors.find("line 3: 1 row(s) do not have the header's number of columns"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("line 4: 1 row(s) hold a coordinate that is not a number"), std::string::npos)
        << errors;

    const auto noX = readFile(files.write("nox.dat", "East,North,Z1data\n1,2,3\n"));
    EXPECT_FALSE(noX->result);
    EXPECT_NE(noX->builder.getErrorString().find("no \"Xdata\""), std::string::npos);

    const auto gap
        = readFile(files.write("gap.dat", "Xdata,Ydata,Z1data\n1,2,3\n" + std::string(10, '\n') + "4,5,6\n"));
    EXPECT_FALSE(gap->result);
    EXPECT_NE(gap->builder.getErrorString().find("ten empty lines"), std::string::npos);
}

TEST(SurferReader, BlockKrigingReports)
{
    const auto read = readFile(fixture("surfer/gsplus-block.krg"));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    EXPECT_EQ(builder.namesOf("group"), std::vector<std::string> {"gsplus-block"});
    ASSERT_EQ(builder.declaredAttributes().size(), 1u);
    EXPECT_EQ(builder.declaredAttributes()[0].name, "Standard Deviation");
    EXPECT_EQ(builder.callsStartingWith("pushVertex"),
        (std::vector<std::string> {"pushVertex 100 200 12.5", "pushVertex 110 200 13.5"}));
    EXPECT_EQ(builder.callsStartingWith("addVertexAttribute"),
        (std::vector<std::string> {"addVertexAttribute 0 0.25", "addVertexAttribute 0 0.5"}));
    EXPECT_NE(builder.getErrorString().find("line 18: 1 row(s)"), std::string::npos)
        << builder.getErrorString();

    TempFiles files;
    const auto noKriging
        = readFile(files.write("report.krg", "GS+ Geostatistics Block Report of some data\n"));
    EXPECT_FALSE(noKriging->result);
    EXPECT_EQ(noKriging->builder.ofKind("group").size(), 1u);
    EXPECT_NE(noKriging->builder.getErrorString().find("banner"), std::string::npos);
}

TEST(SurferReader, PunctualKrigingFilesAreReadOntoTheGenericGrid)
{
    impSurferReader reader;
    reader.setOptions(gridOptions());
    reader.setGenericGridMode(2, 3, 0, 0, 10, 10);
    const auto read = readFile(reader, fixture("surfer/gsplus-punctual.out"));
    ASSERT_TRUE(read->result) << read->builder.getErrorString();
    const GridTestBuilder& builder = read->builder;
    EXPECT_TRUE(builder.hasCall("newGrid 0 0 10 10 3 2 -> 2"));
    // Column by column from the west, each from the top down.
    EXPECT_EQ(builder.callsStartingWith("addGridValue"),
        (std::vector<std::string> {"addGridValue 0 1 1", "addGridValue 0 0 2", "addGridValue 1 1 3",
            "addGridValue 1 0 4", "addGridValue 2 1 5", "addGridValue 2 0 6"}));
    EXPECT_TRUE(builder.hasCall("addVertexAttribute 0 1 0 0.1"));
    EXPECT_TRUE(builder.hasCall("addVertexAttribute 2 0 0 0.6"));

    const auto noGrid = readFile(fixture("surfer/gsplus-punctual.out"), gridOptions());
    EXPECT_FALSE(noGrid->result);
    EXPECT_NE(noGrid->builder.getErrorString().find("no grid geometry"), std::string::npos);

    // The extension decides, letter case included.
    TempFiles files;
    const auto upper = readFile(files.write("grid.OUT", dsaa()), gridOptions());
    ASSERT_TRUE(upper->result);
    EXPECT_TRUE(upper->builder.hasCall("newGrid 0 0 10 10 3 2 -> 1"));
}

TEST(SurferReader, FrameCasesFileHookAndClone)
{
    const auto missing = readFile("/no/such/file.grd");
    EXPECT_FALSE(missing->result);

    TempFiles files;
    std::string values;
    for (int row = 0; row < 150; ++row)
        values += std::to_string(row) + " " + std::to_string(row) + "\n";
    const std::string path = files.write("long.grd", "DSAA\n2 150\n0 10\n0 1490\n0 150\n" + values);

    HookRecorder recorder;
    recorder.cancelAt = 1;
    CancelHook hook = recorder.hook();
    impSurferReader cancelled;
    cancelled.setOptions(gridOptions());
    const auto stopped = readFile(cancelled, path, &hook);
    EXPECT_FALSE(stopped->result);
    // The header scan reads five lines and is not asked; the values were read
    // up to the first question (99 lines, 5 of them header lines).
    EXPECT_EQ(recorder.cancelQuestions, 1);
    EXPECT_EQ(stopped->builder.nodeValues.size(), 188u);

    // The owner is asked after every row of a surface.
    impSurferReader owner;
    std::vector<int> asked;
    owner.setImportProgress([&](int percent) {
        asked.push_back(percent);
        return asked.size() == 3;
    });
    const auto surface = readFile(owner, path);
    EXPECT_FALSE(surface->result);
    EXPECT_EQ(asked, (std::vector<int> {0, 0, 1}));
    EXPECT_EQ(surface->builder.ofKind("surface")[0].vertices.size(), 6u);

    impSurferReader reader;
    reader.name = "kept";
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impSurferReader");
    EXPECT_TRUE(dynamic_cast<impSurferReader&>(*copy).name.empty());
}

} // namespace
