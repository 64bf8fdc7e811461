#include "readers/grids/impZmapReader.h"

#include "readers/grids/impZMapPointLine.h"
#include "readers/tests/GridReaderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using readertest::GridTestBuilder;
using readertest::TempFiles;

namespace {

// One field description: name, code, type, record line, first and last
// column, decimals, null value, null text and the three trailing numbers.
std::string field(const char* name, int type, int line, int first, int last, const char* nullText = "")
{
    char text[160];
    std::snprintf(text, sizeof text, "%s, %d, %d, %d, %d, %d, 7, 1.0E30, %s, 1, 7, 0\n", name, type, type,
        line, first, last, nullText);
    return text;
}

// x in columns 1-10, y in 11-20, z in 21-30, the key in 31-40 and a label
// in 41-50.
std::string header(
    const char* kind, bool withZ = true, bool withKey = false, bool withLabel = false, int labelType = 22)
{
    std::string text = std::string("! written for the test\n@records, ") + kind + ", 80, 1\n";
    text += field("X", 1, 1, 1, 10);
    text += field("Y", 2, 1, 11, 20);
    if (withZ)
        text += field("Z", 3, 1, 21, 30);
    if (withKey)
        text += field("KEY", 35, 1, 31, 40);
    if (withLabel)
        text += field("LABEL", labelType, 1, 41, 50);
    return text + "@\n";
}

std::string record(double x, double y, double z = 0.0, double key = 0.0, const char* label = "")
{
    char text[96];
    std::snprintf(text, sizeof text, "%10.1f%10.1f%10.1f%10.1f%-10s\n", x, y, z, key, label);
    return text;
}

// A record with x, y, or z holding the null value.
std::string nullRecord(int which, double key = 0.0)
{
    std::string text = record(1.0, 1.0, 1.0, key);
    text.replace(std::size_t(10 * (which - 1)), 10, "    1.0E30");
    return text;
}

struct Read
{
    GridTestBuilder builder;
    bool result = false;
};

std::unique_ptr<Read> readFile(const std::string& path, impZmapReader* reader = nullptr)
{
    auto read = std::make_unique<Read>();
    impZmapReader own;
    impZmapReader& used = reader != nullptr ? *reader : own;
    used.attachFile(path);
    read->result = used.readWithCancel(&read->builder, nullptr);
    return read;
}

std::vector<std::size_t> pointCounts(const GridTestBuilder& builder)
{
    std::vector<std::size_t> counts;
    for (const auto& line : builder.ofKind("line"))
        counts.push_back(line.vertices.size());
    return counts;
}

TEST(ZMapRecordFiles, ContoursBreakAtNewKeysAndNullRecords)
{
    TempFiles files;
    const std::string text = header("CNTR", true, true) + record(1, 1, 5, 10) + record(2, 2, 5, 10)
        + record(3, 3, 5, 10) + nullRecord(1, 10) + record(4, 4, 5, 10) + record(5, 5, 5, 10);
    const auto read = readFile(files.write("contours.dat", text));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    EXPECT_EQ(builder.namesOf("group"), std::vector<std::string> {"contours"});
    EXPECT_EQ(builder.namesOf("line"), (std::vector<std::string> {"1", "2"}));
    EXPECT_EQ(pointCounts(builder), (std::vector<std::size_t> {3, 2}));
    EXPECT_EQ(builder.ofKind("line")[1].vertices[0].z, 5.0);
    EXPECT_EQ(builder.callsStartingWith("addToSet"),
        (std::vector<std::string> {"addToSet contours", "addToSet contours"}));
    EXPECT_EQ(builder.calls.back(), "finishObj");
}

TEST(ZMapRecordFiles, ContoursWithoutZValuesAreKeyedByTheZField)
{
    TempFiles files;
    std::string nullZ = record(0, 0);
    nullZ.replace(20, 10, "    1.0E30");
    const auto records = [&](double x) {
        std::string text = nullZ;
        char number[16];
        std::snprintf(number, sizeof number, "%10.1f", x);
        text.replace(0, 10, number);
        text.replace(10, 10, number);
        return text;
    };
    std::string nullX = nullZ;
    nullX.replace(0, 10, "    1.0E30");
    const std::string text
        = header("CARTOGRAPHIC") + records(1) + records(2) + nullX + records(3) + records(4) + records(5);
    const auto read = readFile(files.write("flat.dat", text));
    ASSERT_TRUE(read->result);
    // Only the null x breaks the line; every z is 0.
    EXPECT_EQ(pointCounts(read->builder), (std::vector<std::size_t> {2, 3}));
    for (const auto& line : read->builder.ofKind("line"))
        for (const auto& vertex : line.vertices)
            EXPECT_EQ(vertex.z, 0.0);
}

TEST(ZMapRecordFiles, FaultsAreOneLinePerKeyAndCloseWhenTheyReturn)
{
    TempFiles files;
    const std::string text = header("FAULT", true, true) + record(0, 0, 1, 1) + record(10, 0, 1, 1)
        + record(0, 0, 1, 1) + record(20, 20, 2, 2) + record(30, 30, 2, 2);
    const auto read = readFile(files.write("faults.dat", text));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    EXPECT_EQ(builder.namesOf("line"), (std::vector<std::string> {"1.000000", "2.000000"}));
    EXPECT_EQ(pointCounts(builder), (std::vector<std::size_t> {3, 2}));
    EXPECT_EQ(builder.callsStartingWith("setAsClosedLine").size(), 1u);
    // The closing comes before the second line starts.
    const auto closed = std::find(builder.calls.begin(), builder.calls.end(), "setAsClosedLine");
    const auto second = std::find(builder.calls.begin(), builder.calls.end(), "setName 2.000000 true");
    EXPECT_LT(closed, second);
    const auto& faults = builder.recordedSets(impGeoBuilder::FaultSet);
    EXPECT_EQ(faults.count("faults"), 2u);
    EXPECT_EQ(builder.calls.back(), "finishObj");
}

TEST(ZMapRecordFiles, PointDataLinesFollowLabelsAndContinueSinglePoints)
{
    TempFiles files;
    const std::string labelled = header("DATA", true, false, true) + record(1, 1, 1, 0, "A")
        + record(2, 2, 2, 0, "\"A\"") + record(3, 3, 3, 0, "B") + record(4, 4, 4, 0, "B")
        + record(5, 5, 5, 0, "B");
    const auto byLabel = readFile(files.write("labels.dat", labelled));
    ASSERT_TRUE(byLabel->result);
    EXPECT_EQ(byLabel->builder.namesOf("line"), (std::vector<std::string> {"A", "B"}));
    EXPECT_EQ(pointCounts(byLabel->builder), (std::vector<std::size_t> {2, 3}));
    EXPECT_EQ(byLabel->builder.recordedSets(impGeoBuilder::GenericSet).count("labels"), 2u);

    const std::string keyed
        = header("XSEC", false, true) + record(1, 1, 0, 1) + record(2, 2, 0, 2) + record(3, 3, 0, 2);
    const auto byKey = readFile(files.write("keys.dat", keyed));
    ASSERT_TRUE(byKey->result);
    EXPECT_EQ(byKey->builder.namesOf("line"), std::vector<std::string> {"1.000000"});
    EXPECT_EQ(pointCounts(byKey->builder), std::vector<std::size_t> {3});
}

TEST(ZMapRecordFiles, WellPathsAreNamedByTheirSecondText)
{
    TempFiles files;
    const std::string text = header("DWEL", true, false, true, 27) + record(1, 1, -10, 0, "W1")
        + record(1, 1, -20, 0, "W1") + record(1, 1, -30, 0, "W1") + record(5, 5, -10, 0, "W2")
        + record(5, 5, -20, 0, "W2");
    const auto read = readFile(files.write("wells.dat", text));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.namesOf("line"), (std::vector<std::string> {"W1", "W2"}));
    EXPECT_EQ(pointCounts(read->builder), (std::vector<std::size_t> {3, 2}));
    EXPECT_EQ(read->builder.ofKind("line")[0].vertices[2].z, -30.0);
    EXPECT_TRUE(read->builder.callsStartingWith("addToSet").empty());
}

