// 2D points, segments and polylines.
#include "model/geo/geo_shapes/BoundingBox2D.h"
#include "model/geo/geo_shapes/InfiniteStraightLine2D.h"
#include "model/geo/geo_shapes/Point2D.h"
#include "model/geo/geo_shapes/PolyStraightLine2D.h"
#include "model/geo/geo_shapes/StraightLine2D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model::geo::geo_shapes;

TEST(Point2D, EqualityUsesStrictFixedTolerance)
{
    EXPECT_TRUE(Point2D(0, 0) == Point2D(9e-7, -9e-7));
    EXPECT_FALSE(Point2D(0, 0) == Point2D(1e-6, 0));
    EXPECT_TRUE(Point2D(0, 0) != Point2D(0, 1e-6));
}

TEST(Point2D, SamePointWithZeroToleranceIsNeverTrue)
{
    EXPECT_FALSE(Point2D(1, 2).isSamePoint(Point2D(1, 2), 0.0));
    EXPECT_TRUE(Point2D(1, 2).isSamePoint(Point2D(1.05, 2), 0.1));
}

TEST(Point2D, DistanceAndVectors)
{
    EXPECT_DOUBLE_EQ(Point2D(0, 0).distanceBetween(Point2D(3, 4)), 5.0);
    const auto v = Point2D(3, 4).subtract(Point2D(1, 1));
    EXPECT_DOUBLE_EQ(v.getA(), 2.0);
    EXPECT_DOUBLE_EQ(v.getB(), 3.0);
    EXPECT_DOUBLE_EQ(Point2D(5, 6).toVector2D().getB(), 6.0);
}

TEST(Point2D, MinMaxOfEmptyOneAndSeveralPoints)
{
    const auto empty = Point2D::minmaxPoints({});
    EXPECT_EQ(empty.getP(), 0.0);
    EXPECT_EQ(empty.getQ(), 0.0);
    EXPECT_EQ(empty.getR(), 0.0);
    EXPECT_EQ(empty.getS(), 0.0);
    const auto one = Point2D::minmaxPoints({Point2D(2, -3)});
    EXPECT_EQ(one.getP(), 2.0);
    EXPECT_EQ(one.getQ(), 2.0);
    EXPECT_EQ(one.getR(), -3.0);
    EXPECT_EQ(one.getS(), -3.0);
    const auto many = Point2D::minmaxPoints({Point2D(2, -3), Point2D(-1, 4), Point2D(0, 0)});
    EXPECT_EQ(many.getP(), -1.0);
    EXPECT_EQ(many.getQ(), 2.0);
    EXPECT_EQ(many.getR(), -3.0);
    EXPECT_EQ(many.getS(), 4.0);
}

TEST(BoundingBox2D, CentreWidthsAndDiameter)
{
    const BoundingBox2D box(0, 10, 0, 4);
    EXPECT_DOUBLE_EQ(box.getCentre().x, 5.0);
    EXPECT_DOUBLE_EQ(box.getCentre().y, 2.0);
    EXPECT_DOUBLE_EQ(box.maxX(), 10.0);
    EXPECT_DOUBLE_EQ(box.diameter(), std::sqrt(116.0));
    const BoundingBox2D reversed(10, 0, 0, 4);
    EXPECT_DOUBLE_EQ(reversed.minX(), 10.0);
    EXPECT_DOUBLE_EQ(reversed.maxX(), 0.0);
}

TEST(InfiniteStraightLine2D, ResidualAndCrossing)
{
    const InfiniteStraightLine2D horizontal(Point2D(0, 1), Point2D(2, 1));
    EXPECT_TRUE(horizontal.isPointOnCurve(Point2D(7, 1), 1e-9));
    const InfiniteStraightLine2D vertical(Point2D(3, 0), Point2D(3, 5));
    Point2D out(-9, -9);
    ASSERT_TRUE(horizontal.intersection(vertical, 1e-9, out));
    EXPECT_NEAR(out.x, 3.0, 1e-12);
    EXPECT_NEAR(out.y, 1.0, 1e-12);
    const InfiniteStraightLine2D parallel(Point2D(0, 2), Point2D(1, 2));
    Point2D untouched(-9, -9);
    EXPECT_FALSE(horizontal.intersection(parallel, 1e-9, untouched));
    EXPECT_EQ(untouched.x, -9.0);
    // A zero determinant with a zero tolerance is parallel, not a division by 0.
    EXPECT_FALSE(horizontal.intersection(parallel, 0.0, untouched));
}

