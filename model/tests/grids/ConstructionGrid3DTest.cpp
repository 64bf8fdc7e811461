#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/ConstructionGrid3D.h"

#include <gtest/gtest.h>

using nquarex::model::GeoId;
using nquarex::model::NULL_KEY;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::ConstructionGrid2D;
using nquarex::model::geo::geo_shapes::ConstructionGrid3D;

namespace {

ConstructionGrid3D unitGrid(int ni, int nj)
{
    return ConstructionGrid3D(Point3<double>(0, 0, 0), 1.0, 1.0, ni, nj, 0.0);
}

std::vector<double> heights(const ConstructionGrid3D& grid, int i, int j)
{
    std::vector<double> zs;
    for (const auto& p : grid.column(i, j).m_points)
        zs.push_back(p.z);
    return zs;
}

} // namespace

TEST(ConstructionGrid3DTest, ColumnsKeepDescendingOrderAndKeys)
{
    ConstructionGrid3D grid = unitGrid(2, 2);
    EXPECT_TRUE(ConstructionGrid3D().isEmpty());
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(grid.addVertex(1, 0, 5.0, GeoId(), NULL_KEY), 0u);
    EXPECT_EQ(grid.addVertex(1, 0, 9.0, GeoId(), NULL_KEY), 1u);
    EXPECT_EQ(grid.addVertex(1, 0, 7.0, GeoId(), NULL_KEY), 2u);
    ConstructionGrid3D::Point second;
    second.z = 7.0;
    second.displacement = 1.0;
    EXPECT_EQ(grid.addPoint(1, 0, second), 3u);
    EXPECT_EQ(second.key, 3u);
    EXPECT_EQ(heights(grid, 1, 0), (std::vector<double> {9, 7, 7, 5}));
    EXPECT_EQ(grid.key(1, 0, 1), 2u);
    EXPECT_EQ(grid.key(1, 0, 2), 3u);
    EXPECT_EQ(grid.numberVertices(), 4u);
    EXPECT_EQ(grid.vertex(1, 0, 0), Point3<double>(1, 0, 9));
    EXPECT_EQ(grid.column(1, 0).value3, 2200.0);
    // Past the column or the grid: a default point, not a read past the end.
    EXPECT_EQ(grid.point(1, 0, 4).key, 0u);
    EXPECT_EQ(grid.z(5, 5, 0), 0.0);

    grid.clear();
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(grid.addVertex(0, 0, 1.0, GeoId(), NULL_KEY), 0u);
}

TEST(ConstructionGrid3DTest, ColumnLookUps)
{
    ConstructionGrid3D grid = unitGrid(2, 1);
    for (double z : {5.0, 9.0, 7.0, 7.0})
        grid.addVertex(0, 0, z, GeoId(), NULL_KEY);
    const auto& c = grid.column(0, 0);
    EXPECT_EQ(grid.findAbove(0, 0, 8.0), &c.m_points[0]);
    EXPECT_EQ(grid.findBelow(0, 0, 8.0), &c.m_points[1]);
    EXPECT_EQ(grid.findAbove(0, 0, 7.0), &c.m_points[1]);
    EXPECT_EQ(grid.findBelow(0, 0, 7.0), &c.m_points[2]);
    EXPECT_EQ(grid.findAbove(0, 0, 20.0), &c.m_points[0]);
    EXPECT_EQ(grid.findBelow(0, 0, 20.0), nullptr);
    EXPECT_EQ(grid.findAbove(0, 0, 1.0), &c.m_points[3]);
    EXPECT_EQ(grid.findBelow(0, 0, 1.0), nullptr);
    EXPECT_EQ(c.indexAbove(6.0), 2);
    EXPECT_EQ(grid.findAbove(5, 0, 6.0), nullptr);

    grid.addVertex(1, 0, 4.0, GeoId(), NULL_KEY);
    const auto& single = grid.column(1, 0);
    EXPECT_EQ(grid.findAbove(1, 0, 1.0), &single.m_points[0]);
    EXPECT_EQ(grid.findBelow(1, 0, 6.0), &single.m_points[0]);
    EXPECT_EQ(grid.findAbove(1, 0, 6.0), nullptr);
    EXPECT_EQ(grid.findReverseBelow(1, 0, 6.0), &single.m_points[0]);
}

