#include "readers/interpretation/impLandmarkReader.h"

#include "readers/text/impLineReader.h"
#include "readers/tests/LandmarkTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace readertest;

namespace {

using Builder = ShapeRecordingBuilder;
using Names = std::vector<std::string>;

std::vector<std::size_t> vertexCounts(const std::vector<Builder::Object>& objects)
{
    std::vector<std::size_t> counts;
    for (const auto& object : objects)
        counts.push_back(object.vertices.size());
    return counts;
}

std::vector<double> xs(const Builder::Object& object)
{
    std::vector<double> values;
    for (const auto& vertex : object.vertices)
        values.push_back(vertex.x);
    return values;
}

TEST(ImpLandmarkHorizonTest, ThreeDimensionalFileMakesLinesPerInline)
{
    LandmarkRun run;
    ASSERT_TRUE(run.read(fixture("landmark/horizon-3d.dat"), landmarkOptions(3, 2)));

    // The survey pass records every point and finds the file running along
    // inlines: the line number changes once, the trace number eight times.
    EXPECT_EQ(run.builder.coordinatePoints.size(), 9u);
    EXPECT_DOUBLE_EQ(run.builder.coordinatePoints[0][0], 100.0);
    EXPECT_DOUBLE_EQ(run.builder.coordinatePoints[0][1], 10.0);
    EXPECT_DOUBLE_EQ(run.builder.coordinatePoints[0][2], 1250.0);
    EXPECT_TRUE(run.builder.called("setSurveyCoordinateName horizon-3d"));
    EXPECT_TRUE(run.reader.options().inlines);

    EXPECT_EQ(run.builder.namesOf("group"), Names {"horizon-3d"});
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::HorizonSet, run.builder.ofKind("group")[0].handle),
        Names {"horizon-3d"});

    // The null z of trace 13 breaks the first inline; line counters run on
    // across sections.
    const auto lines = run.builder.ofKind("line");
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"100-1", "100-2", "101-3"}));
    EXPECT_EQ(vertexCounts(lines), (std::vector<std::size_t> {3, 2, 3}));
    EXPECT_DOUBLE_EQ(lines[0].vertices[2].z, 1020.0);
    EXPECT_DOUBLE_EQ(lines[1].vertices[0].x, 1350.0);
    EXPECT_DOUBLE_EQ(lines[2].vertices[0].y, 5025.0);
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, lines[0].handle), Names {"Inline-0100"});
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, lines[2].handle), Names {"Inline-0101"});
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::HorizonSet, lines[1].handle), Names {"horizon-3d"});
}

TEST(ImpLandmarkHorizonTest, FileAlongCrosslinesMakesXlineSections)
{
    std::vector<std::string> rows;
    for (int trace : {7, 8})
        for (int line = 1; line <= 3; ++line)
            rows.push_back(point3D(line, trace, line * 10, trace * 10, fixed(line + trace, 12, 4)));
    LandmarkRun run;
    impOptions options = landmarkOptions(3, 2);
    options.inlines = true;
    ASSERT_TRUE(run.readText("xlines.dat", joined(rows), options));
    EXPECT_FALSE(run.reader.options().inlines);
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"7-1", "8-2"}));
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, run.builder.ofKind("line")[1].handle),
        Names {"Xline-0008"});
}

TEST(ImpLandmarkHorizonTest, TwoDimensionalFileMakesLinesPerIdentifierWithShotPoints)
{
    LandmarkRun run;
    ASSERT_TRUE(run.read(fixture("landmark/horizon-2d.dat"), landmarkOptions(2, 2)));
    EXPECT_TRUE(run.builder.coordinatePoints.empty());
    const auto lines = run.builder.ofKind("line");
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"LINE-A-1", "LINE-A-2", "LINE-B-1"}));
    EXPECT_EQ(vertexCounts(lines), (std::vector<std::size_t> {3, 2, 2}));
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, lines[2].handle), Names {"LINE-B"});
    // Every vertex is followed by its own shot point, the first of a line too.
    EXPECT_TRUE(run.builder.called("addShotpoint 101 LINE-A 100 100"));
    EXPECT_TRUE(run.builder.called("addShotpoint 102 LINE-A 110 100"));
    EXPECT_TRUE(run.builder.called("addShotpoint 201 LINE-B 200 300"));
    int shotpoints = 0;
    for (const std::string& call : run.builder.calls)
        shotpoints += call.rfind("addShotpoint", 0) == 0 ? 1 : 0;
    EXPECT_EQ(shotpoints, 7);
}

