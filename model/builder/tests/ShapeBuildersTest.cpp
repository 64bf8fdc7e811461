// The builders of single shapes: point clouds, polylines, polygons, pins,
// posts and triangle meshes.
#include "model/builder/MeshBuilder.h"
#include "model/builder/Pin2Builder.h"
#include "model/builder/PolygonBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/Post2Builder.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "model/attribute/Pattern.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/tests/ModelMessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using namespace nquarex::model::geo::geo_shapes;

class ShapeBuilders : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();
};

std::vector<std::vector<Point3<double>>> linesOf(const GeoPolylineCollection& shape)
{
    std::vector<std::vector<Point3<double>>> lines;
    for (int i = 0; i < shape.numberPolylines(); ++i) {
        lines.emplace_back();
        for (auto key : shape.polylineKeys(i))
            lines.back().push_back(shape.getVertexByKey(key));
    }
    return lines;
}

// Point clouds ----------------------------------------------------------------

TEST_F(ShapeBuilders, CloudLabelsNameTheHorizonAndNameValuesOfEachPoint)
{
    auto builder = VertexCloudBuilder::create(open.id());
    builder->start(GeoId());
    for (int i = 0; i < 3; ++i)
        builder->insert_vertex(i, 0, 0);
    const int horizon = builder->property_to_id(AttributeName::HORIZON);
    const int name = builder->property_to_id(AttributeName::NAME);
    builder->attach_attribute_to_vertex(0, horizon, std::string("Top"));
    builder->attach_attribute_to_vertex(1, name, std::string("P2"));
    builder->attach_attribute_to_vertex(2, horizon, std::string("Base"));
    builder->attach_attribute_to_vertex(2, name, std::string("P3"));
    auto geo = builder->finish_attached();
    ASSERT_TRUE(geo);

    auto handler = geo->attributes();
    auto cloud = geo->vertexShape();
    std::vector<QString> labels;
    for (std::uint64_t i = 0; i < 3; ++i) {
        QString label;
        handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, cloud->getVertexKeyFromIndex(i),
            AttributeName::POINT_LABEL_ATTRIBUTES, label);
        labels.push_back(label);
    }
    const QString h = QString::number(horizon);
    const QString n = QString::number(name);
    EXPECT_EQ(labels, (std::vector<QString> {h, n, h + "," + n}));
    EXPECT_TRUE(handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, horizon)->displayOnLabels());
    EXPECT_TRUE(handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, name)->displayOnLabels());
    // The dip and plunge columns fetched on the way are dropped again.
    EXPECT_FALSE(handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::DIP));
    EXPECT_FALSE(handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::PLUNGE));
    // A plain cloud derives its display settings.
    int size = -1;
    EXPECT_TRUE(geo->object_attribute(AttributeName::SIZE_SETTING, size));
    EXPECT_EQ(size, 2);
    EXPECT_EQ(geo->colourSetting(), Geo::eColourObject);
}

TEST_F(ShapeBuilders, CloudWithSymbolStylesGetsSymbolSettings)
{
    auto builder = VertexCloudBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    const int style = builder->attributes()->create_property(AttributeName::DIP_DATA_SYMBOL_STYLE, QColor(), "");
    builder->attach_attribute_to_vertex(0, style, 4);
    auto geo = builder->finish_unattached();
    int size = -1;
    EXPECT_TRUE(geo->object_attribute(AttributeName::SIZE_SETTING, size));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(geo->colourSetting(), Geo::eColourSymbol);
}

