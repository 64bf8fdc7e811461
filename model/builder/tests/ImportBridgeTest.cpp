// The import bridge: the import core's builder calls turned into model
// objects, and a reader of the readers library run through the import
// framework's undoable insert command into a document's model.
#include "model/geo/Label.h"
#include "model/builder/VedraImpBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/CommandExceptions.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DataSource.h"
#include "import/AbstractFileReader.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/AbstractInsertCommandImplementation.h"
#include "import/AbstractInsertCommandImplementationFactory.h"
#include "import/InsertImportCommand.h"
#include "model/attribute/Pattern.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/PointDataTypes.h"
#include "housekeeping/Message.h"
#include "model/inc/Set.h"
#include "readers/dxf/impDxfReader.h"
#include "readers/grids/impSurferReader.h"
#include "readers/grids/impZmapReader.h"
#include "readers/interpretation/impGocadReader.h"
#include "platform/impKernel/impAttribute.h"
#include "readers/impOptions.h"
#include "readers/text/impLineOptions.h"
#include "readers/text/impXyzReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace nquarex;
using namespace nquarex::model;
using namespace nquarex::model::builder;
using housekeeping::DataSource;

class ImportBridge : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();

    std::vector<std::shared_ptr<Geo>> geos() const
    {
        std::vector<std::shared_ptr<Geo>> all;
        for (const auto& [id, geo] : model)
            all.push_back(geo);
        return all;
    }
    std::shared_ptr<Set> setOf(const std::string& type, const std::string& name) const
    {
        return model.geosets().findByTypeAndName(type, name);
    }
};

TEST_F(ImportBridge, ObjectsOpenOneAtATimeAndCarryTheirDescription)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        EXPECT_EQ(bridge.addVertex(1, 2, 3), -1);
        bridge.setName("nobody", true);
        bridge.addObjectAttribute("Name", "nobody either");

        const int line = bridge.newLine();
        EXPECT_NE(line, -1);
        EXPECT_EQ(bridge.getCurrentObject(), line);
        EXPECT_FALSE(bridge.setCurrentObject(5));
        bridge.setName("F1", true);
        bridge.setColour(64 | (128 << 8) | (255 << 16));
        EXPECT_EQ(bridge.addVertex(0, 0, -100), 0);
        EXPECT_EQ(bridge.addVertex(10, 0, -120), 1);
        EXPECT_NEAR(bridge.objLength(), std::hypot(10.0, 20.0), 1e-9);

        // A line of one vertex is no line: it is dropped when the next opens.
        bridge.newClosedLine();
        bridge.addVertex(0, 0, 0);

        const int cloud = bridge.newVertexCloud();
        bridge.addVertexAttribute(bridge.setAttribute("Dip", 30.0), 12.0);
        bridge.setName("Picks", true);
        bridge.addVertex(1, 1, 1);
        bridge.addVertexAttribute(bridge.setAttribute("Dip", 30.0), 45.0);
        bridge.addVertexAttribute(0, "Dip Azimuth", 270.0);
        EXPECT_EQ(bridge.finishModel(), 1);
        EXPECT_NE(cloud, line);
    }
    ASSERT_EQ(model.size(), 2u);
    auto line = model.findGeo(GeoId::build(1));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->geoType(), Geo::eTypePolyLine);
    EXPECT_EQ(line->name(), "F1");
    EXPECT_EQ(line->color(), QColor(64, 128, 255, 255));
    bool inTime = true;
    EXPECT_TRUE(line->object_attribute(AttributeName::IN_TIME, inTime));
    EXPECT_FALSE(inTime);

    std::shared_ptr<Geo> cloud;
    for (const auto& geo : geos())
        if (geo->isVertexCloud())
            cloud = geo;
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->name(), "Picks");
    auto handler = cloud->attributes();
    float dip = 0, azimuth = 0;
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, 0, AttributeName::DIP, dip));
    EXPECT_EQ(dip, 45.0f);
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, 0, AttributeName::AZIMUTH, azimuth));
    EXPECT_EQ(azimuth, 270.0f);
    QString type;
    EXPECT_TRUE(cloud->object_attribute(AttributeName::DATA_TYPE, type));
    EXPECT_EQ(type, POINT_DATA_TYPE);
}

TEST_F(ImportBridge, PolygonsTakeTheirFillPatternByNumber)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.newPolygon();
        for (auto [x, y] : {std::pair {0, 0}, {10, 0}, {10, 10}})
            bridge.addVertex(x, y, 0);
        bridge.setPolygonPattern(104);
        bridge.finishModel();
    }
    ASSERT_EQ(model.size(), 1u);
    auto polygon = model.begin()->second;
    EXPECT_TRUE(polygon->isPolygon());
    int pattern = -1;
    EXPECT_TRUE(polygon->attributes()->object_attribute(AttributeName::PATTERN, pattern));
    EXPECT_EQ(pattern, int(attribute::Pattern::patternType("2DQuarex_104")));
    EXPECT_NE(pattern, attribute::Pattern::defaultPatternType());
}

TEST_F(ImportBridge, DeclaresPropertiesUnderTheModelsNames)
{
    VedraImpBuilder bridge(open.id(), nullptr);
    AttributeRegistry& registry = model.attribute_registry();
    EXPECT_EQ(bridge.setAttribute("Dip", 30.0), registry.property_index(AttributeName::DIP));
    EXPECT_EQ(bridge.setAttribute("Dip_Azimuth", 0.0), registry.property_index(AttributeName::AZIMUTH));
    const int dip2 = bridge.setAttribute("Dip2", 30.0);
    EXPECT_EQ(registry.property_name(dip2), "Dip2");
    const int top = bridge.setAttribute("MD (Top)", 0.0);
    ASSERT_NE(top, -1);
    EXPECT_EQ(registry.property_category(top), rkBase::UnitRegistry::CATEGORY_ELEVATION);
    EXPECT_EQ(bridge.setAttribute("Dip2", "text now"), -1);
    EXPECT_EQ(bridge.setAttribute(nullptr, 1), -1);
}