TEST(ImpLandmarkHorizonTest, PointBetweenTwoNullsMakesNoLine)
{
    LandmarkRun run;
    ASSERT_TRUE(run.readText("lonely.dat",
        joined({point2D("A", 1, 0, 0, "1.0E37"), point2D("A", 2, 1, 0, "5.000"),
            point2D("A", 3, 2, 0, "1.0E37"), point2D("A", 4, 3, 0, "6.000"), point2D("A", 5, 4, 0, "7.000")}),
        landmarkOptions(2, 2)));
    EXPECT_EQ(run.builder.namesOf("line"), Names {"A-1"});
    EXPECT_EQ(xs(run.builder.ofKind("line")[0]), (std::vector<double> {3, 4}));
}

struct FlagCase
{
    int faultFlags;
    std::vector<std::vector<double>> lines;
};

class ImpLandmarkFaultFlagTest : public testing::TestWithParam<FlagCase>
{
};

TEST_P(ImpLandmarkFaultFlagTest, FlaggedPointBreaksTheLineOnItsSide)
{
    // Points at x 1 to 5; the third is flagged.
    std::vector<std::string> rows;
    for (int i = 1; i <= 5; ++i)
        rows.push_back(point2D("S", i, i, 0, "10.000", i == 3 ? "F" : ""));
    LandmarkRun run;
    impOptions options = landmarkOptions(2, 2);
    options.faultFlags = GetParam().faultFlags;
    ASSERT_TRUE(run.readText("flags.dat", joined(rows), options));
    std::vector<std::vector<double>> made;
    for (const auto& line : run.builder.ofKind("line"))
        made.push_back(xs(line));
    EXPECT_EQ(made, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Placements, ImpLandmarkFaultFlagTest,
    testing::Values(FlagCase {0, {{1, 2, 3}, {4, 5}}}, FlagCase {1, {{1, 2}, {3, 4, 5}}},
        FlagCase {2, {{1, 2, 3}, {3, 4, 5}}}, FlagCase {7, {{1, 2}, {4, 5}}}));

TEST(ImpLandmarkHorizonTest, SecondFlagInARowJoinsNoLine)
{
    std::vector<std::string> rows;
    for (int i = 1; i <= 6; ++i)
        rows.push_back(point2D("S", i, i, 0, "10.000", i == 3 || i == 4 ? "F" : ""));
    LandmarkRun run;
    impOptions options = landmarkOptions(2, 2);
    options.faultFlags = 0;
    ASSERT_TRUE(run.readText("flags.dat", joined(rows), options));
    ASSERT_EQ(run.builder.ofKind("line").size(), 2u);
    EXPECT_EQ(xs(run.builder.ofKind("line")[0]), (std::vector<double> {1, 2, 3}));
    EXPECT_EQ(xs(run.builder.ofKind("line")[1]), (std::vector<double> {5, 6}));
}

TEST(ImpLandmarkHorizonTest, FurtherZColumnsMakeTheirOwnContainersAndLines)
{
    LandmarkRun run;
    impOptions options = landmarkOptions(2, 2);
    options.formatFileName
        = run.files.write("z13.fmt", "LINEID 1 30\nX 41 52\nY 53 64\nZ1 65 76\nZ3 77 88\n");
    std::vector<std::string> rows;
    for (int i = 1; i <= 3; ++i)
        rows.push_back(point2D("K", i, i, 0, fixed(i, 12, 3)) + "  " + fixed(100 + i, 10, 3));
    ASSERT_TRUE(run.readText("base.dat", joined(rows), options));
    EXPECT_EQ(run.builder.namesOf("group"), (Names {"base", "base-Z3"}));
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::HorizonSet, run.builder.named("group", "base-Z3")->handle),
        Names {"base-Z3"});
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"K-1", "K-Z3-1"}));
    const Builder::Object* z3 = run.builder.named("line", "K-Z3-1");
    ASSERT_NE(z3, nullptr);
    ASSERT_EQ(z3->vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(z3->vertices[2].z, 103.0);
    EXPECT_EQ(run.builder.named("line", "K-1")->vertices.size(), 3u);
    // A 2D layout puts only the first column's lines into section sets.
    EXPECT_TRUE(run.builder.setsOf(impGeoBuilder::SectionSet, z3->handle).empty());
}

