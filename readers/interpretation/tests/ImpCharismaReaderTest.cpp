#include "readers/interpretation/impCharismaFaultReader.h"
#include "readers/interpretation/impCharismaHorReader.h"

#include "readers/CancelHook.h"
#include "readers/impOptions.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::ErrorCapture;
using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::joined;
using readertest::place;
using readertest::placeNumber;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;

// An old-layout fault line: x 27-38, y 39-50, z 51-60, name 61-76, number
// from 77; when `length` is longer, padded with blanks and ended by a "." in
// column `length` (trailing blanks do not count: lines are trimmed).
std::string oldFaultLine(
    double x, double y, double z, const std::string& name, const std::string& number, std::size_t length = 0)
{
    std::string line = "IL1200";
    placeNumber(line, 27, 38, x);
    placeNumber(line, 39, 50, y);
    placeNumber(line, 51, 60, z);
    place(line, 61, name);
    place(line, 77, number);
    if (line.size() < length)
        place(line, static_cast<int>(length), ".");
    return line;
}

// A horizon line in the default columns (counted from 0): id 0-14, x 26-35,
// y 36-45, z of horizon i at 46 + 9i to 53 + 9i.
std::string horizonLine(const std::string& id, double x, double y, const std::vector<std::string>& z)
{
    std::string line = id;
    placeNumber(line, 27, 36, x, 1);
    placeNumber(line, 37, 46, y, 1);
    for (std::size_t i = 0; i < z.size(); ++i) {
        std::string field = z[i];
        field.insert(0, 8 - field.size(), ' ');
        place(line, static_cast<int>(47 + 9 * i), field);
    }
    return line;
}

std::vector<std::size_t> vertexCounts(const Builder& builder)
{
    std::vector<std::size_t> counts;
    for (const auto& line : builder.ofKind("line"))
        counts.push_back(line.vertices.size());
    return counts;
}

} // namespace

// Fault reader

TEST(ImpCharismaFaultReader, MakesOneGroupPerFaultAndOneLinePerSegment)
{
    impCharismaFaultReader reader;
    ASSERT_TRUE(reader.attachFile(fixture("charisma/faults-seven-words.dat")));
    Builder builder;
    EXPECT_TRUE(reader.readWithCancel(&builder, nullptr));
    EXPECT_EQ(builder.getErrorString(), "");
    EXPECT_EQ(builder.structureCalls(),
        (std::vector<std::string> {"finishObj", "newGroup -> 1", "setName faults-seven-words true",
            "setCurrentObject 1", "finishObj", "newGroup -> 2", "setName F_North true", "finishObj",
            "newLine -> 3", "setName F_North-1 true", "addToFaultSet F_North", "finishObj",
            "setCurrentObject 2", "finishObj", "newLine -> 4", "setName F_North-2 true",
            "addToFaultSet F_North", "finishObj", "setCurrentObject 1", "finishObj", "newGroup -> 5",
            "setName F_South true", "finishObj", "newLine -> 6", "setName F_South-7 true",
            "addToFaultSet F_South", "setCurrentObject 2", "finishObj", "setCurrentObject 5", "finishObj",
            "setCurrentObject 1", "finishObj"}));
    EXPECT_EQ(vertexCounts(builder), (std::vector<std::size_t> {2, 1, 2}));
    const auto* south = builder.byName("line", "F_South-7");
    ASSERT_NE(south, nullptr);
    EXPECT_DOUBLE_EQ(south->vertices[1].x, 456310.0);
    EXPECT_DOUBLE_EQ(south->vertices[1].y, 6781410.0);
    EXPECT_DOUBLE_EQ(south->vertices[1].z, 1620.0);
    EXPECT_EQ(builder.setsOf(impGeoBuilder::FaultSet, 4), std::vector<std::string> {"F_North"});
}

