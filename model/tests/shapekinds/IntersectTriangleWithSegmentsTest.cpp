#include "model/geo/geo_shapes/IntersectSurfaceSSegment.h"
#include "model/geo/geo_shapes/IntersectTriangleWithSegments.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

constexpr unsigned long long kTriangle = 42;

// The record as the surface intersector prepares it before every call.
IntersectSurfaceSSegment prepared()
{
    IntersectSurfaceSSegment s;
    s.start.m_insideTriangleKey = kTriangle;
    s.end.m_insideTriangleKey = kTriangle;
    return s;
}

// A tilted triangle: z = x / 10 over the corners (0,0), (10,0), (0,10).
IntersectTriangleWithSegments tilted(const P& direction)
{
    return IntersectTriangleWithSegments(kTriangle, P(0, 0, 0), P(10, 0, 1), P(0, 10, 0), 100, 101, 102, direction);
}

void expectNear(const P& a, const P& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

} // namespace

TEST(IntersectTriangleWithSegmentsTest, VerticalDirectionsUseNoFrameAndLayTheSegmentOnThePlane)
{
    for (const P& down : {P(0, 0, 1), P(0, 0, -1)}) {
        const auto t = tilted(down);
        EXPECT_FALSE(t.rotated());
        auto s = prepared();
        // Wholly over the interior: the ends are the input points dropped
        // onto the plane, with no location written.
        ASSERT_TRUE(t.intersect(P(2, 2, 50), P(4, 3, -7), s));
        expectNear(s.start.point, P(2, 2, 0.2));
        expectNear(s.end.point, P(4, 3, 0.4));
        EXPECT_EQ(s.start.m_insideTriangleKey, kTriangle);
        EXPECT_EQ(s.start.m_edgeKey1, NULL_KEY);
        EXPECT_EQ(s.start.m_triangleKey, NULL_KEY);
    }
    // However close to vertical, any other direction builds a frame.
    EXPECT_TRUE(tilted(P(1e-9, 0, std::sqrt(1 - 1e-18))).rotated());
}

TEST(IntersectTriangleWithSegmentsTest, EndsOnEdgesAndCornersRecordTheirKeys)
{
    const auto t = tilted(P(0, 0, 1));
    {
        // From edge (k0,k2) on x = 0 to the hypotenuse (k1,k2), running +x.
        auto s = prepared();
        ASSERT_TRUE(t.intersect(P(-5, 2, 0), P(20, 2, 0), s));
        expectNear(s.start.point, P(0, 2, 0));
        expectNear(s.end.point, P(8, 2, 0.8));
        EXPECT_EQ(s.start.m_edgeKey1, 100u);
        EXPECT_EQ(s.start.m_edgeKey2, 102u);
        EXPECT_EQ(s.end.m_edgeKey1, 101u);
        EXPECT_EQ(s.end.m_edgeKey2, 102u);
        EXPECT_EQ(s.start.m_triangleKey, kTriangle);
        EXPECT_EQ(s.start.m_insideTriangleKey, NULL_KEY);
    }
    {
        // Entering through corner k0: the vertex wins over its two edges.
        auto s = prepared();
        ASSERT_TRUE(t.intersect(P(-1, -1, 0), P(2, 2, 0), s));
        EXPECT_EQ(s.start.m_edgeKey1, 100u);
        EXPECT_EQ(s.start.m_edgeKey2, NULL_KEY);
        EXPECT_EQ(s.end.m_insideTriangleKey, kTriangle);
    }
    {
        // Along an edge past both corners: the two corners' vertices.
        auto s = prepared();
        ASSERT_TRUE(t.intersect(P(-3, 0, 0), P(13, 0, 0), s));
        EXPECT_EQ(s.start.m_edgeKey1, 100u);
        EXPECT_EQ(s.end.m_edgeKey1, 101u);
        EXPECT_EQ(s.end.m_edgeKey2, NULL_KEY);
        expectNear(s.end.point, P(10, 0, 1));
    }
}

TEST(IntersectTriangleWithSegmentsTest, SinglePointContactsAndMissesLeaveTheRecordAlone)
{
    const auto t = tilted(P(0, 0, 1));
    struct Case {
        const char* what;
        P a, b;
    } cases[] = {
        {"touches a corner", P(-1, 1, 0), P(1, -1, 0)},
        {"ends on an edge from outside", P(-4, 3, 0), P(0, 3, 0)},
        {"passes beside", P(11, 11, 0), P(20, 0, 0)},
        {"a point", P(2, 2, 0), P(2, 2, 5)},
    };
    for (const auto& c : cases) {
        auto s = prepared();
        const auto before = s;
        EXPECT_FALSE(t.intersect(c.a, c.b, s)) << c.what;
        EXPECT_TRUE(s == before) << c.what;
    }
}