TEST_F(ShapeBuilders, EnhancedSymbolsTakeTheDataPointRowOfTheModelsPointSymbols)
{
    // The model's point table, with its default rows but not yet the data
    // point, which the default rows put after the others.
    auto table = std::make_shared<nquarex::model::geo::PointSymbolAttributeContainer>(&model.attribute_registry(), true);
    table->initDefault();
    ASSERT_TRUE(model.insert(table).second);

    auto builder = VertexCloudBuilder::create(open.id());
    builder->start(GeoId());
    const std::uint64_t key = builder->insert_vertex(1, 2, 3);
    builder->setEnhancedSymbolRendering();
    auto geo = builder->finish_unattached();
    ASSERT_TRUE(geo);

    const auto symbols = model.pointSymbols();
    ASSERT_TRUE(symbols);
    QStringList types;
    ASSERT_TRUE(symbols->getTextProperties(AttributeName::TYPE, types));
    const int dataPoint = types.indexOf(QStringLiteral("Data Point"));
    ASSERT_GE(dataPoint, 0) << "the row is made when missing";

    const auto handler = geo->attributes();
    QString type;
    int style = -1;
    ASSERT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::TYPE, type));
    ASSERT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::DIP_DATA_SYMBOL_STYLE, style));
    EXPECT_EQ(type, QStringLiteral("Data Point"));
    EXPECT_EQ(style, dataPoint) << "the style names the data-point row, wherever it stands";
}

TEST_F(ShapeBuilders, CloudInsertionBeforeStartIsRefused)
{
    auto builder = VertexCloudBuilder::create(open.id());
    EXPECT_EQ(builder->insert_vertex(1, 2, 3), NULL_KEY);
    EXPECT_EQ(builder->numberVertices(), 0u);
}

// Polylines -------------------------------------------------------------------

TEST_F(ShapeBuilders, NewLineNeverMakesAnEmptyLine)
{
    auto builder = PolylineBuilder::create(open.id());
    builder->start(GeoId());
    builder->newLine();
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 0, 0);
    builder->newLine();
    builder->newLine();
    builder->insert_vertex(2, 0, 0);
    EXPECT_EQ(builder->polylineShape()->numberPolylines(), 2);
    EXPECT_EQ(builder->polylineShape()->polylineKeys(1).size(), 1u);
}

TEST_F(ShapeBuilders, ABuilderReusedAfterAnUnattachedLineStartsAtTheFirstLine)
{
    auto builder = PolylineBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->newLine();
    builder->insert_vertex(1, 0, 0);
    builder->finish_unattached();

    builder->start(GeoId());
    builder->insert_vertex(5, 0, 0);
    builder->insert_vertex(6, 0, 0);
    EXPECT_EQ(builder->polylineShape()->numberPolylines(), 1);
}

TEST_F(ShapeBuilders, UniqueVerticesAreFoundWithinTheTolerance)
{
    auto builder = PolylineBuilder::create(open.id());
    builder->start(GeoId());
    const auto a = builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 0, 0);
    EXPECT_EQ(builder->insert_unique_vertex(0.05, -0.05, 0, 0.1), a);
    std::vector<std::uint64_t> table;
    builder->getVertexIndexToKey(table);
    EXPECT_EQ(table.size(), 2u);
    const auto c = builder->insert_unique_vertex(3, 0, 0, 0.1);
    EXPECT_NE(c, a);
    EXPECT_EQ(builder->numberVertices(), 3u);
    EXPECT_FALSE(PolylineBuilder::create(open.id())->valid());
}

TEST_F(ShapeBuilders, BoxWireFrameHasSixLines)
{
    BoundingBox<double> box(Point3<double>(0, 0, 0), Point3<double>(1, 2, 3));
    auto builder = PolylineBuilder::create(open.id(), box);
    const auto lines = linesOf(*builder->polylineShape());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(builder->numberVertices(), 18u);
    for (int i : {0, 1}) {
        ASSERT_EQ(lines[i].size(), 5u);
        EXPECT_EQ(lines[i].front(), lines[i].back());
        EXPECT_EQ(lines[i][2], Point3<double>(1, 2, i == 0 ? 3 : 0));
    }
    for (int i = 2; i < 6; ++i) {
        ASSERT_EQ(lines[i].size(), 2u);
        EXPECT_EQ(lines[i][0].z(), 0.0);
        EXPECT_EQ(lines[i][1].z(), 3.0);
    }
    EXPECT_TRUE(builder->valid());
}

