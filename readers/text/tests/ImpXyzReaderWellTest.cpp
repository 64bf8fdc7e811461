#include "readers/tests/XyzTestSupport.h"

#include <gtest/gtest.h>

using namespace readertest;

namespace {

using Vertices = std::vector<FullRecordingBuilder::Vertex>;

void expectVertices(const Vertices& actual, const Vertices& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size()) << show(actual);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(sameVertex(actual[i], expected[i].x, expected[i].y, expected[i].z, tolerance))
            << i << ": " << show(actual[i]) << " instead of " << show(expected[i]);
}

// A run that reads wells: "mode" 4 with the given kind of well data.
XyzRun& wells(XyzRun& run, int wellType, impLineOptions lines)
{
    run.options.mode = 4;
    run.options.wellImportType = wellType;
    run.lines = lines;
    return run;
}

const std::initializer_list<ColumnSpec> survey
    = {{"MD", "double", 1}, {"Deviation", "double", 2}, {"Direction", "double", 3}};

TEST(ImpXyzReaderWells, PositionLineGivesTheTopAndTheName)
{
    XyzRun run;
    wells(run, 0, columnsOf(",", false, survey));
    run.lines.deviated_well = true;
    run.lines.first_vertex_is_well_top = true;
    ASSERT_TRUE(run.read("1000,2000,50,W1\n0,0,0\n100,5,45\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, "well");
    EXPECT_EQ(made[0].name, "W1");
    ASSERT_EQ(run.builder.tops.size(), 1u);
    EXPECT_TRUE(sameVertex(run.builder.tops[0].position, 1000, 2000, 50));
    // Stations: deviation, azimuth, measured depth.
    expectVertices(made[0].vertices, {{0, 0, 0}, {5, 45, 100}});
    EXPECT_EQ(made[0].objectAttributes.at("WellPathCalculationMethod"), "int 3");

    // A direction column puts the top into the model's units.
    XyzRun feet;
    wells(feet, 0, run.lines);
    feet.reader.setUnits(2, 2, 2);
    ASSERT_TRUE(feet.read("1000,2000,50,W1\n0,0,0\n"));
    ASSERT_EQ(feet.builder.tops.size(), 1u);
    EXPECT_TRUE(sameVertex(feet.builder.tops[0].position, 304.8, 609.6, 15.24, 1e-6))
        << show(feet.builder.tops[0].position);
}

TEST(ImpXyzReaderWells, PositionLineSplitByTheWrongSeparatorLeavesTheTopAtTheOrigin)
{
    XyzRun run;
    wells(run, 0, columnsOf("\t ", true, survey));
    run.lines.deviated_well = true;
    run.lines.first_vertex_is_well_top = true;
    ASSERT_TRUE(run.read("1000,2000,50,W1\n0 0 0\n"));
    ASSERT_EQ(run.builder.tops.size(), 1u);
    EXPECT_TRUE(sameVertex(run.builder.tops[0].position, 0, 0, 0));
    EXPECT_EQ(run.builder.made()[0].name, "points");
}

TEST(ImpXyzReaderWells, SurveysBeginAtDepthZeroUnlessTold)
{
    XyzRun run;
    wells(run, 0, columnsOf(" ", true, survey));
    run.lines.deviated_well = true;
    ASSERT_TRUE(run.read("120 10 30\n200 12 35\n"));
    expectVertices(run.builder.vertices(), {{0, 0, 0}, {10, 30, 120}, {12, 35, 200}});

    XyzRun noTop;
    wells(noTop, 0, run.lines);
    noTop.lines.well_type_switch = true;
    ASSERT_TRUE(noTop.read("120 10 30\n200 12 35\n"));
    expectVertices(noTop.builder.vertices(), {{10, 30, 120}, {12, 35, 200}});

    // Negative depths are made positive, in the model's z unit.
    XyzRun feet;
    wells(feet, 0, run.lines);
    feet.lines.well_type_switch = true;
    feet.reader.setUnits(1, 1, 2);
    ASSERT_TRUE(feet.read("-100 5 10\n"));
    expectVertices(feet.builder.vertices(), {{5, 10, 30.48}}, 1e-6);
}

TEST(ImpXyzReaderWells, DeviationConventions)
{
    const struct
    {
        int type;
        double deviation;
    } cases[] = {{0, 30}, {1, 120}, {2, 60}};
    for (const auto& c : cases) {
        XyzRun run;
        wells(run, 0, columnsOf(" ", true, survey));
        run.lines.deviated_well = true;
        run.lines.well_type_switch = true;
        run.lines.well_deviation_type = c.type;
        ASSERT_TRUE(run.read("100 30 45\n"));
        expectVertices(run.builder.vertices(), {{c.deviation, 45, 100}});
    }
}

TEST(ImpXyzReaderWells, DepthIntervalsGiveTopAndBaseVertices)
{
    XyzRun run;
    wells(run, 8,
        columnsOf(" ", true,
            {{"MD (Top)", "double", 1}, {"MD (Base)", "double", 2}, {"Horizon", "string", 3},
                {"Porosity", "double", 4}}));
    run.lines.deviated_well = true;
    run.lines.first_vertex_is_well_top = true;
    ASSERT_TRUE(run.read("100 150 Sand 0.2\n200 -999 Shale 0.1\n"));
    EXPECT_FALSE(run.reader.lineOptions().first_vertex_is_well_top) << "intervals have no position line";
    EXPECT_TRUE(run.reader.lineOptions().well_type_switch) << "nor a station at depth 0";
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    const auto& well = made[0];
    expectVertices(well.vertices, {{0, 0, 100}, {0, 0, 150}, {0, 0, 200}});
    EXPECT_EQ(XyzBuilder::value(well, 0, "Type"), "Top");
    EXPECT_EQ(XyzBuilder::value(well, 0, "MD (Top)"), "100");
    EXPECT_EQ(XyzBuilder::value(well, 0, "MD (Base)"), "150");
    EXPECT_EQ(XyzBuilder::value(well, 0, "Horizon"), "Sand");
    EXPECT_EQ(XyzBuilder::value(well, 1, "Type"), "Base");
    EXPECT_EQ(XyzBuilder::value(well, 1, "Horizon"), "Sand") << "the base carries the line's values";
    EXPECT_EQ(XyzBuilder::value(well, 1, "Porosity"), "0.2");
    // A null base gives no base vertex.
    EXPECT_EQ(XyzBuilder::value(well, 2, "Type"), "Top");
    EXPECT_EQ(XyzBuilder::value(well, 2, "MD (Base)"), "-");
}

TEST(ImpXyzReaderWells, SomeKindsGiveTheTopAsAVertexToo)
{
    for (int wellType : {6, 7}) {
        XyzRun run;
        wells(run, wellType, columnsOf(",", false, survey));
        run.lines.deviated_well = true;
        run.lines.first_vertex_is_well_top = true;
        run.lines.well_type_switch = true;
        ASSERT_TRUE(run.read("1000,2000,50,W1\n100,5,45\n")) << wellType;
        expectVertices(run.builder.vertices(), {{2000, 50, 1000}, {5, 45, 100}});
        // These kinds name a well without handing on the flag.
        EXPECT_TRUE(run.builder.hasCall("setName W1 false")) << wellType;
    }
}

TEST(ImpXyzReaderWells, TheTopIsTakenOncePerRead)
{
    XyzRun run;
    wells(run, 0,
        columnsOf(" ", true,
            {{"dx", "double", 1}, {"dy", "double", 2}, {"TVD", "double", 3}, {"Well Name", "string", 4}}));
    run.lines.first_vertex_is_well_top = true;
    ASSERT_TRUE(run.read("1000 2000 0 W1\n10 20 100 W1\n0 0 0 W2\n5 5 50 W2\n"));
    ASSERT_EQ(run.builder.tops.size(), 1u);
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "W1");
    EXPECT_EQ(made[1].name, "W2");
    expectVertices(made[0].vertices, {{1010, 2020, 100}});
    // The second well's first line is an ordinary line, placed from the
    // read's one top.
    expectVertices(made[1].vertices, {{1000, 2000, 0}, {1005, 2005, 50}});
    EXPECT_EQ(made[1].objectAttributes.at("UsingTVD"), "int 1");
}

TEST(ImpXyzReaderWells, OffsetsFromAUserTopAndTheStationAtItsDepth)
{
    XyzRun run;
    wells(run, 0, columnsOf(" ", true, {{"dx", "double", 1}, {"dy", "double", 2}, {"TVD", "double", 3}}));
    run.lines._user_defined_well_top = true;
    run.lines.user_well_top = gdfVertex(100, 200, 10);
    ASSERT_TRUE(run.read("1 2 30\n\n3 4 40\n"));
    ASSERT_EQ(run.builder.tops.size(), 1u);
    EXPECT_TRUE(sameVertex(run.builder.tops[0].position, 100, 200, 10));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    expectVertices(made[0].vertices, {{101, 202, 40}});
    // The well begun after the gap gets its station at the top's depth.
    expectVertices(made[1].vertices, {{0, 0, 0}, {103, 204, 50}});
}

TEST(ImpXyzReaderWells, AUserTopWithAWellNameMakesOneWell)
{
    XyzRun run;
    wells(run, 0,
        columnsOf(" ", true,
            {{"dx", "double", 1}, {"dy", "double", 2}, {"TVD", "double", 3}, {"Well Name", "string", 4}}));
    run.lines._user_defined_well_top = true;
    run.lines.user_well_top = gdfVertex(100, 200, 10);
    ASSERT_TRUE(run.read("1 2 30 W1\n3 4 40 W1\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].name, "W1");
    EXPECT_EQ(made[0].vertices.size(), 2u);
}

TEST(ImpXyzReaderWells, WellDataAndTopsMarkTheirVertices)
{
    impLineOptions data;
    data.delimiters = " ";
    data.setDefaultWellFormat(impOptions::WellData);
    XyzRun run;
    wells(run, 3, data);
    run.lines.first_vertex_is_well_top = true;
    ASSERT_TRUE(run.read("100 10 45\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Data Along Track"), "int 1");
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Dip"), "10");
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Dip Azimuth"), "45");
    EXPECT_TRUE(run.builder.tops.empty()) << "well data has no position line";

    impLineOptions tops;
    tops.setDefaultWellFormat(impOptions::WellTops);
    XyzRun topRun;
    wells(topRun, 4, tops);
    ASSERT_TRUE(topRun.read("100 10 45 Sand\n120 11 46\n"));
    const auto topWells = topRun.builder.made();
    ASSERT_EQ(topWells.size(), 1u);
    EXPECT_EQ(XyzBuilder::value(topWells[0], 0, "Type"), "Top");
    EXPECT_EQ(XyzBuilder::value(topWells[0], 0, "Horizon"), "Sand");
    EXPECT_EQ(XyzBuilder::value(topWells[0], 1, "Type"), "-") << "no horizon, no top";
    // Tops and data name a well only when a name is known.
    EXPECT_EQ(topRun.builder.namings(), (std::vector<std::string> {"points true", "points true"}));
}

TEST(ImpXyzReaderWells, PositionsMakeAWellOfEveryLine)
{
    impLineOptions positions;
    positions.setDefaultWellFormat(impOptions::WellPositions);
    XyzRun run;
    wells(run, 1, positions);
    run.options.usingLatLong = true;
    ASSERT_TRUE(run.read("1 2 3 A\n4 5 6 B\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "A");
    EXPECT_EQ(made[1].name, "B");
    expectVertices(made[0].vertices, {{1001, 1002, 3}});
    EXPECT_EQ(run.builder.transformations, 2);
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Well Name"), "-") << "the well name is no attribute";
}

TEST(ImpXyzReaderWells, GapsBeginNewWellsUnlessWellsBeginWithTheirPosition)
{
    XyzRun run;
    wells(run, 0, columnsOf(" ", true, {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}}));
    ASSERT_TRUE(run.read("1 1 1\nno point\n2 2 2\n"));
    EXPECT_EQ(run.builder.made().size(), 2u);
}

} // namespace
