// 2D polygons, triangles and quadrilaterals.
#include "model/geo/geo_shapes/Polygon2D.h"
#include "model/geo/geo_shapes/Quadrilateral2D.h"
#include "model/geo/geo_shapes/Triangle2D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model::geo::geo_shapes;

namespace {
Polygon2D unitSquare()
{
    return Polygon2D({Point2D(0, 0), Point2D(1, 0), Point2D(1, 1), Point2D(0, 1)});
}

// An L: the reflex vertex is vertex 3 at (1, 1).
Polygon2D lShape()
{
    return Polygon2D(
        {Point2D(0, 0), Point2D(2, 0), Point2D(2, 1), Point2D(1, 1), Point2D(1, 2), Point2D(0, 2)});
}
} // namespace

TEST(Polygon2D, AccessEdgesAndCounts)
{
    const Polygon2D p = unitSquare();
    EXPECT_EQ(p.numberVertices(), 4);
    EXPECT_EQ(p.numberEdges(), 4);
    EXPECT_TRUE(p.isQuadrilateral());
    EXPECT_FALSE(p.isTriangle());
    StraightLine2D e;
    p.getEdge(3, e);
    EXPECT_EQ(e.V0.y, 1.0);
    EXPECT_EQ(e.V1.x, 0.0);
    EXPECT_EQ(e.V1.y, 0.0);
    std::vector<StraightLine2D> edges {StraightLine2D()};
    p.getEdges(edges);
    EXPECT_EQ(edges.size(), 4u);
    EXPECT_TRUE(p.isVertex(Point2D(1, 1), 1e-6));
    EXPECT_FALSE(p.isVertex(Point2D(0.5, 1), 1e-6));
    const BoundingBox2D box = p.boundingBox();
    EXPECT_DOUBLE_EQ(box.maxX(), 1.0);
    EXPECT_DOUBLE_EQ(box.minY(), 0.0);
}

TEST(Polygon2D, NeighbourIndices)
{
    const Polygon2D p = unitSquare();
    EXPECT_EQ(p.leftVertexIndex(0), 3);
    EXPECT_EQ(p.rightVertexIndex(3), 0);
    EXPECT_EQ(p.leftVertexIndex(4), -1);
    EXPECT_EQ(p.rightVertexIndex(4), -1);
    EXPECT_EQ(p.leftVertexIndex(-1), -1);
    EXPECT_EQ(p.leftVertexIndex(Point2D(0, 0), 1e-6), 3);
    EXPECT_EQ(p.rightVertexIndex(Point2D(0, 0), 1e-6), 1);
    EXPECT_EQ(p.rightVertexIndex(Point2D(0, 1), 1e-6), 0);
    EXPECT_EQ(p.leftVertexIndex(Point2D(1, 1), 1e-6), 1);
    EXPECT_EQ(p.rightVertexIndex(Point2D(1, 1), 1e-6), 3);
    EXPECT_EQ(p.leftVertexIndex(Point2D(7, 7), 1e-6), -1);
}

TEST(Polygon2D, RemoveVertex)
{
    Polygon2D quad = unitSquare();
    EXPECT_FALSE(quad.removeVertex(4));
    EXPECT_TRUE(quad.removeVertex(1));
    EXPECT_EQ(quad.numberVertices(), 3);
    EXPECT_FALSE(quad.removeVertex(0));
    EXPECT_FALSE(quad.removeVertex(0, 2, 1));

    Polygon2D other = unitSquare();
    EXPECT_FALSE(other.removeVertex(1, 0, 3));
    EXPECT_TRUE(other.removeVertex(1, 2, 0));
    EXPECT_EQ(other.numberVertices(), 3);
}

TEST(Polygon2D, SignedAreaOfTheUnitSquare)
{
    // Half the sum of the cross products of the fan from vertex 0: for the
    // unit square (1 + 1) / 2 = 1, its true area.
    const Polygon2D p = unitSquare();
    EXPECT_DOUBLE_EQ(p.signedArea(), 1.0);
    EXPECT_TRUE(p.vertexOrdering().isAntiClockwise());
    const Polygon2D r({Point2D(0, 1), Point2D(1, 1), Point2D(1, 0), Point2D(0, 0)});
    EXPECT_DOUBLE_EQ(r.signedArea(), -1.0);
    EXPECT_TRUE(r.vertexOrdering().isClockwise());
    const Polygon2D line(std::vector<Point2D> {Point2D(0, 0), Point2D(1, 0), Point2D(2, 0)});
    EXPECT_TRUE(line.vertexOrdering().isCollinear());
    EXPECT_EQ(Polygon2D(std::vector<Point2D> {Point2D(0, 0), Point2D(1, 0)}).signedArea(), 0.0);
}

