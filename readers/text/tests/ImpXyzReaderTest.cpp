#include "readers/tests/XyzTestSupport.h"

#include "readers/CancelHook.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace readertest;

namespace {

using Vertices = std::vector<FullRecordingBuilder::Vertex>;

void expectVertices(const Vertices& actual, const Vertices& expected)
{
    ASSERT_EQ(actual.size(), expected.size()) << show(actual);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(sameVertex(actual[i], expected[i].x, expected[i].y, expected[i].z))
            << i << ": " << show(actual[i]) << " instead of " << show(expected[i]);
}

const std::initializer_list<ColumnSpec> xyz = {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}};

TEST(ImpXyzReader, CommaLineGivesOneVertexInASurfaceNamedAfterTheFile)
{
    XyzRun run;
    run.lines = columnsOf(",", false, xyz);
    ASSERT_TRUE(run.read("1,2,3\n"));
    ASSERT_EQ(run.builder.objects.size(), 2u);
    EXPECT_EQ(run.builder.objects[0].kind, "group");
    EXPECT_EQ(run.builder.objects[0].name, "points");
    EXPECT_EQ(run.builder.objects[1].kind, "surface");
    EXPECT_EQ(run.builder.objects[1].name, "points");
    expectVertices(run.builder.objects[1].vertices, {{1, 2, 3}});

    // "Type" and "Dip_Azimuth" are declared first; the z column says so.
    const auto& declared = run.builder.declaredAttributes();
    ASSERT_GE(declared.size(), 3u);
    EXPECT_EQ(declared[0].name, "Type");
    EXPECT_EQ(declared[1].name, "Dip_Azimuth");
    EXPECT_EQ(declared[2].name, "UsingZ");
    EXPECT_EQ(run.builder.objects[1].objectAttributes.at("UsingZ"), "int 1");
    // The group is made current and finished last; the null value reached
    // the builder.
    ASSERT_GE(run.builder.calls.size(), 2u);
    EXPECT_EQ(run.builder.calls[run.builder.calls.size() - 2], "setCurrentObject 1");
    EXPECT_EQ(run.builder.calls.back(), "finishObj");
    EXPECT_TRUE(run.builder.nullValue("-999"));
    EXPECT_TRUE(run.builder.getErrorString().empty()) << run.builder.getErrorString();
}

TEST(ImpXyzReader, FieldsFollowTheSeparatorRules)
{
    const struct
    {
        const char* line;
        const char* delimiters;
        bool merge;
        std::initializer_list<ColumnSpec> columns;
        FullRecordingBuilder::Vertex expected;
    } cases[] = {
        // A leading comma leaves field 1 empty.
        {",5,6,7", ",", false, {{"X", "double", 2}, {"Y", "double", 3}, {"Z", "double", 4}}, {5, 6, 7}},
        // Two separators in a row leave the field between them empty.
        {"1,,3", ",", false, xyz, {1, 0, 3}},
        // Runs of tabs and spaces count as one.
        {"1 \t  2\t3", "\t ", true, xyz, {1, 2, 3}},
        // Spaces after a separator are padding.
        {"1, 2, 3", ",", false, xyz, {1, 2, 3}},
        {"1, 2, 3", ",", true, xyz, {1, 2, 3}},
        // Semicolons, and characters that are no separators.
        {"1;2;3", ";|", false, xyz, {1, 2, 3}},
        // Numbers in the C locale, with exponents.
        {"1.5e2 -2.25 +3", " ", true, xyz, {150, -2.25, 3}},
        // A short line leaves the missing columns 0.
        {"4 5", " ", false, xyz, {4, 5, 0}},
        // Lower-case names and the columns in another order.
        {"7 8 9", " ", false, {{"z", "double", 1}, {"x", "double", 2}, {"y", "double", 3}}, {8, 9, 7}},
    };
    for (const auto& c : cases) {
        XyzRun run;
        run.options.mode = 1;
        run.lines = columnsOf(c.delimiters, c.merge, c.columns);
        EXPECT_TRUE(run.read(std::string(c.line) + "\n")) << c.line;
        const Vertices vertices = run.builder.vertices();
        ASSERT_EQ(vertices.size(), 1u) << c.line;
        EXPECT_TRUE(sameVertex(vertices[0], c.expected.x, c.expected.y, c.expected.z))
            << c.line << " gave " << show(vertices[0]);
    }
}

