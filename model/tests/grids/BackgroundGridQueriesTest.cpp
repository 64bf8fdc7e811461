#include "model/geo/geo_shapes/GeoShapeBackgroundGrid3D.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Ray3D.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::BackgroundGridCell3D;
using nquarex::model::geo::geo_shapes::GeoShapeBackgroundGrid3D;
using nquarex::model::geo::geo_shapes::Plane3D;
using nquarex::model::geo::geo_shapes::Ray3D;
using rkx::rkUtils::rkMath::TripleInteger;

namespace {

using Index = std::array<int, 3>;

// Centre 0, widths 10, 11 points per axis: spacing 1, minimum -5, 10 cells.
GeoShapeBackgroundGrid3D unitGrid()
{
    return GeoShapeBackgroundGrid3D(11, 11, 11, Point3<double>(0, 0, 0), 10, 10, 10);
}

BoundingBox<double> box(Point3<double> a, Point3<double> b)
{
    return BoundingBox<double>(a, b);
}

template<class CellPtr>
std::set<Index> indices(const std::vector<CellPtr>& cells)
{
    std::set<Index> result;
    for (const auto* c : cells)
        result.insert({c->getCellI(), c->getCellJ(), c->getCellK()});
    return result;
}

std::set<Index> cube(int lo, int hi)
{
    std::set<Index> result;
    for (int i = lo; i <= hi; ++i)
        for (int j = lo; j <= hi; ++j)
            for (int k = lo; k <= hi; ++k)
                result.insert({i, j, k});
    return result;
}

} // namespace

TEST(BackgroundGridQueriesTest, BoxesClipWithAMarginIndicesExactly)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    std::vector<BackgroundGridCell3D*> cells;
    std::vector<TripleInteger> exact;

    // Inside cell (2, 2, 2): the clipping reaches up to the next plane.
    const auto small = box({-2.8, -2.8, -2.8}, {-2.2, -2.2, -2.2});
    grid.gridCellsClippedByBoundingBox(small, cells, false);
    EXPECT_EQ(indices(cells), cube(2, 3));
    grid.gridCellIndicesClippedByBoundingBox(small, exact);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0], TripleInteger(2, 2, 2));

    // A point on grid planes.
    const auto point = box({-3, -3, -3}, {-3, -3, -3});
    grid.gridCellsClippedByBoundingBox(point, cells, false);
    EXPECT_EQ(indices(cells), cube(1, 2));
    grid.gridCellIndicesClippedByBoundingBox(point, exact);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0], TripleInteger(2, 2, 2));

    grid.gridCellsClippedByBoundingBox(box({6, 0, 0}, {7, 1, 1}), cells, false);
    EXPECT_TRUE(cells.empty());
    grid.gridCellsClippedByBoundingBox(box({5, -1, -1}, {6, 0, 0}), cells, false);
    ASSERT_FALSE(cells.empty());
    for (const auto& idx : indices(cells))
        EXPECT_TRUE(idx[0] == 8 || idx[0] == 9);

    // The whole Z range, wherever the box lies along Z.
    grid.gridCellsClippedByBoundingBox(box({0, 0, 100}, {1, 1, 200}), cells, true);
    std::set<int> layers;
    for (const auto& idx : indices(cells))
        layers.insert(idx[2]);
    EXPECT_EQ(layers.size(), 10u);

    // The constant form gives the same cells.
    std::vector<const BackgroundGridCell3D*> constCells;
    static_cast<const GeoShapeBackgroundGrid3D&>(grid).gridCellsClippedByBoundingBox(small, constCells, false);
    EXPECT_EQ(indices(constCells), cube(2, 3));

    grid.gridCellsIntersectingSegment(Point3<double>(-2.2, -2.2, -2.2), Point3<double>(-2.8, -2.8, -2.8), cells, false);
    EXPECT_EQ(indices(cells), cube(2, 3));
}

TEST(BackgroundGridQueriesTest, RaysTakeTheirChordThroughTheGrid)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    std::vector<BackgroundGridCell3D*> cells;
    grid.gridCellsIntersectingRay(Ray3D(Point3<double>(0.5, 0.5, 0), Point3<double>(0, 0, 1)), cells);
    std::set<Index> expected;
    for (int i : {5, 6})
        for (int j : {5, 6})
            for (int k = 0; k < 10; ++k)
                expected.insert({i, j, k});
    EXPECT_EQ(indices(cells), expected);

    // A miss leaves the list as it was passed.
    grid.gridCellsIntersectingRay(Ray3D(Point3<double>(20, 20, 0), Point3<double>(0, 0, 1)), cells);
    EXPECT_EQ(indices(cells), expected);
}