TEST(StraightLine2D, LengthTangentAndSetV1)
{
    StraightLine2D s(Point2D(1, 1), Point2D(4, 5));
    EXPECT_DOUBLE_EQ(s.length(), 5.0);
    EXPECT_DOUBLE_EQ(s.tangent().getA(), 3.0);
    s.setV1(Point2D(1, 3));
    EXPECT_DOUBLE_EQ(s.length(), 2.0);
    EXPECT_EQ(StraightLine2D().length(), 0.0);
}

TEST(StraightLine2D, MinimumDistanceFootAndEnds)
{
    const StraightLine2D s(Point2D(0, 0), Point2D(10, 0));
    EXPECT_DOUBLE_EQ(s.minimumDistance(Point2D(5, 3), 1e-6), 3.0);
    EXPECT_DOUBLE_EQ(s.minimumDistance(Point2D(-3, 4), 1e-6), 5.0);
    // Beyond V1 by less than tol times the length: measured to the foot.
    const double tol = 0.1;
    EXPECT_DOUBLE_EQ(s.minimumDistance(Point2D(10.5, 2), tol), 2.0);
    EXPECT_GT(s.minimumDistance(Point2D(12, 2), tol), 2.0);
    // A zero-length segment falls to the end points.
    const StraightLine2D dot(Point2D(1, 1), Point2D(1, 1));
    EXPECT_DOUBLE_EQ(dot.minimumDistance(Point2D(4, 5), 1e-6), 5.0);
}

TEST(StraightLine2D, PointOnCurve)
{
    const StraightLine2D s(Point2D(0, 0), Point2D(10, 0));
    EXPECT_TRUE(s.isPointOnCurve(Point2D(0, 0), 1e-6));
    EXPECT_TRUE(s.isPointOnCurve(Point2D(4, 1e-8), 1e-6));
    EXPECT_FALSE(s.isPointOnCurve(Point2D(4, 1e-3), 1e-6));
}

TEST(StraightLine2D, IntersectCrossingParallelAndEnds)
{
    const StraightLine2D a(Point2D(0, 0), Point2D(2, 2));
    const StraightLine2D b(Point2D(0, 2), Point2D(2, 0));
    double s = 7.0;
    double t = 8.0;
    EXPECT_TRUE(a.intersect(b, s, t, 1e-6));
    EXPECT_EQ(s, 7.0); // not written
    EXPECT_EQ(t, 8.0);
    Point2D p;
    Point2D q;
    EXPECT_TRUE(a.intersect(b, p, q, 1e-6));
    // Touching at an end counts.
    EXPECT_TRUE(a.intersect(StraightLine2D(Point2D(2, 2), Point2D(3, 0)), s, t, 1e-6));
    // Parallel never crosses; neither with a tolerance of 1 or more.
    EXPECT_FALSE(a.intersect(StraightLine2D(Point2D(0, 1), Point2D(2, 3)), s, t, 1e-6));
    EXPECT_FALSE(a.intersect(b, s, t, 1.0));
    // Disjoint.
    EXPECT_FALSE(a.intersect(StraightLine2D(Point2D(3, 0), Point2D(5, -2)), s, t, 1e-6));
}

TEST(StraightLine2D, IntersectionPointsWithSegment)
{
    const StraightLine2D a(Point2D(0, 0), Point2D(2, 2));
    const auto one = a.intersectionPoints(StraightLine2D(Point2D(0, 2), Point2D(2, 0)), 1e-9);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].x, 1.0, 1e-12);
    EXPECT_NEAR(one[0].y, 1.0, 1e-12);
    EXPECT_TRUE(a.intersectionPoints(StraightLine2D(Point2D(3, 0), Point2D(5, -2)), 1e-9).empty());
}

TEST(StraightLine2D, CollinearOverlapGivesTheOtherEndsOnThisSegment)
{
    const StraightLine2D a(Point2D(0, 0), Point2D(10, 0));
    EXPECT_EQ(a.intersectionPoints(StraightLine2D(Point2D(2, 0), Point2D(4, 0)), 1e-6).size(), 2u);
    const auto partial = a.intersectionPoints(StraightLine2D(Point2D(8, 0), Point2D(12, 0)), 1e-6);
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_DOUBLE_EQ(partial[0].x, 8.0);
    // The other segment contains this one entirely: no end of it lies on this one.
    EXPECT_TRUE(a.intersectionPoints(StraightLine2D(Point2D(-5, 0), Point2D(15, 0)), 1e-6).empty());
    // Parallel but apart.
    EXPECT_TRUE(a.intersectionPoints(StraightLine2D(Point2D(2, 1), Point2D(4, 1)), 1e-6).empty());
}