TEST(ImpLandmarkHorizonTest, PointsModeKeepsEveryPointInItsColumnsContainer)
{
    LandmarkRun run;
    impOptions options = landmarkOptions(2, 1);
    options.formatFileName
        = run.files.write("z12.fmt", "LINEID 1 30\nX 41 52\nY 53 64\nZ1 65 76\nZ2 77 88\n");
    const std::string z2 = "  " + fixed(-1, 10, 3);
    ASSERT_TRUE(run.readText("pts.dat",
        joined({point2D("P", 1, 1, 0, "10.000") + z2, point2D("P", 2, 2, 0, "1.0E37") + z2,
            point2D("P", 3, 3, 0, "30.000") + z2, point2D("P", 4, 4, 0, "1.0E37") + z2}),
        options));
    EXPECT_TRUE(run.builder.ofKind("line").empty());
    EXPECT_EQ(run.builder.namesOf("cloud"), (Names {"pts-Z1", "pts-Z2"}));
    // The lone points between nulls are kept, and no z1 point lands in the
    // z2 container.
    EXPECT_EQ(xs(*run.builder.named("cloud", "pts-Z1")), (std::vector<double> {1, 3}));
    EXPECT_EQ(xs(*run.builder.named("cloud", "pts-Z2")), (std::vector<double> {1, 2, 3, 4}));
}

TEST(ImpLandmarkHorizonTest, IdentifierAndNameColumnsTogetherStillMakeLines)
{
    LandmarkRun run;
    impOptions options = landmarkOptions(2, 2);
    options.formatFileName
        = run.files.write("idname.fmt", "LINEID 1 10\nNAME 11 30\nX 41 52\nY 53 64\nZ1 65 76\n");
    std::vector<std::string> rows;
    for (int i = 1; i <= 3; ++i)
        rows.push_back(point2D("ID7       Seismic", i, i, 0, "10.000"));
    ASSERT_TRUE(run.readText("idname.dat", joined(rows), options));
    EXPECT_EQ(run.builder.namesOf("line"), Names {"Seismic-1"});
    EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 3u);
}

TEST(ImpLandmarkHorizonTest, R5000HeaderNamesAndColoursTheHorizon)
{
    LandmarkRun run;
    ASSERT_TRUE(run.read(fixture("landmark/horizon-r5000-2d.dat"), landmarkOptions(10, 2)));
    EXPECT_EQ(run.builder.namesOf("group"), Names {"TopReservoir"});
    const auto lines = run.builder.ofKind("line");
    // Without a line identifier the counters run on across names.
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"L1-1", "L2-2"}));
    EXPECT_EQ(vertexCounts(lines), (std::vector<std::size_t> {3, 2}));
    EXPECT_EQ(lines[0].colour, 255 | (128 << 8));
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::HorizonSet, lines[1].handle), Names {"TopReservoir"});
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, lines[1].handle), Names {"L2"});
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].x, 11.0);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].y, 30.0);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].z, 201.0);
}

