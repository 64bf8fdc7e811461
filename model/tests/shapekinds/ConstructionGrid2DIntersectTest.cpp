#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/IntersectSurfaceSSegment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

// A flat grid at height 0 over [0, 4]², unit spacing, every node set.
ConstructionGrid2D flatGrid()
{
    ConstructionGrid2D grid(P(0, 0, 0), 1.0, 1.0, 5, 5, 0.0);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            grid.addVertex(i, j, 0.0, 1.0f);
    return grid;
}

} // namespace

TEST(ConstructionGrid2DIntersectTest, LinesCrossTheSurfaceWithTheirRunningSegmentIndex)
{
    const ConstructionGrid2D grid = flatGrid();
    auto lines = std::make_shared<GeoPolylineCollection>();
    // Two segments far above the grid, then one through (1.25, 1.6): inside
    // the lower-left triangle of cell (1, 1) only.
    lines->addVertexEnd(P(0, 0, 5), 0);
    lines->addVertexEnd(P(1, 0, 6), 0);
    lines->addVertexEnd(P(2, 0, 7), 0);
    lines->addVertexEnd(P(1.25, 1.6, -1), 1);
    lines->addVertexEnd(P(1.25, 1.6, 1), 1);

    std::vector<std::pair<P, std::uint64_t>> out {{P(9, 9, 9), 99}};
    ASSERT_TRUE(grid.intersect(lines, out, nullptr));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].second, 99u);
    EXPECT_NEAR(out[1].first.x(), 1.25, 1e-12);
    EXPECT_NEAR(out[1].first.y(), 1.6, 1e-12);
    EXPECT_NEAR(out[1].first.z(), 0.0, 1e-12);
    EXPECT_EQ(out[1].second, 2u);

    EXPECT_FALSE(grid.intersect(std::shared_ptr<const GeoPolylineCollection>(), out, nullptr));
    auto apart = std::make_shared<GeoPolylineCollection>();
    apart->addVertexEnd(P(20, 20, -1), 0);
    apart->addVertexEnd(P(20, 20, 1), 0);
    EXPECT_FALSE(grid.intersect(apart, out, nullptr));
    EXPECT_EQ(out.size(), 2u);
}

TEST(ConstructionGrid2DIntersectTest, AWallCutsTheSurfaceAlongOneLine)
{
    const ConstructionGrid2D grid = flatGrid();
    // A vertical wall at x = 1.5 from y = 0.5 to 3.5, z from -1 to 1.
    auto wall = std::make_shared<GeoTriangleMesh>();
    const auto a = wall->addVertex(P(1.5, 0.5, -1));
    const auto b = wall->addVertex(P(1.5, 3.5, -1));
    const auto c = wall->addVertex(P(1.5, 3.5, 1));
    const auto d = wall->addVertex(P(1.5, 0.5, 1));
    wall->addTriangle(a, b, c);
    wall->addTriangle(a, c, d);

    std::vector<std::vector<P>> out;
    ASSERT_TRUE(grid.intersect(std::shared_ptr<const GeoTriangleMesh>(wall), out));
    ASSERT_EQ(out.size(), 1u);
    double ylo = 1e9;
    double yhi = -1e9;
    for (const P& p : out[0]) {
        EXPECT_NEAR(p.x(), 1.5, 1e-9);
        EXPECT_NEAR(p.z(), 0.0, 1e-9);
        ylo = std::min(ylo, p.y());
        yhi = std::max(yhi, p.y());
    }
    EXPECT_NEAR(ylo, 0.5, 1e-9);
    EXPECT_NEAR(yhi, 3.5, 1e-9);
    // The points run along the line, one way or the other.
    EXPECT_TRUE(std::is_sorted(out[0].begin(), out[0].end(), [](const P& u, const P& v) {
        return u.y() < v.y();
    }) || std::is_sorted(out[0].begin(), out[0].end(), [](const P& u, const P& v) { return u.y() > v.y(); }));

    // A wall lifted above the surface misses it.
    auto high = std::make_shared<GeoTriangleMesh>();
    const auto e = high->addVertex(P(1.5, 0.5, 2));
    const auto f = high->addVertex(P(1.5, 3.5, 2));
    const auto g = high->addVertex(P(1.5, 3.5, 3));
    high->addTriangle(e, f, g);
    std::vector<std::vector<P>> none;
    EXPECT_FALSE(grid.intersect(std::shared_ptr<const GeoTriangleMesh>(high), none));
    EXPECT_TRUE(none.empty());
}

TEST(ConstructionGrid2DIntersectTest, SegmentEndsKnowTheirEdges)
{
    IntersectSurfaceSSeg end;
    EXPECT_EQ(end.m_edgeKey1, NULL_KEY);
    end.set(P(1, 2, 3));
    end.setOnTriangleEdge(4, 7, 11);
    EXPECT_TRUE(end.isOnTriangleEdge());
    EXPECT_TRUE(end.onTriangleEdge(7, 4));
    EXPECT_FALSE(end.onTriangleEdge(4, 8));
    IntersectSurfaceSSeg vertex;
    vertex.m_edgeKey1 = 4;
    EXPECT_TRUE(vertex.onTriangleEdge(9, 4));
    EXPECT_FALSE(vertex.isOnTriangleEdge());

    IntersectSurfaceSSegment segment;
    segment.set(P(0, 0, 0), P(0.0005, 0, 0));
    EXPECT_TRUE(segment.singlePoint(0.001));
    EXPECT_FALSE(segment.singlePoint(0.0001));
    segment.start = end;
    segment.end = end;
    EXPECT_TRUE(segment.runsAlongTriangleEdge(4, 7));
    IntersectSurfaceSSegment copy;
    copy.copy(segment);
    EXPECT_TRUE(copy == segment);
    copy.end.point = P(std::nan(""), 0, 0);
    EXPECT_FALSE(copy == segment);
}
