#include "readers/grids/impZmapReader.h"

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

std::unique_ptr<Read> readFile(impZmapReader& reader, const std::string& path, CancelHook* hook = nullptr)
{
    auto read = std::make_unique<Read>();
    reader.attachFile(path);
    read->result = reader.readWithCancel(&read->builder, hook);
    return read;
}

std::unique_ptr<Read> readFile(
    const std::string& path, const impOptions& options = impOptions(), CancelHook* hook = nullptr)
{
    impZmapReader reader;
    reader.setOptions(options);
    return readFile(reader, path, hook);
}

// The grid of the edge cases: 3 rows and 2 columns over x 0 to 10 and y 0
// to 20, five nodes a line; `values` follow the header.
std::string smallGrid(const std::string& values, const std::string& firstLine = "@G HEADER, GRID, 5")
{
    return firstLine + "\n     15, 1E30, , 7, 1\n 3, 2, 0, 10, 0, 20\n 0.0, 0.0, 0.0\n@\n" + values;
}

// The values that the GDAL fixture's grid was made from: column c (west to
// east) and row r counted from the north, with one node without value.
bool sourceHasValue(int column, int rowFromNorth)
{
    return !(column == 2 && rowFromNorth == 3);
}
double sourceValue(int column, int rowFromNorth)
{
    return column * 10 + rowFromNorth * 0.25 + 1;
}

TEST(ZmapReader, AGridWrittenByGdalReadsBackToItsSourceValues)
{
    const auto read = readFile(fixture("zmap/gdal-grid-5x7.zmap"), gridOptions());
    ASSERT_TRUE(read->result) << read->builder.getErrorString();
    const GridTestBuilder& builder = read->builder;
    EXPECT_TRUE(builder.hasCall("newGrid 500050 5999675 100 50 5 7 -> 1"));
    EXPECT_EQ(builder.namesOf("grid"), std::vector<std::string> {"gdal-grid-5x7"});
    EXPECT_TRUE(builder.hasCall("addToHorizonSet gdal-grid-5x7"));

    std::map<std::pair<int, int>, double> expected;
    for (int column = 0; column < 5; ++column)
        for (int fromNorth = 0; fromNorth < 7; ++fromNorth)
            if (sourceHasValue(column, fromNorth))
                expected[{column, 6 - fromNorth}] = sourceValue(column, fromNorth);
    EXPECT_EQ(builder.nodeValues, expected);
    EXPECT_EQ(builder.calls.back(), "finishObj");
    EXPECT_TRUE(builder.getErrorString().empty()) << builder.getErrorString();
}

TEST(ZmapReader, WithTheDefaultModeTheGridBecomesSurfacePoints)
{
    const auto read = readFile(fixture("zmap/gdal-grid-5x7.zmap"));
    ASSERT_TRUE(read->result);
    const auto surfaces = read->builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0].name, "gdal-grid-5x7");
    ASSERT_EQ(surfaces[0].vertices.size(), 34u);
    std::size_t at = 0;
    for (int column = 0; column < 5; ++column)
        for (int fromNorth = 0; fromNorth < 7; ++fromNorth) {
            if (!sourceHasValue(column, fromNorth))
                continue;
            const auto& vertex = surfaces[0].vertices[at++];
            EXPECT_DOUBLE_EQ(vertex.x, 500050.0 + 100.0 * column);
            EXPECT_DOUBLE_EQ(vertex.y, 5999975.0 - 50.0 * fromNorth);
            EXPECT_DOUBLE_EQ(vertex.z, sourceValue(column, fromNorth));
        }
}