std::string r5000Point(const std::string& name, double x, double y, double z)
{
    return record({{1, name}, {49, fixed(x, 17, 5)}, {66, fixed(y, 17, 5)}, {83, fixed(z, 13, 5)}});
}

TEST(ImpLandmarkHorizonTest, R5000FileWithoutProperHeaderIsNamedAfterTheFile)
{
    const std::vector<std::string> data {
        r5000Point("L1", 1, 2, 3), r5000Point("L1", 4, 5, 6), r5000Point("L1", 7, 8, 9)};
    {
        LandmarkRun run;
        std::vector<std::string> text {"#Horizon_name Top", "#Horizon_uom m"};
        text.insert(text.end(), data.begin(), data.end());
        ASSERT_TRUE(run.readText("noend.dat", joined(text), landmarkOptions(10, 2)));
        EXPECT_EQ(run.builder.namesOf("group"), Names {"noend"});
        // The header search took the first data line.
        EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 2u);
    }
    {
        LandmarkRun run;
        std::vector<std::string> text {"#Horizon_name", "#End_of_Horizon_ASCII_Header"};
        text.insert(text.end(), data.begin(), data.end());
        ASSERT_TRUE(run.readText("noname.dat", joined(text), landmarkOptions(10, 2)));
        EXPECT_EQ(run.builder.namesOf("group"), Names {"noname"});
        EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 3u);
    }
}

TEST(ImpLandmarkHorizonTest, EodAndHeaderStartTheNextHorizon)
{
    LandmarkRun run;
    ASSERT_TRUE(run.readText("two.dat",
        joined({point2D("A", 1, 1, 0, "10.000"), point2D("A", 2, 2, 0, "11.000"), "EOD",
            "#Horizon_name Second", "#Horizon_color_is 0 0 255", "#End_of_Horizon_ASCII_Header",
            point2D("A", 3, 3, 0, "12.000"), point2D("A", 4, 4, 0, "13.000")}),
        landmarkOptions(2, 2)));
    EXPECT_EQ(run.builder.namesOf("group"), (Names {"two", "Second"}));
    // The identifier and counters start afresh for the new horizon.
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"A-1", "A-1"}));
    const auto lines = run.builder.ofKind("line");
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::HorizonSet, lines[1].handle), Names {"Second"});
    EXPECT_EQ(lines[1].colour, 0xff0000);
    EXPECT_EQ(xs(lines[1]), (std::vector<double> {3, 4}));
}

TEST(ImpLandmarkHorizonTest, LineNumbersBeyondAnIntNameTheirLinesInFull)
{
    // A line number in exponent form, far beyond the range of an int.
    std::string first = point3D(0, 10, 1250, 5000, "1000.0");
    std::string second = point3D(0, 11, 1275, 5000, "1010.0");
    for (std::string* line : {&first, &second})
        line->replace(20, 10, "   9.6e12 ");
    LandmarkRun run;
    ASSERT_TRUE(run.readText("wide.dat", joined({first, second}), landmarkOptions(3, 2)));
    const auto lines = run.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name.substr(0, 13), "9600000000000");
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, lines[0].handle), Names {"Inline-2147483647"});
}

TEST(ImpLandmarkHorizonTest, LastLineWithoutLineEndIsRead)
{
    LandmarkRun run;
    ASSERT_TRUE(run.readText("open.dat",
        point2D("A", 1, 1, 0, "10.000") + "\n" + point2D("A", 2, 2, 0, "11.000"), landmarkOptions(2, 2)));
    ASSERT_EQ(run.builder.ofKind("line").size(), 1u);
    EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 2u);
}

TEST(ImpLandmarkHorizonTest, EmptyLineEndsA2DFile)
{
    LandmarkRun run;
    ASSERT_TRUE(run.readText("gap.dat",
        joined({point2D("A", 1, 1, 0, "10.000"), point2D("A", 2, 2, 0, "11.000"), "",
            point2D("A", 3, 3, 0, "12.000")}),
        landmarkOptions(2, 2)));
    EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 2u);
}