TEST(ConstructionGrid3DTest, ReverseLookUpUsesDisplacedHeights)
{
    ConstructionGrid3D grid = unitGrid(1, 1);
    for (double z : {10.0, 6.0, 2.0}) {
        ConstructionGrid3D::Point p;
        p.z = z;
        p.displacement = 1.0;
        grid.addPoint(0, 0, p);
    }
    // Displaced heights 9, 5, 1.
    const auto& c = grid.column(0, 0);
    EXPECT_EQ(grid.findReverseBelow(0, 0, 5.0), &c.m_points[1]);
    EXPECT_EQ(grid.findReverseBelow(0, 0, 7.0), &c.m_points[1]);
    EXPECT_EQ(grid.findReverseBelow(0, 0, 0.0), &c.m_points[2]);
    EXPECT_EQ(grid.findReverseBelow(0, 0, 12.0), nullptr);
}

TEST(ConstructionGrid3DTest, IterationFindAndLayers)
{
    ConstructionGrid3D grid = unitGrid(3, 2);
    grid.addVertex(1, 0, 3.0, GeoId(), NULL_KEY);
    grid.addVertex(1, 0, 4.0, GeoId(), NULL_KEY);
    grid.addVertex(0, 1, 2.0, GeoId(), NULL_KEY);
    std::vector<Point3<double>> walked;
    for (auto it = grid.begin(); it != grid.end(); ++it)
        walked.push_back(it.xyz());
    EXPECT_EQ(walked, (std::vector<Point3<double>> {{1, 0, 4}, {1, 0, 3}, {0, 1, 2}}));
    EXPECT_TRUE(unitGrid(2, 2).begin() == unitGrid(2, 2).end());

    EXPECT_TRUE(grid.find(Point3<double>(-1, 0, 0)).empty());
    const auto found = grid.find(Point3<double>(0.5, 0.5, 3.5));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ((*found[0]).z, 4.0);

    auto top = std::make_shared<ConstructionGrid2D>(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 2, 0.0);
    ASSERT_TRUE(grid.createTopGrid(top));
    EXPECT_EQ(top->z(1, 0), 4.0);
    EXPECT_EQ(top->z(0, 1), 2.0);
    EXPECT_EQ(top->numberVertices(), 2u);
    auto base = std::make_shared<ConstructionGrid2D>(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 2, 0.0);
    ASSERT_TRUE(grid.createBaseGrid(base));
    EXPECT_EQ(base->z(1, 0), 3.0);
    auto second = std::make_shared<ConstructionGrid2D>(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 2, 0.0);
    ASSERT_TRUE(grid.createIntervalGrid(second, 1));
    EXPECT_EQ(second->numberVertices(), 1u);
    auto other = std::make_shared<ConstructionGrid2D>(Point3<double>(0, 0, 0), 1.0, 1.0, 2, 2, 0.0);
    EXPECT_FALSE(grid.createTopGrid(other));
    EXPECT_TRUE(other->isEmpty());

    EXPECT_EQ(grid.getBoundingBox().min, Point3<double>(0, 0, 2));
    EXPECT_EQ(grid.getBoundingBox().max, Point3<double>(1, 1, 4));
    ConstructionGrid3D copy(grid);
    EXPECT_EQ(copy.numberVertices(), 3u);
    EXPECT_EQ(copy.addVertex(2, 1, 0.0, GeoId(), NULL_KEY), 3u);
}

TEST(ConstructionGrid3DTest, NodesOutsideTheGridHoldNothingAndTakeNothing)
{
    ConstructionGrid3D grid = unitGrid(2, 2);
    grid.addVertex(1, 1, 5.0, GeoId(), 0);
    // Indices a caller computed past the edges must not reach the columns.
    for (const auto& node :
        {std::make_pair(2, 0), std::make_pair(0, 2), std::make_pair(-1, 0), std::make_pair(5, 7)}) {
        EXPECT_EQ(grid.addVertex(node.first, node.second, 1.0, GeoId(), 0), NULL_KEY);
        EXPECT_EQ(grid.size(node.first, node.second), 0u);
        EXPECT_TRUE(grid.isEmpty(node.first, node.second));
    }
    grid.copyColumn(0, 0, 9, 9);
    EXPECT_TRUE(grid.isEmpty(0, 0));
    grid.copyColumn(0, 0, 1, 1);
    EXPECT_EQ(grid.size(0, 0), 1u);
    EXPECT_EQ(grid.numberVertices(), 2u);
}
