#include "platform/impKernel/impGeoBuilder.h"
#include "platform/impKernel/tests/RecordingBuilder.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The model's identifier, as the import bridge sees it; only its name matters
// to the builder interface.
namespace nquarex {
namespace model {
class GeoId
{
public:
    std::uint64_t value = 0;
};
} // namespace model
} // namespace nquarex

namespace {

using nquarex::model::GeoId;

// Overrides every operation that an application's import bridge overrides,
// spelled as the bridge spells them; it fails to compile when the interface
// loses or changes one of them.
class BridgeShapedBuilder : public impGeoBuilder
{
public:
    int newGroup() override { return 0; }
    int newVertexCloud() override { return 0; }
    int newDipDataCloud() override { return 0; }
    int newTriSurface() override { return 0; }
    int newLine() override { return 0; }
    int newPositionLine() override { return 0; }
    int newClosedLine() override { return 0; }
    int newTetraVolume() override { return 0; }
    int newGrid(double, double, double, double, int, int) override { return 0; }
    int newSampledGrid(double, double, double, double, int, int) override { return 0; }
    int newWell() override { return 0; }
    int newText() override { return 0; }
    int newPolygon() override { return 0; }
    int newStratColumn() override { return 0; }
    void clearObj() override { }
    int finishObj() override { return -1; }
    int finishModel() override { return 1; }
    void setName(const std::string&, bool) override { }
    void setName(const char*, bool) override { }
    void setColour(int) override { }
    void setPolygonPattern(int) override { }
    void setAsClosedLine() override { }
    bool setCurrentObject(int) override { return false; }
    int getCurrentObject() override { return 0; }
    void coordinateTransformVertex(double&, double&) override { }
    void pushVertex(double, double, double) override { }
    int addVertex(double, double, double) override { return -1; }
    void addTriangle(int, int, int) override { }
    void addTetrahedron(int, int, int, int) override { }
    void addGridValue(double, double, double) override { }
    void addGridValue(int, int, double) override { }
    int insertAlong(double, double, double) override { return -1; }
    int insertAlong(double) override { return -1; }
    void setWellTop(double, double, double) override { }
    int setText(const char*) override { return 1; }
    int setTextDirection(double, double, double) override { return 1; }
    int setTextNormal(double, double, double) override { return 1; }
    int setTextHeight(double) override { return 1; }
    int setTextJustification(int) override { return 1; }
    void addObjectAttribute(const char*, const std::string&) override { }
    void addObjectAttribute(const char*, const char*) override { }
    void addObjectAttribute(const char*, double, double, double) override { }
    void addObjectAttribute(const char*, double) override { }
    void addObjectAttribute(const char*, int) override { }
    void addObjectAttribute(int, const std::string&) override { }
    void addObjectAttribute(int, const char*) override { }
    void addObjectAttribute(int, double, double, double) override { }
    void addObjectAttribute(int, double) override { }
    void addObjectAttribute(int, int) override { }
    void addVertexAttribute(int, int, int, const std::string&) override { }
    void addVertexAttribute(int, int, int, const char*) override { }
    void addVertexAttribute(int, int, int, double) override { }
    void addVertexAttribute(int, int, int, int) override { }
    void addVertexAttribute(int, const char*, const std::string&) override { }
    void addVertexAttribute(int, const char*, const char*) override { }
    void addVertexAttribute(int, const char*, double, double, double) override { }
    void addVertexAttribute(int, const char*, double) override { }
    void addVertexAttribute(int, const char*, int) override { }
    void addVertexAttribute(int, int, const std::string&) override { }
    void addVertexAttribute(int, int, const char*) override { }
    void addVertexAttribute(int, int, double, double, double) override { }
    void addVertexAttribute(int, int, double) override { }
    void addVertexAttribute(int, int, int) override { }
    void addVertexAttribute(int, const QColor&) override { }
    void addVertexAttribute(int, const std::string&) override { }
    void addVertexAttribute(int, const char*) override { }
    void addVertexAttribute(int, double, double, double) override { }
    void addVertexAttribute(int, double) override { }
    void addVertexAttribute(int, int) override { }
    int setAttribute(const char*, const std::string&) override { return 0; }
    int setAttribute(const char*, const char*) override { return 0; }
    int setAttribute(const char*, double, double, double) override { return 0; }
    int setAttribute(const char*, const QColor&) override { return 0; }
    int setAttribute(const char*, double) override { return 0; }
    int setAttribute(const char*, int) override { return 0; }
    void setXUnits(int) override { }
    void setYUnits(int) override { }
    void setZUnits(int) override { }
    void setZPolicy(int) override { }
    void addCoordinatePoint(double, double, double, double) override { }
    void addShotpoint(double, const std::string&, double, double) override { }
    void addCdp(double, const std::string&, double, double) override { }
    bool rotate(double, double, double) override { return false; }
    void addToSectionSet(const std::string&) override { }
    void addToHorizonSet(const std::string&) override { }
    void addToFaultSet(const std::string&) override { }
    void addToFaultBlockSet(const std::string&) override { }
    void addToLayerSet(const std::string&) override { }
    void addToFileSet(const std::string&) override { }
    void addToSet(const std::string&) override { }
    void addVertexShotpoint(double) override { }
    double objLength() override { return 0.0; }
    int addSegy(SegyFileInfo&) override { return -1; }
    void addObjectAttribute(const char*, bool) override { }
    void addObjectAttribute(int, bool) override { }
    void addVertexAttribute(int, int, int, const QColor&) override { }
    void addVertexAttribute(int, int, const QColor&) override { }
    void addToSectionSet(const std::string&, const GeoId&) override { }
    void addToHorizonSet(const std::string&, const GeoId&) override { }
    void addToFaultSet(const std::string&, const GeoId&) override { }
    void addToFaultBlockSet(const std::string&, const GeoId&) override { }
    void addToLayerSet(const std::string&, const GeoId&) override { }
    void addToFileSet(const std::string&, const GeoId&) override { }
    void addToSet(const std::string&, const GeoId&) override { }
};

TEST(ImpGeoBuilder, AnImplementationReplacesTheDefaultsAndKeepsTheBaseState)
{
    BridgeShapedBuilder bridge;
    impGeoBuilder& builder = bridge;
    EXPECT_EQ(builder.newLine(), 0);
    EXPECT_EQ(builder.addVertex(1, 2, 3), -1);
    // Operations the implementation leaves to the base still work.
    builder.setUnits(2, 2, 7);
    EXPECT_EQ(builder.getZUnits(), 7);
    builder.addToSectionSet("S1", 4);
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::SectionSet).count("S1"), 1u);
    EXPECT_EQ(builder.newAttribute("n", "int", 0), 0);
}