TEST(ImpXyzReader, QuotedTextKeepsItsSpaces)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(" ", true,
        {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}, {"Facies", "string", 4},
            {"Amp", "double", 5}});
    ASSERT_TRUE(run.read("1 2 3 \"Top Sand\" 0.5\n"));
    const auto objects = run.builder.made();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(XyzBuilder::value(objects[0], 0, "Facies"), "Top Sand");
    EXPECT_EQ(XyzBuilder::value(objects[0], 0, "Amp"), "0.5");
}

TEST(ImpXyzReader, NullZDropsTheVertexAndBreaksLines)
{
    const std::string text = "1 1 1\n2 2 -999\n3 3 3\n4 4 4\n";
    XyzRun lines;
    lines.options.mode = 2;
    lines.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(lines.read(text));
    const auto made = lines.builder.made();
    ASSERT_EQ(made.size(), 2u);
    expectVertices(made[0].vertices, {{1, 1, 1}});
    expectVertices(made[1].vertices, {{3, 3, 3}, {4, 4, 4}});

    XyzRun points;
    points.options.mode = 1;
    points.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(points.read(text));
    ASSERT_EQ(points.builder.made().size(), 1u) << "a null z breaks nothing in a cloud";
    EXPECT_EQ(points.builder.vertices().size(), 3u);

    // Without null values in force the text is a number like any other.
    XyzRun noNull;
    noNull.options.mode = 1;
    noNull.options.useNullValue = false;
    noNull.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(noNull.read(text));
    EXPECT_EQ(noNull.builder.vertices().size(), 4u);
}