TEST(BackgroundGridQueriesTest, PlanesGiveLayersOrConnectedCuts)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    std::vector<BackgroundGridCell3D*> cells;
    ASSERT_TRUE(grid.gridCellsIntersectingPlane(Plane3D(0, 0, 1, -5), cells));
    EXPECT_EQ(cells.size(), 100u);
    for (const auto& idx : indices(cells))
        EXPECT_EQ(idx[2], 9);
    grid.gridCellsIntersectingPlane(Plane3D(0, 0, 1, -6), cells);
    EXPECT_TRUE(cells.empty());
    grid.gridCellsIntersectingPlane(Plane3D(1, 0, 0, 0), cells);
    EXPECT_EQ(cells.size(), 100u);
    for (const auto& idx : indices(cells))
        EXPECT_EQ(idx[0], 5);

    // A slanted plane through the centre: every cell whose box it meets, once.
    const Plane3D slanted(Point3<double>(1, 2, 3), Point3<double>(0.1, 0.2, 0.3));
    grid.gridCellsIntersectingPlane(slanted, cells);
    const std::set<Index> found = indices(cells);
    EXPECT_EQ(found.size(), cells.size());
    std::set<Index> expected;
    for (int key = 0; key < 1000; ++key) {
        const BackgroundGridCell3D* c = grid.gridCellFromHashKey(key);
        std::vector<Point3<double>> corners;
        grid.cellBox(*c).corners(corners);
        bool below = true;
        bool above = true;
        for (const auto& p : corners) {
            below = below && slanted.value(p) < 0;
            above = above && slanted.value(p) > 0;
        }
        if (!below && !above)
            expected.insert({c->getCellI(), c->getCellJ(), c->getCellK()});
    }
    EXPECT_EQ(found, expected);

    // Touching only the corner (5, 5, 5).
    const Plane3D corner(Point3<double>(1, 1, 1), Point3<double>(5, 5, 5));
    grid.gridCellsIntersectingPlane(corner, cells);
    EXPECT_EQ(indices(cells), (std::set<Index> {{9, 9, 9}}));
}

TEST(BackgroundGridQueriesTest, NeighboursInTheirFixedOrder)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    const auto corner = grid.adjacentCells(grid.gridCellFromCellIndices(0, 0, 0));
    const std::vector<Index> expected = {
        {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}};
    ASSERT_EQ(corner.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_EQ((Index {corner[n]->getCellI(), corner[n]->getCellJ(), corner[n]->getCellK()}), expected[n]);
    EXPECT_EQ(grid.adjacentCells(grid.gridCellFromCellIndices(4, 4, 4)).size(), 26u);
    EXPECT_EQ(grid.adjacentCells(10, 10, 10).size(), 7u);

    EXPECT_TRUE(grid.isCornerCell(grid.gridCellFromCellIndices(9, 0, 9)));
    EXPECT_FALSE(grid.isCornerCell(grid.gridCellFromCellIndices(9, 1, 9)));
    EXPECT_TRUE(grid.isBoundaryNonCornerCell(grid.gridCellFromCellIndices(9, 1, 9)));
    EXPECT_TRUE(grid.isInteralCell(grid.gridCellFromCellIndices(1, 1, 1)));
    EXPECT_FALSE(grid.isInteralCell(nullptr));

    // Around a point on the plane Y = -2 and on no grid line: the cells
    // below and above the plane and their neighbours in their own J layers.
    const auto aroundPlane = grid.adjacentCellsToYGridPlane(3, 0.5, 0.5, 0.001);
    ASSERT_EQ(aroundPlane.size(), 18u);
    EXPECT_EQ(aroundPlane[0]->getCellJ(), 2);
    EXPECT_EQ(aroundPlane[1]->getCellJ(), 3);
    // On a grid line along Y: the neighbours of the cell at the grid point.
    EXPECT_EQ(grid.adjacentCellsToYGridPlane(3, 0.0, 0.0, 0.001).size(), 26u);
    // On the boundary plane: the neighbours of the boundary cell.
    EXPECT_EQ(grid.adjacentCellsToXGridPlane(0, 0.5, 0.5, 0.001).size(), 17u);
    EXPECT_TRUE(grid.adjacentCellsToZGridPlane(11, 0.5, 0.5, 0.001).empty());
}

TEST(BackgroundGridQueriesTest, CellGeometry)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    const BackgroundGridCell3D* cell = grid.gridCellFromCellIndices(0, 0, 0);
    EXPECT_EQ(grid.cellCentroid(*cell), Point3<double>(-4.5, -4.5, -4.5));
    EXPECT_EQ(grid.distanceSquaredBetweenCellCentroidAndPoint(*cell, Point3<double>(-4.5, -4.5, -3.5)), 1.0);
    EXPECT_EQ(grid.distanceBetweenCellCentroidAndPoint(*cell, Point3<double>(-4.5, -2.5, -4.5)), 2.0);
    const auto position = grid.cellPosition(*grid.gridCellFromCellIndices(1, 2, 3));
    ASSERT_EQ(position.size(), 3u);
    EXPECT_EQ(position[0].getObjectP(), -4.0);
    EXPECT_EQ(position[2].getObjectQ(), -1.0);

    std::vector<BackgroundGridCell3D*> layer;
    grid.gridCellLayerAtConstZ(5.0, layer);
    EXPECT_EQ(layer.size(), 100u);
    EXPECT_EQ(layer[1]->getCellJ(), 1);
    EXPECT_EQ(layer[1]->getCellK(), 9);
    grid.gridCellLayerAtConstY(-5.5, layer);
    EXPECT_TRUE(layer.empty());
}