TEST(ImpGeoBuilder, DerivedOperationsGoThroughTheVirtualOnes)
{
    RecordingBuilder builder;
    builder.newClosedLine();
    builder.newPositionLine();
    builder.newDipDataCloud();
    builder.newSampledGrid(0, 0, 10, 10, 3, 4);
    builder.pushVertex(1, 2, 3);
    builder.finishModel();
    const std::vector<std::string> expected = {
        "finishObj",
        "newLine -> 1",
        "setAsClosedLine",
        "finishObj",
        "newLine -> 2",
        "setColour 255",
        "finishObj",
        "newVertexCloud -> 3",
        "finishObj",
        "newGrid 0 0 10 10 3 4 -> 4",
        "addVertex 1 2 3 -> 0",
        "finishObj",
    };
    EXPECT_EQ(builder.calls, expected);
}

TEST(ImpGeoBuilder, HandlesCurrentObjectAndVertexKeys)
{
    impGeoBuilder builder;
    EXPECT_EQ(builder.getCurrentObject(), 0);
    EXPECT_EQ(builder.addVertex(0, 0, 0), -1);
    EXPECT_EQ(builder.insertAlong(5.0), -1);

    const int group = builder.newGroup();
    EXPECT_EQ(group, 1);
    EXPECT_EQ(builder.addVertex(0, 0, 0), -1) << "a group holds no vertices";

    const int line = builder.newLine();
    EXPECT_EQ(line, 2);
    EXPECT_EQ(builder.getCurrentObject(), line);
    EXPECT_EQ(builder.addVertex(0, 0, 0), 0);
    EXPECT_EQ(builder.addVertex(3, 4, 0), 1);
    EXPECT_EQ(builder.addVertex(3, 4, 12), 2);
    EXPECT_DOUBLE_EQ(builder.objLength(), 17.0);
    EXPECT_EQ(builder.insertAlong(1.0), -1) << "only a well takes vertices along its path";

    EXPECT_EQ(builder.finishObj(), -1);
    EXPECT_EQ(builder.addVertex(1, 1, 1), -1);
    EXPECT_EQ(builder.objLength(), 0.0);
    EXPECT_EQ(builder.getCurrentObject(), line);

    // Reopening an issued handle starts its vertex count afresh.
    EXPECT_TRUE(builder.setCurrentObject(group));
    EXPECT_EQ(builder.getCurrentObject(), group);
    EXPECT_FALSE(builder.setCurrentObject(0));
    EXPECT_FALSE(builder.setCurrentObject(99));
    EXPECT_FALSE(builder.setCurrentObject(-1));
    EXPECT_EQ(builder.getCurrentObject(), group);

    EXPECT_EQ(builder.newWell(), 3);
    EXPECT_EQ(builder.addVertex(0, 0, 0), 0);
    EXPECT_EQ(builder.insertAlong(0, 0, 100), 1);
    EXPECT_EQ(builder.insertAlong(50.0), 2);
    EXPECT_DOUBLE_EQ(builder.objLength(), 100.0);

    builder.clearObj();
    EXPECT_EQ(builder.objLength(), 0.0);
    EXPECT_EQ(builder.addVertex(0, 0, 0), 0);
}