TEST(ZmapReader, SmallGridCases)
{
    const std::vector<std::string> allSix = {"addGridValue 0 2 1", "addGridValue 0 1 2", "addGridValue 0 0 3",
        "addGridValue 1 2 4", "addGridValue 1 1 5", "addGridValue 1 0 6"};
    std::vector<std::string> withoutTwo = allSix;
    withoutTwo.erase(withoutTwo.begin() + 1);
    const struct
    {
        const char* what;
        std::string values;
        std::vector<std::string> expected;
    } cases[] = {
        {"one column a line", "1 2 3\n4 5 6\n", allSix},
        {"the header's null value", "1 1E30 3\n4 5 6\n", withoutTwo},
        {"the other null value", "1 -99999 3\n4 5 6\n", withoutTwo},
        {"an empty line between", "1 2 3\n\n4 5 6\n", allSix},
        {"a complete column ends its line", "1 2 3 7 8 9 10\n4 5 6\n", allSix},
        {"comments and continuation lines", "! note\n1 2 3\n+ more\n4 5 6\n", allSix},
        {"values beyond the nodes", "1 2 3\n4 5 6\n7 8 9\n", allSix},
    };
    TempFiles files;
    for (const auto& c : cases) {
        const auto read = readFile(files.write("g.dat", smallGrid(c.values)), gridOptions());
        EXPECT_TRUE(read->result) << c.what;
        EXPECT_TRUE(read->builder.hasCall("newGrid 0 0 10 10 2 3 -> 1")) << c.what;
        EXPECT_EQ(read->builder.callsStartingWith("addGridValue"), c.expected) << c.what;
        EXPECT_EQ(read->builder.calls.back(), "finishObj") << c.what;
        EXPECT_TRUE(read->builder.getErrorString().empty())
            << c.what << ": " << read->builder.getErrorString();
    }

    const auto surface = readFile(files.write("s.dat", smallGrid("1 2 3\n4 5 6\n")));
    ASSERT_TRUE(surface->result);
    EXPECT_EQ(surface->builder.callsStartingWith("pushVertex"),
        (std::vector<std::string> {"pushVertex 0 20 1", "pushVertex 0 10 2", "pushVertex 0 0 3",
            "pushVertex 10 20 4", "pushVertex 10 10 5", "pushVertex 10 0 6"}));
}

TEST(ZmapReader, SamplingShrinksTheNodeCountsAndSetsValuesByPosition)
{
    impOptions options = gridOptions();
    options.sampling = true;
    options.sampleRatio = 0.25;
    TempFiles files;
    const std::string text
        = "@big, GRID, 5\n15, 1E30, , 7, 1\n101, 201, 0, 2000, 0, 1000\n0, 0, 0\n@\n1 2 3 4 5\n";
    const auto read = readFile(files.write("big.dat", text), options);
    ASSERT_TRUE(read->result);
    EXPECT_TRUE(read->builder.hasCall("newSampledGrid 0 0 20.202020202 20.4081632653 100 50 -> 1"))
        << read->builder.calls[0];
    // The file's own spacing places the values: the first column from the north.
    ASSERT_EQ(read->builder.positionValues.size(), 5u);
    EXPECT_DOUBLE_EQ(read->builder.positionValues[1].x, 0.0);
    EXPECT_DOUBLE_EQ(read->builder.positionValues[1].y, 990.0);
    // The values end early: the error string says how many were read.
    EXPECT_NE(read->builder.getErrorString().find("after 5 of 20301 grid values"), std::string::npos)
        << read->builder.getErrorString();
}

TEST(ZmapReader, KindsAreRecognisedByTheirExactWord)
{
    const struct
    {
        const char* line;
        int kind;
    } words[] = {{"@a, GRID, 4", 1}, {"@a, DATA", 2}, {"@a, CNTR", 3}, {"@a, CARTOGRAPHIC", 3},
        {"@a, FALT", 4}, {"@a, FAULT", 4}, {"@a, VERT", 5}, {"@a, TEXT", 6}, {"@a, TRIA", 7}, {"@a, XSEC", 8},
        {"@a, SSEC", 9}, {"@a, WLOG", 10}, {"@a, DWEL", 11}, {"@a, MCRO", 12}, {"@a, LSLT", 13},
        {"@a, LPST", 14}, {"@a, \" GRID \", 4", 1}, {"@a,   grid  , 4", 0}, {"@a, GRIDS", 0}, {"@a", 0},
        {"", 0}};
    for (const auto& word : words)
        EXPECT_EQ(impZmapReader::getType(word.line), word.kind) << word.line;
    EXPECT_EQ(impZmapReader::getType(nullptr), 0);
}