TEST(Polygon2D, ConvexVerticesAndAngles)
{
    const Polygon2D l = lShape();
    EXPECT_TRUE(l.isConvexVertex(0));
    EXPECT_FALSE(l.isConvexVertex(3));
    EXPECT_NEAR(l.interiorVertexAngle(3, true), 270.0, 1e-6);
    EXPECT_NEAR(l.interiorVertexAngle(0, true), 90.0, 1e-6);
    EXPECT_NEAR(l.interiorVertexAngle(0, false), M_PI / 2, 1e-12);
    EXPECT_NEAR(l.exteriorVertexAngle(3, true), 90.0, 1e-6);
    EXPECT_FALSE(l.isEarVertex(3, 1e-6));
    EXPECT_TRUE(l.isEarVertex(1, 1e-6));
    // Every vertex of a triangle is convex.
    const Polygon2D t(Point2D(0, 0), Point2D(1, 0), Point2D(0, 1));
    EXPECT_TRUE(t.isConvexVertex(2));
    // A collinear polygon has no convex vertex.
    const Polygon2D flat({Point2D(0, 0), Point2D(1, 0), Point2D(2, 0), Point2D(3, 0)});
    EXPECT_FALSE(flat.isConvexVertex(1));
}

TEST(Polygon2D, StraightVertexConvexOnlyInClockwiseOrder)
{
    const Polygon2D ccw({Point2D(0, 0), Point2D(1, 0), Point2D(2, 0), Point2D(2, 2), Point2D(0, 2)});
    EXPECT_FALSE(ccw.isConvexVertex(1));
    const Polygon2D cw({Point2D(0, 2), Point2D(2, 2), Point2D(2, 0), Point2D(1, 0), Point2D(0, 0)});
    EXPECT_TRUE(cw.isConvexVertex(3));
}

TEST(Polygon2D, Convexity)
{
    EXPECT_TRUE(unitSquare().isConvex(1e-9));
    EXPECT_FALSE(lShape().isConvex(1e-9));
    // First three vertices collinear: the first turn that is not 0 is the
    // reference, so a concave polygon with a straight start stays concave
    // and a convex one stays convex.
    const Polygon2D p(
        {Point2D(0, 0), Point2D(1, 0), Point2D(2, 0), Point2D(2, 2), Point2D(1, 1), Point2D(0, 2)});
    EXPECT_FALSE(p.isConvex(1e-9));
    const Polygon2D q({Point2D(0, 0), Point2D(1, 0), Point2D(2, 0), Point2D(2, 2), Point2D(0, 2)});
    EXPECT_TRUE(q.isConvex(1e-9));
    // A repeated first corner likewise.
    const Polygon2D r(
        {Point2D(0, 0), Point2D(4, 0), Point2D(4, 0), Point2D(4, 4), Point2D(2, 1), Point2D(0, 4)});
    EXPECT_FALSE(r.isConvex(1e-9));
    // All turns zero (a collinear polygon): nothing contradicts convexity.
    EXPECT_TRUE(Polygon2D({Point2D(0, 0), Point2D(1, 0), Point2D(2, 0), Point2D(3, 0)}).isConvex(1e-9));
}

TEST(Polygon2D, PointInsideAndOnBoundary)
{
    const Polygon2D l = lShape();
    EXPECT_TRUE(l.isPointInside(Point2D(0.5, 0.5), 1e-6));
    EXPECT_TRUE(l.isPointInside(Point2D(0.5, 1.5), 1e-6));
    EXPECT_FALSE(l.isPointInside(Point2D(1.5, 1.5), 1e-6));
    EXPECT_FALSE(l.isPointInside(Point2D(-1, 0.5), 1e-6));
    EXPECT_TRUE(l.isPointOnBoundary(Point2D(1.5, 1.0), 1e-6));
    EXPECT_FALSE(l.isPointOnBoundary(Point2D(0.5, 0.5), 1e-6));
    EXPECT_FALSE(Polygon2D().isPointOnBoundary(Point2D(0, 0), 1e-6));
}

