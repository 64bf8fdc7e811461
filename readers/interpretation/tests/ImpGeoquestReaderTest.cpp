#include "readers/interpretation/impGeoquestReader.h"

#include "readers/CancelHook.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::joined;
using readertest::place;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;

// A horizon pick: x 1-16, y 17-32, segment 33-35, z 39-47, shot point
// 48-57, CDP or trace 58-67, crossline field 68-73, letter 88, section from 90.
std::string pick(double x, double y, int segment, const std::string& z, double sp, double cdp, char letter,
    const std::string& section, const std::string& crosslineField = "")
{
    char text[128];
    std::snprintf(text, sizeof text, "%16.2f%16.2f%3d   %9s%10.1f%10.1f%6s", x, y, segment, z.c_str(), sp,
        cdp, crosslineField.c_str());
    std::string line = text;
    place(line, 88, std::string(1, letter));
    place(line, 90, section);
    return line;
}

// A "PROFILE" line naming `name` in columns 9 on; a word in column 30 keeps
// it longer than 16 characters once trailing blanks are trimmed.
std::string profile(const std::string& name)
{
    std::string line = "PROFILE " + name;
    place(line, 30, "export");
    return line;
}

std::string inlinePick(double x, double trace, const std::string& z = "1500.00", int segment = 1)
{
    return pick(x, 0, segment, z, 0, trace, 'I', "  1234");
}

std::string faultPick(double x, double y, int segment, double z)
{
    char text[64];
    std::snprintf(text, sizeof text, "%16.2f%16.2f%5d %9.2f", x, y, segment, z);
    return text;
}

struct Run
{
    bool result = false;
    Builder builder;
};

std::unique_ptr<Run> readFile(const std::string& path, const impOptions& options, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    impGeoquestReader reader;
    reader.setOptions(options);
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    return run;
}

impOptions horizonOptions(int mode = 2, bool lineTrace = true)
{
    impOptions options;
    options.importType = 4;
    options.mode = mode;
    options.useLineTraceValues = lineTrace;
    return options;
}

std::vector<std::size_t> vertexCounts(const Builder& builder, const std::string& kind = "line")
{
    std::vector<std::size_t> counts;
    for (const auto& object : builder.ofKind(kind))
        counts.push_back(object.vertices.size());
    return counts;
}

} // namespace

TEST(ImpGeoquestReader, SplitsInlinePicksAtTraceGapsIntoNamedPieces)
{
    auto run = readFile(fixture("geoquest/horizon-inline-and-2d.dat"), horizonOptions());
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(run->builder.names("group"), (std::vector<std::string> {"Top_Sand", "Top_Sand 2D"}));
    EXPECT_EQ(
        run->builder.names("line"), (std::vector<std::string> {"1234-I-0", "1234-I-1", "NS-2D-LINE-7-2-2"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {3, 1, 2}));

    const auto first = run->builder.ofKind("line")[0];
    EXPECT_EQ(
        run->builder.setsOf(impGeoBuilder::HorizonSet, first.handle), std::vector<std::string> {"Top_Sand"});
    EXPECT_EQ(run->builder.setsOf(impGeoBuilder::SectionSet, first.handle),
        std::vector<std::string> {"Inline-1234"});
    EXPECT_TRUE(run->builder.setsOf(impGeoBuilder::FaultSet, first.handle).empty());
    EXPECT_DOUBLE_EQ(first.vertices[2].x, 500050.0);
    EXPECT_DOUBLE_EQ(first.vertices[2].y, 6700020.0);
    EXPECT_DOUBLE_EQ(first.vertices[2].z, 1502.0);

    // Every inline pick gives a survey point (inline, trace, x, y).
    ASSERT_EQ(run->builder.coordinatePoints.size(), 4u);
    EXPECT_DOUBLE_EQ(run->builder.coordinatePoints[3].a, 1234.0);
    EXPECT_DOUBLE_EQ(run->builder.coordinatePoints[3].b, 14.0);
    EXPECT_DOUBLE_EQ(run->builder.coordinatePoints[3].x, 500075.0);

    // 2D picks: shot points and CDPs of the 2D line's section set.
    const auto twoD = run->builder.ofKind("line")[2];
    EXPECT_EQ(run->builder.setsOf(impGeoBuilder::SectionSet, twoD.handle),
        std::vector<std::string> {"2-NS-2D-LINE-7"});
    ASSERT_EQ(run->builder.shotpoints.size(), 2u);
    EXPECT_DOUBLE_EQ(run->builder.shotpoints[1].a, 102.0);
    EXPECT_EQ(run->builder.shotpoints[1].line, "2-NS-2D-LINE-7");
    ASSERT_EQ(run->builder.cdps.size(), 2u);
    EXPECT_DOUBLE_EQ(run->builder.cdps[0].a, 2001.0);
    EXPECT_DOUBLE_EQ(run->builder.cdps[0].x, 510000.0);

    // The reader ends by making the first current object current again.
    const std::vector<std::string> calls = run->builder.structureCalls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
        (std::vector<std::string> {"setCurrentObject 0", "finishObj"}));
}

