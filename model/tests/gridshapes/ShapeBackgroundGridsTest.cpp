#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoGridBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTetraVolumeBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoTriangleMeshBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexCloudBackgroundGrid3D.h"
#include "model/geo/geo_shapes/Ray3D.h"

#include <gtest/gtest.h>

#include <memory>

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using namespace nquarex::model::geo::geo_shapes;

namespace {

// A flat mesh of two triangles over the square (0, 0)-(10, 10) at z = 0.
std::shared_ptr<GeoTriangleMesh> square()
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    mesh->addVertex(Point3<double>(0, 0, 0));
    mesh->addVertex(Point3<double>(10, 0, 0));
    mesh->addVertex(Point3<double>(10, 10, 0));
    mesh->addVertex(Point3<double>(0, 10, 0));
    mesh->addTriangle(0, 1, 2);
    mesh->addTriangle(0, 2, 3);
    return mesh;
}

// Records a box of the given extents holding n vertices.
struct BoxShape
{
    double dx, dy, dz;
    int n;
    int nI, nJ, nK;
};

} // namespace

TEST(ShapeBackgroundGridsTest, CellsAreKeyedAndPointsOnTheFarFaceBelongToTheLastCell)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    GeoVertexCloudBackgroundGrid3D grid(cloud, 3, 3, 3, Point3<double>(0, 0, 0), 2, 2, 2);
    EXPECT_EQ(grid.numberCells(), 8u);
    EXPECT_EQ(grid.hashKey(1, 0, 1), 5);
    EXPECT_FALSE(grid.gridCellFromHashKey(8));
    EXPECT_FALSE(grid.gridCellFromHashKey(-1));
    EXPECT_EQ(grid.vertexCell(Point3<double>(1, 1, 1)), grid.gridCellFromHashKey(grid.hashKey(1, 1, 1)));
    EXPECT_EQ(grid.vertexCell(Point3<double>(0, 0, 0)), grid.gridCellFromHashKey(grid.hashKey(1, 1, 1)));
    EXPECT_EQ(grid.vertexCell(Point3<double>(-1, -1, -1)), grid.gridCellFromHashKey(0));
    EXPECT_FALSE(grid.vertexCell(Point3<double>(5, 0, 0))) << "outside the grid";
    EXPECT_FALSE(grid.addVertexKeyToCell(1, Point3<double>(5, 0, 0)));
    EXPECT_TRUE(grid.cellVertexKeys(Point3<double>(5, 0, 0)).empty());
    int ci = 0, cj = 0, ck = 0;
    grid.cellIJK(2, 0, 0, true, ci, cj, ck);
    EXPECT_EQ(ci, 1);
    grid.cellIJK(0, 0, 0, false, ci, cj, ck);
    EXPECT_EQ(ci, 0);
}

TEST(ShapeBackgroundGridsTest, CellCountRuleFollowsTheShapeExtent)
{
    for (const BoxShape& c : {BoxShape {1000, 100, 10, 400, 7, 64, 5}, BoxShape {100, 100, 0, 400, 21, 21, 5},
             BoxShape {100, 100, 100, 1000, 16, 32, 32}}) {
        auto lines = std::make_shared<GeoPolylineCollection>();
        lines->addVertexEnd(Point3<double>(0, 0, 0), 0);
        for (int k = 1; k < c.n - 1; ++k)
            lines->addVertexEnd(Point3<double>(c.dx / 2, c.dy / 2, c.dz / 2), 0);
        lines->addVertexEnd(Point3<double>(c.dx, c.dy, c.dz), 0);
        ASSERT_EQ(lines->numberVertices(), std::uint64_t(c.n));
        GeoPolylineCollectionBackgroundGrid3D grid(lines);
        EXPECT_EQ(int(grid.numberIPoints()), c.nI) << c.dx << " " << c.dy << " " << c.dz;
        EXPECT_EQ(int(grid.numberJPoints()), c.nJ);
        EXPECT_EQ(int(grid.numberKPoints()), c.nK);
        if (c.dz == 0) {
            EXPECT_NEAR(grid.getZWidth(), 141.42135623730951, 1e-9);
        }
    }
}