TEST_F(ShapeBuilders, TraceLinesLoseAdjacentDuplicatesAndClosedLinesClose)
{
    auto builder = PolylineBuilder::create(open.id());
    builder->start(GeoId());
    builder->set_object_attribute(AttributeName::SECTION_TRACE, true);
    builder->set_object_attribute(AttributeName::CLOSED, true);
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(0.001, 0, 0);
    builder->insert_vertex(10, 0, 0);
    auto geo = builder->finish_attached();
    auto line = geo->typedShape<GeoPolylineCollection>();
    EXPECT_EQ(line->numberVertices(), 2u);
    EXPECT_TRUE(line->isClosed());
}

TEST_F(ShapeBuilders, ALineNamingAParentPolylineIsAppendedToIt)
{
    auto builder = PolylineBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 0, 0);
    const GeoId parent = builder->finish();
    ASSERT_EQ(model.size(), 1u);

    builder->start(GeoId());
    const int tag = builder->create_property("Pick quality", "Integer", 4);
    builder->set_object_attribute(AttributeName::PARENT_GEO_ID, parent);
    builder->insert_vertex(5, 5, 5);
    builder->insert_vertex(6, 6, 6);
    builder->attach_attribute_to_vertex(1, tag, 9);

    mdl_test::ModelMessageRecorder recorder;
    auto result = builder->finish_attached();
    EXPECT_EQ(model.size(), 1u);
    ASSERT_EQ(result->id(), parent);
    auto shape = result->typedShape<GeoPolylineCollection>();
    ASSERT_EQ(shape->numberPolylines(), 2);
    const auto added = shape->polylineKeys(1);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(shape->getVertexByKey(added[1]), Point3<double>(6, 6, 6));
    int quality = 0;
    EXPECT_TRUE(result->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, added[1], tag, quality));
    EXPECT_EQ(quality, 9);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].document_id(), open.id());
}

// Polygons --------------------------------------------------------------------

struct Between
{
    const char* name;
    std::vector<Point3<double>> first, second, ring;
};

class PolygonBetweenLines : public ShapeBuilders, public ::testing::WithParamInterface<Between>
{
};

std::shared_ptr<GeoPolylineCollection> line(const std::vector<Point3<double>>& points)
{
    auto made = std::make_shared<GeoPolylineCollection>();
    for (const auto& p : points)
        made->addVertexEnd(p, 0);
    return made;
}

TEST_P(PolygonBetweenLines, ClosesTheRing)
{
    const Between& c = GetParam();
    auto builder = PolygonBuilder::create(open.id());
    EXPECT_TRUE(builder->polygonBetween2GeoPolylineCollections(line(c.first), line(c.second)));
    std::vector<Point3<double>> ring;
    for (auto key : builder->polygonShape()->polylineKeys(0))
        ring.push_back(builder->polygonShape()->getVertexByKey(key));
    EXPECT_EQ(ring, c.ring);
}