TEST(ImpGeoquestReader, WithoutTraceValuesAnInlineIsOnePiece)
{
    auto run = readFile(fixture("geoquest/horizon-inline-and-2d.dat"), horizonOptions(2, false));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.names("line"), (std::vector<std::string> {"1234-I-0", "NS-2D-LINE-7-2-1"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {4, 2}));
}

TEST(ImpGeoquestReader, PointCloudsHoldEveryNonNullPickOfAProfile)
{
    TempFiles files;
    const std::string path = files.write("cloud.dat",
        joined({profile("Base"), inlinePick(1, 10), inlinePick(2, 11, "1.0E37"), inlinePick(3, 30), "EOD"}));
    auto run = readFile(path, horizonOptions(1));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.names("cloud"), std::vector<std::string> {"Base"});
    EXPECT_EQ(vertexCounts(run->builder, "cloud"), std::vector<std::size_t> {2});
    EXPECT_TRUE(run->builder.recordedSets(impGeoBuilder::HorizonSet).empty());
    EXPECT_TRUE(run->builder.recordedSets(impGeoBuilder::SectionSet).empty());
    EXPECT_TRUE(run->builder.ofKind("line").empty());

    auto surface = readFile(path, horizonOptions(3));
    EXPECT_EQ(surface->builder.names("surface"), std::vector<std::string> {"Base"});
    EXPECT_EQ(vertexCounts(surface->builder, "surface"), std::vector<std::size_t> {2});
}

TEST(ImpGeoquestReader, PiecesBreakAtNullsSegmentsLettersAndSections)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::vector<std::string> picks;
        bool segmentIds;
        std::vector<std::string> names;
        std::vector<std::size_t> counts;
    } cases[] = {
        {"a null between picks", {inlinePick(1, 1), inlinePick(2, 2, "1.0E37"), inlinePick(3, 3)}, true,
            {"1234-I-0", "1234-I-1"}, {1, 1}},
        {"a blank z is a null", {inlinePick(1, 1), inlinePick(2, 2, ""), inlinePick(3, 3)}, true,
            {"1234-I-0", "1234-I-1"}, {1, 1}},
        {"segment ids", {inlinePick(1, 1, "10", 1), inlinePick(2, 2, "10", 2)}, true,
            {"1234-I-0", "1234-I-1"}, {1, 1}},
        {"segment ids not used", {inlinePick(1, 1, "10", 1), inlinePick(2, 2, "10", 2)}, false, {"1234-I-0"},
            {2}},
        // Only the section changes: the piece number starts again at 1.
        {"another section",
            {inlinePick(1, 1), inlinePick(2, 2), inlinePick(3, 3), pick(4, 0, 1, "10", 0, 4, 'I', "  1235")},
            true, {"1234-I-0", "1235-I-1"}, {3, 1}},
        {"another letter", {inlinePick(1, 1), pick(2, 0, 1, "10", 0, 2, 'T', "  1234")}, true,
            {"1234-I-0", "1234-T-1"}, {1, 1}},
    };
    for (const auto& c : cases) {
        impOptions options = horizonOptions(2, false);
        options.useSegmentIds = c.segmentIds;
        auto run = readFile(
            files.write("case.dat", joined({profile("Top"), "SNAPPING 2"}) + joined(c.picks)), options);
        EXPECT_TRUE(run->result) << c.title;
        EXPECT_EQ(run->builder.names("line"), c.names) << c.title;
        EXPECT_EQ(vertexCounts(run->builder), c.counts) << c.title;
    }
}