TEST(Polygon2D, RayThroughVerticesCountsParityRight)
{
    // A diamond: the ray from the centre passes the right vertex (2, 1)
    // where the boundary passes from below to above.
    const Polygon2D diamond({Point2D(1, 0), Point2D(2, 1), Point2D(1, 2), Point2D(0, 1)});
    EXPECT_TRUE(diamond.isPointInside(Point2D(1, 1), 1e-6));
    EXPECT_FALSE(diamond.isPointInside(Point2D(-1, 1), 1e-6));
    // A peak vertex at the ray's height: (3, 1) with both edges below.
    const Polygon2D peak({Point2D(0, 0), Point2D(4, 0), Point2D(3, 1), Point2D(2, 0.5), Point2D(1, 1)});
    EXPECT_FALSE(peak.isPointInside(Point2D(-1, 1), 1e-6));
    EXPECT_TRUE(peak.isPointInside(Point2D(2, 0.25), 1e-6));
    // A valley vertex at the ray's height: (2, 1) with both edges above.
    const Polygon2D valley({Point2D(0, 0), Point2D(4, 0), Point2D(4, 3), Point2D(2, 1), Point2D(0, 3)});
    EXPECT_TRUE(valley.isPointInside(Point2D(0.5, 1), 1e-6));
}

TEST(Triangle2D, HeronAreaIncludingFlatTriangles)
{
    EXPECT_NEAR(Triangle2D(Point2D(0, 0), Point2D(4, 0), Point2D(0, 3)).area(), 6.0, 1e-12);
    EXPECT_NEAR(
        Triangle2D(Point2D(0, 0), Point2D(1, 1), Point2D(3, 3)).area(), 0.0, 1e-6); // lengths carry rounding
    EXPECT_NEAR(Triangle2D(Point2D(0, 0), Point2D(1e6, 1), Point2D(2e6, 2)).area(), 0.0, 1.0);
    EXPECT_EQ(Triangle2D(Point2D(1, 1), Point2D(1, 1), Point2D(1, 1)).area(), 0.0);
    const Triangle2D t(Point2D(0, 0), Point2D(4, 0), Point2D(0, 3));
    EXPECT_EQ(t.getVertex1().x, 4.0);
}

TEST(Quadrilateral2D, InterpolationAtCornersAndCentre)
{
    const Quadrilateral2D q(Point2D(0, 0), Point2D(1, 0), Point2D(1, 1), Point2D(0, 1));
    const double za = 1, zb = 2, zc = 3, zd = 4;
    EXPECT_NEAR(q.interpolation(Point2D(0, 0), za, zb, zc, zd), za, 1e-12);
    EXPECT_NEAR(q.interpolation(Point2D(1, 0), za, zb, zc, zd), zb, 1e-12);
    EXPECT_NEAR(q.interpolation(Point2D(1, 1), za, zb, zc, zd), zd, 1e-12);
    EXPECT_NEAR(q.interpolation(Point2D(0, 1), za, zb, zc, zd), zc, 1e-12);
    EXPECT_NEAR(q.interpolation(Point2D(0.5, 0.5), za, zb, zc, zd), 2.5, 1e-12);
    const Quadrilateral2D from3D(nquarex::model::Point3<double>(0, 0, 9),
        nquarex::model::Point3<double>(2, 0, 9), nquarex::model::Point3<double>(2, 2, 9),
        nquarex::model::Point3<double>(0, 2, 9));
    EXPECT_EQ(from3D.getVertex2().x, 2.0);
}

TEST(Quadrilateral2D, DegenerateQuadrilateralGivesTheFirstValue)
{
    const Quadrilateral2D q(Point2D(1, 1), Point2D(1, 1), Point2D(1, 1), Point2D(1, 1));
    const double v = q.interpolation(Point2D(1, 1), 5, 6, 7, 8);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(v, 5.0);
}