TEST_F(ImportBridge, UnitsReachObjectsOpenedAfterThem)
{
    EXPECT_EQ(VedraImpBuilder::convertUnitsFromGDF(4), DataSource::Metres);
    EXPECT_EQ(VedraImpBuilder::convertUnitsFromGDF(8), DataSource::Metres);
    EXPECT_EQ(VedraImpBuilder::convertUnitsFromGDF(2), DataSource::Feet);
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.setXUnits(5);
        bridge.setZUnits(7);
        bridge.setZPolicy(128);
        EXPECT_EQ(bridge.getXUnits(), 5);
        bridge.newVertexCloud();
        bridge.addVertex(1, 2, 300);
        bridge.finishModel();
    }
    ASSERT_EQ(model.size(), 1u);
    auto geo = model.begin()->second;
    EXPECT_EQ(geo->vertexShape()->getVertexByIndex(0), Point3<double>(1000, 2000, -300));
    EXPECT_TRUE(geo->inTime());
}

TEST_F(ImportBridge, ATransformationMovesLinePointsInXAndY)
{
    {
        OGRSpatialReference from;
        OGRSpatialReference to;
        from.importFromEPSG(4326);
        to.importFromEPSG(32631);
        from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.set_transform(OGRCreateCoordinateTransformation(&from, &to));
        bridge.newLine();
        bridge.addVertex(3.0, 0.0, 5);
        bridge.addVertex(3.0, 1.0, 6);
        bridge.finishModel();
    }
    ASSERT_EQ(model.size(), 1u);
    const Point3<double> p = model.begin()->second->vertexShape()->getVertexByIndex(0);
    // The central meridian of zone 31 on the equator: the false easting.
    EXPECT_NEAR(p.x(), 500000.0, 1e-3);
    EXPECT_NEAR(p.y(), 0.0, 1e-3);
    EXPECT_EQ(p.z(), 5.0);
}

TEST_F(ImportBridge, RecordedMembershipsBecomeSetsAtTheEnd)
{
    GeoId a, b;
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.addToHorizonSet("Nothing open");
        bridge.newLine();
        bridge.addVertex(0, 0, 0);
        bridge.addVertex(1, 0, 0);
        a = GeoId::build(std::uint32_t(bridge.getCurrentObject()));
        bridge.addToHorizonSet("Top");
        bridge.addToFaultSet("Top");
        bridge.newLine();
        bridge.addVertex(0, 1, 0);
        bridge.addVertex(1, 1, 0);
        b = GeoId::build(std::uint32_t(bridge.getCurrentObject()));
        bridge.addToHorizonSet("Top");
        bridge.addToHorizonSet("", b);
        bridge.addToLayerSet("", b);
        bridge.addToSectionSet("A-A'");
        bridge.finishModel();
        EXPECT_EQ(model.geosets().size(), 4u);
    }
    auto horizon = setOf("Horizon", "Top");
    ASSERT_TRUE(horizon);
    EXPECT_EQ(std::set<GeoId>(horizon->begin(), horizon->end()), (std::set<GeoId> {a, b}));
    auto fault = setOf("Fault", "Top_1");
    ASSERT_TRUE(fault) << "the fault set is made after the horizon of that name";
    EXPECT_EQ(fault->size(), 1u);
    bool isFault = false;
    EXPECT_TRUE(model.findGeo(a)->object_attribute(AttributeName::FAULT_FLAG, isFault));
    EXPECT_TRUE(isFault);
    EXPECT_TRUE(setOf("Layer", ""));
    auto section = setOf("Section", "A-A'");
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->isMember(b));
}

// Surfaces delivered as points are triangulated; one delivered with its
// triangles keeps exactly those, and is not covered by a second surface.
TEST_F(ImportBridge, SurfacesOfPointsAreTessellatedAndMeshesKeepTheirTriangles)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.newTriSurface();
        bridge.setName("points", true);
        for (auto [x, y] : {std::pair {0, 0}, {10, 0}, {10, 10}, {0, 10}, {4, 6}})
            bridge.addVertex(x, y, 0);
        bridge.newTriSurface();
        bridge.setName("mesh", true);
        for (auto [x, y] : {std::pair {0, 0}, {10, 0}, {10, 10}, {0, 10}})
            bridge.addVertex(x, y, 0);
        bridge.addTriangle(0, 1, 2);
        bridge.finishModel();
    }
    std::map<std::string, std::shared_ptr<Geo>> byName;
    for (const auto& geo : geos())
        byName[geo->name()] = geo;
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName["points"]->typedShape<geo::geo_shapes::GeoTriangleMesh>()->numberMeshTriangles(), 4u);
    EXPECT_EQ(byName["mesh"]->typedShape<geo::geo_shapes::GeoTriangleMesh>()->numberMeshTriangles(), 1u);
}

TEST_F(ImportBridge, SurveyPointsInFeetBecomeTheModelsSurvey)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.setXUnits(2);
        bridge.setSurveyCoordinateName("Block 7");
        // A regular survey: inline i, crossline j at (1000 + 25 j, 2000 + 12.5 i) feet.
        for (int i = 1; i <= 201; i += 50)
            for (int j = 1; j <= 101; j += 25)
                bridge.addCoordinatePoint(i, j, 1000 + 25.0 * j, 2000 + 12.5 * i);
        bridge.finishModel();
        const auto& points = bridge.surveyCoordinates();
        EXPECT_TRUE(points.Valid());
    }
    ASSERT_EQ(model.survey_coordinate_sets().size(), 1u);
    EXPECT_EQ(model.survey_coordinate_sets()[0].name(), "Block 7");
    EXPECT_EQ(model.survey_bounding_boxes().size(), 1u);
}