TEST(ImpGeoquestReader, FaultProfilesOfHorizonFilesGoToTheFaultSet)
{
    TempFiles files;
    auto run = readFile(
        files.write("named.dat", joined({profile("Big FAULT"), inlinePick(1, 1), "EOD"})), horizonOptions());
    ASSERT_TRUE(run->result);
    const auto line = run->builder.ofKind("line").at(0);
    EXPECT_EQ(
        run->builder.setsOf(impGeoBuilder::FaultSet, line.handle), std::vector<std::string> {"Big FAULT"});
    EXPECT_TRUE(run->builder.setsOf(impGeoBuilder::HorizonSet, line.handle).empty());
}

TEST(ImpGeoquestReader, CrosslinesTakeTheirNumbersByImportType)
{
    TempFiles files;
    // Section number 45 in columns 90-95, crossline field 77 in 68-73, value
    // 900 in 58-67.
    const std::string xline = pick(5, 6, 1, "10", 0, 900, 'X', "    45", "    77");
    const std::string path = files.write("xline.dat", joined({profile("Top"), xline}));

    impOptions type4 = horizonOptions(2, false);
    auto four = readFile(path, type4);
    EXPECT_EQ(four->builder.names("line"), std::vector<std::string> {"77-X-0"});
    ASSERT_EQ(four->builder.coordinatePoints.size(), 1u);
    EXPECT_DOUBLE_EQ(four->builder.coordinatePoints[0].a, 45.0);
    EXPECT_DOUBLE_EQ(four->builder.coordinatePoints[0].b, 900.0);
    EXPECT_EQ(four->builder.setsOf(impGeoBuilder::SectionSet, four->builder.ofKind("line")[0].handle),
        std::vector<std::string> {"Xline-0077"});

    impOptions type5 = type4;
    type5.importType = 5;
    auto five = readFile(path, type5);
    EXPECT_EQ(five->builder.names("line"), std::vector<std::string> {"45-X-0"});
    ASSERT_EQ(five->builder.coordinatePoints.size(), 1u);
    EXPECT_DOUBLE_EQ(five->builder.coordinatePoints[0].a, 900.0);
    EXPECT_DOUBLE_EQ(five->builder.coordinatePoints[0].b, 45.0);
}