TEST(ZMapRecordFiles, DataEndingRightAfterTheHeader)
{
    TempFiles files;
    const struct
    {
        const char* kind;
        const char* last;
    } cases[] = {{"CNTR", "finishObj"}, {"DATA", "finishObj"}, {"FALT", "clearObj"}, {"DWEL", "clearObj"}};
    for (const auto& c : cases) {
        const auto read = readFile(files.write("empty.dat", header(c.kind)));
        EXPECT_TRUE(read->result) << c.kind;
        EXPECT_TRUE(read->builder.ofKind("line").empty()) << c.kind;
        EXPECT_EQ(read->builder.calls.back(), c.last) << c.kind;
    }
}

TEST(ZMapRecordFiles, RecordsOfSeveralLinesAndCommentsAfterTheHeader)
{
    TempFiles files;
    // The z field lies on the second line of a record whose header states one
    // line per record: the count is raised.
    const std::string text = "@two, VERT, 80, 1\n" + field("X", 1, 1, 1, 10) + field("Y", 2, 1, 11, 20)
        + field("Z", 3, 2, 1, 10) + "@\n! comment\n+ continuation\n" + "       1.0       2.0\n       3.0\n"
        + "       4.0       5.0\n       6.0\n" + "       7.0       8.0\n\n       9.0\n";
    const auto read = readFile(files.write("two.dat", text));
    ASSERT_TRUE(read->result);
    const auto lines = read->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    // The third record has an empty line: the data end there.
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_EQ(lines[0].vertices[1].x, 4.0);
    EXPECT_EQ(lines[0].vertices[1].z, 6.0);
}