TEST(ImpGeoBuilder, GridsNeedTwoNodesEachWayAndOnlyGridsRotate)
{
    impGeoBuilder builder;
    EXPECT_EQ(builder.newGrid(0, 0, 10, 10, 1, 50), -1);
    EXPECT_EQ(builder.newSampledGrid(0, 0, 10, 10, 50, 0), -1);
    EXPECT_FALSE(builder.rotate(30, 0, 0));
    const int grid = builder.newGrid(0, 0, 10, 10, 2, 2);
    EXPECT_EQ(grid, 1);
    EXPECT_TRUE(builder.rotate(30, 0, 0));
    builder.newTriSurface();
    EXPECT_FALSE(builder.rotate(30, 0, 0));
}

TEST(ImpGeoBuilder, TextOperationsAnswerOne)
{
    impGeoBuilder builder;
    builder.newText();
    EXPECT_EQ(builder.setText("Label"), 1);
    EXPECT_EQ(builder.setTextDirection(1, 0, 0), 1);
    EXPECT_EQ(builder.setTextNormal(0, 0, 1), 1);
    EXPECT_EQ(builder.setTextHeight(12.5), 1);
    EXPECT_EQ(builder.setTextJustification(2), 1);
}

TEST(ImpGeoBuilder, AttributesAreDeclaredOncePerNameAndKind)
{
    impGeoBuilder builder;
    EXPECT_EQ(builder.setAttribute("Type", "type"), 0);
    EXPECT_EQ(builder.setAttribute("Dip", 0.0), 1);
    EXPECT_EQ(builder.setAttribute("Count", 0), 2);
    EXPECT_EQ(builder.setAttribute("Normal", 0.0, 0.0, 1.0), 3);
    EXPECT_EQ(builder.setAttribute("Colour", QColor(Qt::red)), 4);
    EXPECT_EQ(builder.setAttribute("Type", std::string("other")), 0) << "same name, same kind";
    EXPECT_EQ(builder.setAttribute("Dip", 1), -1) << "same name, other kind";
    EXPECT_EQ(builder.setAttribute(nullptr, 1.0), -1);

    EXPECT_EQ(builder.newAttribute("Dip", "double", 0), 1);
    EXPECT_EQ(builder.newAttribute("Count", "INT", 0), 2);
    EXPECT_EQ(builder.newAttribute("Colour", "colour", 0), 4);
    EXPECT_EQ(builder.newAttribute("Normal", "Vector", 0), 3);
    EXPECT_EQ(builder.newAttribute("Remark", "string", 0), 5);
    EXPECT_EQ(builder.newAttribute("Remark", nullptr, 0), 5);

    ASSERT_EQ(builder.declaredAttributes().size(), 6u);
    const std::vector<std::string> kinds = {"Text", "Real", "Integer", "Vector", "Color", "Text"};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(builder.declaredAttributes()[i].kind, kinds[i]) << i;
}

