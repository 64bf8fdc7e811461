// 3D segments, polylines and rays.
#include "model/geo/geo_shapes/PointCollinearity.h"
#include "model/geo/geo_shapes/PolyStraightLine.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/StraightLine.h"
#include "utilities/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace nquarex::model::geo::geo_shapes;
using nquarex::model::Point3;

namespace {
struct Owned
{
    explicit Owned(std::vector<Point3<double>> p)
        : points(std::move(p))
    {
        for (auto& q : points)
            ptrs.push_back(&q);
    }
    std::vector<Point3<double>> points;
    std::vector<Point3<double>*> ptrs;
};

std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const nquarex::Exception& e) {
        return e.message();
    }
    return {};
}
} // namespace

TEST(StraightLine, NullAndDefaultShareTheNullPoint)
{
    const StraightLine a;
    const StraightLine b = StraightLine::null();
    EXPECT_EQ(a.V0, b.V1);
    EXPECT_EQ(*a.V0, Point3<double>::null());
}

TEST(StraightLine, ViewSeesLaterChanges)
{
    Point3<double> p(0, 0, 0), q(1, 0, 0);
    const StraightLine s(p, q);
    q.setX(3);
    EXPECT_DOUBLE_EQ(s.length(), 3.0);
    EXPECT_EQ(s.midPoint(), Point3<double>(1.5, 0, 0));
    EXPECT_EQ(s.tangentReverse(), Point3<double>(-3, 0, 0));
}

TEST(StraightLine, EqualInEitherOrder)
{
    Point3<double> p(0, 0, 0), q(1, 2, 3);
    const StraightLine s(p, q);
    EXPECT_TRUE(s.equal(q, p, 1e-9));
    EXPECT_TRUE(s.equal(StraightLine(q, p), 1e-9));
    EXPECT_FALSE(s.equal(Point3<double>(0, 0, 0.1), q, 1e-9));
}

TEST(StraightLine, DistancesAndClosestPoint)
{
    Point3<double> p(0, 0, 0), q(10, 0, 0);
    const StraightLine s(p, q);
    EXPECT_DOUBLE_EQ(s.minimumDistance(Point3<double>(5, 3, 4), 1e-6), 5.0);
    EXPECT_DOUBLE_EQ(s.minimumDistance(Point3<double>(13, 4, 0), 1e-6), 5.0);
    EXPECT_TRUE(s.isPointOnCurve(Point3<double>(10, 0, 0), 1e-6));
    Point3<double> foot;
    double dist = 0;
    EXPECT_DOUBLE_EQ(s.closestPoint(Point3<double>(4, 3, 0), foot, dist, 1e-9), 0.4);
    EXPECT_EQ(foot, Point3<double>(4, 0, 0));
    EXPECT_DOUBLE_EQ(dist, 3.0);
    EXPECT_EQ(s.closestPoint(Point3<double>(12, 1, 0), foot, dist, 1e-9), 1.0);
    EXPECT_EQ(s.closestPoint(Point3<double>(-2, 1, 0), foot, dist, 1e-9), 0.0);
    // A zero-length segment measures to its start.
    Point3<double> r(1, 1, 1);
    const StraightLine dot(r, r);
    EXPECT_DOUBLE_EQ(dot.minimumDistance(Point3<double>(1, 1, 3), 1e-6), 2.0);
    EXPECT_EQ(dot.closestPoint(Point3<double>(1, 1, 3), foot, dist, 1e-9), 0.0);
}

TEST(StraightLine, ParametricVariableUsesOneCoordinate)
{
    Point3<double> p(1, 1, 0), q(1, 1, 10);
    EXPECT_DOUBLE_EQ(StraightLine(p, q).parametricVariable(Point3<double>(7, 7, 2.5), 1e-6), 0.25);
    EXPECT_EQ(StraightLine(p, p).parametricVariable(Point3<double>(7, 7, 2.5), 1e-6), 0.0);
}

TEST(StraightLine, PointOnLineAndItsRange)
{
    Point3<double> p(0, 0, 0), q(2, 4, 6);
    const StraightLine s(p, q);
    const double tol = 1e-3;
    EXPECT_EQ(s.pointOnLine(1 + tol / 2, tol), q);
    EXPECT_EQ(s.pointOnLine(tol / 2, tol), p);
    EXPECT_EQ(s.pointOnLine(0.5, tol), Point3<double>(1, 2, 3));
    EXPECT_EQ(messageOf([&] { s.pointOnLine(-2 * tol, tol); }),
        "StraightLine.pointOnLine(...,t,...); t out of range [0:1]");
    EXPECT_FALSE(messageOf([&] { s.pointOnLine(1.1, tol); }).empty());
    EXPECT_FALSE(messageOf([&] { s.pointOnLine(std::nan(""), tol); }).empty());
}

