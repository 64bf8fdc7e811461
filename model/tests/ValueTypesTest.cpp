#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"
#include "model/tests/ModelTestSupport.h"

#include "base/core/MathException.h"
#include "utilities/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <limits>
#include <string>

using nquarex::model::BoundingBox;
using nquarex::model::Matrix4x4;
using P = nquarex::model::Point3<double>;
using Box = BoundingBox<double>;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Angles come out of atan2 and trigonometry: a few ulps of degrees.
constexpr double kAngleTol = 1e-9;

void expectNear(const P& actual, const P& expected, double tol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol) << actual;
    EXPECT_NEAR(actual.y(), expected.y(), tol) << actual;
    EXPECT_NEAR(actual.z(), expected.z(), tol) << actual;
}

} // namespace

TEST(Point3, OrdersLexicographicallyAndComparesExactly)
{
    EXPECT_TRUE(P(1, 2, 3) < P(1, 2, 4));
    EXPECT_TRUE(P(1, 2, 3) < P(1, 3, 0));
    EXPECT_FALSE(P(2, 0, 0) < P(1, 9, 9));
    EXPECT_TRUE(P(1, 2, 3) <= P(1, 2, 3));
    EXPECT_FALSE(P(1, 2, 3) < P(1, 2, 3));
    EXPECT_TRUE(P(1, 2, 3) >= P(1, 2, 3));
    EXPECT_FALSE(P(1, 2, 3) > P(1, 2, 3));
    EXPECT_TRUE(P(1, 2, 4) > P(1, 2, 3));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(P(nan, 0, 0) == P(nan, 0, 0));
    EXPECT_TRUE(P(nan, 0, 0) != P(nan, 0, 0));
    EXPECT_FALSE(P(nan, 0, 0).valid());
    EXPECT_FALSE(P(0, std::numeric_limits<double>::infinity(), 0).valid());
    EXPECT_TRUE(P(1, 2, 3).valid());
    EXPECT_EQ(P(4, 5), P(4, 5, 0));
}

TEST(Point3, NullAndUpAreTheMarkerPoints)
{
    const double big = std::numeric_limits<double>::max();
    EXPECT_EQ(P::null(), P(big, big, big));
    EXPECT_EQ(&P::null(), &P::null());
    EXPECT_EQ(P::up(), P(0, 0, 1));
}

TEST(Point3, IndexOutsideTheThreeComponentsIsLoggedAndThrows)
{
    mdl_test::LogWatch log;
    P p(7, 8, 9);
    EXPECT_EQ(p[1], 8);
    EXPECT_EQ(log.count("ASSERT FAILED"), 0);
    // A write through a bad index must not land on x.
    EXPECT_THROW(p[3] = 1, std::out_of_range);
    const P& cp = p;
    EXPECT_THROW((void)cp[-1], std::out_of_range);
    EXPECT_EQ(p, P(7, 8, 9));
    EXPECT_EQ(log.count("ASSERT FAILED"), 2);
    EXPECT_TRUE(log.contains(": false\n"));
}

