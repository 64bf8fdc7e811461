#include "base/core/rk3DTools.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cuts of small exact figures: only rounding separates them from the values written down.
constexpr double kTol = 1e-9;

using Line = std::vector<gdfVertex>;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

const gdfVertex kUp(0, 0, 1);

TEST(Planes, ParallelAndOnPlaneTestsAreInclusive)
{
    EXPECT_FALSE(rk3DTools::parallelPlanes(gdfVertex(1, 0, 0), gdfVertex(0.999, 0.0447, 0), 0.001));
    EXPECT_TRUE(rk3DTools::parallelPlanes(gdfVertex(1, 0, 0), gdfVertex(0.999, 0.0447, 0), 0.01));
    EXPECT_TRUE(rk3DTools::parallelPlanes(gdfVertex(0, 0, 1), gdfVertex(0, 0, -2), 0.0));

    EXPECT_TRUE(rk3DTools::vertexOnPlane(5.0, kUp, gdfVertex(3, 3, 5.5), 0.5));
    EXPECT_FALSE(rk3DTools::vertexOnPlane(5.0, kUp, gdfVertex(3, 3, 5.5), 0.49));
    // A normal of length 2: the tolerance applies to n·p, not to the distance.
    EXPECT_FALSE(rk3DTools::vertexOnPlane(10.0, gdfVertex(0, 0, 2), gdfVertex(0, 0, 5.4), 0.5));
    EXPECT_TRUE(rk3DTools::vertexOnPlane(10.0, gdfVertex(0, 0, 2), gdfVertex(0, 0, 5.2), 0.5));
}

TEST(Planes, SegmentCutDoesNotDependOnDirection)
{
    gdfVertex forward, backward;
    ASSERT_TRUE(
        rk3DTools::planeSegmentIntersect(5.0, kUp, gdfVertex(0, 0, 0), gdfVertex(0, 0, 10), forward, 0.0));
    ASSERT_TRUE(
        rk3DTools::planeSegmentIntersect(5.0, kUp, gdfVertex(0, 0, 10), gdfVertex(0, 0, 0), backward, 0.0));
    EXPECT_EQ(forward, gdfVertex(0, 0, 5));
    EXPECT_EQ(backward, forward);

    // An oblique case where the rounding of either direction could differ.
    const gdfVertex n(0.3, 0.5, 0.8), a(0.1, 0.7, 0.3), b(3.3, -2.9, 8.1);
    ASSERT_TRUE(rk3DTools::planeSegmentIntersect(1.7, n, a, b, forward, 1e-9));
    ASSERT_TRUE(rk3DTools::planeSegmentIntersect(1.7, n, b, a, backward, 1e-9));
    EXPECT_EQ(forward, backward);
    EXPECT_NEAR(n * forward, 1.7, kTol);

    // The point-and-normal form and a normal that is not of unit length.
    ASSERT_TRUE(rk3DTools::planeSegmentIntersect(
        gdfVertex(7, -3, 5), gdfVertex(0, 0, 2), gdfVertex(1, 1, 0), gdfVertex(1, 1, 10), forward, 0.0));
    EXPECT_EQ(forward, gdfVertex(1, 1, 5));
}

