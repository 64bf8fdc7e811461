#include "base/core/rkUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace rkUtils;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9;

struct Offset
{
    double east, north, vertical;
};

Offset straight(double inclination, double azimuth, double length)
{
    convertToXyz(inclination, azimuth, length);
    return {inclination, azimuth, length};
}

Offset station(double i1, double a1, double step, double i2, double a2, int method)
{
    convertToXyz(i1, a1, step, i2, a2, method);
    return {step, i2, a2};
}

// The offset of a path whose inclination and azimuth change evenly with
// measured depth, summed in fine steps: the reference every method approximates.
Offset integratedPath(double i1, double a1, double i2, double a2, double length)
{
    const int n = 20000;
    Offset o {0, 0, 0};
    for (int k = 0; k < n; ++k) {
        const double t = (k + 0.5) / n;
        const double i = (i1 + (i2 - i1) * t) * kPi / 180.0;
        const double a = (a1 + (a2 - a1) * t) * kPi / 180.0;
        o.east += std::sin(i) * std::sin(a) * length / n;
        o.north += std::sin(i) * std::cos(a) * length / n;
        o.vertical += std::cos(i) * length / n;
    }
    return o;
}

void expectOffset(const Offset& actual, const Offset& expected, double tol, const char* what = "")
{
    EXPECT_NEAR(actual.east, expected.east, tol) << what;
    EXPECT_NEAR(actual.north, expected.north, tol) << what;
    EXPECT_NEAR(actual.vertical, expected.vertical, tol) << what;
}

TEST(WellSurvey, StraightSegments)
{
    const double h = 5.0, c = 10.0 * std::cos(kPi / 6.0), d = 5.0 / std::sqrt(2.0);
    struct Case
    {
        double inclination, azimuth;
        Offset offset;
    };
    const Case cases[] = {
        {30, 0, {0, h, c}},
        {30, 45, {d, d, c}},
        {30, 90, {h, 0, c}},
        {30, 135, {d, -d, c}},
        {30, 180, {0, -h, c}},
        {30, 225, {-d, -d, c}},
        {30, 270, {-h, 0, c}},
        {30, 315, {-d, d, c}},
        {30, 360, {0, h, c}},
        {30, -5, {0, 0, c}}, // an azimuth outside one turn gives no horizontal offset
        {30, 361, {0, 0, c}},
        {-30, 90, {-h, 0, -c}}, // a negative inclination points the vertical up
        {120, 0, {0, c, -5}}, // beyond horizontal: the hole climbs
        {0, 123, {0, 0, 10}},
    };
    for (const Case& k : cases)
        expectOffset(straight(k.inclination, k.azimuth, 10), k.offset, kTol);

    const Offset horizontal = straight(90, 90, 10);
    EXPECT_EQ(horizontal.east, 10.0);
    EXPECT_EQ(horizontal.north, 0.0);
    EXPECT_EQ(horizontal.vertical, 0.0); // exactly, not cos(90°)
    EXPECT_EQ(straight(270, 0, 10).vertical, 0.0);

    double angle = 30, length = 10;
    convertToXyz(angle, length);
    EXPECT_NEAR(angle, 5, kTol);
    EXPECT_NEAR(length, c, kTol);
}

TEST(WellSurvey, VerticalStationsAndUnknownMethods)
{
    for (int method : {0, 1, 2, 3, 4, 7})
        expectOffset(station(0, 10, 25, 0, 200, method), {0, 0, 25}, 0.0);

    // An unknown method leaves the step and the second station as they came.
    const Offset unchanged = station(10, 20, 25, 15, 30, 7);
    EXPECT_EQ(unchanged.east, 25);
    EXPECT_EQ(unchanged.north, 15);
    EXPECT_EQ(unchanged.vertical, 30);

    // The callers' form with the previous step in front gives the same answer.
    double step = 30, i2 = 24, a2 = 46;
    convertToXyz(999.0, 20, 40, step, i2, a2, WELL_MINIMUM_CURVATURE);
    expectOffset({step, i2, a2}, station(20, 40, 30, 24, 46, WELL_MINIMUM_CURVATURE), 0.0);
}

TEST(WellSurvey, MethodsApproximateACurvingHole)
{
    // 30 m from (20°, 40°) to (24°, 46°): every method within 5 cm of the path,
    // while a swapped axis or sign would miss by metres.
    const Offset path = integratedPath(20, 40, 24, 46, 30);
    const char* names[]
        = {"tangential", "average angle", "balanced tangential", "minimum curvature", "radius of curvature"};
    for (int method = 1; method <= 4; ++method)
        expectOffset(station(20, 40, 30, 24, 46, method), path, 0.05, names[method]);
    // Tangential follows the lower station alone.
    expectOffset(station(20, 40, 30, 24, 46, WELL_TANGENTIAL), straight(24, 46, 30), kTol, names[0]);
}