TEST(Point3, ArithmeticAndProducts)
{
    const P a(1, 2, 3);
    const P b(4, -5, 6);
    EXPECT_EQ(a + b, P(5, -3, 9));
    EXPECT_EQ(a - b, P(-3, 7, -3));
    EXPECT_EQ(-a, P(-1, -2, -3));
    EXPECT_EQ(a * 2.0, P(2, 4, 6));
    EXPECT_EQ(a * b, 4 - 10 + 18);
    EXPECT_EQ(a.dotProduct(b), 12);
    EXPECT_EQ(a ^ b, P(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
    EXPECT_EQ(P(1, 0, 0).crossProduct(P(0, 1, 0)), P(0, 0, 1));
    P out;
    a.multiplyComponents(b, out);
    EXPECT_EQ(out, P(4, -10, 18));
    P c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    c *= 0.5;
    c /= 0.5;
    EXPECT_EQ(c, b);
    EXPECT_EQ(a / 2.0, P(0.5, 1, 1.5));
    EXPECT_DOUBLE_EQ(P(3, 4, 12).length(), 13);
    EXPECT_DOUBLE_EQ(P(3, 4, 12).length2(), 169);
    EXPECT_DOUBLE_EQ(P(0, 0, 5).mapDistance(P(3, 4, -7)), 5);
    EXPECT_DOUBLE_EQ(a.distance_squared_between(a + P(1, 1, 1)), 3);
}

TEST(Point3, DivisionByAlmostZeroThrows)
{
    try {
        (void)(P(1, 1, 1) / 1e-7);
        FAIL() << "no exception";
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.number(), 0u);
        EXPECT_EQ(e.message(), "Point3<N>.operator / (divisor); division by zero exception");
        EXPECT_EQ(e.file_name(), "Point3");
        EXPECT_EQ(e.line_number(), 0u);
    }
    // Divide-assign is checked the same way and leaves the point alone.
    for (const double divisor : {0.0, 1e-7, -5e-7}) {
        P p(1, 2, 3);
        EXPECT_THROW(p /= divisor, nquarex::Exception) << divisor;
        EXPECT_EQ(p, P(1, 2, 3));
    }
    P q(2, 4, 6);
    q /= -2e-6;
    EXPECT_DOUBLE_EQ(q.x(), -1e6);
}

TEST(Point3, DistanceBelowOneMicronIsZero)
{
    const P a(10, 20, 30);
    EXPECT_EQ(a.distance_between(a + P(1e-7, 1e-7, 1e-7)), 0.0);
    EXPECT_NEAR(a.distance_between(a + P(3, 4, 0)), 5.0, 1e-12);
}

TEST(Point3, NormaliseSnapsToAxesAndZerosShortVectors)
{
    P zero(0, 0, 0);
    EXPECT_EQ(zero.normalise(1e-6), 0.0);
    EXPECT_EQ(zero, P(0, 0, 0));

    P x(2, 0, 0);
    EXPECT_EQ(x.normalise(1e-6), 2.0);
    EXPECT_EQ(x, P(1, 0, 0));

    P tiny(1e-7, 0, 0);
    EXPECT_EQ(tiny.normalise(1e-6), 0.0);
    EXPECT_EQ(tiny, P(0, 0, 0));

    P d(3, 0, 4);
    d.normalise(5.0, 1e-6);
    expectNear(d, P(0.6, 0, 0.8), 1e-15);
    d.normalise(1e-7, 1e-6);
    EXPECT_EQ(d, P(0, 0, 0));

    // A unit vector that overshoots an axis is snapped onto it exactly.
    P over(0, -1.0000000001, 0);
    over.cleanNormal();
    EXPECT_EQ(over, P(0, -1, 0));
    P inside(0.6, 0.8, 0);
    inside.cleanNormal();
    EXPECT_EQ(inside, P(0.6, 0.8, 0));
}

TEST(Point3, TolerantComparisons)
{
    const P a(1, 2, 3);
    EXPECT_TRUE(a.samePoint(P(1.0005, 2, 3), 1e-3));
    EXPECT_FALSE(a.samePoint(P(1.002, 2, 3), 1e-3));
    EXPECT_TRUE(a.equal(P(1, 2, 3.0009), 1e-3));
    EXPECT_TRUE(a.equalXY(P(1, 2, 99), 1e-9));
    EXPECT_TRUE(P(0, 1e-7, -1e-7).isZeroPoint(1e-6));
    EXPECT_FALSE(P(0, 1e-5, 0).isZeroPoint(1e-6));
    EXPECT_TRUE(P(0.6, 0.8, 0).isUnitLength(1e-9));
    EXPECT_FALSE(P(1, 1, 0).isUnitLength(1e-3));
    // A one-sided test on magnitudes: smaller magnitudes always pass.
    EXPECT_TRUE(P(1, 1, 1).sameAbsolutePoint(P(-5, 5, -5), 1e-6));
    EXPECT_FALSE(P(5, 1, 1).sameAbsolutePoint(P(1, 1, 1), 1e-6));
}

TEST(Point3, AnglesAndParallelism)
{
    EXPECT_EQ(P(0, 0, 0).cosineBetween(P(1, 0, 0)), -1.0);
    EXPECT_NEAR(P(1, 0, 0).angleBetween(P(0, 3, 0)), kPi / 2, kAngleTol);
    EXPECT_NEAR(P(1, 0, 0).angleBetween(P(-2, 0, 0)), kPi, kAngleTol);
    EXPECT_NEAR(P(1, 1, 0).angleBetween(P(2, 2, 0)), 0.0, 1e-7);

    EXPECT_TRUE(P(1, 2, 3).isParallel(P(2, 4, 6), 1e-9));
    EXPECT_TRUE(P(1, 2, 3).isParallel(P(-2, -4, -6), 1e-9));
    EXPECT_FALSE(P(1, 0, 0).isParallel(P(1, 1, 0), 1e-3));
    EXPECT_TRUE(P(1, 2, 3).isAntiParallel(P(-2, -4, -6), 1e-9));
    EXPECT_FALSE(P(1, 2, 3).isAntiParallel(P(2, 4, 6), 1e-9));
    EXPECT_FALSE(P(1, 0, 0).isAntiParallel(P(0, 1, 0), 1e-9));
    EXPECT_TRUE(P(1, 0, 0).isOrthogonal(P(0, 5, 5), 1e-9));
    EXPECT_FALSE(P(1, 0, 0).isOrthogonal(P(0.1, 5, 5), 1e-3));
}

TEST(Point3, DirectionCosinesAndDerivedPoints)
{
    double l = 0;
    double m = 0;
    double n = 0;
    EXPECT_FALSE(P(0, 0, 0).directionCosines(l, m, n, 1e-6));
    ASSERT_TRUE(P(3, 0, 4).directionCosines(l, m, n, 1e-6));
    EXPECT_DOUBLE_EQ(l, 0.6);
    EXPECT_DOUBLE_EQ(m, 0.0);
    EXPECT_DOUBLE_EQ(n, 0.8);
    ASSERT_TRUE(P(0, 2, 0).directionCosines(P(1, 0, 0), P(0, 1, 0), P(0, 1, 1), l, m, n, 1e-6));
    EXPECT_DOUBLE_EQ(l, 0.0);
    EXPECT_DOUBLE_EQ(m, 1.0);
    EXPECT_NEAR(n, std::sqrt(0.5), 1e-12);
    EXPECT_FALSE(P(0, 2, 0).directionCosines(P(1, 0, 0), P(0, 0, 0), P(0, 1, 1), l, m, n, 1e-6));

    expectNear(P(1, 1, 1).pointAlongVector(P(0, 0, 10), 2), P(1, 1, 3), 1e-12);
    EXPECT_EQ(P(2, 3, 4).scaledPoint(2, 3, 4), P(4, 9, 16));
    EXPECT_EQ(P(2, 3, 4).scaledPoint(2, 2, 2, P(1, 1, 1)), P(3, 5, 7));

    P r(1, 0, 5);
    r.rotateAroundZAxis(kPi / 2);
    expectNear(r, P(0, -1, 5), 1e-12);
}

TEST(Point3, PointsOnLinesAndPlanes)
{
    const P a(0, 0, 0);
    const P b(10, 0, 0);
    EXPECT_TRUE(P(5, 0, 0).isPointOnInfiniteStraightLine(a, b, 1e-6));
    EXPECT_TRUE(P(0, 1e-9, 0).isPointOnInfiniteStraightLine(a, b, 1e-6));
    EXPECT_FALSE(P(5, 5, 0).isPointOnInfiniteStraightLine(a, b, 1e-6));

    // The test compares the magnitudes of two normals one-sidedly: points
    // along the plane's edge directions pass, points off the plane fail.
    const P c(0, 10, 0);
    EXPECT_TRUE(P(5, 0, 0).isPointOnPlane(a, b, c, 1e-6));
    EXPECT_TRUE(P(0, 5, 0).isPointOnPlane(a, b, c, 1e-6));
    EXPECT_FALSE(P(3, 4, 5).isPointOnPlane(a, b, c, 1e-6));
    EXPECT_FALSE(P(0, 5, 5).isPointOnPlane(a, b, c, 1e-6));
}

struct PlaneCase
{
    const char* name;
    P normal;
    double dip;
    double azimuth;
    double strike;
};

void PrintTo(const PlaneCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string planeCaseName(const ::testing::TestParamInfo<PlaneCase>& info)
{
    return info.param.name;
}

class PlaneOrientation : public ::testing::TestWithParam<PlaneCase>
{
};

TEST_P(PlaneOrientation, DipAzimuthAndStrikeOfTheNormal)
{
    const PlaneCase& c = GetParam();
    EXPECT_NEAR(c.normal.planeDip(), c.dip, kAngleTol);
    EXPECT_NEAR(c.normal.planeDip1(), c.dip, kAngleTol);
    EXPECT_NEAR(c.normal.planeAzimuth(), c.azimuth, kAngleTol);
    EXPECT_NEAR(c.normal.planeAzimuth1(), c.azimuth, kAngleTol);
    EXPECT_NEAR(c.normal.planeStrike(), c.strike, kAngleTol);
}

INSTANTIATE_TEST_SUITE_P(Point3, PlaneOrientation,
    ::testing::Values(PlaneCase {"Zero", P(0, 0, 0), 180, 0, 0}, PlaneCase {"Up", P(0, 0, 1), 0, 0, 0},
        PlaneCase {"Down", P(0, 0, -1), 0, 180, 180},
        // A plane dipping 45 degrees to the south has its upward normal
        // pointing south.
        PlaneCase {"South45", P(0, -1, 1), 45, 180, 90}, PlaneCase {"East45", P(1, 0, 1), 45, 90, 0},
        PlaneCase {"Vertical", P(1, 0, 0), 90, 90, 0}, PlaneCase {"DownWest", P(-1, 0, -1), 45, 90, 0}),
    planeCaseName);

TEST(Point3, VectorAzimuthPlungeAndRotation)
{
    EXPECT_EQ(P(0, 5, 0).vectorAzimuth(), 0);
    EXPECT_EQ(P(0, -5, 0).vectorAzimuth(), 180);
    EXPECT_EQ(P(3, 0, 0).vectorAzimuth(), 90);
    EXPECT_EQ(P(-3, 0, 0).vectorAzimuth(), 270);
    EXPECT_NEAR(P(1, 1, 0).vectorAzimuth(), 45, kAngleTol);
    EXPECT_NEAR(P(-1, 1, 0).vectorAzimuth(), 315, kAngleTol);

    EXPECT_EQ(P(1, 0, 0).vectorDip(), 0);
    EXPECT_EQ(P(0, 0, 2).vectorDip(), -90);
    EXPECT_EQ(P(0, 0, -2).vectorDip(), 90);
    EXPECT_NEAR(P(1, 0, -1).vectorDip(), 45, kAngleTol);

    const auto upward = P(0, 1, 1).positiveVectorDipAzimuth();
    EXPECT_NEAR(upward.first, 45, kAngleTol);
    EXPECT_NEAR(upward.second, 180, kAngleTol);
    const auto plane = P(0, -1, 1).positivePlaneDipAzimuth();
    EXPECT_NEAR(plane.first, 45, kAngleTol);
    EXPECT_NEAR(plane.second, 180, kAngleTol);

    EXPECT_EQ(P(0, 0, 0).rotation(), kPi / 2);
    EXPECT_EQ(P(0, -1, 0).rotation(), -kPi / 2);
    EXPECT_EQ(P(-1, 0, 0).rotation(), kPi);
    EXPECT_EQ(P(-1, 0, 0).rotationDegrees(), 180);
    EXPECT_NEAR(P(1, 1, 0).rotationDegrees(), 45, kAngleTol);
    EXPECT_EQ(P(0, 0, 0).tilt(), 0);
    EXPECT_NEAR(P(1, 0, 1).tilt(), kPi / 4, kAngleTol);
}

TEST(Point3, PlaneNormalFromAzimuthAndDip)
{
    P n;
    n.setPlaneNormalWithAzimDip(0, 0);
    EXPECT_EQ(n, P(0, 0, 1));
    // A dip that is not positive turns the normal downwards.
    n.setPlaneNormalWithAzimDip(0, -0.001);
    EXPECT_LT(n.z(), 0);
    n.setPlaneNormalWithAzimDip(90, 90);
    EXPECT_EQ(n, P(1, 0, 0));
    n.setPlaneNormalWithAzimDip(30, 40);
    EXPECT_NEAR(n.planeDip(), 40, 1e-9);
    EXPECT_NEAR(n.planeAzimuth(), 30, 1e-9);
    n.setVectorAzimuthPlunge(180, 0);
    EXPECT_EQ(n, P(0, -1, 0));
}

TEST(BoundingBox, DefaultIsEmptyAndOnePointMakesItValid)
{
    Box box;
    EXPECT_TRUE(box.invalid());
    EXPECT_EQ(box.min.x(), std::numeric_limits<double>::max());
    EXPECT_EQ(box.max.z(), -std::numeric_limits<double>::max());
    EXPECT_EQ(box.gridInterval, P(500, 500, 500));
    EXPECT_FALSE(box.userDefinedIntervals);
    EXPECT_FALSE(box.userDefinedBoundaries);

    EXPECT_TRUE(box.expandBy(P(1, 2, 3)));
    EXPECT_TRUE(box.valid());
    EXPECT_EQ(box.min, P(1, 2, 3));
    EXPECT_EQ(box.max, P(1, 2, 3));
    EXPECT_FALSE(box.expandBy(P(1, 2, 3)));
    EXPECT_TRUE(box.expandBy(P(0, 5, 3)));
    EXPECT_EQ(box.min, P(0, 2, 3));
    EXPECT_EQ(box.max, P(1, 5, 3));
}

TEST(BoundingBox, ExpandingByAnInvalidBoxChangesNothing)
{
    Box box(P(0, 0, 0), P(1, 1, 1));
    const Box before = box;
    EXPECT_FALSE(box.expandBy(Box()));
    EXPECT_EQ(box, before);
    box.unite(Box());
    EXPECT_EQ(box, before);
    EXPECT_TRUE(box.expandBy(Box(P(-1, 0, 0), P(0.5, 2, 0.5))));
    EXPECT_EQ(box.min, P(-1, 0, 0));
    EXPECT_EQ(box.max, P(1, 2, 1));
    EXPECT_FALSE(box.expandBy(Box(P(0, 0, 0), P(1, 1, 1))));

    // united takes no validity test: an empty box's corners still take part.
    const Box u = before.united(Box());
    EXPECT_EQ(u.min, before.min);
    EXPECT_EQ(u.max, before.max);
    const Box w = Box(P(0, 0, 0), P(1, 1, 1)).united(Box(P(-1, 2, 0), P(0, 3, 0)));
    EXPECT_EQ(w.min, P(-1, 0, 0));
    EXPECT_EQ(w.max, P(1, 3, 1));
}

TEST(BoundingBox, EqualityCoversCornersIntervalAndFlags)
{
    Box a(P(0, 0, 0), P(1, 1, 1));
    Box b = a;
    EXPECT_EQ(a, b);
    b.userDefinedBoundaries = true;
    EXPECT_NE(a, b);
    b = a;
    b.gridInterval = P(1, 1, 1);
    EXPECT_NE(a, b);
    const Box c = Box::fromCentreAndSize(P(10, 20, 30), 2, 4, 6);
    EXPECT_EQ(c.min, P(9, 18, 27));
    EXPECT_EQ(c.max, P(11, 22, 33));
    EXPECT_EQ(c.gridInterval, P(0, 0, 0));
    EXPECT_EQ(c.center(), P(10, 20, 30));
}

TEST(BoundingBox, ContainmentAndIntersectionUseClosedIntervals)
{
    const Box box(P(0, 0, 0), P(10, 10, 10));
    EXPECT_TRUE(box.contains(P(10, 0, 5)));
    EXPECT_FALSE(box.contains(P(5, 5, 11)));
    EXPECT_TRUE(box.contains(P(5, 5, 11), true));
    EXPECT_FALSE(Box().contains(P(0, 0, 0)));

    EXPECT_TRUE(box.containsBox(Box(P(1, 1, 1), P(10, 10, 10))));
    EXPECT_FALSE(box.containsBox(Box(P(1, 1, 1), P(10, 11, 10))));
    EXPECT_FALSE(box.containsBox(Box(P(1, 1, 1), P(9, 9, 12))));
    EXPECT_TRUE(box.containsBox(Box(P(1, 1, 1), P(9, 9, 12)), true));
    EXPECT_FALSE(box.containsBox(Box()));

    // Touching at a face counts as intersecting.
    EXPECT_TRUE(box.intersects(Box(P(10, 0, 0), P(20, 10, 10))));
    EXPECT_FALSE(box.intersects(Box(P(10.001, 0, 0), P(20, 10, 10))));
    EXPECT_FALSE(box.intersects(Box(P(0, 0, 11), P(5, 5, 12))));
    EXPECT_TRUE(box.intersects(Box(P(0, 0, 11), P(5, 5, 12)), true));
    EXPECT_FALSE(box.intersects(Box()));
}

TEST(BoundingBox, PointsOnFaces)
{
    const Box box(P(0, 0, 0), P(10, 10, 10));
    EXPECT_TRUE(box.isPointOnFace(P(5, 5, 0.0005), 1e-3));
    EXPECT_TRUE(box.isPointOnFace(P(10, 10, 10), 1e-3));
    EXPECT_TRUE(box.isPointOnFace(P(3, 0, 7), 1e-3));
    EXPECT_FALSE(box.isPointOnFace(P(5, 5, 5), 1e-3));
    // Strictly within the tolerance, and within the face's extent.
    EXPECT_FALSE(box.isPointOnFace(P(5, 5, 0.001), 1e-3));
    EXPECT_FALSE(box.isPointOnFace(P(11, 5, 0), 1e-3));
    EXPECT_FALSE(Box().isPointOnFace(P(0, 0, 0), 1));
}

TEST(BoundingBox, CornersInTheirOrder)
{
    const Box box(P(0, 0, 0), P(1, 2, 3));
    std::vector<P> list {P(9, 9, 9)};
    box.corners(list);
    const std::vector<P> expected {
        P(0, 0, 0), P(1, 0, 0), P(1, 2, 0), P(0, 2, 0), P(0, 0, 3), P(1, 0, 3), P(1, 2, 3), P(0, 2, 3)};
    EXPECT_EQ(list, expected);
    EXPECT_EQ(box.cornerMaxXMinYMinZ(), P(1, 0, 0));
    EXPECT_EQ(box.cornerMinXMaxYMaxZ(), P(0, 2, 3));
}

TEST(BoundingBox, ScalingAboutTheCentreWidensFlatAxes)
{
    Box box(P(0, 0, 5), P(10, 20, 5));
    box.scaleAboutCentre(2);
    EXPECT_EQ(box.min, P(-5, -10, 5 - 0.0005));
    EXPECT_EQ(box.max, P(15, 30, 5 + 0.0005));
}

TEST(BoundingBox, GridIntervalFollowsTheExtentUnlessUserDefined)
{
    Box box(P(0, 0, 0), P(100, 50, 10));
    EXPECT_EQ(box.computeGridInterval(10), P(10, 5, 1));
    box.userDefinedIntervals = true;
    box.max = P(1000, 1000, 1000);
    EXPECT_EQ(box.computeGridInterval(10), P(10, 5, 1));
}

TEST(BoundingBox, RoundsToNiceExtents)
{
    Box box(P(123.4, -77.7, -1234.5), P(987.6, 443.2, 12.3));
    box.gridInterval = P(170, 95, 42);
    box.roundToNiceExtents();
    // Intervals become 200, 100 and 50; the extents move out to multiples.
    EXPECT_EQ(box.gridInterval, P(200, 100, 50));
    EXPECT_EQ(box.min, P(0, -100, -1250));
    EXPECT_EQ(box.max, P(1000, 500, 50));

    // A user-set interval stays; values already on the grid stay.
    Box user(P(0, 0, 0), P(30, 30, 30));
    user.gridInterval = P(7, 7, 7);
    user.userDefinedIntervals = true;
    user.roundToNiceExtents();
    EXPECT_EQ(user.gridInterval, P(7, 7, 7));
    EXPECT_EQ(user.min, P(0, 0, 0));
    EXPECT_EQ(user.max, P(35, 35, 35));

    // Whole numbers on a large box are taken outwards: a depth of -250.3
    // on a 50 m grid must not end up at -250, above the data.
    Box deep(P(3.7, 12.1, -250.3), P(1234.5, 987.6, -10.2));
    deep.gridInterval = P(0.5, 0.5, 50);
    deep.userDefinedIntervals = true;
    deep.roundToNiceExtents();
    EXPECT_EQ(deep.min, P(3, 12, -300));
    EXPECT_EQ(deep.max, P(1235, 988, 0));
}

TEST(BoundingBox, EnsuresAMinimumSize)
{
    Box flat(P(0, 0, 0), P(100, 100, 0.5));
    flat.gridInterval = P(10, 10, 10);
    flat.ensureMinimumSize();
    EXPECT_EQ(flat.min, P(0, 0, -5));
    EXPECT_EQ(flat.max, P(100, 100, 5.5));

    // A tall narrow box gets half a quarter of its height added at both
    // ends of each horizontal axis narrower than that quarter.
    Box tall(P(0, 0, 0), P(10, 100, 400));
    tall.ensureMinimumSize();
    EXPECT_EQ(tall.min, P(-50, 0, 0));
    EXPECT_EQ(tall.max, P(60, 100, 400));
}

TEST(BoundingBox, FloatBoxesBehaveTheSame)
{
    BoundingBox<float> box;
    EXPECT_TRUE(box.invalid());
    EXPECT_EQ(box.min.x(), std::numeric_limits<float>::max());
    box.expandBy(nquarex::model::Point3<float>(1.f, 2.f, 3.f));
    EXPECT_TRUE(box.valid());
    EXPECT_TRUE(box.contains(nquarex::model::Point3<float>(1.f, 2.f, 3.f)));
}

TEST(Matrix4x4, IndexingAndIdentity)
{
    const Matrix4x4<double> m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m(r, c), r == c ? 1.0 : 0.0);
    }
    EXPECT_EQ(Matrix4x4<double>::I(2, 3), 11);
    EXPECT_THROW(Matrix4x4<double>::I(4, 0), rkx::rkUtils::rkMath::InvalidArgumentException);
    EXPECT_THROW(Matrix4x4<double>::I(0, -1), rkx::rkUtils::rkMath::InvalidArgumentException);
    try {
        Matrix4x4<double>::I(0, 4);
    } catch (const rkx::rkUtils::rkMath::InvalidArgumentException& e) {
        EXPECT_STREQ(e.what(), "Matrix4x4.I(...,iRow,iCol,...); invalid indexing");
    }
}