TEST_F(ImportBridge, UnattachedObjectsStayOutOfTheModel)
{
    VedraImpBuilder bridge(open.id(), nullptr);
    bridge.workUnattached();
    bridge.newVertexCloud();
    bridge.addVertexAttribute(bridge.setAttribute("Porosity fraction", 0.0), 0.2);
    bridge.addVertex(0, 0, 0);
    bridge.newLine();
    bridge.addVertex(0, 0, 0);
    bridge.addVertex(1, 0, 0);
    bridge.finishObj();
    EXPECT_EQ(model.size(), 0u);
    ASSERT_EQ(bridge.unattachedObjects().size(), 2u);
    EXPECT_TRUE(bridge.unattachedObjects()[0]->isVertexCloud());
    EXPECT_TRUE(bridge.unattachedObjects()[1]->isPolyLine());
    EXPECT_FALSE(bridge.unattachedObjects()[0]->attributes()->has_attributes(
        AttributeHandler::VERTEX_ATTACHMENT, "Porosity fraction"));
}

TEST_F(ImportBridge, KindsWithoutABuilderAreLeftOutAndSaidSo)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        EXPECT_EQ(bridge.newWell(), -1);
        EXPECT_EQ(bridge.addVertex(1, 1, 1), -1);
        EXPECT_EQ(bridge.insertAlong(100.0), -1);
        EXPECT_EQ(bridge.newWell(), -1);
        const std::string errors = bridge.getErrorString();
        EXPECT_EQ(errors, "Wells are not imported into the model; they were left out.\n");
        bridge.finishModel();
    }
    EXPECT_EQ(model.size(), 0u);
}

TEST_F(ImportBridge, TextsBecomeLabelsWhereTheirPointIs)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        EXPECT_NE(bridge.newText(), -1);
        EXPECT_EQ(bridge.setText("Fault F1"), 1);
        EXPECT_EQ(bridge.addVertex(100, 200, -30), 0);
        EXPECT_EQ(bridge.setTextHeight(25), 1);
        EXPECT_EQ(bridge.setTextJustification(1), 1);
        bridge.finishModel();
    }
    ASSERT_EQ(model.size(), 1u);
    const auto label = std::dynamic_pointer_cast<geo::Label>(model.begin()->second);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Fault F1");
    EXPECT_EQ(label->position(), Point3<double>(100, 200, -30));
    EXPECT_FLOAT_EQ(label->height(), 25.0f);
    EXPECT_EQ(label->justification(), 2);
}

// Grids: the header opens the grid, values arrive by node index or as
// scattered points, and units reach the grid when it opens.
TEST_F(ImportBridge, GridsTakeTheirNodesByIndexAndTheirUnitsWhenTheyOpen)
{
    GeoId indexed, sampled;
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        EXPECT_FALSE(bridge.rotate(30, 0, 0)) << "no grid builder yet";
        bridge.setZPolicy(128);
        const int id = bridge.newGrid(1000, 2000, 10, 20, 4, 3);
        ASSERT_NE(id, -1);
        EXPECT_EQ(bridge.currentKind(), VedraImpBuilder::GridKind);
        bridge.setName("Top reservoir", true);
        bridge.addGridValue(0, 0, 100.0);
        bridge.addGridValue(3, 2, 150.0);
        bridge.addGridValue(-1, 0, 7.0); // off the lattice: dropped
        const int depth = bridge.setAttribute("Porosity", 0.0);
        bridge.addVertexAttribute(3, 2, depth, 0.25);
        EXPECT_TRUE(bridge.rotate(90, 5, 5));
        // Scattered points on a grid that is not sampled are dropped, and
        // addVertex has no key to answer with.
        EXPECT_EQ(bridge.addVertex(1010, 2020, 1.0), -1);

        // A sampled grid averages the points that fall on a node.
        ASSERT_NE(bridge.newSampledGrid(0, 0, 10, 10, 3, 3), -1);
        bridge.addGridValue(10.0, 10.0, 4.0);
        bridge.addGridValue(10.0, 10.0, 8.0);
        bridge.finishModel();
    }
    ASSERT_EQ(model.size(), 2u);
    std::shared_ptr<Geo> first, second;
    for (const auto& geo : geos())
        (geo->name() == "Top reservoir" ? first : second) = geo;
    ASSERT_TRUE(first && second);
    auto grid = first->typedShape<geo::geo_shapes::GeoGrid>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->getISize(), 4);
    EXPECT_EQ(grid->getJSize(), 3);
    EXPECT_EQ(grid->numberVertices(), 2u);
    EXPECT_EQ(grid->z(0, 0), -100.0) << "depths are stored as negative heights";
    EXPECT_EQ(grid->z(3, 2), -150.0);
    EXPECT_FALSE(grid->isVertex(1, 1));
    EXPECT_DOUBLE_EQ(grid->getOrientation(), double(float(M_PI / 2)));
    EXPECT_EQ(grid->getISpacing(), 10.0);
    EXPECT_EQ(grid->getJSpacing(), 20.0);
    float porosity = 0;
    EXPECT_TRUE(first->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, 2 * 4 + 3, "Porosity", porosity));
    EXPECT_EQ(porosity, 0.25f);

    auto averaged = second->typedShape<geo::geo_shapes::GeoGrid>();
    ASSERT_TRUE(averaged);
    EXPECT_EQ(averaged->numberVertices(), 1u);
    EXPECT_NEAR(averaged->z(1, 1), -6.0, 1e-9) << "mean of the two depths";
}