TEST(StraightLine, PointsAlongTheLine)
{
    Point3<double> p(0, 0, 0), q(0, 0, 10);
    const StraightLine s(p, q);
    EXPECT_EQ(s.pointAlongLineFromV0(2), Point3<double>(0, 0, 2));
    EXPECT_EQ(s.pointAlongLineFromV1(2), Point3<double>(0, 0, 8));
    EXPECT_EQ(s.pointAlongLineFromMidPointTowardV0(1), Point3<double>(0, 0, 4));
    EXPECT_EQ(s.pointAlongLineFromMidPointTowardV1(1), Point3<double>(0, 0, 6));
    EXPECT_TRUE(Point3<double>(0, 0.6, 0.8).isUnitLength(1e-9));
}

TEST(PolyStraightLine, LengthValuesAndSegments)
{
    Owned o({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    PolyStraightLine line(o.ptrs);
    EXPECT_DOUBLE_EQ(line.length(), 4.0);
    const auto u = line.pointParametricValues();
    ASSERT_EQ(u.size(), 4u);
    EXPECT_DOUBLE_EQ(u[1], 0.25);
    EXPECT_DOUBLE_EQ(u[2], 0.25);
    EXPECT_DOUBLE_EQ(u[3], 1.0);
    std::vector<StraightLine> segs;
    line.segments(segs);
    EXPECT_EQ(segs.size(), 3u);
    EXPECT_EQ(line.curveSegmentIndex(0.0, 1e-6), 0);
    EXPECT_EQ(line.curveSegmentIndex(1.0, 1e-6), 2);
    EXPECT_EQ(line.curveSegmentIndex(0.1, 1e-6), 0);
    EXPECT_EQ(line.curveSegmentIndex(0.5, 1e-6), 2);
    EXPECT_EQ(line.curveSegmentIndex(1.5, 1e-6), -1);
    EXPECT_EQ(PolyStraightLine::curveSegmentIndexOpt(0.5, u, 3), -1);
}

TEST(PolyStraightLine, ShortOrEmptyLines)
{
    Owned o({{0, 0, 0}, {0, 0, 5e-7}});
    const PolyStraightLine tiny(o.ptrs);
    EXPECT_TRUE(tiny.pointParametricValues().empty());
    const PolyStraightLine empty;
    EXPECT_EQ(empty.length(), 0.0);
    EXPECT_TRUE(empty.pointParametricValues().empty());
    Point3<double> q;
    double d = 0;
    EXPECT_EQ(empty.closestPoint(Point3<double>(), q, d, 1e-6), -1.0);
    std::vector<StraightLine> segs;
    empty.segments(segs);
    EXPECT_TRUE(segs.empty());
}

TEST(PolyStraightLine, SetVertexWritesThroughAndReverse)
{
    Owned o({{0, 0, 0}, {1, 0, 0}});
    PolyStraightLine line(o.ptrs);
    line.setVertex(Point3<double>(5, 5, 5), 1);
    EXPECT_EQ(o.points[1], Point3<double>(5, 5, 5));
    line.reverse();
    EXPECT_EQ(line.vertex(0), Point3<double>(5, 5, 5));
}

TEST(PolyStraightLine, ParametricVariableOfPoints)
{
    Owned o({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    const PolyStraightLine line(o.ptrs);
    EXPECT_EQ(line.parametricVariable(Point3<double>(0, 0, 0), 1e-6), 0.0);
    EXPECT_EQ(line.parametricVariable(Point3<double>(2, 2, 0), 1e-6), 1.0);
    EXPECT_DOUBLE_EQ(line.parametricVariable(Point3<double>(2, 0, 0), 1e-6), 0.5);
    EXPECT_DOUBLE_EQ(line.parametricVariable(Point3<double>(1, 0, 0), 1e-6), 0.25);
    EXPECT_DOUBLE_EQ(line.parametricVariable(Point3<double>(2, 1, 0), 1e-6), 0.75);
    EXPECT_EQ(line.parametricVariable(Point3<double>(9, 9, 9), 1e-6), -1.0);
    EXPECT_EQ(line.parametricVariable(Point3<double>(1, 0, 0), 100.0), 0.0);
    std::vector<StraightLine> segs;
    line.segments(segs);
    EXPECT_DOUBLE_EQ(line.parametricVariableOpt(Point3<double>(2, 1, 0), 1e-6, 4.0, segs, 2), 0.75);
}

TEST(PolyStraightLine, ClosestPointPrefersTheEarlierSegmentOnTies)
{
    Owned o({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    const PolyStraightLine line(o.ptrs);
    Point3<double> q;
    double dist = 0;
    // (3, -1) is at distance sqrt(2) from the corner through both segments.
    const double u = line.closestPoint(Point3<double>(3, -1, 0), q, dist, 1e-9);
    EXPECT_EQ(q, Point3<double>(2, 0, 0));
    EXPECT_DOUBLE_EQ(u, 0.5);
    EXPECT_DOUBLE_EQ(line.closestPoint(Point3<double>(1, 1, 0), q, dist, 1e-9), 0.25);
    EXPECT_DOUBLE_EQ(dist, 1.0);

    std::vector<StraightLine> segs;
    line.segments(segs);
    EXPECT_DOUBLE_EQ(line.closestPointOpt(Point3<double>(3, 1, 0), q, dist, 1e-9, 4.0, segs, 2), 0.75);
    EXPECT_EQ(line.closestPointOpt(Point3<double>(-1, -1, 0), q, dist, 1e-9, 4.0, segs, 2), 0.0);
    EXPECT_EQ(line.closestPointOpt(Point3<double>(2, 5, 0), q, dist, 1e-9, 4.0, segs, 2), 1.0);
    EXPECT_EQ(line.closestPointOpt(Point3<double>(2, 5, 0), q, dist, 1e-9, 4.0, segs, 0), -1.0);
}

TEST(PolyStraightLine, PointAlongCurve)
{
    Owned o({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    const PolyStraightLine line(o.ptrs);
    const auto values = line.pointParametricValues();
    int index = -7;
    Point3<double> q;
    ASSERT_TRUE(line.pointAlongCurveFromV0(index, q, 0.75, values, 4.0));
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(q.y(), 1.0, 1e-12);
    index = -7;
    ASSERT_TRUE(line.pointAlongCurveFromV0(index, q, 0.9995, values, 4.0));
    EXPECT_EQ(index, -7);
    EXPECT_EQ(q, Point3<double>(2, 2, 0));
    EXPECT_FALSE(line.pointAlongCurveFromV0(index, q, 0.5, {}, 4.0));
}

TEST(PolyStraightLine, EquidistantPoints)
{
    Owned o({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    const PolyStraightLine line(o.ptrs);
    const auto points = line.equidistantPointsOnCurve(5, 1e-6);
    ASSERT_EQ(points.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(points[std::size_t(k)]->x(), double(k), 1e-9);
    for (auto* p : points)
        delete p;
    const auto two = line.equidistantPointsOnCurve(2, 1e-6);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(*two[1], Point3<double>(4, 0, 0));
    for (auto* p : two)
        delete p;
    EXPECT_EQ(messageOf([&] { line.equidistantPointsOnCurve(1, 1e-6); }),
        "PolyStraightLine.equidistantPointsOnCurve(...,nPoints,...); invalid number of points nPoints, must "
        "be >=2");
    Owned flat({{0, 0, 0}, {0, 0, 0}});
    const auto single = PolyStraightLine(flat.ptrs).equidistantPointsOnCurve(4, 1e-6);
    ASSERT_EQ(single.size(), 1u);
    delete single[0];
}

TEST(Ray3D, ClosestPointAndDirection)
{
    const Ray3D ray(Point3<double>(0, 0, 0), Point3<double>(0, 0, 1));
    bool behind = true;
    EXPECT_EQ(ray.closestPoint(Point3<double>(1, 0, 5), behind, 1e-9), Point3<double>(0, 0, 5));
    EXPECT_FALSE(behind);
    EXPECT_EQ(ray.closestPoint(Point3<double>(1, 0, -5), behind, 1e-9), Point3<double>(0, 0, 0));
    EXPECT_TRUE(behind);
    const Ray3D def;
    EXPECT_EQ(def.getDirection(), Point3<double>(1, 0, 0));
    const Ray3D longer(Point3<double>(), Point3<double>(0, 3, 4));
    EXPECT_EQ(longer.getDirectionNormalised(1e-9), Point3<double>(0, 0.6, 0.8));
}

TEST(Point3Collinear, CoincidentOrAligned)
{
    EXPECT_TRUE(isCollinear(Point3<double>(0, 0, 0), Point3<double>(1, 1, 1), Point3<double>(2, 2, 2), 1e-6));
    EXPECT_TRUE(isCollinear(Point3<double>(0, 0, 0), Point3<double>(0, 0, 0), Point3<double>(2, 3, 2), 1e-6));
    EXPECT_FALSE(
        isCollinear(Point3<double>(0, 0, 0), Point3<double>(1, 0, 0), Point3<double>(0, 1, 0), 1e-6));
}