TEST(ImpXyzReader, NameColumnBeginsObjectsNamedTwice)
{
    XyzRun run;
    run.options.mode = 2;
    run.lines = columnsOf(",", false, {{"X", "double", 1}, {"Y", "double", 2}, {"Name", "string", 3}});
    ASSERT_TRUE(run.read("1,1,A\n2,2,A\n3,3,B\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].kind, "line");
    EXPECT_EQ(made[0].vertices.size(), 2u);
    EXPECT_EQ(made[1].vertices.size(), 1u);
    EXPECT_EQ(run.builder.namings(),
        (std::vector<std::string> {"points true", "points true", "A true", "points-1 true", "B true"}));
}

TEST(ImpXyzReader, IdColumnNamesObjectsAndBecomesTheirAttribute)
{
    XyzRun run;
    run.options.mode = 2;
    run.options.wellImportType = 2;
    run.lines = columnsOf(" ", true, {{"X", "double", 1}, {"Y", "double", 2}, {"Id", "double", 3}});
    ASSERT_TRUE(run.read("1 1 7\n2 2 7\n3 3 9\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "points-7");
    EXPECT_EQ(made[1].name, "points-9");
    EXPECT_EQ(made[0].objectAttributes.at("Id"), "7");
    EXPECT_EQ(made[1].objectAttributes.at("Id"), "9");
    EXPECT_EQ(run.reader.lineOptions().line_attributes[2].addAs, impAttribute::AddAsObject);
}

TEST(ImpXyzReader, CommentAndEmptyLinesBeginNewObjectsInEveryMode)
{
    for (int mode : {1, 2, 3, 5}) {
        XyzRun run;
        run.options.mode = mode;
        run.lines = columnsOf(" ", true, xyz);
        ASSERT_TRUE(run.read("1 1 1\n2 2 2\n# next\n3 3 3\n\n4 4 4\n")) << mode;
        const auto made = run.builder.made();
        ASSERT_EQ(made.size(), 3u) << "mode " << mode;
        EXPECT_EQ(made[0].vertices.size(), 2u) << "mode " << mode;
        // Numbered when begun, then named after the file for want of a name
        // column.
        const std::vector<std::string> namings = run.builder.namings();
        ASSERT_EQ(namings.size(), 7u) << "mode " << mode;
        EXPECT_EQ(namings[5], "points-2 true") << "mode " << mode;
        EXPECT_EQ(namings[6], "points true") << "mode " << mode;
    }
}

TEST(ImpXyzReader, ModesBeginTheirKindOfObject)
{
    const struct
    {
        int mode;
        bool closed;
        bool position;
        const char* kind;
    } cases[] = {
        {1, false, false, "cloud"},
        {2, false, false, "line"},
        {2, true, false, "closedline"},
        {2, true, true, "positionline"},
        {3, false, false, "surface"},
        {5, false, false, "dipcloud"},
    };
    for (const auto& c : cases) {
        XyzRun run;
        run.options.mode = c.mode;
        run.options.createClosedLines = c.closed;
        run.options.createPositionLines = c.position;
        run.lines = columnsOf(" ", true, xyz);
        ASSERT_TRUE(run.read("1 1 1\n")) << c.kind;
        const auto made = run.builder.made();
        ASSERT_FALSE(made.empty()) << c.kind;
        EXPECT_EQ(made.back().kind, c.kind);
        if (c.mode == 5) {
            EXPECT_EQ(made.back().objectAttributes.at("DipData"), "int 1");
        }
    }

    // Any other mode begins nothing, and the read answers false.
    XyzRun none;
    none.options.mode = 7;
    none.lines = columnsOf(" ", true, xyz);
    none.read("1 1 1\n");
    EXPECT_TRUE(none.builder.made().empty());
}

TEST(ImpXyzReader, PositionLinesAreNamedSectionTraces)
{
    XyzRun run;
    run.options.mode = 2;
    run.options.createPositionLines = true;
    run.lines = columnsOf(" ", true, {{"X", "double", 1}, {"Y", "double", 2}, {"Name", "string", 3}});
    ASSERT_TRUE(run.read("1 1 S1\n2 2 S1\n3 3 S2\n"));
    const auto traces = run.builder.ofKind("positionline");
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0].name, "S1");
    EXPECT_EQ(traces[1].name, "S2");
    EXPECT_EQ(traces[0].vertices.size(), 2u);
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, traces[1].handle).front(), "S2");
}