TEST(IntersectTriangleWithSegmentsTest, DegenerateAndEdgeOnTrianglesNeverHit)
{
    const IntersectTriangleWithSegments flat(
        kTriangle, P(0, 0, 0), P(1, 1, 1), P(2, 2, 2), 1, 2, 3, P(0, 0, 1));
    EXPECT_FALSE(flat.valid());
    auto s = prepared();
    EXPECT_FALSE(flat.intersect(P(-1, -1, 0), P(3, 3, 0), s));

    // A wall in the plane y = 0 seen from above is valid but edge-on.
    const IntersectTriangleWithSegments wall(
        kTriangle, P(0, 0, 0), P(10, 0, 0), P(0, 0, 10), 1, 2, 3, P(0, 0, 1));
    EXPECT_TRUE(wall.valid());
    EXPECT_FALSE(wall.intersect(P(-1, 0, 0), P(11, 0, 0), s));
}

TEST(IntersectTriangleWithSegmentsTest, ObliqueDirectionPlacesTheStretchOnTheTriangleInModelSpace)
{
    // A horizontal triangle at z = 5 seen along a direction tilted 45° in x:
    // the segment at z = 0 is carried along (1, 0, 1) onto z = 5.
    const double r = std::sqrt(0.5);
    for (const P& d : {P(r, 0, r), P(-r, 0, -r)}) {
        const IntersectTriangleWithSegments t(
            kTriangle, P(0, 0, 5), P(10, 0, 5), P(0, 10, 5), 1, 2, 3, d);
        ASSERT_TRUE(t.rotated());
        auto s = prepared();
        ASSERT_TRUE(t.intersect(P(-3, 2, 0), P(-3, 4, 0), s));
        expectNear(s.start.point, P(2, 2, 5), 1e-9);
        expectNear(s.end.point, P(2, 4, 5), 1e-9);
    }
}

TEST(IntersectTriangleWithSegmentsTest, CopiesShareTheTriangleTheyWereMadeWith)
{
    auto t = tilted(P(0, 0, 1));
    const auto earlier = t;
    t.setTriangle(kTriangle, P(100, 100, 0), P(110, 100, 0), P(100, 110, 0), 1, 2, 3);
    auto s = prepared();
    EXPECT_TRUE(earlier.intersect(P(1, 1, 0), P(2, 2, 0), s));
    s = prepared();
    EXPECT_FALSE(t.intersect(P(1, 1, 0), P(2, 2, 0), s));
}

TEST(IntersectTriangleWithSegmentsTest, BoxesAreComparedInPlanOnly)
{
    const auto t = tilted(P(0, 0, 1));
    // Touching the triangle's plan box along x = 10, far below it.
    EXPECT_TRUE(t.intersectsBBox(BoundingBox<double>(P(10, 2, -1000), P(12, 3, -999))));
    EXPECT_FALSE(t.intersectsBBox(BoundingBox<double>(P(10.5, 2, 0), P(12, 3, 1))));
    EXPECT_FALSE(t.intersectsBBox(BoundingBox<double>()));
    const double r = std::sqrt(0.5);
    const IntersectTriangleWithSegments oblique(
        kTriangle, P(0, 0, 5), P(10, 0, 5), P(0, 10, 5), 1, 2, 3, P(r, 0, r));
    EXPECT_FALSE(oblique.intersectsBBox(BoundingBox<double>()));
    // A box under the triangle's shadow along the direction.
    EXPECT_TRUE(oblique.intersectsBBox(BoundingBox<double>(P(-4, 1, 0), P(-3, 2, 0))));
    EXPECT_FALSE(oblique.intersectsBBox(BoundingBox<double>(P(20, 1, 0), P(21, 2, 0))));
}

TEST(SegmentTriangleIntersection2DTest, OnlyAStretchOfPositiveLengthOverlaps)
{
    const SegmentTriangleIntersection2D alongEdge(-1, 0, 5, 0);
    EXPECT_TRUE(alongEdge.overlapsTriangle(0, 0, 4, 0, 0, 4));
    const SegmentTriangleIntersection2D throughCorner(-1, 1, 1, -1);
    EXPECT_FALSE(throughCorner.overlapsTriangle(0, 0, 4, 0, 0, 4));
    const SegmentTriangleIntersection2D inside(1, 1, 2, 1);
    EXPECT_TRUE(inside.overlapsTriangle(0, 0, 4, 0, 0, 4));
    // A flat triangle overlaps only along its sides.
    EXPECT_TRUE(alongEdge.overlapsTriangle(0, 0, 2, 0, 4, 0));
    EXPECT_FALSE(inside.overlapsTriangle(0, 0, 2, 0, 4, 0));
}