TEST(ShapeBackgroundGridsTest, PolylineSegmentsAreNumberedAndReportedOnce)
{
    auto lines = std::make_shared<GeoPolylineCollection>();
    lines->addVertexEnd(Point3<double>(0, 0, 0), 0);
    lines->addVertexEnd(Point3<double>(50, 50, 10), 0);
    lines->addVertexEnd(Point3<double>(100, 0, 20), 0);
    lines->addVertexEnd(Point3<double>(0, 100, 0), 1);
    lines->addVertexEnd(Point3<double>(100, 100, 20), 1);
    GeoPolylineCollectionBackgroundGrid3D grid(lines);
    ASSERT_EQ(grid.segments().size(), 3u);
    std::vector<GeoPolylineCollectionBackgroundGrid3D::Segment> found;
    ASSERT_TRUE(grid.segmentsIntersectedByBBox(
        BoundingBox<double>(Point3<double>(49, 49, 9), Point3<double>(51, 51, 11)), found));
    int first = 0, second = 0;
    for (const auto& s : found) {
        first += s == grid.segments()[0];
        second += s == grid.segments()[1];
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    auto straight = std::make_shared<GeoPolylineCollection>();
    straight->addVertexEnd(Point3<double>(0, 0, 0), 0);
    straight->addVertexEnd(Point3<double>(100, 0, 0), 0);
    GeoPolylineCollectionBackgroundGrid3D thin(straight);
    EXPECT_EQ(thin.numberCells(), 0u);
    EXPECT_FALSE(thin.segmentsIntersectedByBBox(
        BoundingBox<double>(Point3<double>(-1, -1, -1), Point3<double>(200, 1, 1)), found));
}

TEST(ShapeBackgroundGridsTest, TriangleQueries)
{
    GeoTriangleMeshBackgroundGrid3D grid(square(), 5, 5, 5, Point3<double>(5, 5, 0), 10, 10, 10);
    std::set<std::uint64_t> keys;
    EXPECT_TRUE(grid.trianglesIntersectedByBBox(
        BoundingBox<double>(Point3<double>(8, 1, -1), Point3<double>(9, 2, 1)), keys, false));
    EXPECT_FALSE(keys.empty());

    std::vector<GeoTriangleMeshBackgroundGrid3D::Hit> hits;
    grid.trianglesIntersectedBySegment(Point3<double>(8, 2, -3), Point3<double>(8, 2, 3), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, 0u);
    EXPECT_NEAR(hits[0].second.z(), 0.0, 1e-12);
    EXPECT_FALSE(grid.trianglesIntersectedByPolyline({Point3<double>(1, 1, 1)}, hits));
    EXPECT_TRUE(hits.empty());

    grid.trianglesIntersectedByRay(Ray3D(Point3<double>(2, 8, 4), Point3<double>(0, 0, -1)), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, 1u);

    const std::vector<GeoTriangleMeshBackgroundGrid3D::Hit> entries {{0, Point3<double>(0, 0, 0)}};
    int nearest = -1;
    bool below = false;
    EXPECT_TRUE(grid.isVertexWithinDistanceOfTrianglePlanes(entries, Point3<double>(3, 1, -0.5), 1.0, nearest, below));
    EXPECT_EQ(nearest, 0);
    EXPECT_TRUE(below);
    EXPECT_FALSE(grid.isVertexWithinDistanceOfTrianglePlanes(entries, Point3<double>(3, 1, -0.5), 0.5))
        << "the comparison is strict";

    Point3<double> best;
    EXPECT_FALSE(grid.nearestIntersection({}, Point3<double>(0, 0, 0), best));
    ASSERT_TRUE(grid.nearestIntersection(
        {{0, Point3<double>(3, 0, 0)}, {1, Point3<double>(1, 0, 0)}, {2, Point3<double>(-1, 0, 0)}},
        Point3<double>(0, 0, 0), best));
    EXPECT_EQ(best, Point3<double>(1, 0, 0));

    EXPECT_TRUE(grid.addTriangleKeyToCell(77, Point3<double>(1, 1, 1)));
    EXPECT_FALSE(grid.addTriangleKeyToCell(77, Point3<double>(1, 1, 1)));
}

TEST(ShapeBackgroundGridsTest, GridNodesTetrahedraAndCloudKeysEnterTheirCells)
{
    auto g = std::make_shared<GeoGrid>(Point3<double>(0, 0, 0), 10, 10, 3, 3, 0.0);
    g->addVertex(0, 0, 0.0);
    g->addVertex(2, 2, 0.0);
    GeoGridBackgroundGrid3D gridGrid(g, 3, 3, 3, Point3<double>(10, 10, 0), 20, 20, 20);
    EXPECT_TRUE(gridGrid.cellOf(Point3<double>(0, 0, 0))->inCell(GridPair(0, 0)));
    EXPECT_TRUE(gridGrid.cellOf(Point3<double>(20, 20, 0))->inCell(GridPair(2, 2)));
    g->addVertex(2, 2, 0.0); // listed twice
    EXPECT_FALSE(gridGrid.fillCells()) << "a node met twice in one cell stops the filling";

    auto volume = std::make_shared<GeoTetraVolume>();
    volume->addVertex(Point3<double>(0, 0, 0));
    volume->addVertex(Point3<double>(1, 0, 0));
    volume->addVertex(Point3<double>(0, 1, 0));
    volume->addVertex(Point3<double>(0, 0, 1));
    volume->addTetrahedron(0, 1, 2, 3);
    GeoTetraVolumeBackgroundGrid3D tetraGrid(volume, 5, 5, 5, Point3<double>(5, 5, 5), 10, 10, 10);
    EXPECT_TRUE(tetraGrid.cellOf(Point3<double>(0.1, 0.1, 0.1))->inCell(0));

    GeoVertexCloudBackgroundGridCell3D cell(0, 1, 0, 1, 0, 1);
    cell.addVertexKeyUnchecked(4);
    cell.addVertexKeyUnchecked(4);
    EXPECT_TRUE(cell.removeVertexKey(4));
    EXPECT_TRUE(cell.inCell(4)) << "only the first occurrence goes";
    GeoVertexCloudBackgroundGridCell3D copy(cell);
    EXPECT_EQ(copy.numberCellObjects(), 0u);
    EXPECT_TRUE(copy.isSameCell(cell));
}