TEST(ImpXyzReader, ObjectsGoIntoTheSetsTheOptionsAskFor)
{
    XyzRun run;
    run.options.mode = 2;
    run.options.createSectionSets = true;
    run.options.loadAsFaults = true;
    run.options.createHorizonSets = true;
    run.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(run.read("1 1 1\n\n2 2 2\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    for (const auto& object : made) {
        EXPECT_EQ(run.builder.setsOf(impGeoBuilder::SectionSet, object.handle),
            std::vector<std::string> {"points"});
        EXPECT_EQ(
            run.builder.setsOf(impGeoBuilder::FaultSet, object.handle), std::vector<std::string> {"points"});
        EXPECT_EQ(run.builder.setsOf(impGeoBuilder::HorizonSet, object.handle),
            std::vector<std::string> {"points"});
    }
}

TEST(ImpXyzReader, HorizonColumnKeysObjectsAndFillsHorizonSets)
{
    XyzRun run;
    run.options.mode = 2;
    run.options.createHorizonSets = true;
    run.lines = columnsOf(" ", true, {{"X", "double", 1}, {"Y", "double", 2}, {"Horizon", "string", 3}});
    ASSERT_TRUE(run.read("1 1 Top\n2 2 Top\n3 3 Base\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 2u);
    // The column's own sets replace the file's horizon set.
    EXPECT_FALSE(run.reader.options().createHorizonSets);
    EXPECT_EQ(
        run.builder.setsOf(impGeoBuilder::HorizonSet, made[0].handle), std::vector<std::string> {"Top"});
    EXPECT_EQ(
        run.builder.setsOf(impGeoBuilder::HorizonSet, made[1].handle), std::vector<std::string> {"Base"});
    EXPECT_EQ(made[1].objectAttributes.at("Horizon"), "Base");
}

TEST(ImpXyzReader, StrikeGivesTheDipAzimuth)
{
    XyzRun run;
    run.options.mode = 5;
    run.lines = columnsOf(" ", true,
        {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}, {"Strike", "double", 4},
            {"Dip", "double", 5}});
    ASSERT_TRUE(run.read("0 0 0 300 10\n1 1 1 200 20\n2 2 2 270 30\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Dip_Azimuth"), "30");
    EXPECT_EQ(XyzBuilder::value(made[0], 1, "Dip_Azimuth"), "290");
    EXPECT_EQ(XyzBuilder::value(made[0], 2, "Dip_Azimuth"), "0");
    EXPECT_EQ(XyzBuilder::value(made[0], 1, "Dip"), "20");
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Strike"), "-") << "the strike is not kept itself";
}

TEST(ImpXyzReader, AttributeValuesFollowTheirTypes)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(",", false,
        {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}, {"Amp", "double", 4},
            {"Count", "int", 5}, {"Facies", "string", 6}, {"Colour Text", "string", 7},
            {"Colour Id", "int", 8}, {"Well", "double", 9}, {"Odd", "blob", 10}});
    run.lines.line_attributes[8].addAs = impAttribute::AddAsObject;
    ASSERT_TRUE(run.read("1,1,1,0.25,12, shale ,red,5,42,x\n"
                         "2,2,2,-999,-999,-999,,,43,y\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0].vertices.size(), 2u);
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Amp"), "0.25");
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Count"), "int 12");
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Facies"), "shale") << "text is trimmed";
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Vertex_colour"), "colour #0000ff")
        << "the last colour column wins";
    EXPECT_EQ(made[0].objectAttributes.at("Well"), "43");
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Odd"), "-");
    // Null values give no attribute value.
    EXPECT_EQ(XyzBuilder::value(made[0], 1, "Amp"), "-");
    EXPECT_EQ(XyzBuilder::value(made[0], 1, "Count"), "-");
    EXPECT_EQ(XyzBuilder::value(made[0], 1, "Facies"), "-");

    XyzRun red;
    red.options.mode = 1;
    red.lines = columnsOf(",", false,
        {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}, {"Colour Text", "string", 4}});
    ASSERT_TRUE(red.read("1,1,1,red\n"));
    EXPECT_EQ(XyzBuilder::value(red.builder.made()[0], 0, "Vertex_colour"), "colour #ff0000");
}

TEST(ImpXyzReader, ColourComponentsColourTheVertexOnceRedIsGiven)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(",", false,
        {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}, {"Colour (red)", "color_component", 4},
            {"Colour (green)", "color_component", 5}, {"Colour (blue)", "color_component", 6}});
    ASSERT_TRUE(run.read("1,1,1,255,128,0\n2,2,2,,,300\n3,3,3,0,,\n"));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(XyzBuilder::value(made[0], 0, "Vertex_colour"), "colour #ff8000");
    // Without a red component the line gives no colour.
    EXPECT_EQ(XyzBuilder::value(made[0], 1, "Vertex_colour"), "-");
    // Components keep their values from line to line; out of range is clamped.
    EXPECT_EQ(XyzBuilder::value(made[0], 2, "Vertex_colour"), "colour #0080ff");
}