using P = Point3<double>;
INSTANTIATE_TEST_SUITE_P(Table, PolygonBetweenLines,
    ::testing::Values(Between {"opposite", {P(0, 0, 0), P(10, 0, 0)}, {P(10, 5, 0), P(0, 5, 0)},
                          {P(0, 0, 0), P(10, 0, 0), P(10, 5, 0), P(0, 5, 0)}},
        Between {"same", {P(0, 0, 0), P(10, 0, 0)}, {P(0, 5, 0), P(10, 5, 0)},
            {P(0, 0, 0), P(10, 0, 0), P(10, 5, 0), P(0, 5, 0)}},
        Between {"touching", {P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)}, {P(10.005, 0, 0), P(0, 5, 0)},
            {P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)}},
        Between {"inner", {P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)}, {P(5, 0, 0), P(5, 5, 0), P(0, 5, 0)},
            {P(5, 0, 0), P(10, 0, 0), P(5, 0, 0), P(5, 5, 0), P(0, 5, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapeBuilders, PolygonsAreValidFromThreeVerticesAndGetAPatternWhenAttached)
{
    auto builder = PolygonBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 0, 0);
    EXPECT_FALSE(builder->valid());
    builder->insert_vertex(1, 1, 0);
    EXPECT_TRUE(builder->valid());
    auto unattached = builder->finish_unattached();
    EXPECT_FALSE(unattached->object_attribute_defined(AttributeName::PATTERN));

    builder->start(GeoId());
    for (auto [x, y] : {std::pair {0, 0}, {1, 0}, {1, 1}})
        builder->insert_vertex(x, y, 0);
    auto geo = builder->finish_attached();
    int pattern = -1, display = -1;
    EXPECT_TRUE(geo->attributes()->object_attribute(AttributeName::PATTERN, pattern));
    EXPECT_EQ(pattern, attribute::Pattern::defaultPatternType());
    EXPECT_TRUE(geo->object_attribute(AttributeName::PATTERN_DISPLAY, display));
    EXPECT_EQ(display, 1);
    EXPECT_TRUE(geo->isPolygon());
}

TEST_F(ShapeBuilders, NewPolygonTwiceLeavesAnEmptyRingBetween)
{
    auto builder = PolygonBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->newPolygon();
    builder->newPolygon();
    builder->insert_vertex(1, 0, 0);
    EXPECT_EQ(builder->polygonShape()->numberPolylines(), 3);
    EXPECT_TRUE(builder->polygonShape()->polylineKeys(1).empty());

    // The next polygon of the same builder begins at its first ring.
    builder->finish_unattached();
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    EXPECT_EQ(builder->polygonShape()->numberPolylines(), 1);
}

// Pins and posts --------------------------------------------------------------

TEST_F(ShapeBuilders, PostsHoldOneLineAndPinsStartLinesOnRequest)
{
    Post2Builder post(open.id());
    post.start(GeoId());
    post.insert_vertex(1, 2, 10);
    EXPECT_FALSE(post.valid());
    post.insert_vertex(1, 2, -10);
    EXPECT_TRUE(post.valid());
    EXPECT_EQ(post.postShape()->numberPolylines(), 1);
    EXPECT_EQ(model.findGeo(post.finish())->geoType(), Geo::eTypePost);

    Pin2Builder pin(open.id());
    pin.start(GeoId());
    pin.newLine();
    pin.insert_vertex(0, 0, 0);
    pin.insert_vertex(1, 0, 0);
    pin.newLine();
    pin.insert_vertex(2, 0, 0);
    EXPECT_EQ(pin.pinShape()->numberPolylines(), 2);
    pin.setShape(std::make_shared<GeoPolylineCollection>());
    EXPECT_EQ(pin.pinShape(), nullptr);
    EXPECT_EQ(pin.geo()->shape(), nullptr);
    pin.clear();

    // A second pin from the same builder begins at its first line.
    pin.start(GeoId());
    pin.insert_vertex(0, 0, 0);
    EXPECT_EQ(pin.pinShape()->numberPolylines(), 1);
}

// Meshes ----------------------------------------------------------------------

TEST_F(ShapeBuilders, MeshesNeedATriangleAndFacetsAreTriangulated)
{
    auto builder = MeshBuilder::create(open.id());
    builder->start(GeoId());
    for (auto [x, y] : {std::pair {0, 0}, {1, 0}, {1, 1}, {0, 1}})
        builder->insert_vertex(x, y, 0);
    EXPECT_FALSE(builder->valid());
    builder->insert_facet({});
    EXPECT_TRUE(builder->hasTriangles());
    EXPECT_EQ(builder->triangleMeshShape()->numberMeshTriangles(), 0u);
    builder->insert_facet({0, 1, 2, 3});
    EXPECT_EQ(builder->triangleMeshShape()->numberMeshTriangles(), 2u);
    EXPECT_TRUE(builder->valid());
    builder->insert_facet({0, 2, 3});
    EXPECT_EQ(builder->triangleMeshShape()->numberMeshTriangles(), 3u);
    EXPECT_EQ(model.findGeo(builder->finish())->geoType(), Geo::eTypeMeshSurface);
}