TEST(Planes, SegmentCutCases)
{
    struct Case
    {
        const char* name;
        gdfVertex a, b;
        double tol;
        bool cut;
        gdfVertex point;
    };
    const Case cases[] = {
        {"end on the plane", {0, 0, 0}, {0, 0, 5}, 0.0, true, {0, 0, 5}},
        {"both ends above", {0, 0, 6}, {0, 0, 9}, 0.0, false, {}},
        {"lying in the plane", {0, 0, 5}, {4, 1, 5}, 0.0, false, {}},
        {"parallel within tol", {0, 0, 4.9998}, {10, 0, 5.0003}, 0.001, false, {}},
        {"nearly parallel beyond tol", {0, 0, 4.9998}, {10, 0, 5.0003}, 0.0001, true, {4, 0, 5}},
        {"zero length on the plane", {1, 1, 5}, {1, 1, 5}, 0.0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdfVertex out(9, 9, 9);
        EXPECT_EQ(rk3DTools::planeSegmentIntersect(5.0, kUp, c.a, c.b, out, c.tol), c.cut);
        if (c.cut)
            expectNear(out, c.point);
        else
            EXPECT_EQ(out, gdfVertex(9, 9, 9));
    }

    // With a negative tolerance a segment in the plane reaches the division
    // 0/0: the cut is refused for not being finite, out already overwritten.
    gdfVertex out(9, 9, 9);
    EXPECT_FALSE(
        rk3DTools::planeSegmentIntersect(5.0, kUp, gdfVertex(0, 0, 5), gdfVertex(4, 1, 5), out, -1.0));
    EXPECT_FALSE(out.valid());
}

TEST(Planes, LineCuts)
{
    // A zigzag crossing z = 0 on segments 1 and 3.
    const Line line = {{0, 0, 2}, {1, 0, 1}, {2, 0, -1}, {3, 0, -2}, {4, 0, 2}};
    gdfVertex out;
    int segment = -1;
    ASSERT_TRUE(rk3DTools::planeLineIntersect(0.0, kUp, line, out, segment, 0.0));
    expectNear(out, gdfVertex(1.5, 0, 0));
    EXPECT_EQ(segment, 1);
    ASSERT_TRUE(rk3DTools::planeLineIntersect(gdfVertex(5, 5, 0), kUp, line, out, 0.0));
    expectNear(out, gdfVertex(1.5, 0, 0));

    Line cuts = {{7, 7, 7}};
    ASSERT_TRUE(rk3DTools::planeLineIntersect(gdfVertex(0, 0, 0), kUp, line, cuts, 0.0));
    ASSERT_EQ(cuts.size(), 2u);
    expectNear(cuts[0], gdfVertex(1.5, 0, 0));
    expectNear(cuts[1], gdfVertex(3.5, 0, 0));

    // The list is cleared even when there is nothing to cut.
    EXPECT_FALSE(rk3DTools::planeLineIntersect(0.0, kUp, Line {{0, 0, 1}}, cuts, 0.0));
    EXPECT_TRUE(cuts.empty());
    cuts = {{7, 7, 7}};
    EXPECT_FALSE(rk3DTools::planeLineIntersect(10.0, kUp, line, cuts, 0.0));
    EXPECT_TRUE(cuts.empty());

    segment = -1;
    EXPECT_FALSE(rk3DTools::planeLineIntersect(10.0, kUp, line, out, segment, 0.0));
    EXPECT_EQ(segment, -1);
}

TEST(Planes, NearestLineCut)
{
    const Line line = {{0, 0, 2}, {1, 0, 1}, {2, 0, -1}, {3, 0, -2}, {4, 0, 2}};
    gdfVertex out;
    int segment = -1;
    ASSERT_TRUE(rk3DTools::nearestPlaneLineIntersect(0.0, kUp, gdfVertex(4, 0, 0), line, out, segment, 0.0));
    expectNear(out, gdfVertex(3.5, 0, 0));
    EXPECT_EQ(segment, 3);
    // Equally near cuts: the first segment wins.
    ASSERT_TRUE(
        rk3DTools::nearestPlaneLineIntersect(0.0, kUp, gdfVertex(2.5, 0, 0), line, out, segment, 0.0));
    EXPECT_EQ(segment, 1);

    segment = -1;
    EXPECT_FALSE(rk3DTools::nearestPlaneLineIntersect(9.0, kUp, gdfVertex(0, 0, 0), line, out, segment, 0.0));
    EXPECT_FALSE(
        rk3DTools::nearestPlaneLineIntersect(0.0, kUp, gdfVertex(0, 0, 0), {{0, 0, 1}}, out, segment, 0.0));
    EXPECT_EQ(segment, -1);
}

TEST(Planes, NearestPolygonCutIncludesClosingEdge)
{
    const Line square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const gdfVertex xNormal(1, 0, 0), yNormal(0, 1, 0);
    struct Case
    {
        gdfVertex normal;
        gdfVertex reference;
        gdfVertex cut;
        int segment;
    };
    const Case cases[] = {
        {xNormal, {5, 2, 0}, {5, 0, 0}, 0}, {xNormal, {5, 8, 0}, {5, 10, 0}, 2},
        {xNormal, {5, 5, 0}, {5, 0, 0}, 0}, // a tie goes to the first edge
        {yNormal, {2, 5, 0}, {0, 5, 0}, 3}, // the closing edge
        {yNormal, {5, 5, 0}, {10, 5, 0}, 1}, // a tie: the closing edge comes last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        gdfVertex out;
        int segment = -1;
        ASSERT_TRUE(
            rk3DTools::nearestPlanePolygonIntersect(5.0, c.normal, c.reference, square, out, segment, 0.0));
        expectNear(out, c.cut);
        EXPECT_EQ(segment, c.segment);
    }
}

TEST(Planes, PlanePlaneLine)
{
    gdfVertex point(9, 9, 9), direction(9, 9, 9);
    ASSERT_TRUE(rk3DTools::planePlaneIntersect(
        0.0, gdfVertex(0, 0, 1), 2.0, gdfVertex(1, 0, 0), point, direction, 0.0));
    EXPECT_EQ(direction, gdfVertex(0, 1, 0));
    expectNear(point, gdfVertex(2, 0, 0));

    // Each choice of coordinate plane, including the tie of y and z, gives a
    // finite point on both planes.
    struct Case
    {
        double d1;
        gdfVertex n1;
        double d2;
        gdfVertex n2;
    };
    const Case cases[] = {
        {1.0, {0, 0, 1}, 2.0, {1, 0, 0}}, // direction along y
        {1.0, {0, 1, 0}, 3.0, {0, 0.2, 1}}, // along x
        {4.0, {1, 0.1, 0}, -2.0, {0.3, 1, 0.2}}, // mostly along z
        {2.0, {1, 0, 0}, 3.0, {0, 1, 1}}, // |dy| = |dz| > |dx| = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n2);
        ASSERT_TRUE(rk3DTools::planePlaneIntersect(c.d1, c.n1, c.d2, c.n2, point, direction, 1e-9));
        EXPECT_TRUE(point.valid());
        EXPECT_NEAR(c.n1 * point, c.d1, kTol);
        EXPECT_NEAR(c.n2 * point, c.d2, kTol);
        expectNear(direction, c.n1 ^ c.n2, 0.0);
    }

    point = direction = gdfVertex(9, 9, 9);
    EXPECT_FALSE(rk3DTools::planePlaneIntersect(
        0.0, gdfVertex(0, 0, 1), 1.0, gdfVertex(0, 0, 2), point, direction, 0.0));
    // A negative tolerance does not let parallel planes through to a division by zero.
    EXPECT_FALSE(rk3DTools::planePlaneIntersect(
        0.0, gdfVertex(0, 0, 1), 1.0, gdfVertex(0, 0, 2), point, direction, -1.0));
    EXPECT_EQ(point, gdfVertex(9, 9, 9));
    EXPECT_EQ(direction, gdfVertex(9, 9, 9));
}

TEST(Planes, TriangleCuts)
{
    const gdfVertex t1(0, 0, 0), t2(10, 0, 0), t3(0, 10, 0);
    const gdfVertex xNormal(1, 0, 0), yNormal(0, 1, 0);
    gdfVertex first, second;

    // Plane y = 0 holds the edge t1–t2.
    ASSERT_TRUE(rk3DTools::planeTriangleIntersect(0.0, yNormal, t1, t2, t3, first, second, 0.0));
    EXPECT_EQ(first, t1);
    EXPECT_EQ(second, t2);

    // Plane x = y through t1 only, cutting t2–t3.
    const gdfVertex diagonal(1, -1, 0);
    ASSERT_TRUE(rk3DTools::planeTriangleIntersect(0.0, diagonal, t1, t2, t3, first, second, 0.0));
    EXPECT_EQ(first, t1);
    expectNear(second, gdfVertex(5, 5, 0));

    // Through t2 only (x + y = 10 shifted): the cut of t1–t3.
    ASSERT_TRUE(rk3DTools::planeTriangleIntersect(10.0, gdfVertex(1, 2, 0), t1, t2, t3, first, second, 0.0));
    EXPECT_EQ(first, t2);
    expectNear(second, gdfVertex(0, 5, 0));

    // No vertex on the plane: x = 2 cuts t1–t2 and t2–t3.
    ASSERT_TRUE(rk3DTools::planeTriangleIntersect(2.0, xNormal, t1, t2, t3, first, second, 0.0));
    expectNear(first, gdfVertex(2, 0, 0));
    expectNear(second, gdfVertex(2, 8, 0));

    // y = 2 misses t1–t2 and cuts t2–t3 and t3–t1.
    ASSERT_TRUE(rk3DTools::planeTriangleIntersect(2.0, yNormal, t1, t2, t3, first, second, 0.0));
    expectNear(first, gdfVertex(8, 2, 0));
    expectNear(second, gdfVertex(0, 2, 0));

    // A vertex within 1e-4 of the plane counts as on it, whatever tol says.
    ASSERT_TRUE(rk3DTools::planeTriangleIntersect(0.00005, xNormal, t1, t2, t3, first, second, 1e-12));
    EXPECT_EQ(first, t1);
    EXPECT_EQ(second, t3);

    first = second = gdfVertex(9, 9, 9);
    EXPECT_FALSE(rk3DTools::planeTriangleIntersect(20.0, xNormal, t1, t2, t3, first, second, 0.0));
    EXPECT_EQ(first, gdfVertex(9, 9, 9));
}

} // namespace
