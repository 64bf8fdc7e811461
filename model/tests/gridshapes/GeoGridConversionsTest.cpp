#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoGridGeoGridIntersection.h"
#include "model/geo/geo_shapes/GeoShapeConversions.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <gtest/gtest.h>

#include <iterator>

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::BaseGrid;
using nquarex::model::geo::geo_shapes::GeoGrid;
using nquarex::model::geo::geo_shapes::GeoGridGeoGridIntersection;
using nquarex::model::geo::geo_shapes::GeoShapeConversions;
using nquarex::model::geo::geo_shapes::GeoTriangleMesh;
using nquarex::model::geo::geo_shapes::GridPair;

namespace {

template<class Height>
std::shared_ptr<GeoGrid> grid(int ni, int nj, Height h, double spacing = 10.0,
    const Point3<double>& origin = Point3<double>(0, 0, 0))
{
    auto g = std::make_shared<GeoGrid>(origin, spacing, spacing, ni, nj, 0.0);
    for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i)
            g->addVertex(i, j, h(i, j));
    return g;
}

std::size_t triangles(const GeoTriangleMesh& mesh)
{
    return std::size_t(std::distance(mesh.beginTriangles(), mesh.endTriangles()));
}

} // namespace

TEST(GeoShapeConversionsTest, LatticeBecomesAFlatMesh)
{
    const BaseGrid lattice(Point3<double>(0, 0, 0), 10, 10, 3, 2, 0.0);
    auto mesh = GeoShapeConversions::convertGridToMesh(lattice, 5.0);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->numberVertices(), 6u);
    EXPECT_EQ(triangles(*mesh), 4u);
    EXPECT_EQ(mesh->getVertexByKey(5), Point3<double>(20, 10, 5));
    auto line = GeoShapeConversions::convertGridToMesh(BaseGrid(Point3<double>(0, 0, 0), 1, 1, 1, 4, 0.0), 0.0);
    EXPECT_EQ(line->numberVertices(), 4u);
    EXPECT_EQ(triangles(*line), 0u);
}

TEST(GeoShapeConversionsTest, MissingNodeLosesItsCellsButNotItsNeighbours)
{
    auto g = grid(3, 3, [](int i, int j) { return double(i + j); });
    g->removeVertex(GridPair(1, 1));
    auto mesh = GeoShapeConversions::convertGridToMesh(g, false, BoundingBox<double>(), nullptr);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->numberVertices(), 8u);
    EXPECT_EQ(triangles(*mesh), 0u);
    auto clipped = GeoShapeConversions::convertGridToMesh(grid(3, 3, [](int, int) { return 0.0; }), true,
        BoundingBox<double>(Point3<double>(20 + 1e-7, 20, 0), Point3<double>(30, 30, 1)), nullptr);
    ASSERT_TRUE(clipped);
    EXPECT_EQ(triangles(*clipped), 2u) << "a box 1e-7 outside a corner keeps the cell";
    EXPECT_EQ(clipped->numberVertices(), 4u);
}

TEST(GeoShapeConversionsTest, MeshToGridSamplesHeightsAndRefusesDegenerateInput)
{
    auto source = grid(3, 3, [](int i, int j) { return 2.0 * i + j; });
    auto mesh = GeoShapeConversions::convertGridToMesh(source, false, BoundingBox<double>(), nullptr);
    auto back = GeoShapeConversions::convertMeshToGrid(5, 5, mesh, {}, nullptr);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->getISpacing(), 5.0, 1e-12);
    ASSERT_TRUE(back->isVertex(1, 1));
    EXPECT_NEAR(back->z(1, 1), 2.0 * 0.5 + 0.5, 1e-9) << "the plane z = (2x + y) / 10 at (5, 5)";
    // One node or one row leaves no spacing: a null result, not a division by zero.
    EXPECT_FALSE(GeoShapeConversions::convertMeshToGrid(1, 5, mesh, {}, nullptr));
    EXPECT_FALSE(GeoShapeConversions::convertMeshToGrid(5, 0, mesh, {}, nullptr));

    auto wall = std::make_shared<GeoTriangleMesh>();
    wall->addVertex(Point3<double>(0, 0, 0));
    wall->addVertex(Point3<double>(10, 0, 0));
    wall->addVertex(Point3<double>(10, 0, 10));
    wall->addTriangle(0, 1, 2);
    EXPECT_FALSE(GeoShapeConversions::convertMeshToGrid(
        BaseGrid(Point3<double>(0, 0, 0), 1, 1, 3, 3, 0.0), wall, {}, nullptr));
}

TEST(GeoGridGeoGridIntersectionTest, KeepsNodesOnOrAboveTheCuttingSurface)
{
    auto cut = grid(3, 3, [](int i, int j) { return double(i - 1) + 0.0 * j; });
    cut->removeVertex(GridPair(0, 2));
    auto flat = grid(3, 3, [](int, int) { return 0.0; });
    GeoGridGeoGridIntersection cutter(*cut, *flat);
    EXPECT_TRUE(cutter.generateResultantSurface());
    GeoGrid result;
    cutter.getResultantSurface(result);
    EXPECT_FALSE(result.isVertex(0, 0));
    EXPECT_FALSE(result.isVertex(0, 1));
    EXPECT_FALSE(result.isVertex(0, 2)) << "missing before, still missing";
    EXPECT_TRUE(result.isVertex(1, 1)) << "exactly on the cutting surface stays";
    EXPECT_TRUE(result.isVertex(2, 2)) << "the far corner of the cutting grid has a height too";
    EXPECT_EQ(result.numberVertices(), 6u);
}

TEST(GeoGridGeoGridIntersectionTest, CuttingGridOfAnotherLatticeIsSampledByPosition)
{
    // The surface to be cut lies at 0 on nodes 0, 10, 20 in x; the cutting
    // plane z = x / 10 - 1.5 has its own lattice, shifted by 5 and spaced 5.
    // Read by node indices instead, node (2, j) would meet cutting node
    // (2, j) at x = 15 (height 0) rather than the plane's 0.5 at x = 20.
    auto cut = grid(3, 2, [](int, int) { return 0.0; });
    auto cutting = grid(6, 4, [](int i, int) { return (5.0 + 5.0 * i) / 10.0 - 1.5; }, 5.0, Point3<double>(5, -5, 0));
    GeoGridGeoGridIntersection cutter(*cut, *cutting);
    cutter.generateResultantSurface();
    GeoGrid result;
    cutter.getResultantSurface(result);
    EXPECT_TRUE(result.isVertex(0, 0)) << "no cutting surface below x = 0: kept";
    EXPECT_TRUE(result.isVertex(1, 0)) << "plane at -0.5 below x = 10";
    EXPECT_FALSE(result.isVertex(2, 0)) << "plane at 0.5 above x = 20";
    EXPECT_FALSE(result.isVertex(2, 1));
}