TEST(ImpGeoBuilder, SetsRecordNamedMembersOfEachKind)
{
    impGeoBuilder builder;
    builder.addToFaultSet("F1"); // no current object yet
    EXPECT_TRUE(builder.recordedSets(impGeoBuilder::FaultSet).empty());

    const int a = builder.newLine();
    builder.addToFaultSet("F1");
    builder.addToHorizonSet("");
    const int b = builder.newLine();
    builder.addToFaultSet("F1");
    builder.addToHorizonSet("Top");
    builder.addToLayerSet("L", a);
    builder.addToFileSet("", a);
    builder.addToSet("S", -1);
    builder.addToFaultBlockSet("B");
    builder.addToSectionSet("X");

    const auto& faults = builder.recordedSets(impGeoBuilder::FaultSet);
    ASSERT_EQ(faults.count("F1"), 2u);
    auto range = faults.equal_range("F1");
    EXPECT_EQ(range.first->second, a);
    EXPECT_EQ(std::next(range.first)->second, b);
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::HorizonSet).size(), 1u);
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::HorizonSet).find("Top")->second, b);
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::LayerSet).find("L")->second, a);
    EXPECT_TRUE(builder.recordedSets(impGeoBuilder::FileSet).empty());
    EXPECT_TRUE(builder.recordedSets(impGeoBuilder::GenericSet).empty());
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::FaultBlockSet).size(), 1u);
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::SectionSet).size(), 1u);
    EXPECT_TRUE(builder.recordedSets(impGeoBuilder::SetKindCount).empty());

    // The forms taking a model identifier are for implementations.
    builder.addToFaultSet("F1", GeoId {});
    EXPECT_EQ(builder.recordedSets(impGeoBuilder::FaultSet).size(), 2u);
}