TEST(ImpCharismaFaultReader, NewLayoutStartsSegmentsOnAnyChangeOfNumberFaultOrLine)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::vector<std::string> lines;
        std::vector<std::string> names;
        std::vector<std::size_t> counts;
    } cases[] = {
        {"another line identifier", {"A 1 0 0 0 F 1", "B 1 1 1 1 F 1"}, {"F-1", "F-1"}, {1, 1}},
        {"another fault", {"A 1 0 0 0 F 1", "A 1 1 1 1 G 1"}, {"F-1", "G-1"}, {1, 1}},
        {"the same point key", {"A 1 0 0 0 F 1", "A 1 1 1 1 F 1", "A 1 2 2 2 F 1"}, {"F-1"}, {3}},
        // From the first line of eight words on, every line has eight.
        {"eight words from the third line",
            {"A 1 0 0 0 F 1", "A 1 1 1 1 F 1", "A 1 2 3 3 3 F 1", "A 1 2 4 4 4 F 2"}, {"F-1", "F-2"}, {3, 1}},
        {"tabs and runs of blanks", {"A\t1   5 6 7\tF  3"}, {"F-3"}, {1}},
    };
    for (const auto& c : cases) {
        impCharismaFaultReader reader;
        reader.attachFile(files.write("case.dat", joined(c.lines)));
        Builder builder;
        EXPECT_TRUE(reader.read(&builder)) << c.title;
        EXPECT_EQ(builder.names("line"), c.names) << c.title;
        EXPECT_EQ(vertexCounts(builder), c.counts) << c.title;
    }

    impCharismaFaultReader reader;
    reader.attachFile(
        files.write("eight.dat", joined({"A 1 0 0 0 F 1", "A 1 2 3 4 5 F 1", "A 1 9 6 7 8 F 1"})));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    const auto* line = builder.byName("line", "F-1");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(line->vertices[1].x, 3.0);
    EXPECT_DOUBLE_EQ(line->vertices[2].z, 8.0);
}

TEST(ImpCharismaFaultReader, NewLayoutSkipsAndReportsLinesWithoutAPoint)
{
    TempFiles files;
    impCharismaFaultReader reader;
    reader.attachFile(files.write("bad.dat",
        joined({"A 1 0 0 0 F 1", "", "A 1 x 1 1 F 1", "A 1 1 1", "A 1 1 1 1 F one", "A 1 2 2 2 F 1"})));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(vertexCounts(builder), std::vector<std::size_t> {2});
    EXPECT_EQ(builder.getErrorString(),
        "\"bad.dat\", line 3: 3 line(s) hold no fault point (words or numbers missing) and were skipped "
        "(this "
        "is the first).\n");
}

TEST(ImpCharismaFaultReader, OldLayoutReadsFixedColumnsByLineLength)
{
    TempFiles files;
    const std::string at76 = oldFaultLine(1, 1, 1, "", "").substr(0, 76);
    ASSERT_EQ(at76.size(), 76u);
    const std::string at77 = oldFaultLine(2, 2, 2, "Ignored", "5");
    ASSERT_EQ(at77.size(), 77u);
    const std::string at80 = oldFaultLine(3, 3, 3, "Ignored", "5", 80);
    const std::string at81 = oldFaultLine(4, 4, 4, "  Fault A ", "6", 81);
    const std::string at81b = oldFaultLine(5, 5, 5, "Another", "6", 81);

    impCharismaFaultReader reader;
    reader.setOldFormat(true);
    reader.attachFile(files.write("old.dat", joined({at76, at77, at80, at81, at81b})));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(builder.getErrorString(), "");
    // A line of 77 characters is not longer than the number column: number
    // 0; up to 80 characters the name is empty. The same number appends
    // whatever the name says.
    EXPECT_EQ(builder.names("line"), (std::vector<std::string> {"-0", "-5", "Fault A-6"}));
    EXPECT_EQ(vertexCounts(builder), (std::vector<std::size_t> {1, 1, 2}));
    EXPECT_EQ(builder.names("group"), (std::vector<std::string> {"old", "", "Fault A"}));
    const auto* faultA = builder.byName("line", "Fault A-6");
    ASSERT_NE(faultA, nullptr);
    EXPECT_DOUBLE_EQ(faultA->vertices[1].x, 5.0);

    EXPECT_EQ(reader.getFaultNumber(at81), 6);
    EXPECT_EQ(reader.getFaultNumber(at77), 0);
    std::string name = "x";
    reader.getFaultName(name, at80);
    EXPECT_EQ(name, "");
}