TEST(ZmapReader, KindsThatAreNotReadSaySo)
{
    TempFiles files;
    const struct
    {
        const char* word;
        const char* message;
    } cases[] = {{"grid", "Unknown type of ZMAP file"}, {"TEXT", "Unable to read ZMAP Textual data files"},
        {"TRIA", "Unable to read ZMAP triangulation lattice files"},
        {"SSEC", "Unable to read ZMAP Seismic section files"},
        {"WLOG", "Unable to read ZMAP well log trace files"}, {"MCRO", "Unable to read ZMAP macro files"},
        {"LSLT", "Unable to read ZMAP selected line name files"},
        {"LPST", "Unable to read ZMAP posted line name files"}};
    for (const auto& c : cases) {
        impZmapReader reader;
        const auto read
            = readFile(reader, files.write("k.dat", smallGrid("1 2 3\n", std::string("@x, ") + c.word)));
        EXPECT_FALSE(read->result) << c.word;
        EXPECT_EQ(read->builder.getErrorString(), std::string(c.message) + "\n") << c.word;
        EXPECT_TRUE(read->builder.calls.empty()) << c.word;
        EXPECT_EQ(reader.type, impZmapReader::getType((std::string("@x, ") + c.word).c_str()));
    }
}

TEST(ZmapReader, AFileWithoutHeaderIsReportedOncePerReader)
{
    TempFiles files;
    const std::string path = files.write("plain.dat", "1 2 3\n4 5 6\n");
    impZmapReader reader;
    EXPECT_EQ(reader.type, 1);
    GridTestBuilder builder;
    reader.attachFile(path);
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    EXPECT_EQ(builder.getErrorString(), "ZMAP files with no header are not supported\n");
    EXPECT_EQ(reader.type, 0);
    EXPECT_TRUE(reader.noHeaderReported);

    // A clone starts afresh and reports it again.
    std::unique_ptr<impReader> clone(reader.clone());
    auto& fresh = dynamic_cast<impZmapReader&>(*clone);
    EXPECT_FALSE(fresh.noHeaderReported);
    EXPECT_EQ(fresh.type, 1);
    EXPECT_STREQ(fresh.className(), "impZmapReader");
    EXPECT_TRUE(fresh.fileName().empty());
}

TEST(ZmapReader, AFormatFileGivesTheHeaderOfAFileOfValues)
{
    TempFiles files;
    const std::string header = files.write("format.hdr", smallGrid(""));
    const std::string values = files.write("values.dat", "1 2 3\n4 5 6\n");
    impOptions options = gridOptions();
    options.formatFileName = header;
    impZmapReader reader;
    reader.setOptions(options);
    reader.attachFormatFile("any");
    const auto read = readFile(reader, values);
    ASSERT_TRUE(read->result) << read->builder.getErrorString();
    EXPECT_EQ(read->builder.callsStartingWith("addGridValue").size(), 6u);
    EXPECT_EQ(read->builder.namesOf("grid"), std::vector<std::string> {"values"});

    // Without the format file attached the options' file name is not used.
    impZmapReader plain;
    plain.setOptions(options);
    EXPECT_FALSE(readFile(plain, values)->result);
}

