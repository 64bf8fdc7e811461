#include "readers/interpretation/impLandmarkReader.h"

#include "readers/tests/LandmarkTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace readertest;

namespace {

using Builder = ShapeRecordingBuilder;

std::string wellRecord(const std::string& id)
{
    return record({{1, "WELL"}, {6, id}});
}
std::string topRecords(double x, double y, double elevation, double depth, std::vector<std::string>& lines)
{
    lines.push_back(record({{1, "3WELL"}, {6, fixed(x, 15)}, {22, fixed(y, 15)}}));
    lines.push_back(record({{1, "4WELL"}, {9, fixed(elevation, 12)}, {22, fixed(depth, 12)}}));
    return lines.back();
}
std::string station(double md, double inclination, double azimuth)
{
    return record({{1, "DSV7"}, {6, fixed(md, 13)}, {19, fixed(inclination, 13)}, {32, fixed(azimuth, 13)}});
}
std::string pathPoint(double z, double x, double y)
{
    return record({{1, "PLG4"}, {19, fixed(z, 13)}, {32, fixed(x, 13)}, {46, fixed(y, 12)}});
}
// A pick: "PICK" with its name and type, then "2PICK" with its measured depth
// and z, and x, y when given.
void pick(std::vector<std::string>& lines, const std::string& name, const std::string& type, double md,
    double z, bool withPosition = false, double x = 0.0, double y = 0.0)
{
    lines.push_back(record({{1, "PICK"}, {6, name}, {86, type}}));
    if (withPosition)
        lines.push_back(record(
            {{1, "2PICK"}, {7, fixed(md, 12)}, {21, fixed(z, 12)}, {71, fixed(x, 11)}, {84, fixed(y, 12)}}));
    else
        lines.push_back(record({{1, "2PICK"}, {7, fixed(md, 12)}, {21, fixed(z, 12)}}));
}

const Builder::Vertex* insertedAt(const Builder::Object& well, double md)
{
    for (const auto& vertex : well.vertices)
        if (vertex.inserted && vertex.measuredDepth == md)
            return &vertex;
    return nullptr;
}

std::vector<double> zs(const Builder::Object& well)
{
    std::vector<double> values;
    for (const auto& vertex : well.vertices)
        if (!vertex.inserted)
            values.push_back(vertex.z);
    return values;
}

TEST(ImpLandmarkWellTest, WellFileGivesSurveyedAndPathWellsWithPicks)
{
    LandmarkRun run;
    ASSERT_TRUE(run.read(fixture("landmark/wells.dat"), landmarkOptions(6, 3)));
    EXPECT_EQ(run.builder.getErrorString(), "");
    for (const char* call : {"setXUnits 1", "setYUnits 1", "setZUnits 1", "setZPolicy 128"})
        EXPECT_TRUE(run.builder.called(call)) << call;
    ASSERT_EQ(run.builder.namesOf("well"), (std::vector<std::string> {"W-1", "W-2"}));

    const Builder::Object& surveyed = *run.builder.named("well", "W-1");
    EXPECT_EQ(surveyed.attributes.at("UWI"), "W-1");
    EXPECT_EQ(surveyed.colour, 0);
    ASSERT_TRUE(surveyed.hasTop);
    EXPECT_DOUBLE_EQ(surveyed.top[2], -50.0);
    // The top (elevation 50 above the datum, z down) and two stations 100 apart.
    EXPECT_EQ(zs(surveyed), (std::vector<double> {-50, 50, 150}));
    EXPECT_DOUBLE_EQ(surveyed.vertices[2].x, 1000.0);
    EXPECT_DOUBLE_EQ(surveyed.vertices[2].y, 2000.0);

    // Picks placed in order of depth, with their attributes.
    const Builder::Vertex* base = insertedAt(surveyed, 120.0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->attributes.at("Horizon"), "BaseSand");
    EXPECT_EQ(base->attributes.at("Type"), "Pick");
    EXPECT_EQ(base->attributes.count("Dip"), 0u);
    const Builder::Vertex* top = insertedAt(surveyed, 150.0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->attributes.at("Horizon"), "TopSand");
    EXPECT_EQ(top->attributes.at("Type"), "Horizon");
    EXPECT_EQ(top->attributes.at("Dip"), "12.5");
    EXPECT_EQ(top->attributes.at("Dip_Azimuth"), "90");
    EXPECT_LT(base - &surveyed.vertices[0], top - &surveyed.vertices[0]);

    const Builder::Vertex* dipmeter = insertedAt(surveyed, 180.0);
    ASSERT_NE(dipmeter, nullptr);
    EXPECT_EQ(dipmeter->attributes.at("Dip"), "10");
    EXPECT_EQ(dipmeter->attributes.at("Dip_Azimuth"), "45");
    EXPECT_EQ(dipmeter->attributes.at("Interpreter"), "JD");
    EXPECT_EQ(dipmeter->attributes.at("Confidence"), "A");
    EXPECT_EQ(dipmeter->attributes.at("Confidence_Number"), "0.80000000000000004");

    // The fault cut at (1000, 2000, 140), shifted by the elevation.
    const Builder::Vertex* cut = nullptr;
    for (const auto& vertex : surveyed.vertices)
        if (vertex.inserted && vertex.attributes.count("Type") && vertex.attributes.at("Type") == "FAULT")
            cut = &vertex;
    ASSERT_NE(cut, nullptr);
    EXPECT_DOUBLE_EQ(cut->z, 90.0);
    EXPECT_EQ(cut->attributes.at("Horizon"), "F9");
    EXPECT_EQ(cut->attributes.at("Colour"), "int 16777215");
    EXPECT_EQ(cut->attributes.at("Dip_Azimuth"), "270");

    const Builder::Object& path = *run.builder.named("well", "W-2");
    EXPECT_EQ(path.colour, 255);
    // The first path point equals the top and is not added twice.
    ASSERT_EQ(path.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(path.vertices[1].x, 510.0);
    EXPECT_DOUBLE_EQ(path.vertices[2].y, 605.0);
    EXPECT_DOUBLE_EQ(path.vertices[2].z, 200.0);
    EXPECT_FALSE(run.reader.surveysIgnored());
}

TEST(ImpLandmarkWellTest, WellKeepsTheTrajectoryKindItMetFirst)
{
    std::vector<std::string> surveyThenPath {wellRecord("A")};
    topRecords(0, 0, 0, 0, surveyThenPath);
    surveyThenPath.push_back(station(100, 0, 0));
    surveyThenPath.push_back(pathPoint(50, 5, 5));
    std::vector<std::string> pathThenSurvey {wellRecord("B")};
    topRecords(0, 0, 0, 0, pathThenSurvey);
    pathThenSurvey.push_back(pathPoint(50, 5, 5));
    pathThenSurvey.push_back(station(100, 0, 0));

    for (const auto& lines : {surveyThenPath, pathThenSurvey}) {
        LandmarkRun run;
        ASSERT_TRUE(run.readText("order.dat", joined(lines), landmarkOptions(6, 3)));
        EXPECT_TRUE(run.reader.surveysIgnored());
        EXPECT_EQ(run.builder.ofKind("well")[0].vertices.size(), 2u);
    }

    // A later well may use the other kind.
    std::vector<std::string> twoWells = surveyThenPath;
    twoWells.push_back(wellRecord("C"));
    topRecords(0, 0, 0, 0, twoWells);
    twoWells.push_back(pathPoint(50, 5, 5));
    LandmarkRun run;
    ASSERT_TRUE(run.readText("two.dat", joined(twoWells), landmarkOptions(6, 3)));
    const Builder::Object& later = *run.builder.named("well", "C");
    ASSERT_EQ(later.vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(later.vertices[1].x, 5.0);
    EXPECT_DOUBLE_EQ(later.vertices[1].z, 50.0);
}

TEST(ImpLandmarkWellTest, StationNotDeeperThanTheLastAddsNothing)
{
    std::vector<std::string> lines {wellRecord("S")};
    topRecords(0, 0, 0, 0, lines);
    for (double md : {100.0, 100.0, 80.0, 200.0})
        lines.push_back(station(md, 0, 0));
    LandmarkRun run;
    ASSERT_TRUE(run.readText("stations.dat", joined(lines), landmarkOptions(6, 3)));
    EXPECT_EQ(zs(run.builder.ofKind("well")[0]), (std::vector<double> {0, 100, 200}));
}

TEST(ImpLandmarkWellTest, InclinedStationsFollowTheCurveMethod)
{
    std::vector<std::string> lines {wellRecord("D")};
    topRecords(0, 0, 0, 0, lines);
    lines.push_back(station(100, 90, 90));
    LandmarkRun run;
    impOptions options = landmarkOptions(6, 3);
    options.wellCurveConvention = 0;
    ASSERT_TRUE(run.readText("inclined.dat", joined(lines), options));
    const auto well = run.builder.ofKind("well")[0];
    ASSERT_EQ(well.vertices.size(), 2u);
    // Tangential: the whole step along the lower station, horizontal to the east.
    EXPECT_NEAR(well.vertices[1].x, 100.0, 1e-9);
    EXPECT_NEAR(well.vertices[1].y, 0.0, 1e-9);
    EXPECT_NEAR(well.vertices[1].z, 0.0, 1e-9);
}

TEST(ImpLandmarkWellTest, PicksWithPositionsOfAWellWithoutPathAreFreePoints)
{
    std::vector<std::string> lines {wellRecord("F")};
    topRecords(10, 20, 5, 1000, lines);
    pick(lines, "Top", "", 300, 200, true, 11, 21);
    pick(lines, "Base", "", 400, 300, true, 12, 22);
    LandmarkRun run;
    ASSERT_TRUE(run.readText("free.dat", joined(lines), landmarkOptions(6, 3)));
    const auto well = run.builder.ofKind("well")[0];
    EXPECT_EQ(well.colour, 0xff0000);
    ASSERT_EQ(well.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(well.vertices[1].x, 11.0);
    EXPECT_DOUBLE_EQ(well.vertices[1].y, 21.0);
    EXPECT_DOUBLE_EQ(well.vertices[1].z, 195.0);
    EXPECT_EQ(well.vertices[2].attributes.at("Horizon"), "Base");
    EXPECT_EQ(well.vertices[2].attributes.at("Type"), "Pick");
}

TEST(ImpLandmarkWellTest, PicksWithoutPositionsHangOnAVerticalPath)
{
    std::vector<std::string> lines {wellRecord("V")};
    topRecords(10, 20, 5, 1000, lines);
    pick(lines, "Deep", "Marker", 700, 0);
    pick(lines, "Shallow", "", 300, 0);
    pick(lines, "Above", "", -5, 0);
    LandmarkRun run;
    ASSERT_TRUE(run.readText("vertical.dat", joined(lines), landmarkOptions(6, 3)));
    const auto well = run.builder.ofKind("well")[0];
    // Top at z -5, the path down to the file's depth of 1000 below it.
    EXPECT_EQ(zs(well), (std::vector<double> {-5, 995}));
    EXPECT_TRUE(run.builder.called("insertAlong 300"));
    EXPECT_TRUE(run.builder.called("insertAlong 700"));
    EXPECT_FALSE(run.builder.called("insertAlong -5"));
    EXPECT_EQ(insertedAt(well, 700)->attributes.at("Type"), "Marker");
    EXPECT_EQ(insertedAt(well, 300)->attributes.at("Horizon"), "Shallow");
    // In order of depth.
    EXPECT_LT(insertedAt(well, 300), insertedAt(well, 700));
}

TEST(ImpLandmarkWellTest, DipmeterWithoutBothAnglesAddsNeither)
{
    std::vector<std::string> lines {wellRecord("M")};
    topRecords(0, 0, 0, 0, lines);
    lines.push_back(station(100, 0, 0));
    lines.push_back(record({{1, "DIPM"}, {25, fixed(50, 13)}, {51, fixed(45, 13)}, {79, "ZZ"}}));
    LandmarkRun run;
    ASSERT_TRUE(run.readText("dipm.dat", joined(lines), landmarkOptions(6, 3)));
    // The list of wells outlives the pointer into it.
    const auto wells = run.builder.ofKind("well");
    ASSERT_FALSE(wells.empty());
    const Builder::Vertex* vertex = insertedAt(wells[0], 50);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->attributes.count("Dip"), 0u);
    EXPECT_EQ(vertex->attributes.count("Dip_Azimuth"), 0u);
    EXPECT_EQ(vertex->attributes.at("Interpreter"), "ZZ");
}

TEST(ImpLandmarkWellTest, SecondLayoutReadsPathOffsetsFurtherRight)
{
    const std::string first
        = record({{1, "PLG4"}, {19, fixed(10, 13)}, {32, fixed(1, 13)}, {46, fixed(2, 12)}});
    const std::string second
        = record({{1, "PLG4"}, {19, fixed(10, 13)}, {45, fixed(3, 13)}, {58, fixed(4, 13)}});
    for (int importType : {6, 13}) {
        std::vector<std::string> lines {wellRecord("P")};
        topRecords(0, 0, 0, 0, lines);
        lines.push_back(importType == 6 ? first : second);
        LandmarkRun run;
        ASSERT_TRUE(run.readText("path.dat", joined(lines), landmarkOptions(importType, 3)));
        const auto well = run.builder.ofKind("well")[0];
        ASSERT_EQ(well.vertices.size(), 2u) << importType;
        EXPECT_DOUBLE_EQ(well.vertices[1].x, importType == 6 ? 1.0 : 3.0);
        EXPECT_DOUBLE_EQ(well.vertices[1].y, importType == 6 ? 2.0 : 4.0);
    }
}

TEST(ImpLandmarkWellTest, OverlongLineStopsTheReadWithAMessage)
{
    std::vector<std::string> lines {wellRecord("L")};
    topRecords(0, 0, 0, 0, lines);
    lines.push_back("# " + std::string(1100, 'c'));
    lines.push_back(station(100, 0, 0));
    LandmarkRun run;
    EXPECT_FALSE(run.readText("long.dat", joined(lines), landmarkOptions(6, 3)));
    EXPECT_NE(run.builder.getErrorString().find("longer than 1055"), std::string::npos);
    EXPECT_EQ(run.builder.ofKind("well")[0].vertices.size(), 1u);
}

TEST(ImpLandmarkWellTest, HeaderCheckFindsTheDepthModeAndUnits)
{
    struct Case
    {
        std::string header;
        bool measuredDepth;
        int zUnits, xUnits;
    };
    for (const Case& c :
        {Case {"Depth Mode : MD\nDepth Unit : feet\n", true, 2, 1}, Case {"Depth Mode : TVD\n", false, 1, 1},
            Case {"# comment\n\nDistance Unit : common meters\nDepth Unit : common feet\n", true, 2, 1},
            Case {"Distance Unit : feet\n4WELL 0 0 -12.0\nDepth Mode : TVD\n", false, 1, 2},
            Case {"4WELL 0 0 12.0\nDepth Mode : TVD\n", true, 1, 1}}) {
        LandmarkRun run;
        run.reader.attachFile(run.files.write("head.dat", c.header));
        EXPECT_EQ(run.reader.verifyLandmarkWellFormatIsMD(), c.measuredDepth) << c.header;
        EXPECT_EQ(run.reader.units().getZUnits(), c.zUnits) << c.header;
        EXPECT_EQ(run.reader.units().getXUnits(), c.xUnits) << c.header;
    }
    impLandmarkReader unattached;
    EXPECT_TRUE(unattached.verifyLandmarkWellFormatIsMD());
}

} // namespace