TEST(ImpCharismaFaultReader, OldLayoutFollowsItsColumnSetters)
{
    TempFiles files;
    // x 1-5, y 6-10, z 11-15, name 16-20 (read on lines over 80), number from 21.
    std::string line = "   10   20   30 Flt 4";
    place(line, 85, ".");
    impCharismaFaultReader reader;
    reader.setOldFormat(true);
    reader.setLineIDBegin(1);
    reader.setLineIDEnd(1);
    reader.setXBegin(1);
    reader.setXEnd(5);
    reader.setYBegin(6);
    reader.setYEnd(10);
    reader.setZBegin(11);
    reader.setZEnd(15);
    reader.setNameBegin(16);
    reader.setNameEnd(20);
    reader.setIDBegin(21);
    reader.setIDEnd(22);
    reader.attachFile(files.write("columns.dat", line + "\n"));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(builder.names("line"), std::vector<std::string> {"Flt-4"});
    ASSERT_EQ(builder.ofKind("line")[0].vertices.size(), 1u);
    EXPECT_DOUBLE_EQ(builder.ofKind("line")[0].vertices[0].z, 30.0);
}

TEST(ImpCharismaFaultReader, OldLayoutSkipsAndReportsFieldsWithoutNumbers)
{
    TempFiles files;
    std::string blankZ = oldFaultLine(1, 1, 1, "F", "1", 81);
    blankZ.replace(50, 10, std::string(10, ' '));
    impCharismaFaultReader reader;
    reader.setOldFormat(true);
    reader.attachFile(files.write("holes.dat", joined({blankZ, oldFaultLine(2, 2, 2, "F", "1", 81)})));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(vertexCounts(builder), std::vector<std::size_t> {1});
    EXPECT_EQ(builder.getErrorString(),
        "\"holes.dat\", line 1: 1 line(s) hold no fault point (words or numbers missing) and were skipped "
        "(this "
        "is the first).\n");
}

TEST(ImpCharismaFaultReader, ASecondReadReusesTheFaultGroups)
{
    impCharismaFaultReader reader;
    ASSERT_TRUE(reader.attachFile(fixture("charisma/faults-seven-words.dat")));
    Builder builder;
    ASSERT_TRUE(reader.read(&builder));
    ASSERT_EQ(reader.faultGroups().size(), 2u);
    const std::size_t groups = builder.ofKind("group").size();
    ASSERT_TRUE(reader.read(&builder));
    // Only the second top group is new; the fault groups are made current.
    EXPECT_EQ(builder.ofKind("group").size(), groups + 1);
    EXPECT_EQ(builder.ofKind("line").size(), 6u);
    EXPECT_EQ(reader.faultGroups().at("F_North"), 2);
}

TEST(ImpCharismaFaultReader, StopsOnCancelAndReadsLongLines)
{
    TempFiles files;
    std::vector<std::string> lines;
    for (int i = 0; i < 250; ++i)
        lines.push_back("A 1 " + std::to_string(i) + " 0 0 F " + std::to_string(i / 10));
    const std::string path = files.write("many.dat", joined(lines));

    HookRecorder watching;
    CancelHook hook = watching.hook();
    impCharismaFaultReader reader;
    reader.attachFile(path);
    Builder builder;
    EXPECT_TRUE(reader.readWithCancel(&builder, &hook));
    EXPECT_EQ(watching.progress.size(), 2u);
    EXPECT_EQ(builder.ofKind("line").size(), 25u);

    HookRecorder cancelling;
    cancelling.cancelAt = 1;
    CancelHook cancelHook = cancelling.hook();
    impCharismaFaultReader second;
    second.attachFile(path);
    Builder cancelled;
    EXPECT_FALSE(second.readWithCancel(&cancelled, &cancelHook));
    EXPECT_EQ(cancelled.ofKind("line").size(), 10u);
    // Nothing is finished after the cancel.
    EXPECT_EQ(cancelled.calls.back().rfind("addVertex", 0), 0u);

    // The import core's own stop, asked once per 100 segments.
    std::vector<std::string> sticks;
    for (int i = 0; i < 150; ++i)
        sticks.push_back("A 1 0 0 0 F " + std::to_string(i));
    impCharismaFaultReader stopped;
    stopped.attachFile(files.write("sticks.dat", joined(sticks)));
    std::vector<int> percents;
    stopped.setImportProgress([&](int percent) {
        percents.push_back(percent);
        return true;
    });
    Builder stoppedBuilder;
    ErrorCapture errors;
    EXPECT_FALSE(stopped.read(&stoppedBuilder));
    EXPECT_EQ(stoppedBuilder.ofKind("line").size(), 100u);
    ASSERT_EQ(percents.size(), 1u);
    EXPECT_GT(percents[0], 50);
    EXPECT_LT(percents[0], 80);
    EXPECT_EQ(errors.text(), "Import cancelled at Charisma reader\n");

    // Lines of any length are read whole.
    impCharismaFaultReader wide;
    wide.attachFile(files.write("wide.dat", joined({"A 1" + std::string(3000, ' ') + "7 8 9 F 1"})));
    Builder wideBuilder;
    EXPECT_TRUE(wide.read(&wideBuilder));
    ASSERT_EQ(vertexCounts(wideBuilder), std::vector<std::size_t> {1});
    EXPECT_DOUBLE_EQ(wideBuilder.ofKind("line")[0].vertices[0].z, 9.0);
}