TEST(ImpXyzReader, ConstantZAndContours)
{
    XyzRun constant;
    constant.options.mode = 1;
    constant.options.useConstantZ = true;
    constant.options.constantZ = -12.5;
    constant.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(constant.read("1 1 -999\n2 2 7\n"));
    expectVertices(constant.builder.vertices(), {{1, 1, -12.5}, {2, 2, -12.5}});

    // Contours: a change of z begins the next line.
    XyzRun contours;
    contours.options.mode = 2;
    contours.options.loadAsContours = true;
    contours.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(contours.read("1 1 10\n2 2 10\n3 3 20\n4 4 20\n5 5 10\n"));
    const auto made = contours.builder.made();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].vertices.size(), 2u);
    EXPECT_EQ(made[2].vertices.size(), 1u);
}

TEST(ImpXyzReader, SegmentTypesGroupSegmentsOfOneName)
{
    XyzRun run;
    run.options.mode = 2;
    run.lines = columnsOf(
        " ", true, {{"X", "double", 1}, {"Y", "double", 2}, {"Name", "string", 3}, {"PType", "int", 4}});
    ASSERT_TRUE(run.read("1 1 F1 1\n2 2 F1 2\n3 3 F2 1\n4 4 F1 1\n5 5 F1 2\n"));
    // One container group per name, each segment a line in it.
    const auto groups = run.builder.ofKind("group");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].name, "F1");
    EXPECT_EQ(groups[2].name, "F2");
    const auto lines = run.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_EQ(lines[2].vertices.size(), 2u);
    EXPECT_TRUE(run.builder.hasCall("setCurrentObject " + std::to_string(groups[1].handle)));
    EXPECT_EQ(run.builder.setsOf(impGeoBuilder::FaultSet, lines[2].handle), std::vector<std::string> {"F1"});
}

TEST(ImpXyzReader, LineAndTraceNumbersRecordSurveyPoints)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(" ", true,
        {{"Line Number", "double", 1}, {"Trace Number", "double", 2}, {"X", "double", 3}, {"Y", "double", 4},
            {"Z", "double", 5}});
    ASSERT_TRUE(run.read("100 200 1000 2000 5\n101 -999 1010 2000 6\n"));
    EXPECT_EQ(run.builder.surveyNames, std::vector<std::string> {"points"});
    ASSERT_EQ(run.builder.coordinatePoints.size(), 1u) << "a null trace gives no survey point";
    EXPECT_EQ(run.builder.coordinatePoints[0].a, 100);
    EXPECT_EQ(run.builder.coordinatePoints[0].b, 200);
    EXPECT_EQ(run.builder.coordinatePoints[0].x, 1000);
    EXPECT_EQ(run.builder.vertices().size(), 2u);
}

TEST(ImpXyzReader, ValidSurveyTurnsLineAndTraceIntoPositions)
{
    XyzRun run;
    run.options.mode = 1;
    run.options.useSurvey = true;
    run.options.survey.SetOne(0, 0, 1000, 2000);
    run.options.survey.SetTwo(0, 10, 1000, 2100);
    run.options.survey.SetThree(10, 0, 1100, 2000);
    ASSERT_TRUE(run.options.survey.CalculateTransMatrices());
    run.lines = columnsOf(
        " ", true, {{"Line Number", "double", 1}, {"Trace Number", "double", 2}, {"Z", "double", 3}});
    ASSERT_TRUE(run.read("5 3 7\n-999 3 8\n"));
    double x = 5;
    double y = 3;
    double z = 0;
    run.options.survey.Survey2World(x, y, z);
    expectVertices(run.builder.vertices(), {{x, y, 7}});
    EXPECT_TRUE(run.builder.coordinatePoints.empty());
}