TEST(ZmapReader, BrokenGridFilesGiveFalseWithAMessage)
{
    TempFiles files;
    const struct
    {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"an unclosed header", "@G, GRID, 5\n15, 1E30, , 7, 1\n3, 2, 0, 10, 0, 20\n0, 0, 0\n", "not closed"},
        {"one row", "@G, GRID, 5\n15, 1E30, , 7, 1\n1, 2, 0, 10, 0, 20\n0, 0, 0\n@\n1\n2\n", "at least two"},
        {"an @ line among the values", smallGrid("1 2 3\n@\n4 5 6\n"), "\"@\" line among the grid values"},
        {"ten empty lines", smallGrid("1 2 3\n\n\n\n\n\n\n\n\n\n\n4 5 6\n"), "ten empty lines"},
        {"an empty file", "", "the file is empty"},
    };
    for (const auto& c : cases) {
        const auto read = readFile(files.write("broken.dat", c.text), gridOptions());
        EXPECT_FALSE(read->result) << c.what;
        EXPECT_NE(read->builder.getErrorString().find(c.message), std::string::npos)
            << c.what << ": " << read->builder.getErrorString();
    }
    EXPECT_FALSE(readFile("/no/such/file.zmap")->result);
}

TEST(ZmapReader, WordsThatAreNotNumbersAndShortFilesAreReported)
{
    TempFiles files;
    const auto read = readFile(files.write("words.dat", smallGrid("1 x 3\n4 5 6\n")), gridOptions());
    // The word ends its line; the next line continues the column, and the
    // value after the column's last node is passed over.
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.callsStartingWith("addGridValue"),
        (std::vector<std::string> {"addGridValue 0 2 1", "addGridValue 0 1 4", "addGridValue 0 0 5"}));
    const std::string& errors = read->builder.getErrorString();
    EXPECT_NE(errors.find("line 6: 1 value line(s) hold a word that is not a number"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("after 3 of 6 grid values"), std::string::npos) << errors;
}

TEST(ZmapReader, ARefusedGridIsReported)
{
    TempFiles files;
    impZmapReader reader;
    reader.setOptions(gridOptions());
    reader.attachFile(files.write("g.dat", smallGrid("1 2 3\n4 5 6\n")));
    GridTestBuilder builder;
    builder.refuseGrids = true;
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    EXPECT_EQ(builder.getErrorString(),
        "Unable to allocate enough memory to create grid. Try reducing the sample density. Also check if the "
        "header is valid\n");
    EXPECT_TRUE(builder.callsStartingWith("setName").empty());
}

TEST(ZmapReader, CancelledByTheHookOrTheOwner)
{
    TempFiles files;
    std::string values;
    for (int column = 0; column < 2; ++column)
        for (int i = 0; i < 150; ++i)
            values += std::to_string(i) + "\n";
    const std::string path = files.write(
        "long.dat", "@G, GRID, 1\n15, 1E30, , 7, 1\n150, 2, 0, 10, 0, 1490\n0, 0, 0\n@\n" + values);

    HookRecorder progress;
    CancelHook progressHook = progress.hook();
    ASSERT_TRUE(readFile(path, gridOptions(), &progressHook)->result);
    // Header and values count together: 305 lines, three checks.
    EXPECT_EQ(progress.progress.size(), 3u);

    HookRecorder recorder;
    recorder.cancelAt = 1;
    CancelHook hook = recorder.hook();
    const auto cancelled = readFile(path, gridOptions(), &hook);
    EXPECT_FALSE(cancelled->result);
    // 99 lines were read before the question: five of header, 94 values.
    EXPECT_EQ(cancelled->builder.nodeValues.size(), 94u);
    EXPECT_NE(cancelled->builder.calls.back(), "finishObj");

    // The owner is asked at the end of every column.
    impZmapReader reader;
    reader.setOptions(gridOptions());
    std::vector<int> asked;
    reader.setImportProgress([&](int percent) {
        asked.push_back(percent);
        return percent >= 50;
    });
    const auto stopped = readFile(reader, path);
    EXPECT_FALSE(stopped->result);
    EXPECT_EQ(asked, (std::vector<int> {0, 50}));
    EXPECT_EQ(stopped->builder.nodeValues.size(), 300u);
}

} // namespace