TEST(ImpCharismaFaultReader, WithoutAFileNothingIsMadeAndACloneIsFresh)
{
    TempFiles files;
    Builder builder;
    impCharismaFaultReader unattached;
    EXPECT_FALSE(unattached.read(&builder));
    impCharismaFaultReader missing;
    ASSERT_TRUE(missing.attachFile(files.path("missing.dat")));
    EXPECT_FALSE(missing.read(&builder));
    EXPECT_TRUE(builder.calls.empty());

    impCharismaFaultReader reader;
    reader.setOldFormat(true);
    reader.attachFile(fixture("charisma/faults-seven-words.dat"));
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impCharismaFaultReader");
    auto* fresh = dynamic_cast<impCharismaFaultReader*>(copy.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->oldFormat());
    EXPECT_EQ(fresh->fileName(), "");

    impOptions options;
    options.mode = 3;
    EXPECT_EQ(reader.newGroup(options, &builder), 1);
    EXPECT_TRUE(builder.hasCall("newTriSurface -> 1"));
    options.mode = 4;
    EXPECT_EQ(reader.newGroup(options, &builder), -1);
}

// Horizon reader

TEST(ImpCharismaHorReader, ReadsNamedHorizonsSideBySide)
{
    impCharismaHorReader reader;
    ASSERT_TRUE(reader.attachFile(fixture("charisma/horizons-two.dat")));
    Builder builder;
    builder.setZNullValue("-999.0");
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(builder.getErrorString(), "");
    EXPECT_EQ(builder.names("group"), (std::vector<std::string> {"horizons-two", "A", "B"}));
    // The null in B ends the run of line L100; the next position starts a
    // second run of the same line.
    EXPECT_EQ(builder.names("line"),
        (std::vector<std::string> {"L100_Z1_1", "L200_Z1_1", "L100_Z2_1", "L100_Z2_2", "L200_Z2_1"}));
    EXPECT_EQ(vertexCounts(builder), (std::vector<std::size_t> {4, 1, 2, 1, 1}));

    const auto* a = builder.byName("line", "L100_Z1_1");
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->vertices[3].x, 1030.0);
    EXPECT_DOUBLE_EQ(a->vertices[3].y, 2030.0);
    EXPECT_DOUBLE_EQ(a->vertices[3].z, 1530.0);
    const auto* b = builder.byName("line", "L100_Z2_2");
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->vertices[0].z, 1630.0);
    EXPECT_EQ(a->colour, reader.getColourFromIndex(0));
    EXPECT_EQ(b->colour, reader.getColourFromIndex(1));
    EXPECT_EQ(builder.setsOf(impGeoBuilder::HorizonSet, b->handle), std::vector<std::string> {"B"});
    // Groups in name order, then the top group.
    const std::vector<std::string> calls = builder.structureCalls();
    const std::vector<std::string> end(calls.end() - 6, calls.end());
    EXPECT_EQ(end,
        (std::vector<std::string> {"setCurrentObject 2", "finishObj", "setCurrentObject 5", "finishObj",
            "setCurrentObject 1", "finishObj"}));
}