TEST(ImpGeoquestReader, FaultFilesMakeOneLinePerSegment)
{
    impOptions options;
    options.importType = 1;
    options.mode = 2;
    auto run = readFile(fixture("geoquest/fault-sticks.dat"), options);
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(run->builder.names("group"), std::vector<std::string> {"F12 fault sticks"});
    EXPECT_EQ(
        run->builder.names("line"), (std::vector<std::string> {"F12 fault sticks-1", "F12 fault sticks-2"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {2, 1}));
    const auto second = run->builder.ofKind("line")[1];
    EXPECT_EQ(run->builder.setsOf(impGeoBuilder::FaultSet, second.handle),
        std::vector<std::string> {"F12 fault sticks"});
    EXPECT_DOUBLE_EQ(second.vertices[0].x, 1100.0);
    EXPECT_DOUBLE_EQ(second.vertices[0].z, 1550.0);

    options.mode = 1;
    auto cloud = readFile(fixture("geoquest/fault-sticks.dat"), options);
    EXPECT_EQ(vertexCounts(cloud->builder, "cloud"), std::vector<std::size_t> {3});
    EXPECT_TRUE(cloud->builder.ofKind("line").empty());
}

TEST(ImpGeoquestReader, FaultProfilesEndAtEmptyLinesAndSkipShortStarts)
{
    TempFiles files;
    impOptions options;
    options.importType = 1;
    options.mode = 2;
    auto run = readFile(
        files.write("faults.dat",
            joined({profile("A"), "too short", faultPick(9, 9, 1, 9), profile("B"), faultPick(1, 1, 1, 1), "",
                faultPick(2, 2, 1, 2), profile("C"), faultPick(3, 3, 4, 3)})),
        options);
    ASSERT_TRUE(run->result);
    // A's first line is too short: A is skipped up to the next profile; B
    // ends at the empty line.
    EXPECT_EQ(run->builder.names("line"), (std::vector<std::string> {"B-1", "C-4"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {1, 1}));
    EXPECT_EQ(run->builder.getErrorString(),
        "\"faults.dat\", line 2: 1 fault profile(s) begin with a line too short for a pick or without x and "
        "y, "
        "and were skipped (this is the first such line).\n");
}

TEST(ImpGeoquestReader, SectionTextsOfInlinesCrosslinesAndOthers)
{
    impGeoquestReader reader;
    std::string text;
    reader.setSectionText("7", 'X', text);
    EXPECT_EQ(text, "Xline-0007");
    reader.setSectionText("1234", 'I', text);
    EXPECT_EQ(text, "Inline-1234");
    reader.setSectionText("12345", 'I', text);
    EXPECT_EQ(text, "Inline-12345");
    reader.setSectionText("abc", 'I', text);
    EXPECT_EQ(text, "Inline-0000");
    reader.setSectionText("abc", 'R', text);
    EXPECT_EQ(text, "R-abc");
}

TEST(ImpGeoquestReader, BadPicksAndLinesAreReported)
{
    TempFiles files;
    std::string noX = inlinePick(1, 1);
    noX.replace(0, 16, std::string(12, ' ') + "abcd");
    auto run
        = readFile(files.write("bad.dat", joined({profile("Top"), inlinePick(1, 1), noX, inlinePick(2, 2)})),
            horizonOptions(2, false));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {2});
    EXPECT_EQ(run->builder.getErrorString(),
        "\"bad.dat\", line 3: 1 pick(s) hold no number in the x or y columns and were skipped (this is the "
        "first).\n");

    auto longLine = readFile(files.write("long.dat",
                                 joined({profile("Top"), inlinePick(1, 1),
                                     inlinePick(2, 2) + std::string(1000, ' ') + "x", inlinePick(3, 3)})),
        horizonOptions(2, false));
    EXPECT_FALSE(longLine->result);
    EXPECT_EQ(vertexCounts(longLine->builder), std::vector<std::size_t> {2});
    EXPECT_EQ(longLine->builder.getErrorString(),
        "\"long.dat\", line 3: the line is longer than 1023 characters; reading stopped there.\n");
    EXPECT_EQ(longLine->builder.calls.back(), "finishObj");
}

TEST(ImpGeoquestReader, ImportTypeAndModeChooseWhatIsRead)
{
    const std::string path = fixture("geoquest/horizon-inline-and-2d.dat");
    impOptions other = horizonOptions();
    other.importType = 3;
    auto nothing = readFile(path, other);
    EXPECT_FALSE(nothing->result);
    EXPECT_TRUE(nothing->builder.objects.empty());
    EXPECT_EQ(nothing->builder.getErrorString(), "");

    auto badMode = readFile(path, horizonOptions(7));
    EXPECT_FALSE(badMode->result);
    EXPECT_TRUE(badMode->builder.objects.empty());
    EXPECT_EQ(badMode->builder.getErrorString(),
        "\"horizon-inline-and-2d.dat\": the options ask for object kind 7, which GeoQuest profiles cannot be "
        "read "
        "into (1 points, 2 lines, 3 surfaces).\n");

    Builder builder;
    impGeoquestReader missing;
    EXPECT_FALSE(missing.read(&builder));
    EXPECT_TRUE(builder.calls.empty());
}

TEST(ImpGeoquestReader, ReportsProgressAndStopsWhenCancelled)
{
    TempFiles files;
    std::vector<std::string> lines {profile("Top")};
    for (int i = 0; i < 249; ++i)
        lines.push_back(inlinePick(i, i));
    const std::string path = files.write("many.dat", joined(lines));

    HookRecorder watching;
    CancelHook hook = watching.hook();
    auto run = readFile(path, horizonOptions(2, false), &hook);
    ASSERT_TRUE(run->result);
    EXPECT_EQ(watching.progress.size(), 2u);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {249});

    HookRecorder cancelling;
    cancelling.cancelAt = 1;
    CancelHook cancelHook = cancelling.hook();
    auto cancelled = readFile(path, horizonOptions(2, false), &cancelHook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(vertexCounts(cancelled->builder), std::vector<std::size_t> {98});
    EXPECT_EQ(cancelled->builder.calls.back(), "finishObj");
}

TEST(ImpGeoquestReader, CloneIsFreshAndKeepsNoOptions)
{
    impGeoquestReader reader;
    reader.setOptions(horizonOptions(1, true));
    reader.attachFile(fixture("geoquest/fault-sticks.dat"));
    Builder builder;
    reader.read(&builder);
    EXPECT_EQ(reader.baseName(), "fault-sticks");
    EXPECT_TRUE(reader.useLineTraceValues());

    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impGeoquestReader");
    const auto* fresh = dynamic_cast<impGeoquestReader*>(copy.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->options().importType, 3);
    EXPECT_EQ(fresh->fileName(), "");
    EXPECT_EQ(fresh->baseName(), "");
    EXPECT_TRUE(fresh->useSegmentIds());
    EXPECT_FALSE(fresh->useLineTraceValues());
}