TEST(WellSurvey, MinimumCurvatureIsExactOnACircularArc)
{
    // Building from 30° to 60° in a vertical plane heading east: an arc of
    // radius 100 / (π/6).
    const double r = 100.0 / (kPi / 6.0);
    const Offset arc {r * (std::cos(kPi / 6.0) - std::cos(kPi / 3.0)), 0.0,
        r * (std::sin(kPi / 3.0) - std::sin(kPi / 6.0))};
    expectOffset(station(30, 90, 100, 60, 90, WELL_MINIMUM_CURVATURE), arc, 1e-9);

    // Equal stations fall back to the average angle: a straight segment.
    expectOffset(station(10, 45, 20, 10, 45, WELL_MINIMUM_CURVATURE), straight(10, 45, 20), kTol);
}

TEST(WellSurvey, AzimuthsAcrossNorthTakeTheShorterWay)
{
    // From 350° to 10° the hole heads north, not south.
    const double s = 100.0 * std::sin(kPi / 6.0), c = 100.0 * std::cos(kPi / 6.0);
    expectOffset(station(30, 350, 100, 30, 10, WELL_AVERAGE_ANGLE), {0, s, c}, kTol);
    expectOffset(station(30, 10, 100, 30, 350, WELL_AVERAGE_ANGLE), {0, s, c}, kTol);

    // Every method turning from 350° through north to 10° gives the offset of
    // the same turn from 80° to 100°, turned back by 90°.
    for (int method = 0; method <= 4; ++method) {
        const Offset east = station(20, 80, 30, 30, 100, method);
        expectOffset(station(20, 350, 30, 30, 10, method), {-east.north, east.east, east.vertical}, kTol);
    }
}

TEST(WellSurvey, VectorToSurvey)
{
    struct Case
    {
        double x, y, z, inclination, azimuth, length;
    };
    const Case cases[] = {
        {0, 0, -5, 180, 0, 5},
        {0, 0, 5, 0, 0, 5},
        {1, 1, 0, 90, 45, std::sqrt(2.0)},
        {-1, 0, 1, 45, 270, std::sqrt(2.0)},
        {1, -1, 0, 90, 135, std::sqrt(2.0)},
        {-1, -1, -std::sqrt(2.0), 135, 225, 2},
        {0, 3, 4, std::atan(0.75) * 180.0 / kPi, 0, 5},
        {0, -3, 0, 90, 180, 3},
    };
    for (const Case& k : cases) {
        double a = k.x, b = k.y, c = k.z;
        convertToMD(a, b, c);
        EXPECT_NEAR(a, k.inclination, kTol) << k.x << " " << k.y << " " << k.z;
        EXPECT_NEAR(b, k.azimuth, kTol) << k.x << " " << k.y << " " << k.z;
        EXPECT_NEAR(c, k.length, kTol) << k.x << " " << k.y << " " << k.z;
    }

    double x = 0, y = 0, z = 0;
    convertToMD(x, y, z);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);

    // Back and forth with a straight segment.
    const Offset o = straight(50, 200, 7);
    double i = o.east, a = o.north, l = o.vertical;
    convertToMD(i, a, l);
    EXPECT_NEAR(i, 50, kTol);
    EXPECT_NEAR(a, 200, kTol);
    EXPECT_NEAR(l, 7, kTol);
}

TEST(WellSurvey, AverageAngleReducesHugeAzimuthsAndRefusesInfiniteOnes)
{
    // Whole turns, however many, change nothing; the reduction is one step, so
    // an azimuth of 1e30 degrees ends at once instead of looping for ever.
    const Offset near = station(30, 350, 100, 30, 10, WELL_AVERAGE_ANGLE);
    expectOffset(station(30, 350, 100, 30, 10 + 360.0 * 1000000, WELL_AVERAGE_ANGLE), near, 1e-6);
    expectOffset(station(30, 350 - 360.0 * 1000000, 100, 30, 10, WELL_AVERAGE_ANGLE), near, 1e-6);
    const Offset huge = station(30, 350, 100, 30, 1e30, WELL_AVERAGE_ANGLE);
    EXPECT_TRUE(std::isfinite(huge.east) && std::isfinite(huge.north));
    EXPECT_NEAR(std::hypot(huge.east, huge.north), 100.0 * std::sin(kPi / 6.0), 1e-9);
    EXPECT_NEAR(huge.vertical, 100.0 * std::cos(kPi / 6.0), 1e-9);

    for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        const Offset refused = station(30, 350, 100, 30, bad, WELL_AVERAGE_ANGLE);
        EXPECT_TRUE(std::isnan(refused.east)) << bad;
        EXPECT_TRUE(std::isnan(refused.north)) << bad;
        const Offset first = station(30, bad, 100, 30, 10, WELL_AVERAGE_ANGLE);
        EXPECT_TRUE(std::isnan(first.east)) << bad;
    }
}

} // namespace
