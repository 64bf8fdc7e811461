// Spheres, spherical coordinates and spline curves.
#include "model/geo/geo_shapes/Sphere.h"
#include "model/geo/geo_shapes/SphericalCoordinate.h"
#include "model/geo/geo_shapes/SplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model::geo::geo_shapes;
using nquarex::model::Point3;

TEST(Sphere, ThroughFourPoints)
{
    const Sphere s(
        Point3<double>(1, 0, 0), Point3<double>(-1, 0, 0), Point3<double>(0, 1, 0), Point3<double>(0, 0, 1));
    EXPECT_NEAR(s.centre().x(), 0.0, 1e-12);
    EXPECT_NEAR(s.centre().z(), 0.0, 1e-12);
    EXPECT_NEAR(s.radius(), 1.0, 1e-12);
    const Sphere shifted(Point3<double>(12, 5, 5), Point3<double>(8, 5, 5), Point3<double>(10, 7, 5),
        Point3<double>(10, 5, 7));
    EXPECT_NEAR(shifted.centre().x(), 10.0, 1e-9);
    EXPECT_NEAR(shifted.radius(), 2.0, 1e-9);
}

TEST(Sphere, CoplanarPointsGiveTheOriginCentre)
{
    const Sphere s(
        Point3<double>(3, 4, 0), Point3<double>(1, 0, 0), Point3<double>(0, 1, 0), Point3<double>(2, 2, 0));
    EXPECT_EQ(s.centre(), Point3<double>(0, 0, 0));
    EXPECT_DOUBLE_EQ(s.radius(), 5.0);
}

TEST(Sphere, LatitudeAndLongitude)
{
    const Sphere s;
    EXPECT_NEAR(s.longitude(Point3<double>(0, -5, 0), true), 270.0, 1e-12);
    EXPECT_NEAR(s.latitude(Point3<double>(0, 0, 7), true), 90.0, 1e-12);
    EXPECT_NEAR(s.latitude(Point3<double>(0, 0, -7), false), -M_PI / 2, 1e-12);
    EXPECT_EQ(s.longitude(Point3<double>(0, 0, 0.5), true), 0.0);
    EXPECT_NEAR(s.longitude(Point3<double>(-1, 0, 0), true), 180.0, 1e-12);
    EXPECT_NEAR(s.longitude(Point3<double>(-1, -1, 0), true), 225.0, 1e-12);
    EXPECT_NEAR(s.latitude(Point3<double>(1, 0, 0.5), true), 30.0, 1e-9);
}

TEST(Sphere, ZeroRadiusDoesNotDivideByZero)
{
    const Sphere s(Point3<double>(0, 0, 0), 0.0);
    EXPECT_FALSE(std::isnan(s.latitude(Point3<double>(1, 0, 0), true)));
    EXPECT_EQ(s.latitude(Point3<double>(0, 0, 2), true), 90.0);
}

TEST(Sphere, EqualityToleratesTheRadiusOnly)
{
    EXPECT_TRUE(Sphere(Point3<double>(1, 1, 1), 2.0) == Sphere(Point3<double>(1, 1, 1), 2.0 + 1e-7));
    EXPECT_TRUE(Sphere(Point3<double>(1, 1, 1), 2.0) != Sphere(Point3<double>(1, 1, 1 + 1e-12), 2.0));
}

TEST(SphericalCoordinate, FromPoints)
{
    const SphericalCoordinate zero(Point3<double>(0, 0, 0));
    EXPECT_EQ(zero.radius(), 0.0);
    EXPECT_DOUBLE_EQ(zero.azimuth(), M_PI / 2);
    EXPECT_EQ(zero.inclination(), 0.0);
    const SphericalCoordinate down(Point3<double>(0, -1, 0));
    EXPECT_DOUBLE_EQ(down.azimuth(), 3 * M_PI / 2);
    EXPECT_DOUBLE_EQ(down.inclination(), M_PI / 2);
    const Point3<double> back = down.toVertex();
    EXPECT_NEAR(back.x(), 0.0, 1e-12);
    EXPECT_NEAR(back.y(), -1.0, 1e-12);
    EXPECT_NEAR(back.z(), 0.0, 1e-12);
    for (const Point3<double>& p : {Point3<double>(1, 2, 3), Point3<double>(-1, 2, -3),
             Point3<double>(-1, -2, 3), Point3<double>(1, -2, 0.5)}) {
        SphericalCoordinate s(Point3<double>(0, 0, 0));
        s = p;
        const Point3<double> q = s.toVertex();
        EXPECT_NEAR(q.x(), p.x(), 1e-12);
        EXPECT_NEAR(q.y(), p.y(), 1e-12);
        EXPECT_NEAR(q.z(), p.z(), 1e-12);
        EXPECT_GE(s.azimuth(), 0.0);
        EXPECT_LT(s.azimuth(), 2 * M_PI);
    }
    EXPECT_DOUBLE_EQ(SphericalCoordinate(Point3<double>(0, 0, -2)).inclination(), M_PI);
}