TEST_F(ImportBridge, AGridHeaderWithTooFewOrTooManyNodesOpensNothing)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        const std::pair<int, int> sizes[] = {{2, 50}, {50, 2}, {0, 0}, {-5, 10}, {1 << 20, 1 << 20}};
        for (const auto& [columns, rows] : sizes) {
            EXPECT_EQ(bridge.newGrid(0, 0, 10, 10, columns, rows), -1) << columns << " x " << rows;
            EXPECT_EQ(bridge.currentKind(), VedraImpBuilder::NoObject);
            bridge.addGridValue(1, 1, 4.0);
            EXPECT_EQ(bridge.getCurrentObject(), 0);
        }
        bridge.finishModel();
    }
    EXPECT_EQ(model.size(), 0u);
}

// Lines read as surfaces: the lines between two groups make one surface,
// which stays open while its lines are finished one by one and is finished
// when another object opens or the read ends.
TEST_F(ImportBridge, GroupedLinesBecomeOneSurfacePerGroup)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.build_as_surface();
        EXPECT_EQ(bridge.newGroup(), -1);
        EXPECT_EQ(bridge.currentKind(), VedraImpBuilder::GroupSurfaceKind);
        bridge.setName("Fault F1", true);
        bridge.addToFaultSet("Faults");
        const int amplitude = bridge.setAttribute("Amplitude", 0.0);
        for (int line = 0; line < 3; ++line) {
            EXPECT_EQ(bridge.newLine(), -1);
            for (int n = 0; n < 3; ++n) {
                const int vertex = bridge.addVertex(10.0 * n + line, 10.0 * line, -5.0 * line);
                EXPECT_NE(vertex, -1);
                bridge.addVertexAttribute(vertex, amplitude, double(10 * line + n));
                bridge.addVertexAttribute(vertex, "Quality", n);
            }
            bridge.finishObj(); // readers finish each line; the group stays
            EXPECT_EQ(bridge.currentKind(), VedraImpBuilder::GroupSurfaceKind);
        }
        bridge.newGroup();
        bridge.setName("Fault F2", true);
        bridge.newLine();
        bridge.addVertex(0, 0, 0);
        bridge.addVertex(5, 0, 0);
        bridge.newLine();
        bridge.addVertex(0, 5, 0);
        // Another kind closes the open group.
        bridge.newPolygon();
        bridge.addVertex(0, 0, 0);
        bridge.addVertex(1, 0, 0);
        bridge.addVertex(1, 1, 0);
        bridge.finishModel();
    }
    std::map<std::string, std::shared_ptr<Geo>> byName;
    for (const auto& geo : geos())
        byName[geo->name()] = geo;
    ASSERT_TRUE(byName.count("Fault F1") && byName.count("Fault F2"));
    auto first = byName["Fault F1"];
    EXPECT_EQ(first->geoType(), Geo::eTypeMeshSurface);
    auto mesh = first->typedShape<geo::geo_shapes::GeoTriangleMesh>();
    EXPECT_EQ(mesh->numberVertices(), 9u);
    EXPECT_GT(mesh->numberMeshTriangles(), 0u);
    float value = 0;
    EXPECT_TRUE(first->attributes()->attribute(
        AttributeHandler::VERTEX_ATTACHMENT, mesh->getVertexKeyFromIndex(7), "Amplitude", value));
    EXPECT_EQ(value, 21.0f) << "each vertex keeps its own value";
    int quality = 0;
    EXPECT_TRUE(first->attributes()->attribute(
        AttributeHandler::VERTEX_ATTACHMENT, mesh->getVertexKeyFromIndex(7), "Quality", quality));
    EXPECT_EQ(quality, 1) << "values given by name reach the group's vertices too";
    auto faults = setOf("Fault", "Faults");
    ASSERT_TRUE(faults);
    EXPECT_TRUE(faults->isMember(first->id()));
    EXPECT_EQ(byName["Fault F2"]->typedShape<geo::geo_shapes::GeoTriangleMesh>()->numberMeshTriangles(), 1u);
    EXPECT_EQ(model.size(), 3u) << "two surfaces and the polygon";
}

// Lines read as points: each line becomes a point cloud of its vertices.
TEST_F(ImportBridge, LinesReadAsPointsBecomeOneCloudEach)
{
    {
        VedraImpBuilder bridge(open.id(), nullptr);
        bridge.build_as_points();
        for (int line = 0; line < 2; ++line) {
            EXPECT_NE(bridge.newLine(), -1);
            EXPECT_EQ(bridge.currentKind(), VedraImpBuilder::PointLineKind);
            bridge.setName("Line " + std::to_string(line), true);
            for (int n = 0; n <= line + 1; ++n)
                EXPECT_EQ(bridge.addVertex(n, line, 0), n);
        }
        bridge.finishModel();
    }
    ASSERT_EQ(model.size(), 2u);
    for (const auto& geo : geos()) {
        EXPECT_EQ(geo->geoType(), Geo::eTypeVertexCloud);
        EXPECT_EQ(geo->vertexShape()->numberVertices(), geo->name() == "Line 0" ? 2u : 3u) << geo->name();
    }
}

TEST_F(ImportBridge, GroupsReachTheUnattachedListToo)
{
    VedraImpBuilder bridge(open.id(), nullptr);
    bridge.workUnattached();
    bridge.build_as_surface();
    bridge.newGroup();
    bridge.newLine();
    bridge.addVertex(0, 0, 0);
    bridge.addVertex(5, 0, 0);
    bridge.addVertex(0, 5, 0);
    bridge.finishModel();
    ASSERT_EQ(bridge.unattachedObjects().size(), 1u);
    EXPECT_EQ(bridge.unattachedObjects()[0]->geoType(), Geo::eTypeMeshSurface);
    EXPECT_EQ(model.size(), 0u);
}