TEST_F(ShapeBuilders, MeshKeysAndUniqueVertices)
{
    auto builder = MeshBuilder::create(open.id());
    builder->start(GeoId());
    const auto a = builder->insert_unique_vertex(0, 0, 0, 0.01);
    EXPECT_EQ(builder->insert_unique_vertex(0.001, 0, 0, 0.01), a);
    EXPECT_EQ(builder->numberVertices(), 1u);
    const auto b = builder->insert_vertex(1, 0, 0);
    const auto c = builder->insert_vertex(0, 1, 0);
    EXPECT_EQ(builder->insert_triangle_by_key(100, a, b, c), 100u);
    EXPECT_EQ(builder->insert_triangle_by_key(a, c, b), 101u);
    EXPECT_FALSE(builder->updateConnectivity(nullptr));
}

// Triangle indices come from files: one beyond the vertices read must make
// no triangle rather than read past the vertex table.
TEST_F(ShapeBuilders, TrianglesOverUnknownIndicesAreRefused)
{
    auto builder = MeshBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 0, 0);
    builder->insert_vertex(0, 1, 0);
    EXPECT_EQ(builder->insert_triangle(0, 1, 3), NULL_KEY);
    builder->insert_facet({0, 1, 2, 7});
    EXPECT_FALSE(builder->valid());
    EXPECT_NE(builder->insert_triangle(0, 1, 2), NULL_KEY);
    EXPECT_TRUE(builder->valid());
}

TEST_F(ShapeBuilders, AnAdoptedMeshIsReadyAtOnce)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto a = mesh->addVertex(Point3<double>(0, 0, 0));
    const auto b = mesh->addVertex(Point3<double>(1, 0, 0));
    const auto c = mesh->addVertex(Point3<double>(0, 1, 0));
    mesh->addTriangle(a, b, c);
    auto builder = MeshBuilder::create(open.id(), mesh);
    ASSERT_TRUE(builder);
    EXPECT_TRUE(builder->valid());
    EXPECT_TRUE(builder->is_started());
    auto geo = builder->finish_attached();
    EXPECT_EQ(geo->shape(), mesh);
    EXPECT_EQ(model.size(), 1u);
}

TEST_F(ShapeBuilders, ReadyMadeBoxAndRectangleFaceOutwards)
{
    BoundingBox<double> box(Point3<double>(0, 0, 0), Point3<double>(1, 2, 3));
    auto builder = MeshBuilder::create(open.id(), box);
    auto mesh = builder->triangleMeshShape();
    ASSERT_EQ(mesh->numberVertices(), 8u);
    EXPECT_EQ(mesh->numberMeshTriangles(), 12u);
    EXPECT_EQ(mesh->getVertexByIndex(5), Point3<double>(1, 0, 3));
    // Every triangle's normal points away from the box centre.
    const Point3<double> centre(0.5, 1, 1.5);
    for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it) {
        const auto& t = mesh->keyTriangle(it->first);
        const Point3<double> a = mesh->getVertexByKey(t.mV0);
        const Point3<double> b = mesh->getVertexByKey(t.mV1);
        const Point3<double> c = mesh->getVertexByKey(t.mV2);
        const Point3<double> normal = (b - a).crossProduct(c - a);
        EXPECT_GT(normal * (a - centre), 0.0);
    }

    auto flat = MeshBuilder::create(open.id(), box, 7.0);
    auto rectangle = flat->triangleMeshShape();
    EXPECT_EQ(rectangle->numberMeshTriangles(), 2u);
    EXPECT_EQ(rectangle->getVertexByIndex(3), Point3<double>(1, 2, 7));
}