TEST(SphericalCoordinate, AnglesKeepTheirSign)
{
    const SphericalCoordinate s(1, -M_PI / 2, 0);
    EXPECT_DOUBLE_EQ(s.azimuth(), -M_PI / 2);
    SphericalCoordinate t(1, 5 * M_PI, 0);
    EXPECT_NEAR(t.azimuth(), M_PI, 1e-12);
    t.setAzimuth(-3 * M_PI);
    EXPECT_NEAR(t.azimuth(), -M_PI, 1e-12);
}

namespace {
std::vector<Point3<double>> line(int n)
{
    std::vector<Point3<double>> points;
    for (int i = 0; i < n; ++i)
        points.emplace_back(i, 2.0 * i, 0);
    return points;
}
} // namespace

TEST(SplineCurve, BSplineOfCollinearPoints)
{
    SplineCurve curve;
    const auto& out = curve.create(4, line(7), SplineCurve::BSpline);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out.front(), Point3<double>(0, 0, 0));
    EXPECT_EQ(out.back(), Point3<double>(6, 12, 0));
    for (const auto& p : out)
        EXPECT_NEAR(p.y(), 2.0 * p.x(), 1e-9);
    for (std::size_t i = 1; i < out.size(); ++i)
        EXPECT_GT(out[i].x(), out[i - 1].x());
}

TEST(SplineCurve, FewControlsAndStepLimits)
{
    SplineCurve curve;
    EXPECT_EQ(curve.create(4, line(6), SplineCurve::BSpline).size(), 6u);
    EXPECT_EQ(curve.create(100, line(9), SplineCurve::Bezier).size(), 9u);
    EXPECT_EQ(curve.create(100, line(9), SplineCurve::BSpline).size(), 9u);
    EXPECT_TRUE(curve.create(0, line(9), SplineCurve::CatmullRom).empty());
    EXPECT_EQ(curve.create(5, line(1), SplineCurve::Bezier).size(), 1u);
    const auto& six = curve.create(3, line(6), SplineCurve::CatmullRom);
    EXPECT_EQ(six.size(), 16u);
}

TEST(SplineCurve, QuadraticBezier)
{
    SplineCurve curve;
    const std::vector<Point3<double>> controls {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    const auto& out = curve.create(2, controls, SplineCurve::Bezier);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_NEAR(out[1].x(), 0.5, 1e-12);
    EXPECT_NEAR(out[1].y(), 2 * 2 * 0.25 * 0.75, 1e-12);
    EXPECT_NEAR(out[2].y(), 1.0, 1e-12);
    EXPECT_EQ(out[4], Point3<double>(2, 0, 0));
}

TEST(SplineCurve, CatmullRomPassesThroughTheControls)
{
    SplineCurve curve;
    const std::vector<Point3<double>> controls {{0, 0, 0}, {1, 1, 0}, {3, 1, 0}, {4, 0, 0}, {6, 2, 1}};
    const auto& out = curve.create(4, controls, SplineCurve::CatmullRom);
    ASSERT_EQ(out.size(), 17u);
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const auto& p = out[k * 4];
        EXPECT_NEAR(p.x(), controls[k].x(), 1e-9);
        EXPECT_NEAR(p.y(), controls[k].y(), 1e-9);
        EXPECT_NEAR(p.z(), controls[k].z(), 1e-9);
    }
}

TEST(SplineCurve, CatmullRomOfCoincidentOrTwoPoints)
{
    SplineCurve curve;
    const std::vector<Point3<double>> same {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    EXPECT_TRUE(curve.create(4, same, SplineCurve::CatmullRom).empty());
    EXPECT_TRUE(curve.controlPoints().empty());
    const auto& two = curve.create(4, {{0, 0, 0}, {4, 0, 0}}, SplineCurve::CatmullRom);
    ASSERT_EQ(two.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(two[std::size_t(i)].x(), double(i), 1e-12);
    // Duplicate control points are dropped before sampling (no division by 0).
    const auto& dup = curve.create(2, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, SplineCurve::CatmullRom);
    EXPECT_EQ(dup.size(), 5u);
    for (const auto& p : dup)
        EXPECT_FALSE(std::isnan(p.x()));
}