// ---------------------------------------------------------------------------
// A DXF file through the import framework.

// Reads the files of a data source with a reader of the readers library,
// the import bridge as its builder. Registered under a key of this test.
class BridgeFileReader : public import::AbstractFileReader
{
public:
    // The reader of the import core to run on each file.
    static std::function<std::unique_ptr<impDataReader>(const std::string&)>& makeReader()
    {
        static std::function<std::unique_ptr<impDataReader>(const std::string&)> make;
        return make;
    }
    std::string name() override { return "Bridge test files"; }
    std::string dialog_filter() override { return "Bridge test files (*.dxf *.xyz)"; }
    ImportState open(std::shared_ptr<DataSource> source, const housekeeping::DocumentId& document, bool,
        rkBase::AbstractProgress* progress, bool) override
    {
        ImportState state = ImportFailed;
        std::vector<std::string> urls = source->urls();
        if (urls.empty())
            urls.push_back(source->url());
        for (const std::string& url : urls) {
            const QString file = QFileInfo(QString::fromStdString(url)).fileName();
            std::unique_ptr<impDataReader> reader = makeReader()(url);
            VedraImpBuilder bridge(document, progress);
            bridge.set_default_tessalation(false);
            if (!reader || !reader->read(&bridge)) {
                register_failure(file, QString::fromStdString(bridge.getErrorString()).toHtmlEscaped());
                return ImportFailed;
            }
            bridge.finishModel();
            register_success(file);
            if (!bridge.getErrorString().empty())
                register_comment(QString::fromStdString(bridge.getErrorString()).toHtmlEscaped());
            state = ImportSucceeded;
        }
        return state;
    }
};

class BridgeFileReaderFactory : public import::AbstractFileReaderFactory
{
public:
    BridgeFileReaderFactory()
        : AbstractFileReaderFactory("BRIDGE-FILES-TEST", false)
    {
    }
    std::shared_ptr<import::AbstractFileReader> make_product() override
    {
        return std::make_shared<BridgeFileReader>();
    }
    import::AbstractFileReader* make_unmanaged_product() override { return new BridgeFileReader; }
};

// The document side of the insert command, as the document library does it:
// remembers the geos and sets there were, runs the reader, and takes out
// whatever the import added when it is undone or when the reader failed.
class ModelInsertImplementation : public import::AbstractInsertCommandImplementation
{
public:
    void init(std::shared_ptr<DataSource> source, std::shared_ptr<import::AbstractFileReader> reader,
        const housekeeping::DocumentId& document, bool, bool, const import::InsertCommand*,
        rkBase::AbstractProgress* progress) override
    {
        m_source = std::move(source);
        m_reader = std::move(reader);
        m_document = document;
        m_progress = progress;
    }
    void remember() override
    {
        Model& model = Model::instance(m_document);
        m_geos.assign(model.id_begin(), model.id_end());
        m_sets.clear();
        for (const auto& [id, set] : model.geosets())
            m_sets.insert(id);
    }
    void do_command() override
    {
        m_state = m_reader->open(m_source, m_document, true, m_progress, true);
        if (m_state != import::AbstractFileReader::ImportSucceeded)
            throw housekeeping::CancelCommandException(1, "the import did not succeed", __FILE__, __LINE__);
    }
    void undo_command() override { rollback(); }
    void rollback() override
    {
        Model& model = Model::instance(m_document);
        const std::set<GeoId> before(m_geos.begin(), m_geos.end());
        std::vector<GeoId> added;
        for (auto it = model.id_begin(); it != model.id_end(); ++it)
            if (!before.count(*it))
                added.push_back(*it);
        std::vector<GeoId> newSets;
        for (const auto& [id, set] : model.geosets())
            if (!m_sets.count(id))
                newSets.push_back(id);
        ModelMessage* message = ModelMessage::instance();
        message->document_id(m_document);
        for (const GeoId& id : newSets)
            model.geosets().erase(id, message);
        for (const GeoId& id : added)
            model.erase(id, message);
        housekeeping::Message::dispatch(message);
    }
    void finished(bool) override { }
    QString summary() override { return m_reader ? m_reader->import_summary() : QString(); }
    import::AbstractFileReader::ImportState import_state() override { return m_state; }

private:
    std::shared_ptr<DataSource> m_source;
    std::shared_ptr<import::AbstractFileReader> m_reader;
    housekeeping::DocumentId m_document;
    rkBase::AbstractProgress* m_progress = nullptr;
    std::vector<GeoId> m_geos;
    std::set<GeoId> m_sets;
    import::AbstractFileReader::ImportState m_state = import::AbstractFileReader::ImportFailed;
};

class ModelInsertImplementationFactory : public import::AbstractInsertCommandImplementationFactory
{
public:
    ModelInsertImplementationFactory()
        : AbstractInsertCommandImplementationFactory("INQuarex", false)
    {
    }
    std::shared_ptr<import::AbstractInsertCommandImplementation> make_product() override
    {
        return std::make_shared<ModelInsertImplementation>();
    }
    import::AbstractInsertCommandImplementation* make_unmanaged_product() override
    {
        return new ModelInsertImplementation;
    }
};

class TestInformation : public housekeeping::AbstractDataInformation
{
public:
    TestInformation()
        : AbstractDataInformation("BRIDGE-FILES-TEST")
    {
    }
};