struct GridCell
{
    const char* name;
    double z00, z10, z11, z01;
    bool empty01;
    std::size_t triangles;
    // The diagonal used: true for (0, 0)-(1, 1).
    bool alongB_D;
};

class GridSurface : public ShapeBuilders, public ::testing::WithParamInterface<GridCell>
{
};

TEST_P(GridSurface, SplitsEachCellAlongItsFlatterDiagonal)
{
    const GridCell& c = GetParam();
    auto grid = std::make_shared<ConstructionGrid2D>(Point3<double>(0, 0, 0), 1.0, 1.0, 2, 2, 0.0);
    grid->addVertex(0, 0, c.z00, 1.0f);
    grid->addVertex(1, 0, c.z10, 1.0f);
    grid->addVertex(1, 1, c.z11, 1.0f);
    if (!c.empty01)
        grid->addVertex(0, 1, c.z01, 1.0f);
    auto builder = MeshBuilder::create(open.id(), grid);
    ASSERT_TRUE(builder);
    auto mesh = builder->triangleMeshShape();
    ASSERT_EQ(mesh->numberMeshTriangles(), c.triangles);
    if (c.triangles != 2)
        return;
    // Whether some triangle holds both (0, 0) and (1, 1).
    bool joined = false;
    for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it) {
        const auto& t = mesh->keyTriangle(it->first);
        int corners = 0;
        for (auto key : {t.mV0, t.mV1, t.mV2}) {
            const Point3<double> p = mesh->getVertexByKey(key);
            if ((p.x() == 0 && p.y() == 0) || (p.x() == 1 && p.y() == 1))
                ++corners;
        }
        joined = joined || corners == 2;
    }
    EXPECT_EQ(joined, c.alongB_D);
}

INSTANTIATE_TEST_SUITE_P(Table, GridSurface,
    ::testing::Values(GridCell {"steep_first_diagonal", 0, 1, 5, 0, false, 2, false},
        GridCell {"tie", 0, 1, 1, 0, false, 2, true},
        GridCell {"nan_height", 0, 1, std::nan(""), 0, false, 2, false},
        GridCell {"one_empty_node", 0, 1, 5, 0, true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapeBuilders, TessellationTriangulatesInsertedPoints)
{
    auto builder = MeshBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 1, 0);
    builder->insert_vertex(2, 2, 0);
    EXPECT_FALSE(builder->defaultTessalation(nullptr, false));
    builder->clear();

    builder->start(GeoId());
    for (auto [x, y] : {std::pair {0, 0}, {10, 0}, {10, 10}, {0, 10}})
        builder->insert_vertex(x, y, x * 0.1);
    EXPECT_TRUE(builder->defaultTessalation(nullptr, false));
    auto mesh = builder->triangleMeshShape();
    EXPECT_EQ(mesh->numberMeshTriangles(), 2u);
    for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it) {
        const auto& t = mesh->keyTriangle(it->first);
        const Point3<double> a = mesh->getVertexByKey(t.mV0);
        const Point3<double> normal
            = (mesh->getVertexByKey(t.mV1) - a).crossProduct(mesh->getVertexByKey(t.mV2) - a);
        EXPECT_GT(normal.z(), 0.0);
    }

    // A vertical fault plane is triangulated in its own plane.
    builder->clear();
    builder->start(GeoId());
    for (auto [x, z] : {std::pair {0, 0}, {10, 0}, {10, -10}, {0, -10}, {5, -5}})
        builder->insert_vertex(x, 3, z);
    EXPECT_FALSE(builder->defaultTessalation(nullptr, false));
    EXPECT_TRUE(builder->defaultTessalation(nullptr, true));
    EXPECT_EQ(builder->triangleMeshShape()->numberMeshTriangles(), 4u);

    auto adopted = MeshBuilder::create(open.id(), mesh);
    EXPECT_FALSE(adopted->defaultTessalation(nullptr, false));
    EXPECT_EQ(mesh->numberMeshTriangles(), 2u);
}

} // namespace