TEST(ImpLandmarkHorizonTest, TwoPassesReportHalvesOfTheProgress)
{
    std::vector<std::string> rows;
    for (int i = 0; i < 250; ++i)
        rows.push_back(point3D(100, i, i, 0, "5.0000"));
    LandmarkRun run;
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    ASSERT_TRUE(run.readText("long3d.dat", joined(rows), landmarkOptions(3, 2), &hook));
    ASSERT_EQ(recorder.progress.size(), 4u);
    EXPECT_LE(recorder.progress[1], 50.0);
    EXPECT_GE(recorder.progress[2], 50.0);
    EXPECT_LE(recorder.progress[3], 100.0);

    LandmarkRun cancelled;
    HookRecorder stopper;
    stopper.cancelAt = 3;
    CancelHook stopHook = stopper.hook();
    EXPECT_FALSE(cancelled.readText("long3d.dat", joined(rows), landmarkOptions(3, 2), &stopHook));
    ASSERT_EQ(cancelled.builder.ofKind("line").size(), 1u);
    EXPECT_EQ(cancelled.builder.ofKind("line")[0].vertices.size(), 100u);
}

TEST(ImpLandmarkHorizonTest, OldLineReadingMakesGroupsAndLinesInEveryMode)
{
    TempFiles files;
    const std::string path = files.write("old.dat",
        joined({point2D("A", 1, 1, 0, "10.000"), point2D("A", 2, 2, 0, "11.000"),
            point2D("A", 3, 3, 0, "12.000")}));
    impLandmarkReader reader;
    reader.attachFile(path);
    LMFormat layout;
    layout.setDefault2DFormat();
    impOptions options = landmarkOptions(2, 1);
    Builder builder;
    impLineReader lines;
    ASSERT_TRUE(lines.open(path, 0));
    ASSERT_TRUE(reader.readHorizonFile_as_lines(lines, layout, options, 0, &builder, nullptr));
    EXPECT_TRUE(builder.ofKind("cloud").empty());
    ASSERT_EQ(builder.ofKind("group").size(), 1u);
    EXPECT_TRUE(builder.setsOf(impGeoBuilder::HorizonSet, builder.ofKind("group")[0].handle).empty());
    ASSERT_EQ(builder.ofKind("line").size(), 1u);
    EXPECT_EQ(builder.ofKind("line")[0].vertices.size(), 3u);
    EXPECT_TRUE(builder.setsOf(impGeoBuilder::SectionSet, builder.ofKind("line")[0].handle).empty());
}

TEST(ImpLandmarkHorizonTest, HeaderBlockEndsOnlyWithItsClosingLine)
{
    TempFiles files;
    impLandmarkReader reader;
    struct Case
    {
        std::string text;
        bool result;
        std::string name;
        int colour;
    };
    for (const Case& c : {Case {"@x\n#Horizon_name H1 extra\n\n#Horizon_color_is 1 2 3\n#Anything\n"
                                "#End_of_Horizon_ASCII_Header\n",
                              true, "H1", 1 | (2 << 8) | (3 << 16)},
             Case {"#Horizon_name H1\n" + std::string(10, '\n') + "#End_of_Horizon_ASCII_Header\n", false,
                 "H1", -1},
             Case {"#Horizon_name H1\ndata line\n#End_of_Horizon_ASCII_Header\n", false, "H1", -1},
             Case {"#Horizon_name H1\n", false, "H1", -1}}) {
        impLineReader lines;
        ASSERT_TRUE(lines.open(files.write("header.dat", c.text), 0));
        std::string name;
        int colour = -1;
        EXPECT_EQ(reader.readR5000DefaultHeader(lines, name, colour), c.result) << c.text;
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(colour, c.colour) << c.text;
    }
}

} // namespace