class ReadersIntoModel : public ImportBridge
{
protected:
    // The DXF reader writes its report into the working folder.
    void SetUp() override
    {
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_workingFolder.path());
        static BridgeFileReaderFactory readers;
        static ModelInsertImplementationFactory implementations;
        BridgeFileReader::makeReader() = [](const std::string& url) -> std::unique_ptr<impDataReader> {
            auto reader = std::make_unique<impDxfReader>();
            reader->setUseLayers(true);
            reader->setUseFiles(true);
            if (!reader->attachFile(url))
                return nullptr;
            return reader;
        };
    }

    void TearDown() override { QDir::setCurrent(m_previousFolder); }

    QTemporaryDir m_workingFolder;
    QString m_previousFolder;

    std::string fixture() const
    {
        return QDir(QStringLiteral(QUAREX_READER_DATA_DIR)).filePath("dxf/drawing-r12.dxf").toStdString();
    }

    std::shared_ptr<import::InsertImportCommand> insert(const std::string& path)
    {
        auto source = std::make_shared<DataSource>(path, std::make_shared<TestInformation>());
        auto reader = import::AbstractFileReaderFactory::create("BRIDGE-FILES-TEST");
        auto command = std::make_shared<import::InsertImportCommand>(source, reader, open.id(), true, true, nullptr);
        housekeeping::CommandManager::instance().insert(command, true);
        return command;
    }

    std::vector<std::shared_ptr<Geo>> ofType(Geo::GeoType type) const
    {
        std::vector<std::shared_ptr<Geo>> found;
        for (const auto& geo : geos())
            if (geo->geoType() == type)
                found.push_back(geo);
        return found;
    }
};

TEST_F(ReadersIntoModel, ADrawingBecomesModelObjectsThatUndoTakesOut)
{
    // Something there before the import that must survive its undo.
    {
        VedraImpBuilder earlier(open.id(), nullptr);
        earlier.newLine();
        earlier.addVertex(0, 0, 0);
        earlier.addVertex(5, 5, 5);
        earlier.addToSet("Before");
        earlier.finishModel();
    }
    ASSERT_EQ(model.size(), 1u);
    ASSERT_EQ(model.geosets().size(), 1u);

    auto command = insert(fixture());
    EXPECT_EQ(command->import_state(), import::AbstractFileReader::ImportSucceeded);
    EXPECT_TRUE(command->summary().contains("drawing-r12.dxf: <b>OK</b>")) << command->summary().toStdString();
    EXPECT_FALSE(command->summary().contains("not imported")) << command->summary().toStdString();
    EXPECT_EQ(open.document().document_history().undoSize(), 1u);

    // The earlier line, the drawing's line and its closed 2D polyline.
    const auto lines = ofType(Geo::eTypePolyLine);
    ASSERT_EQ(lines.size(), 3u);
    std::map<std::string, std::shared_ptr<Geo>> byName;
    for (const auto& geo : geos())
        byName[geo->name()] = geo;
    ASSERT_TRUE(byName.count("042"));
    const auto line = byName["042"];
    EXPECT_EQ(line->color(), QColor(255, 0, 0));
    ASSERT_EQ(line->vertexShape()->numberVertices(), 2u);
    EXPECT_EQ(line->vertexShape()->getVertexByIndex(1).z(), -80.0);
    ASSERT_TRUE(byName.count("043"));
    const auto ring = byName["043"];
    EXPECT_EQ(ring->color(), QColor(0, 255, 0));
    EXPECT_EQ(ring->vertexShape()->numberVertices(), 4u);
    EXPECT_TRUE(ring->typedShape<geo::geo_shapes::GeoPolylineCollection>()->isClosed());

    const auto clouds = ofType(Geo::eTypeVertexCloud);
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_EQ(clouds[0]->vertexShape()->numberVertices(), 2u);
    EXPECT_EQ(clouds[0]->vertexShape()->getVertexByIndex(0).x(), 4.0);

    const auto surfaces = ofType(Geo::eTypeMeshSurface);
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0]->name(), "Faults");
    EXPECT_EQ(surfaces[0]->color(), QColor(255, 255, 0));
    auto mesh = surfaces[0]->typedShape<geo::geo_shapes::GeoTriangleMesh>();
    EXPECT_EQ(mesh->numberVertices(), 4u);
    EXPECT_EQ(mesh->numberMeshTriangles(), 2u);

    auto file = setOf("File", "drawing-r12");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), model.size() - 1);
    // The lines join the sets of their layers; every object of the file
    // joins the file's set.
    auto faults = setOf("Layer", "Faults");
    ASSERT_TRUE(faults);
    EXPECT_EQ(std::vector<GeoId>(faults->begin(), faults->end()), std::vector<GeoId> {line->id()});
    // The text on the horizons layer is a label where the drawing puts it.
    const auto labels = ofType(Geo::eTypeLabel);
    ASSERT_EQ(labels.size(), 1u);
    const auto label = std::dynamic_pointer_cast<geo::Label>(labels[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Top Reservoir");
    EXPECT_EQ(label->position().x(), 5.0);
    EXPECT_EQ(label->position().y(), 6.0);
    auto horizons = setOf("Layer", "Horizons");
    ASSERT_TRUE(horizons);
    EXPECT_EQ(std::set<GeoId>(horizons->begin(), horizons->end()), (std::set<GeoId> {ring->id(), label->id()}));
    EXPECT_EQ(clouds[0]->name(), "Top_sand");
    EXPECT_TRUE(file->isMember(clouds[0]->id()));
    EXPECT_TRUE(file->isMember(surfaces[0]->id()));

    housekeeping::CommandManager::instance().undo(open.id());
    EXPECT_EQ(model.size(), 1u);
    EXPECT_EQ(model.geosets().size(), 1u);
    EXPECT_TRUE(setOf("Set", "Before"));
}

TEST_F(ReadersIntoModel, AFailedReadLeavesTheDocumentAsItWasAndSaysWhy)
{
    std::ifstream in(fixture(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    // Cut inside the 3DFACE, after the lines, ring and points were read.
    const std::size_t cut = text.find("3DFACE");
    ASSERT_NE(cut, std::string::npos);
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("cut.dxf").toStdString();
    std::ofstream(path, std::ios::binary) << text.substr(0, cut + 20);

    auto command = insert(path);
    EXPECT_EQ(command->import_state(), import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(command->summary().contains("cut.dxf: <b><font color='red'>Failed</font></b>"))
        << command->summary().toStdString();
    EXPECT_GT(command->summary().size(), QString("cut.dxf: <b><font color='red'>Failed</font></b><br />").size());
    EXPECT_EQ(model.size(), 0u);
    EXPECT_EQ(model.geosets().size(), 0u);
    EXPECT_EQ(open.document().document_history().undoSize(), 0u);
}

// The delimited-text reader's points with their attribute columns.
TEST_F(ReadersIntoModel, TextPointsKeepTheirAttributeColumns)
{
    QTemporaryDir folder;
    const QString data = QDir(folder.path()).filePath("picks.xyz");
    {
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("100 200 -50 30 20 0.5 top\n110 210 -55 35 25 0.75 base\n");
    }
    BridgeFileReader::makeReader() = [](const std::string& url) -> std::unique_ptr<impDataReader> {
        auto reader = std::make_unique<impXyzReader>();
        impOptions options;
        options.mode = 1;
        impLineOptions lines;
        lines.delimiters = " ";
        lines.multiple_delimiters = true;
        const std::tuple<const char*, const char*, int> columns[] = {{"X", "double", 1}, {"Y", "double", 2},
            {"Z", "double", 3}, {"Dip", "double", 4}, {"Strike", "double", 5}, {"Amplitude", "double", 6},
            {"Type", "string", 7}};
        for (const auto& [name, type, order] : columns) {
            impAttribute record;
            record.name = name;
            record.type = type;
            record.order = order;
            lines.line_attributes.push_back(record);
        }
        if (!reader->attachFile(url))
            return nullptr;
        reader->setOptions(options);
        reader->setOptions(lines);
        return reader;
    };
    auto command = insert(data.toStdString());
    ASSERT_EQ(command->import_state(), import::AbstractFileReader::ImportSucceeded) << command->summary().toStdString();
    const auto clouds = ofType(Geo::eTypeVertexCloud);
    ASSERT_EQ(clouds.size(), 1u);
    auto cloud = clouds[0];
    auto points = cloud->vertexShape();
    ASSERT_EQ(points->numberVertices(), 2u);
    EXPECT_EQ(points->getVertexByIndex(1), Point3<double>(110, 210, -55));
    auto handler = cloud->attributes();
    const auto second = points->getVertexKeyFromIndex(1);
    float dip = 0, azimuth = 0;
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, second, AttributeName::DIP, dip));
    EXPECT_EQ(dip, 35.0f);
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, second, AttributeName::AZIMUTH, azimuth));
    EXPECT_EQ(azimuth, 115.0f) << "the dip direction lies 90 degrees clockwise of the strike";
    float amplitude = 0;
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, second, "Amplitude", amplitude));
    EXPECT_EQ(amplitude, 0.75f);
    std::string type;
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, second, AttributeName::TYPE, type));
    EXPECT_EQ(type, "base");

    housekeeping::CommandManager::instance().undo(open.id());
    EXPECT_EQ(model.size(), 0u);
}

} // namespace

