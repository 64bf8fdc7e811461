// Deleting and removing vertices of geos, with their vertex attributes, on
// a model with the product's own registrations.
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

class VertexDeletion : public ::testing::Test
{
protected:
    template<class Shape>
    std::shared_ptr<Geo> geoOf(std::shared_ptr<Shape> shape)
    {
        return std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    }

    template<class Shape>
    std::shared_ptr<Shape> lineOf(int vertices)
    {
        auto line = std::make_shared<Shape>();
        for (int i = 0; i < vertices; ++i)
            line->addVertexEnd(std::uint64_t(i + 1), P(i, i % 2, 0));
        return line;
    }

    Model model;
};

TEST_F(VertexDeletion, CloudVerticesGoWithTheirAttributeRows)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    for (std::uint64_t key : { 1, 2, 3 })
        cloud->addVertex(key, P(double(key), 0, 0));
    const auto geo = geoOf(cloud);
    auto values = geo->attributes()->create_vertex_attribute_container(
        AttributeName::POROSITY, "Real", QColor(), std::string());
    ASSERT_TRUE(values);
    for (quint64 key : { 1, 2, 3 })
        values->setValue(key, 0.5);

    EXPECT_TRUE(geo->deleteVertexByKey(quint64(2)));
    EXPECT_EQ(cloud->numberVertices(), 2u);
    EXPECT_FALSE(cloud->isVertexKey(2));
    EXPECT_FALSE(values->value(quint64(2)).isValid());
    EXPECT_TRUE(values->value(quint64(1)).isValid());

    EXPECT_TRUE(geo->deleteVertexByIndex(0));
    EXPECT_EQ(cloud->numberVertices(), 1u);
}

TEST_F(VertexDeletion, LinesAndPolygonsKeepTheirMinimum)
{
    struct Case
    {
        const char* what;
        bool polygon;
        int vertices;
        QSet<quint64> keys;
        std::uint64_t left;
    };
    const Case cases[] = {
        { "a two-vertex line loses nothing", false, 2, { 1 }, 2 },
        { "a triangle polygon loses nothing", true, 3, { 1 }, 3 },
        { "five of six line vertices: only four go", false, 6, { 1, 2, 3, 4, 5 }, 2 },
        { "all of a square polygon: one goes", true, 4, { 1, 2, 3, 4 }, 3 },
        { "one of five line vertices", false, 5, { 3 }, 4 },
    };
    for (const Case& c : cases) {
        std::shared_ptr<GeoPolylineCollection> line;
        if (c.polygon)
            line = lineOf<GeoPolygon>(c.vertices);
        else
            line = lineOf<GeoPolylineCollection>(c.vertices);
        const auto geo = geoOf(line);
        EXPECT_TRUE(geo->deleteVertexByKey(c.keys)) << c.what;
        EXPECT_EQ(line->numberVertices(), c.left) << c.what;
    }
}

TEST_F(VertexDeletion, EmptiedPolylinesAreDropped)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    for (std::uint64_t key : { 1, 2, 3 })
        line->addVertexEnd(key, P(double(key), 0, 0), 0);
    line->addVertexEnd(4, P(0, 5, 0), 1);
    const auto geo = geoOf(line);
    ASSERT_EQ(line->numberPolylines(), 2);
    EXPECT_TRUE(geo->deleteVertexByKey(quint64(4)));
    EXPECT_EQ(line->numberPolylines(), 1);
    EXPECT_EQ(line->numberVertices(), 3u);
}

TEST_F(VertexDeletion, WellsKeepTheirOnlyVertexAndOtherShapesAreLeftAlone)
{
    auto well = std::make_shared<GeoWell>();
    well->addVertexEnd(1, P(0, 0, 0));
    const auto wellGeo = geoOf(well);
    EXPECT_TRUE(wellGeo->deleteVertexByKey(quint64(1)));
    EXPECT_EQ(well->numberVertices(), 1u);

    // No shape at all: nothing to do, and no failure; by index there is no
    // vertex shape to ask.
    Geo bare(&model.attribute_registry());
    EXPECT_TRUE(bare.deleteVertexByKey(quint64(1)));
    EXPECT_FALSE(bare.deleteVertexByIndex(0));
    EXPECT_FALSE(bare.removeVertexByIndex(0));
}

TEST_F(VertexDeletion, RemovalRefusesTheNullKeyWhichDeletionPassesOn)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    cloud->addVertex(1, P(0, 0, 0));
    const auto geo = geoOf(cloud);
    EXPECT_FALSE(geo->removeVertexByKey(NULL_KEY));
    geo->deleteVertexByKey(quint64(NULL_KEY));
    EXPECT_EQ(cloud->numberVertices(), 1u);
}

// A square of four triangles around a centre vertex 5.
std::shared_ptr<GeoTriangleMesh> fan()
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    mesh->addVertex(1, P(0, 0, 0));
    mesh->addVertex(2, P(10, 0, 0));
    mesh->addVertex(3, P(10, 10, 0));
    mesh->addVertex(4, P(0, 10, 0));
    mesh->addVertex(5, P(5, 5, 1));
    mesh->addTriangle(1, 2, 5);
    mesh->addTriangle(2, 3, 5);
    mesh->addTriangle(3, 4, 5);
    mesh->addTriangle(4, 1, 5);
    return mesh;
}

TEST_F(VertexDeletion, DeletingMeshVerticesLeavesNoLooseVertex)
{
    auto mesh = fan();
    const auto geo = geoOf(mesh);
    EXPECT_TRUE(geo->deleteVertexByKey(quint64(5)));
    EXPECT_EQ(mesh->numberMeshTriangles(), 0u);
    EXPECT_EQ(mesh->numberVertices(), 0u);
}

TEST_F(VertexDeletion, RemovingMeshVerticesFillsTheHole)
{
    auto mesh = fan();
    const auto geo = geoOf(mesh);
    EXPECT_TRUE(geo->removeVertexByKey(quint64(5)));
    EXPECT_FALSE(mesh->isVertexKey(5));
    EXPECT_EQ(mesh->numberVertices(), 4u);
    EXPECT_EQ(mesh->numberMeshTriangles(), 2u);
}

} // namespace