TEST(Matrix4x4, TransformsWithTheTranslationInTheLastColumn)
{
    const auto t = Matrix4x4<double>::translation(1, 2, 3);
    EXPECT_EQ(t.transform(P(10, 20, 30)), P(11, 22, 33));
    Matrix4x4<double> m = t;
    m[15] = 5; // the last row is not used
    m[12] = 7;
    EXPECT_EQ(m.transform(P(10, 20, 30)), P(11, 22, 33));
    // Rotate first, then translate: t x r.
    const auto tr = t * Matrix4x4<double>::rotationAboutZ(kPi / 2);
    expectNear(tr.transform(P(1, 0, 0)), P(1, 3, 3), 1e-12);
}

TEST(Matrix4x4, RotationSensesDiffer)
{
    expectNear(Matrix4x4<double>::rotationAboutZ(kPi / 2).transform(P(1, 0, 0)), P(0, 1, 0), 1e-12);
    expectNear(Matrix4x4<double>::rotationAboutX(kPi / 2).transform(P(0, 1, 0)), P(0, 0, 1), 1e-12);
    expectNear(Matrix4x4<double>::rotationAboutY(kPi / 2).transform(P(0, 0, 1)), P(1, 0, 0), 1e-12);

    Matrix4x4<double> r;
    r.setRotation(P(0, 0, 1), kPi / 2);
    expectNear(r.transform(P(1, 0, 0)), P(0, -1, 0), 1e-12);
    Matrix4x4<double> z;
    z.rotateZ(kPi / 2);
    expectNear(z.transform(P(1, 0, 0)), P(0, -1, 0), 1e-12);

    // About a tilted axis the turn is clockwise seen from the tip: the axis
    // stays, and a quarter turn about x maps y onto -z.
    Matrix4x4<double> x;
    x.setRotation(P(1, 0, 0), kPi / 2);
    expectNear(x.transform(P(5, 0, 0)), P(5, 0, 0), 1e-12);
    expectNear(x.transform(P(0, 1, 0)), P(0, 0, -1), 1e-12);
    Matrix4x4<double> d;
    d.setRotation(P(1, 1, 1), 2 * kPi / 3);
    expectNear(d.transform(P(1, 0, 0)), P(0, 0, 1), 1e-12);
}

TEST(Matrix4x4, RotateAppliesAfterTheExistingTransformation)
{
    Matrix4x4<double> m = Matrix4x4<double>::translation(1, 0, 0);
    m.rotate(P(0, 0, 1), kPi / 2);
    // Translate to (2, 0, 0) first, then turn clockwise about z.
    expectNear(m.transform(P(1, 0, 0)), P(0, -2, 0), 1e-12);
    Matrix4x4<double> y;
    y.rotateY(kPi / 2);
    expectNear(y.transform(P(1, 0, 0)), P(0, 0, 1), 1e-12);
}