TEST(ImpCharismaHorReader, RunsOfPositionsFollowLinesAndNulls)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::vector<std::string> lines;
        std::vector<std::string> names;
        std::vector<std::size_t> counts;
    } cases[] = {
        {"a null in the middle",
            {horizonLine("L1", 1, 1, {"10.0"}), horizonLine("L1", 2, 2, {"NULL"}),
                horizonLine("L1", 3, 3, {"30.0"})},
            {"L1_Z1_1", "L1_Z1_2"}, {1, 1}},
        {"nulls in a row add nothing",
            {horizonLine("L1", 1, 1, {"10.0"}), horizonLine("L1", 2, 2, {"NULL"}),
                horizonLine("L1", 3, 3, {"NULL"}), horizonLine("L1", 4, 4, {"NULL"}),
                horizonLine("L1", 5, 5, {"50.0"})},
            {"L1_Z1_1", "L1_Z1_2"}, {1, 1}},
        {"a new line starts at 1 again",
            {horizonLine("L1", 1, 1, {"10.0"}), horizonLine("L1", 2, 2, {"NULL"}),
                horizonLine("L1", 3, 3, {"30.0"}), horizonLine("L2", 4, 4, {"40.0"})},
            {"L1_Z1_1", "L1_Z1_2", "L2_Z1_1"}, {1, 1, 1}},
        {"a leading null starts an empty run",
            {horizonLine("L1", 1, 1, {"NULL"}), horizonLine("L1", 2, 2, {"20.0"})}, {"L1_Z1_1"}, {1}},
        {"blanks removed from the identifier", {horizonLine("L 7 A", 1, 1, {"1.0"})}, {"L7A_Z1_1"}, {1}},
    };
    for (const auto& c : cases) {
        impCharismaHorReader reader;
        reader.attachFile(files.write("case.dat", "#H\n" + joined(c.lines)));
        Builder builder;
        builder.setZNullValue("NULL");
        EXPECT_TRUE(reader.read(&builder)) << c.title;
        EXPECT_EQ(builder.names("line"), c.names) << c.title;
        EXPECT_EQ(vertexCounts(builder), c.counts) << c.title;
    }
}

TEST(ImpCharismaHorReader, WithoutAHeaderTheFirstLineGivesTheHorizons)
{
    TempFiles files;
    // 63 characters: two horizons.
    const std::string two = horizonLine("L1", 1, 1, {"10.0", "20.0"});
    ASSERT_EQ(two.size(), 63u);
    impCharismaHorReader reader;
    reader.attachFile(files.write("plain.dat", joined({two})));
    Builder builder;
    {
        ErrorCapture errors;
        EXPECT_TRUE(reader.read(&builder));
        EXPECT_EQ(errors.text(),
            "\n\tNo header line found as the first line (as # has not been found).\n\tCalculated 2 "
            "horizons\n");
    }
    EXPECT_EQ(builder.names("group"), (std::vector<std::string> {"plain", "plain_Z0", "plain_Z1"}));
    EXPECT_EQ(builder.names("line"), (std::vector<std::string> {"L1_Z1_1", "L1_Z2_1"}));
    EXPECT_DOUBLE_EQ(builder.ofKind("line")[1].vertices[0].z, 20.0);

    // 50 characters: one horizon named after the file, with the longer note.
    const std::string one = horizonLine("L1", 1, 1, {"12345.00"}).substr(0, 50);
    impCharismaHorReader single;
    single.attachFile(files.write("single.dat", joined({one})));
    Builder singleBuilder;
    ErrorCapture errors;
    EXPECT_TRUE(single.read(&singleBuilder));
    EXPECT_EQ(singleBuilder.names("group"), (std::vector<std::string> {"single", "single"}));
    ASSERT_EQ(singleBuilder.ofKind("line").size(), 1u);
    EXPECT_DOUBLE_EQ(singleBuilder.ofKind("line")[0].vertices[0].z, 1234.0);
    EXPECT_NE(errors.text().find("\tUnable to calculate number of columns\n"), std::string::npos);
    EXPECT_NE(
        errors.text().find("\t#HorizonName1-surfaceName1 HorizonName2-SurfaceName2\n"), std::string::npos);
}

TEST(ImpCharismaHorReader, AHeaderWithoutNamesUsesTheDefaultName)
{
    TempFiles files;
    impCharismaHorReader reader;
    reader.attachFile(files.write("nameless.dat", joined({"# -a", horizonLine("L1", 1, 1, {"5.0"})})));
    Builder builder;
    ErrorCapture errors;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(
        errors.text(), "Error while reading the header line, with horizon name:-a. Using default name\n");
    EXPECT_EQ(builder.names("group"), (std::vector<std::string> {"nameless", "nameless_Z1"}));
}