TEST(ImpXyzReader, ShotpointsPlacePointsAlongNamedLines)
{
    XyzRun run;
    run.options.mode = 2;
    run.lines = columnsOf(" ", true, {{"Name", "string", 1}, {"Shotpoint", "double", 2}, {"Z", "double", 3}});
    EXPECT_TRUE(impXyzReader::cdpImport(run.options, run.lines));
    ASSERT_TRUE(run.read("L1 101 5\nL1 102 6\n"));
    ASSERT_EQ(run.builder.shotpoints.size(), 2u);
    EXPECT_EQ(run.builder.shotpoints[1].a, 102);
    EXPECT_EQ(run.builder.shotpoints[1].line, "L1");
    expectVertices(run.builder.vertices(), {{0, 0, 5}, {0, 0, 6}});

    run.lines.line_attributes[0].name = "X";
    EXPECT_FALSE(impXyzReader::cdpImport(run.options, run.lines)) << "an x column places points itself";
    run.options.mode = 3;
    run.lines.line_attributes[0].name = "Name";
    EXPECT_FALSE(impXyzReader::cdpImport(run.options, run.lines));
}

TEST(ImpXyzReader, SamplingKeepsOneLineOfEveryBlock)
{
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += std::to_string(i) + " 0 0\n";
    XyzRun run;
    run.options.mode = 1;
    run.options.sampling = true;
    run.options.sampleRatio = 0.25;
    run.lines = columnsOf(" ", true, xyz);
    run.attach(text);
    run.reader.readNumberOfXYZPoints(nullptr);
    ASSERT_EQ(run.reader.pointCount(), 40);
    ASSERT_TRUE(run.reader.readWithCancel(&run.builder, nullptr));
    const Vertices vertices = run.builder.vertices();
    ASSERT_EQ(vertices.size(), 10u) << show(vertices);
    for (std::size_t block = 0; block < vertices.size(); ++block) {
        EXPECT_GE(vertices[block].x, 4.0 * double(block) + 1) << block;
        EXPECT_LE(vertices[block].x, 4.0 * double(block) + 4) << block;
    }

    // Without a count, and with a ratio above 1, nothing is sampled.
    XyzRun unCounted;
    unCounted.options = run.options;
    unCounted.lines = run.lines;
    ASSERT_TRUE(unCounted.read(text));
    EXPECT_EQ(unCounted.builder.vertices().size(), 40u);
    XyzRun above;
    above.options = run.options;
    above.options.sampleRatio = 2.0;
    above.lines = run.lines;
    above.attach(text);
    above.reader.readNumberOfXYZPoints(nullptr);
    ASSERT_TRUE(above.reader.readWithCancel(&above.builder, nullptr));
    EXPECT_EQ(above.builder.vertices().size(), 40u);
}

TEST(ImpXyzReader, LinesToSkipAreDropped)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(" ", true, xyz);
    run.lines.lines_to_skip = 2;
    ASSERT_TRUE(run.read("X Y Z\nmetres\n1 2 3\n"));
    expectVertices(run.builder.vertices(), {{1, 2, 3}});
    EXPECT_TRUE(run.builder.getErrorString().empty());
}

TEST(ImpXyzReader, LinesWithoutNumbersArePassedOverAndReported)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(run.read("X Y Z\n1 2 3\n4 five 6\n7 8 9\n"));
    expectVertices(run.builder.vertices(), {{1, 2, 3}, {7, 8, 9}});
    const std::string errors = run.builder.getErrorString();
    EXPECT_NE(errors.find("\"points.xyz\", line 1: 2 lines were passed over"), std::string::npos) << errors;
}

TEST(ImpXyzReader, FilesWithoutPointsFailWithAMessage)
{
    for (const char* text : {"", "\n\n", "# only a comment\n", "a b c\n"}) {
        XyzRun run;
        run.lines = columnsOf(" ", true, xyz);
        EXPECT_FALSE(run.read(text)) << text;
        ASSERT_EQ(run.builder.objects.size(), 1u) << "the group is still begun: " << text;
        EXPECT_EQ(run.builder.objects[0].name, "points");
        EXPECT_NE(run.builder.getErrorString().find("no point could be read"), std::string::npos) << text;
    }

    // No columns assigned at all.
    XyzRun noColumns;
    noColumns.lines = columnsOf(" ", true, {});
    EXPECT_FALSE(noColumns.read("1 2 3\n"));
}