TEST(ZMapRecordFiles, AnAbsurdNumberOfLinesPerRecordIsRefused)
{
    TempFiles files;
    for (const std::string& text :
        {std::string("@a, DATA, 80, 2000000000\n") + field("X", 1, 1, 1, 10) + "@\n1\n",
            std::string("@a, DATA, 80, 1\n") + field("X", 1, 2000000000, 1, 10) + "@\n1\n"}) {
        const auto read = readFile(files.write("absurd.dat", text));
        EXPECT_FALSE(read->result);
        EXPECT_NE(read->builder.getErrorString().find("2000000000 lines per record"), std::string::npos)
            << read->builder.getErrorString();
        EXPECT_TRUE(read->builder.calls.empty());
    }
}

TEST(ZMapRecordFiles, TheOwnerIsAskedEveryHundredRecords)
{
    TempFiles files;
    std::string text = header("CNTR");
    for (int i = 0; i < 250; ++i)
        text += record(i, i, 1);
    impZmapReader reader;
    std::vector<int> asked;
    reader.setImportProgress([&](int percent) {
        asked.push_back(percent);
        return asked.size() == 2;
    });
    const auto read = readFile(files.write("many.dat", text), &reader);
    EXPECT_FALSE(read->result);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_LT(asked[0], asked[1]);
    EXPECT_EQ(read->builder.ofKind("line")[0].vertices.size(), 200u);
    EXPECT_NE(read->builder.calls.back(), "finishObj");
}

TEST(ZMapRecordFiles, ALineClosesWhenItsLastPointLiesWithinATenthOfItsFirst)
{
    const struct
    {
        double dx, dy, dz;
        bool closes;
    } cases[]
        = {{0.0, 0.0, 0.0, true}, {0.09, -0.09, 0.09, true}, {0.1, 0.0, 0.0, false}, {0.0, 0.0, -0.1, false}};
    for (const auto& c : cases) {
        GridTestBuilder builder;
        builder.newLine();
        impZMapPointLine line;
        // From the origin, so that the differences are the offsets exactly.
        line.add(builder, 0.0, 0.0, 0.0);
        line.add(builder, 50.0, 50.0, 50.0);
        line.add(builder, c.dx, c.dy, c.dz);
        line.closeIfReturned(builder);
        EXPECT_EQ(builder.hasCall("setAsClosedLine"), c.closes) << c.dx << " " << c.dy << " " << c.dz;
    }
    // A single point never closes.
    GridTestBuilder builder;
    builder.newLine();
    impZMapPointLine line;
    line.add(builder, 1.0, 1.0, 1.0);
    line.closeIfReturned(builder);
    EXPECT_FALSE(builder.hasCall("setAsClosedLine"));
}

} // namespace