TEST(ImpGeoBuilder, NullValueIsTheTrimmedTextGivenLast)
{
    impGeoBuilder builder;
    EXPECT_FALSE(builder.hasZNullValue());
    EXPECT_FALSE(builder.nullValue(""));
    EXPECT_FALSE(builder.nullValue("1.0E37"));

    builder.setZNullValue(" -999.25 ");
    EXPECT_EQ(builder.zNullValue(), "-999.25");
    struct Case
    {
        const char* text;
        bool isNull;
    };
    const Case cases[] = {
        {"-999.25", true},
        {"   -999.25", true},
        {"-999.25\t\r", true},
        {"-999.250", false},
        {"-999.2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(builder.nullValue(c.text), c.isNull) << c.text;
        EXPECT_EQ(builder.nullValue(std::string(c.text)), c.isNull) << c.text;
    }
    EXPECT_FALSE(builder.nullValue(static_cast<const char*>(nullptr)));

    builder.setZNullValue("1.0E37");
    EXPECT_FALSE(builder.nullValue("-999.25"));
    EXPECT_TRUE(builder.nullValue("1.0E37"));
}

TEST(ImpGeoBuilder, ErrorStringCollectsOneLinePerText)
{
    impGeoBuilder builder;
    builder.addToErrorString("Importing Voxet's is not currently supported");
    builder.addToErrorString("");
    builder.addToErrorString("second\n");
    EXPECT_EQ(builder.getErrorString(), "Importing Voxet's is not currently supported\nsecond\n");
    builder.clearErrorString();
    EXPECT_EQ(builder.getErrorString(), "");
}

TEST(ImpGeoBuilder, UnitSettingsAndGetters)
{
    impGeoBuilder builder;
    EXPECT_EQ(builder.getXUnits(), 1);
    EXPECT_EQ(builder.getYUnits(), 1);
    EXPECT_EQ(builder.getZUnits(), 1);
    EXPECT_EQ(builder.getZPolicy(), 64);

    builder.setXUnits(2);
    builder.setYUnits(3);
    builder.setZUnits(6);
    builder.setZPolicy(128);
    EXPECT_EQ(builder.getXUnits(), 2);
    EXPECT_EQ(builder.getYUnits(), 3);
    EXPECT_EQ(builder.getZUnits(), 6);
    EXPECT_EQ(builder.getZPolicy(), 128);
    EXPECT_TRUE(builder.units().inTime());

    builder.setUnits(5, 5, 9);
    EXPECT_EQ(builder.getXUnits(), 5);
    EXPECT_EQ(builder.getZUnits(), 9);
    EXPECT_EQ(builder.getZPolicy(), 128) << "setUnits keeps the policy";
    EXPECT_DOUBLE_EQ(builder.units().convertZ(10.0), -1.0);

    builder.setZPolicy(0);
    EXPECT_EQ(builder.getZPolicy(), 64);
}

TEST(ImpGeoBuilder, SurveyPointsSolveANamedSurveyCoordinateSystem)
{
    impGeoBuilder builder;
    EXPECT_FALSE(builder.setSurveyCoordinateSystem()) << "no points gathered";

    builder.initializeSurveyCoordinateSystem();
    builder.setSurveyCoordinateName("North Block 3D");
    // A survey whose inlines run north and crosslines east, 25 m apart.
    const double corners[3][4] = {
        {100, 200, 1000.0, 5000.0},
        {100, 300, 3500.0, 5000.0},
        {150, 200, 1000.0, 6250.0},
    };
    for (const auto& c : corners)
        builder.addCoordinatePoint(c[0], c[1], c[2], c[3]);
    ASSERT_TRUE(builder.setSurveyCoordinateSystem());

    const rkSurveyCoordinates& survey = builder.surveyCoordinates();
    EXPECT_EQ(survey.name(), "North Block 3D");
    EXPECT_TRUE(survey.Valid());
    // Positions are metres; a millimetre is far below any survey spacing.
    for (const auto& c : corners) {
        double first = c[0], second = c[1], third = 0.0;
        survey.Survey2World(first, second, third);
        EXPECT_NEAR(first, c[2], 1e-3);
        EXPECT_NEAR(second, c[3], 1e-3);
    }
    double inl = 2250.0, xl = 5625.0, zero = 0.0;
    survey.World2Survey(inl, xl, zero);
    EXPECT_NEAR(inl, 125.0, 1e-6);
    EXPECT_NEAR(xl, 250.0, 1e-6);

    // Starting again forgets the points, the name and the solution.
    builder.initializeSurveyCoordinateSystem();
    EXPECT_EQ(builder.surveyCoordinates().name(), "");
    EXPECT_FALSE(builder.surveyCoordinates().Valid());
    EXPECT_FALSE(builder.setSurveyCoordinateSystem());
}

TEST(ImpGeoBuilder, ShotpointsAndCdpsAreSortedIntoNamedLines)
{
    impGeoBuilder builder;
    rkShotpointLine::type lineType = static_cast<rkShotpointLine::type>(3);
    builder.setLineType(lineType);
    builder.addShotpoint(101, "L1", 0.0, 0.0);
    builder.addShotpoint(102, "L1", 25.0, 0.0);
    builder.addShotpoint(5, "L2", 0.0, 100.0);
    builder.addCdp(1, "L1", 0.0, 0.0);
    builder.setShotpoints();

    const std::vector<rkShotpointLine>& lines = builder.shotpoints().getLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].getName(), "L1");
    EXPECT_TRUE(lines[0].valid());
    EXPECT_EQ(lines[1].getName(), "L2");
    EXPECT_FALSE(lines[1].valid());
    EXPECT_EQ(static_cast<int>(lines[0].LineType()), 3);
    ASSERT_EQ(builder.cdps().getLines().size(), 1u);
    EXPECT_EQ(static_cast<int>(builder.cdps().getLines()[0].LineType()), 3);

    builder.sample(0.25);
    EXPECT_EQ(builder.sampleRatio(), 0.25);
}

} // namespace