TEST(ImpXyzReader, MissingFilesAndBuildersFailWithoutBuilderCalls)
{
    XyzRun run;
    run.lines = columnsOf(" ", true, xyz);
    run.reader.setOptions(run.lines);
    EXPECT_FALSE(run.reader.readWithCancel(&run.builder, nullptr)) << "no file attached";
    run.reader.attachFile(run.files.path("missing.xyz"));
    EXPECT_FALSE(run.reader.readWithCancel(&run.builder, nullptr));
    run.reader.attachFile(run.files.path(""));
    EXPECT_FALSE(run.reader.readWithCancel(&run.builder, nullptr)) << "a folder";
    EXPECT_TRUE(run.builder.calls.empty());

    run.attach("1 2 3\n");
    EXPECT_FALSE(run.reader.readWithCancel(nullptr, nullptr));
}

TEST(ImpXyzReader, FormatFilesThatCannotBeOpenedStopTheReadBeforeTheBuilder)
{
    XyzRun run;
    run.lines = columnsOf(" ", true, xyz);
    run.options.formatFileName = run.files.path("missing.fmt");
    ErrorCapture errors;
    EXPECT_FALSE(run.read("1 2 3\n"));
    EXPECT_TRUE(run.builder.calls.empty());
    EXPECT_EQ(errors.text(), "Ascii Import, unable to open format file for reading.\n");
    EXPECT_NE(run.builder.getErrorString().find("missing.fmt"), std::string::npos);

    // "default" names no format file.
    XyzRun plain;
    plain.lines = columnsOf(" ", true, xyz);
    plain.options.formatFileName = "default";
    EXPECT_TRUE(plain.read("1 2 3\n"));
}

TEST(ImpXyzReader, ReservedFormatNameOpensNoFormatFile)
{
    XyzRun run;
    run.options.formatFileName = impXyzReader::landmarkWellImportFormat;
    ErrorCapture errors;
    run.read("1 2 3\n");
    EXPECT_EQ(errors.text().find("unable to open format file"), std::string::npos);
    // The read goes to the fixed columns of the Landmark layout, in the group
    // of the file, which is finished last.
    ASSERT_FALSE(run.builder.objects.empty());
    EXPECT_EQ(run.builder.objects[0].name, "points");
    EXPECT_EQ(run.builder.calls.back(), "finishObj");
}

TEST(ImpXyzReader, CancelStopsTheReadAndKeepsItsObjects)
{
    std::string text;
    for (int i = 0; i < 450; ++i)
        text += std::to_string(i) + " 0 0\n";
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(" ", true, xyz);
    HookRecorder recorder;
    recorder.cancelAt = 3;
    CancelHook hook = recorder.hook();
    EXPECT_FALSE(run.read(text, &hook));
    EXPECT_EQ(recorder.cancelQuestions, 3);
    EXPECT_EQ(run.builder.vertices().size(), 299u) << "checks come before lines 100, 200 and 300";
    EXPECT_EQ(recorder.progress.size(), 2u);
    EXPECT_EQ(run.builder.calls.back(), "finishObj");

    XyzRun whole;
    whole.options.mode = 1;
    whole.lines = run.lines;
    HookRecorder quiet;
    CancelHook quietHook = quiet.hook();
    EXPECT_TRUE(whole.read(text, &quietHook));
    EXPECT_EQ(quiet.cancelQuestions, 4);
    ASSERT_EQ(quiet.progress.size(), 4u);
    for (double percent : quiet.progress) {
        EXPECT_GE(percent, 0.0);
        EXPECT_LE(percent, 100.0);
    }
}