// A ZMap+ grid written by GDAL (readers' fixture gdal-grids/area.zmap, with
// GDAL's own reading of it beside it) read by the ZMap reader through the
// bridge into a model by the insert command.
TEST_F(ReadersIntoModel, AGdalWrittenGridBecomesAGridObjectWithItsHolesKept)
{
    BridgeFileReader::makeReader() = [](const std::string& url) -> std::unique_ptr<impDataReader> {
        auto reader = std::make_unique<impZmapReader>();
        impOptions options;
        options.mode = 0;
        reader->setOptions(options);
        if (!reader->attachFile(url))
            return nullptr;
        return reader;
    };
    const QDir data(QStringLiteral(QUAREX_READER_DATA_DIR "/gdal-grids"));
    auto command = insert(data.filePath("area.zmap").toStdString());
    ASSERT_EQ(command->import_state(), import::AbstractFileReader::ImportSucceeded) << command->summary().toStdString();
    EXPECT_FALSE(command->summary().contains("not imported")) << command->summary().toStdString();

    const auto grids = ofType(Geo::eTypeGrid2);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(model.size(), 1u);
    const auto geo = grids[0];
    EXPECT_EQ(geo->name(), "area") << "named after its file";
    auto grid = geo->typedShape<geo::geo_shapes::GeoGrid>();
    ASSERT_TRUE(grid);

    // GDAL's reading: "columns rows", then x y z of every node it holds.
    std::ifstream expected(data.filePath("area.zmap.expected").toStdString());
    int columns = 0, rows = 0;
    expected >> columns >> rows;
    EXPECT_EQ(grid->getISize(), columns);
    EXPECT_EQ(grid->getJSize(), rows);
    const auto origin = grid->getOrigin();
    std::set<std::pair<int, int>> present;
    double x = 0, y = 0, z = 0;
    while (expected >> x >> y >> z) {
        const int i = int(std::lround((x - origin.x()) / grid->getISpacing()));
        const int j = int(std::lround((y - origin.y()) / grid->getJSpacing()));
        // Both positions come from the same header by one division and
        // one product: a millimetre is far below the 66 m spacing.
        EXPECT_NEAR(grid->xyz(i, j).x(), x, 1e-3);
        EXPECT_NEAR(grid->xyz(i, j).y(), y, 1e-3);
        ASSERT_TRUE(grid->isVertex(i, j)) << i << " " << j;
        EXPECT_NEAR(grid->z(i, j), z, 1e-9);
        present.insert({i, j});
    }
    EXPECT_EQ(present.size(), 23u);
    EXPECT_EQ(grid->numberVertices(), present.size());
    // The file's null node (-9999) stays a hole, not a height of -9999.
    EXPECT_FALSE(grid->isVertex(2, 2));
    EXPECT_EQ(grid->numberNANs(), 1u);

    housekeeping::CommandManager::instance().undo(open.id());
    EXPECT_EQ(model.size(), 0u);
    EXPECT_EQ(model.geosets().size(), 0u);
}