TEST(StraightLine2D, IntersectionPointsWithInfiniteLine)
{
    const StraightLine2D s(Point2D(0, 0), Point2D(4, 4));
    const auto ends = s.intersectionPoints(InfiniteStraightLine2D(Point2D(0, 0), Point2D(1, -1)), 1e-9);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].x, 0.0);
    const auto middle = s.intersectionPoints(InfiniteStraightLine2D(Point2D(0, 2), Point2D(1, 2)), 1e-9);
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_NEAR(middle[0].x, 2.0, 1e-12);
    EXPECT_TRUE(s.intersectionPoints(InfiniteStraightLine2D(Point2D(0, 9), Point2D(1, 9)), 1e-9).empty());
    // Along the line: both ends.
    EXPECT_EQ(s.intersectionPoints(InfiniteStraightLine2D(Point2D(-1, -1), Point2D(7, 7)), 1e-9).size(), 2u);
}

TEST(PolyStraightLine2D, LengthBoxAndRemove)
{
    PolyStraightLine2D line;
    EXPECT_EQ(line.length(), 0.0);
    line.addPoint(Point2D(0, 0));
    EXPECT_EQ(line.length(), 0.0);
    line.addPoint(Point2D(3, 4));
    line.addPoint(Point2D(3, 10));
    EXPECT_DOUBLE_EQ(line.length(), 11.0);
    const BoundingBox2D box = line.boundingBox();
    EXPECT_DOUBLE_EQ(box.maxX(), 3.0);
    EXPECT_DOUBLE_EQ(box.getYWidth(), 10.0);
    EXPECT_FALSE(line.removePoint(-1));
    EXPECT_FALSE(line.removePoint(3));
    EXPECT_EQ(line.numberPoints(), 3);
    EXPECT_TRUE(line.removePoint(1));
    EXPECT_EQ(line.numberPoints(), 2);
    EXPECT_DOUBLE_EQ(line.curvePoint(1).y, 10.0);
}

TEST(PolyStraightLine2D, ShortPolylinesAreNotSimplified)
{
    PolyStraightLine2D line(std::deque<Point2D> {Point2D(0, 0), Point2D(0, 0)});
    EXPECT_EQ(line.simplifiedPolyline(0, 10, 50).numberPoints(), 2);
}

TEST(PolyStraightLine2D, ClusteredPointsWithPercentZero)
{
    // Box diagonal 100·sqrt(2); 1 % of it is about 1.41.
    PolyStraightLine2D line(std::deque<Point2D> {
        Point2D(0, 0), Point2D(1, 0), Point2D(50, 0), Point2D(50.5, 0.5), Point2D(100, 100)});
    const PolyStraightLine2D s = line.simplifiedPolyline(0, 0, 0);
    ASSERT_EQ(s.numberPoints(), 3);
    EXPECT_EQ(s.curvePoint(1).x, 50.0);
    EXPECT_EQ(line.numberPoints(), 5); // the original is unchanged
}

TEST(PolyStraightLine2D, ClusteredPointsOfAZeroBoxKeepOnlyTheEnds)
{
    PolyStraightLine2D line(std::deque<Point2D> {Point2D(1, 1), Point2D(1, 1), Point2D(1, 1), Point2D(1, 1)});
    const PolyStraightLine2D s = line.simplifiedPolyline(0, 0, 0);
    EXPECT_EQ(s.numberPoints(), 2);
}

TEST(PolyStraightLine2D, ReduceLinesIncludesEquality)
{
    // Middle point at a right angle from the chord: angle exactly 90 degrees.
    PolyStraightLine2D line(std::deque<Point2D> {Point2D(0, 0), Point2D(0, 5), Point2D(10, 0)});
    EXPECT_EQ(line.simplifiedPolyline(1, 90, 0).numberPoints(), 2);
    EXPECT_EQ(line.simplifiedPolyline(1, 89, 0).numberPoints(), 3);
    // Nearly straight middle points go; the ends stay.
    PolyStraightLine2D straight(std::deque<Point2D> {
        Point2D(0, 0), Point2D(1, 0.01), Point2D(2, 0), Point2D(3, 0.01), Point2D(4, 0)});
    const PolyStraightLine2D s = straight.simplifiedPolyline(1, 2, 0);
    ASSERT_EQ(s.numberPoints(), 2);
    EXPECT_EQ(s.curvePoint(1).x, 4.0);
}

TEST(PolyStraightLine2D, CombinedModeUsesTheOriginalBox)
{
    PolyStraightLine2D line(std::deque<Point2D> {
        Point2D(0, 0), Point2D(5, 0.001), Point2D(10, 0), Point2D(10.01, 0), Point2D(10, 10)});
    const PolyStraightLine2D s = line.simplifiedPolyline(2, 1, 0);
    EXPECT_EQ(s.numberPoints(), 3);
}