TEST(ImpXyzReader, CloneIsAFreshReaderAndSecondReadsWork)
{
    XyzRun run;
    run.options.mode = 2;
    run.lines = columnsOf(" ", true, xyz);
    ASSERT_TRUE(run.read("1 1 1\n"));
    EXPECT_STREQ(run.reader.className(), "impXyzReader");
    EXPECT_EQ(run.reader.baseName(), "points");
    EXPECT_EQ(run.reader.objectCounter(), 1);

    std::unique_ptr<impReader> clone(run.reader.clone());
    auto* fresh = dynamic_cast<impXyzReader*>(clone.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->fileName().empty());
    EXPECT_EQ(fresh->options().mode, 3);
    EXPECT_TRUE(fresh->lineOptions().line_attributes.empty());
    EXPECT_TRUE(fresh->baseName().empty());

    // The same reader reads again from the line options the first read changed.
    XyzBuilder second;
    ASSERT_TRUE(run.reader.readWithCancel(&second, nullptr));
    ASSERT_EQ(second.made().size(), 1u);
    EXPECT_EQ(second.made()[0].name, "points");

    // Options through the base keep the whole record.
    impXyzReader other;
    const impBaseOptions& base = run.options;
    other.setOptions(base);
    EXPECT_EQ(other.options().mode, 2);
}

TEST(ImpXyzReader, BaseNameCutsFolderAndShortExtensions)
{
    const struct
    {
        const char* file;
        const char* base;
    } cases[] = {
        {"points.xyz", "points"},
        {"wells.data", "wells"},
        {"grid.v2.dat", "grid.v2"},
        {"horizon.x", "horizon.x"},
        {"a.xy", "a"},
    };
    for (const auto& c : cases) {
        XyzRun run;
        run.lines = columnsOf(" ", true, xyz);
        run.attach("1 2 3\n", c.file);
        ASSERT_TRUE(run.reader.readWithCancel(&run.builder, nullptr)) << c.file;
        EXPECT_EQ(run.reader.baseName(), c.base) << c.file;
    }
}

} // namespace

TEST(ImpXyzReader, LinesAcrossTheReadBlocksAndEveryKindOfLineEndAreReadWhole)
{
    // Lines over more than two read blocks of 1 MiB: lines fall across block
    // ends, and one carriage return and line feed pair is split by the first
    // block end. A byte order mark comes first.
    constexpr std::size_t block = std::size_t(1) << 20;
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        std::string text = "\xEF\xBB\xBF";
        std::vector<FullRecordingBuilder::Vertex> expected;
        const auto add = [&](int i, std::size_t padding) {
            text += std::to_string(i) + ".25 " + std::to_string(-i) + " " + std::to_string(i % 97)
                + std::string(padding, ' ') + end;
            expected.push_back({i + 0.25, double(-i), double(i % 97)});
        };
        int i = 0;
        while (text.size() < block - 100)
            add(i++, 40);
        // The next line ends with its first line-end byte as the block's last.
        const std::string body = std::to_string(i) + ".25 " + std::to_string(-i) + " " + std::to_string(i % 97);
        add(i++, block - 1 - text.size() - body.size());
        ASSERT_EQ(text.size(), block - 1 + end.size());
        while (text.size() < 2 * block + 1000)
            add(i++, 40);
        XyzRun run;
        run.options.mode = 1;
        run.lines = columnsOf(" ", true, {{"x", "double", 1}, {"y", "double", 2}, {"z", "double", 3}});
        ASSERT_TRUE(run.read(text));
        ASSERT_EQ(run.builder.objects.size(), 2u);
        const auto& vertices = run.builder.objects[1].vertices;
        ASSERT_EQ(vertices.size(), expected.size()) << "line end " << int(end[0]);
        bool same = true;
        for (std::size_t k = 0; k < expected.size() && same; ++k)
            same = sameVertex(vertices[k], expected[k].x, expected[k].y, expected[k].z);
        EXPECT_TRUE(same) << "line end " << int(end[0]);
        EXPECT_EQ(run.builder.getErrorString(), "");
    }
}