// A Gocad solid of two volumes, one with an atom: each volume becomes a
// tetrahedral-volume object with its own vertices and cells.
TEST_F(ReadersIntoModel, ASolidBecomesOneVolumeObjectPerPart)
{
    BridgeFileReader::makeReader() = [](const std::string& url) -> std::unique_ptr<impDataReader> {
        auto reader = std::make_unique<impGocadReader>();
        if (!reader->attachFile(url))
            return nullptr;
        return reader;
    };
    auto command = insert(QDir(QStringLiteral(QUAREX_READER_DATA_DIR)).filePath("gocad/solid.so").toStdString());
    ASSERT_EQ(command->import_state(), import::AbstractFileReader::ImportSucceeded) << command->summary().toStdString();
    EXPECT_FALSE(command->summary().contains("not imported")) << command->summary().toStdString();
    const auto volumes = ofType(Geo::eTypeTetraVolume);
    ASSERT_EQ(volumes.size(), 2u);
    std::map<std::string, std::shared_ptr<Geo>> byName;
    for (const auto& geo : volumes)
        byName[geo->name()] = geo;
    ASSERT_TRUE(byName.count("Block") && byName.count("Block-1"));
    auto first = byName["Block"]->typedShape<geo::geo_shapes::GeoTetraVolume>();
    EXPECT_EQ(first->numberVertices(), 4u) << "the atom is vertex 4 again";
    EXPECT_EQ(first->numberTetrahedra(), 2u);
    EXPECT_EQ(byName["Block"]->color(), QColor(255, 0, 0));
    auto second = byName["Block-1"]->typedShape<geo::geo_shapes::GeoTetraVolume>();
    EXPECT_EQ(second->numberVertices(), 4u);
    EXPECT_EQ(second->numberTetrahedra(), 1u);
    EXPECT_EQ(second->getVertexByIndex(1), Point3<double>(3, 0, 0));

    housekeeping::CommandManager::instance().undo(open.id());
    EXPECT_EQ(model.size(), 0u);
}

// A Surfer ASCII grid written by gdal_translate at test time from an ESRI
// ASCII grid with one no-data cell, read by the Surfer reader through the
// bridge: GDAL places Surfer nodes at the cell centres and writes the hole
// as Surfer's blank value.
TEST_F(ReadersIntoModel, ASurferGridWrittenByGdalKeepsItsNodesAndItsHole)
{
    QTemporaryDir folder;
    const QString asc = QDir(folder.path()).filePath("heights.asc");
    const QString grd = QDir(folder.path()).filePath("heights.grd");
    // Rows from north to south, as the ESRI format has them.
    const double rows[4][5] = {{40, 41, 42, 43, 44}, {30, 31, -9999, 33, 34}, {20, 21, 22, 23, 24},
        {10, 11, 12, 13, 14}};
    {
        QFile file(asc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString text = "ncols 5\nnrows 4\nxllcorner 1000\nyllcorner 2000\ncellsize 25\nNODATA_value -9999\n";
        for (const auto& row : rows) {
            for (double value : row)
                text += QString::number(value) + " ";
            text += "\n";
        }
        file.write(text.toUtf8());
    }
    QProcess gdal;
    gdal.start("gdal_translate", {"-q", "-of", "GSAG", asc, grd});
    ASSERT_TRUE(gdal.waitForFinished(120000) && gdal.exitStatus() == QProcess::NormalExit && gdal.exitCode() == 0)
        << gdal.readAllStandardError().toStdString();

    BridgeFileReader::makeReader() = [](const std::string& url) -> std::unique_ptr<impDataReader> {
        auto reader = std::make_unique<impSurferReader>();
        impOptions options;
        options.mode = 0;
        reader->setOptions(options);
        if (!reader->attachFile(url))
            return nullptr;
        return reader;
    };
    auto command = insert(grd.toStdString());
    ASSERT_EQ(command->import_state(), import::AbstractFileReader::ImportSucceeded) << command->summary().toStdString();
    const auto grids = ofType(Geo::eTypeGrid2);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(model.size(), 1u);
    EXPECT_EQ(grids[0]->name(), "heights");
    auto grid = grids[0]->typedShape<geo::geo_shapes::GeoGrid>();
    ASSERT_EQ(grid->getISize(), 5);
    ASSERT_EQ(grid->getJSize(), 4);
    // GDAL writes the centre coordinates with plenty of digits.
    EXPECT_NEAR(grid->getOrigin().x(), 1012.5, 1e-6);
    EXPECT_NEAR(grid->getOrigin().y(), 2012.5, 1e-6);
    EXPECT_NEAR(grid->getISpacing(), 25.0, 1e-6);
    EXPECT_NEAR(grid->getJSpacing(), 25.0, 1e-6);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 5; ++i) {
            const double expected = rows[3 - j][i];
            if (expected == -9999) {
                EXPECT_FALSE(grid->isVertex(i, j)) << i << " " << j;
                continue;
            }
            ASSERT_TRUE(grid->isVertex(i, j)) << i << " " << j;
            EXPECT_EQ(grid->z(i, j), expected);
        }
    }
    EXPECT_EQ(grid->numberVertices(), 19u);

    housekeeping::CommandManager::instance().undo(open.id());
    EXPECT_EQ(model.size(), 0u);
}