TEST(ImpCharismaHorReader, ShortLinesAreSkippedForTheirHorizonOnly)
{
    TempFiles files;
    const std::string full = horizonLine("L1", 1, 1, {"10.0", "20.0"});
    const std::string shortLine = horizonLine("L1", 2, 2, {"11.0"});
    impCharismaHorReader reader;
    reader.attachFile(files.write("short.dat", joined({"#A B", full, shortLine})));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(vertexCounts(builder), (std::vector<std::size_t> {2, 1}));
}

TEST(ImpCharismaHorReader, TheLastLineIsReadWithoutALineEnd)
{
    TempFiles files;
    impCharismaHorReader reader;
    reader.attachFile(files.write(
        "open.dat", "#A\n" + horizonLine("L1", 1, 1, {"10.0"}) + "\r\n" + horizonLine("L1", 2, 2, {"20.0"})));
    Builder builder;
    EXPECT_TRUE(reader.read(&builder));
    EXPECT_EQ(vertexCounts(builder), std::vector<std::size_t> {2});
}

TEST(ImpCharismaHorReader, BadFilesGiveMessagesAndFalse)
{
    TempFiles files;
    impCharismaHorReader empty;
    empty.attachFile(files.write("empty.dat", ""));
    Builder emptyBuilder;
    {
        ErrorCapture errors;
        EXPECT_FALSE(empty.read(&emptyBuilder));
    }
    EXPECT_EQ(emptyBuilder.getErrorString(), "\"empty.dat\": the file holds no horizon positions to read.\n");

    // An over-long line is read cut and ends each pass there; what came
    // before stays.
    impCharismaHorReader longLines;
    longLines.attachFile(files.write("long.dat",
        joined({"#A B", horizonLine("L1", 1, 1, {"10.0", "20.0"}),
            horizonLine("L1", 2, 2, {"11.0", "21.0"}) + std::string(1000, ' ') + "x",
            horizonLine("L1", 3, 3, {"12.0", "22.0"})})));
    Builder longBuilder;
    ErrorCapture errors;
    EXPECT_FALSE(longLines.read(&longBuilder));
    EXPECT_EQ(vertexCounts(longBuilder), (std::vector<std::size_t> {2, 2}));
    EXPECT_EQ(longBuilder.getErrorString(),
        "\"long.dat\", line 3: the line is longer than 1023 characters; reading stopped there.\n");
    EXPECT_EQ(errors.text(), "Error while reading horizon 0\nError while reading horizon 1\n");
    EXPECT_EQ(longBuilder.calls.back(), "finishObj");
}

TEST(ImpCharismaHorReader, AsksTheHookBeforeEveryLine)
{
    TempFiles files;
    const std::string path = files.write("hook.dat",
        joined({"#A B", horizonLine("L1", 1, 1, {"1.0", "2.0"}), horizonLine("L1", 2, 2, {"1.0", "2.0"})}));
    HookRecorder watching;
    CancelHook hook = watching.hook();
    impCharismaHorReader reader;
    reader.attachFile(path);
    Builder builder;
    EXPECT_TRUE(reader.readWithCancel(&builder, &hook));
    EXPECT_TRUE(watching.progress.empty());
    // Per horizon: once before it and once before each of its four lines
    // (the end of the file included).
    EXPECT_EQ(watching.cancelQuestions, 2 * (1 + 4));

    HookRecorder cancelling;
    cancelling.cancelAt = 4;
    CancelHook cancelHook = cancelling.hook();
    impCharismaHorReader cancelled;
    cancelled.attachFile(path);
    Builder cancelledBuilder;
    ErrorCapture errors;
    EXPECT_FALSE(cancelled.readWithCancel(&cancelledBuilder, &cancelHook));
    EXPECT_EQ(cancelledBuilder.names("line"), std::vector<std::string> {"L1_Z1_1"});
    EXPECT_EQ(cancelledBuilder.calls.back().rfind("addVertex", 0), 0u);
}

TEST(ImpCharismaHorReader, NeedsAReadableFile)
{
    TempFiles files;
    impCharismaHorReader reader;
    EXPECT_FALSE(reader.queryFileType(""));
    EXPECT_FALSE(reader.attachFile(files.path("missing.dat")));
    EXPECT_TRUE(reader.attachFile(files.write("there.dat", "#A\n")));
    Builder builder;
    impCharismaHorReader unattached;
    EXPECT_FALSE(unattached.read(&builder));
    EXPECT_TRUE(builder.calls.empty());

    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impCharismaHorReader");
    EXPECT_EQ(copy->getDataReaderPtr()->fileName(), "");
}
