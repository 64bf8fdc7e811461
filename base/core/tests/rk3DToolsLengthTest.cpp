#include "base/core/rk3DTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Lengths of short exact lines: rounding is the only error.
constexpr double kTol = 1e-9;
const double kFloatMax = 3.4028234663852886e38;

using Line = std::vector<gdfVertex>;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

void expectLine(const Line& actual, const Line& expected, double tol = kTol)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(actual[i], expected[i], tol);
    }
}

// ---------------------------------------------------------------- lengths

TEST(LineLength, WholeAndPartialLengths)
{
    const Line line = {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    EXPECT_DOUBLE_EQ(rk3DTools::calcLength(line), 17.0);
    EXPECT_DOUBLE_EQ(rk3DTools::calcLength(line, 1, 2), 12.0);
    EXPECT_DOUBLE_EQ(rk3DTools::calcLength(line, 0, 1), 5.0);
    // Empty ranges and ranges outside the line.
    EXPECT_EQ(rk3DTools::calcLength(line, 2, 2), 0.0);
    EXPECT_EQ(rk3DTools::calcLength(line, 2, 1), 0.0);
    EXPECT_EQ(rk3DTools::calcLength(line, -1, 2), 0.0);
    EXPECT_EQ(rk3DTools::calcLength(line, 0, 3), 0.0);
    EXPECT_EQ(rk3DTools::calcLength(Line {{1, 1, 1}}), 0.0);
    EXPECT_EQ(rk3DTools::calcLength(Line {}), 0.0);
}

TEST(LineLength, VertexAtDistance)
{
    const Line line = {{0, 0, 0}, {10, 0, 0}};
    struct Case
    {
        double distance;
        gdfVertex point;
        int segment;
    };
    const Case cases[] = {
        {4.0, {4, 0, 0}, 0},
        {10.0, {10, 0, 0}, 0}, // exactly at the end: the segment that ends there
        {10.0005, {10, 0, 0}, 1}, // within the overrun: one past the last segment
        {-2.0, {-2, 0, 0}, 0}, // extrapolated backwards
        {0.0, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        gdfVertex out;
        int segment = -7;
        ASSERT_TRUE(rk3DTools::vertexAtDistanceAlongLine(line, c.distance, out, segment));
        expectNear(out, c.point);
        EXPECT_EQ(segment, c.segment);
    }

    gdfVertex out(9, 9, 9);
    int segment = -7;
    EXPECT_FALSE(rk3DTools::vertexAtDistanceAlongLine(line, 10.002, out, segment));
    EXPECT_FALSE(rk3DTools::vertexAtDistanceAlongLine(Line {{0, 0, 0}}, 0.0, out, segment));
    EXPECT_EQ(out, gdfVertex(9, 9, 9));
    EXPECT_EQ(segment, -7);
}

TEST(LineLength, NegativeDistanceSkipsLeadingZeroSegment)
{
    // Extrapolating backwards along a segment without direction would divide by zero.
    gdfVertex out;
    int segment = -1;
    ASSERT_TRUE(rk3DTools::vertexAtDistanceAlongLine({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}, -2.0, out, segment));
    expectNear(out, gdfVertex(-2, 0, 0));
    EXPECT_EQ(segment, 1);
}

TEST(LineLength, MidVertex)
{
    expectNear(rk3DTools::calcMidVertex({{0, 0, 0}, {2, 0, 0}, {2, 6, 0}}), gdfVertex(2, 2, 0));
    EXPECT_EQ(rk3DTools::calcMidVertex({{4, 5, 6}}), gdfVertex(4, 5, 6));
    EXPECT_EQ(rk3DTools::calcMidVertex({}), gdfVertex(0, 0, 0));
}

TEST(LineLength, LengthAlongDescendingPath)
{
    const Line path = {{0, 0, 0}, {0, 0, -10}, {10, 0, -20}};
    double length = -1.0, ratio = -1.0;
    int segment = -1;

    ASSERT_TRUE(rk3DTools::lengthAlongLine(path, gdfVertex(0, 0, -5), length, segment, ratio));
    EXPECT_NEAR(length, 5.0, kTol);
    EXPECT_EQ(segment, 1);
    EXPECT_NEAR(ratio, 0.5, kTol);

    ASSERT_TRUE(rk3DTools::lengthAlongLine(path, gdfVertex(5, 0, -15), length, segment, ratio));
    EXPECT_NEAR(length, 10.0 + std::sqrt(50.0), kTol);
    EXPECT_EQ(segment, 2);
    EXPECT_NEAR(ratio, 0.5, kTol);

    // At a vertex's depth: the length to that vertex, ratio marked as unset.
    ASSERT_TRUE(rk3DTools::lengthAlongLine(path, gdfVertex(0, 0, -10), length, segment, ratio));
    EXPECT_NEAR(length, 10.0, kTol);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(ratio, kFloatMax);

    // The first vertex itself: length 0, the rest untouched.
    segment = -3;
    ASSERT_TRUE(rk3DTools::lengthAlongLine(path, gdfVertex(0, 0, 0), length, segment, ratio));
    EXPECT_EQ(length, 0.0);
    EXPECT_EQ(segment, -3);

    // Above the path, or a path too short.
    length = -1.0;
    EXPECT_FALSE(rk3DTools::lengthAlongLine(path, gdfVertex(0, 0, 5), length, segment, ratio));
    EXPECT_FALSE(rk3DTools::lengthAlongLine(Line {{0, 0, 0}}, gdfVertex(0, 0, 0), length, segment, ratio));
    EXPECT_EQ(length, -1.0);
}

TEST(LineLength, LengthAlongPicksSegmentNearestInMapView)
{
    // The path passes z = −5 twice; the second pass ends right below p.
    const Line path = {{0, 0, 0}, {0, 0, -10}, {50, 0, 10}, {50, 0, -10}};
    double length = 0.0, ratio = 0.0;
    int segment = -1;
    ASSERT_TRUE(rk3DTools::lengthAlongLine(path, gdfVertex(50, 0, -5), length, segment, ratio));
    EXPECT_EQ(segment, 3);
    EXPECT_NEAR(length, 10.0 + std::sqrt(50.0 * 50.0 + 20.0 * 20.0) + 15.0, kTol);
    EXPECT_NEAR(ratio, 0.75, kTol);
}

TEST(LineLength, SignedDistanceFromEitherEnd)
{
    const Line line = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    struct Case
    {
        gdfVertex p;
        bool extend;
        double tol;
        double fromStart, fromEnd;
    };
    const Case cases[] = {
        {{10, 4, 0}, false, 1.0, 14.0, -6.0}, {{4, 0, 0}, false, 1.0, 4.0, -16.0},
        {{4, 0.5, 0}, false, 1.0, std::sqrt(16.25), -(std::sqrt(36.25) + 10.0)}, // beside: the offset counts
        {{-3, 0, 0}, true, 5.0, -3.0, -23.0}, // before the start
        {{10, 13, 0}, true, 5.0, 23.0, 3.0}, // beyond the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        double distance = 0.0;
        ASSERT_TRUE(rk3DTools::getSignedDistanceFromLineEndpoint(
            line, c.p, rk3DTools::LINE_START, distance, c.extend, c.extend, c.tol));
        EXPECT_NEAR(distance, c.fromStart, kTol);
        ASSERT_TRUE(rk3DTools::getSignedDistanceFromLineEndpoint(
            line, c.p, rk3DTools::LINE_END, distance, c.extend, c.extend, c.tol));
        EXPECT_NEAR(distance, c.fromEnd, kTol);
    }

    // Before the start without extending, or too far from the line: no answer.
    double distance = 99.0;
    EXPECT_FALSE(rk3DTools::getSignedDistanceFromLineEndpoint(
        line, gdfVertex(-3, 0, 0), rk3DTools::LINE_START, distance, false, true, 5.0));
    EXPECT_FALSE(rk3DTools::getSignedDistanceFromLineEndpoint(
        line, gdfVertex(5, 3, 0), rk3DTools::LINE_START, distance, true, true, 2.0));
    EXPECT_FALSE(rk3DTools::getSignedDistanceFromLineEndpoint(
        Line {{0, 0, 0}}, gdfVertex(0, 0, 0), rk3DTools::LINE_START, distance, true, true, 2.0));
    EXPECT_EQ(distance, 99.0);
}

// ---------------------------------------------------------------- sampling

TEST(LineSampling, FixedIntervalResampling)
{
    struct Case
    {
        const char* name;
        Line line;
        Line samples;
    };
    const Case cases[] = {
        {"whole steps", {{0, 0, 0}, {3, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"end added", {{0, 0, 0}, {2.5, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5, 0, 0}}},
        {"shorter than a step", {{0, 0, 0}, {0.5, 0, 0}}, {{0, 0, 0}}},
        {"corner on a step", {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}},
            {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}}},
        {"step across a corner", {{0, 0, 0}, {1.5, 0, 0}, {1.5, 2, 0}},
            {{0, 0, 0}, {1, 0, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}, {1.5, 2, 0}}},
        {"single vertex", {{4, 4, 4}}, {{4, 4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line samples;
        EXPECT_TRUE(rk3DTools::sampleLineFixedInterval(c.line, samples, 1.0, false));
        expectLine(samples, c.samples);
    }
}

TEST(LineSampling, FixedIntervalDensifying)
{
    struct Case
    {
        double end;
        Line samples;
    };
    const Case cases[] = {
        {1.2, {{0, 0, 0}, {1.2, 0, 0}}}, // below 1.3 intervals
        {1.5, {{0, 0, 0}, {0.75, 0, 0}, {1.5, 0, 0}}}, // midpoint
        {3.7, {{0, 0, 0}, {3.7 / 3, 0, 0}, {7.4 / 3, 0, 0}, {3.7, 0, 0}}}, // k = 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Line samples;
        EXPECT_TRUE(rk3DTools::sampleLineFixedInterval({{0, 0, 0}, {c.end, 0, 0}}, samples, 1.0, true));
        expectLine(samples, c.samples);
    }

    // Every input vertex stays.
    Line samples;
    EXPECT_TRUE(
        rk3DTools::sampleLineFixedInterval({{0, 0, 0}, {0.2, 0, 0}, {0.2, 2, 0}}, samples, 1.0, true));
    expectLine(samples, {{0, 0, 0}, {0.2, 0, 0}, {0.2, 1, 0}, {0.2, 2, 0}});
}

TEST(LineSampling, AppendsToExistingSamples)
{
    Line samples = {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}};
    EXPECT_TRUE(rk3DTools::sampleLineFixedInterval({{0, 0, 0}, {0.5, 0, 0}}, samples, 1.0, false));
    // Earlier content does not count towards the end test: the short line gives its start only.
    expectLine(samples, {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}, {0, 0, 0}});
}

TEST(LineSampling, RefusesIntervalsThatNeverAdvance)
{
    const Line line = {{0, 0, 0}, {3, 0, 0}};
    for (double interval : {0.0, -1.0, std::nan("")}) {
        for (bool densify : {false, true}) {
            SCOPED_TRACE(interval);
            Line samples = {{5, 5, 5}};
            EXPECT_FALSE(rk3DTools::sampleLineFixedInterval(line, samples, interval, densify));
            expectLine(samples, {{5, 5, 5}});
        }
    }
    // A line that is not finite would be walked for ever.
    Line samples;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(rk3DTools::sampleLineFixedInterval({{0, 0, 0}, {inf, 0, 0}}, samples, 1.0, false));
    EXPECT_FALSE(rk3DTools::sampleLineFixedInterval({{0, 0, 0}, {inf, 0, 0}}, samples, 1.0, true));
    EXPECT_TRUE(samples.empty());

    // A negative interval loops even on a line without length.
    EXPECT_FALSE(rk3DTools::sampleLineFixedInterval({{1, 1, 1}, {1, 1, 1}}, samples, -1.0, false));
    EXPECT_TRUE(samples.empty());

    // Nothing to walk: a single vertex is still its own sample, an empty line is refused.
    EXPECT_TRUE(rk3DTools::sampleLineFixedInterval({{1, 2, 3}}, samples, 0.0, false));
    expectLine(samples, {{1, 2, 3}});
    EXPECT_FALSE(rk3DTools::sampleLineFixedInterval({}, samples, 1.0, false));
}

TEST(LineSampling, UsingRatio)
{
    const Line line = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}};
    Line samples;
    // Ratio 2 on four vertices: trunc(2·2) + 1 = 5 intervals of 3.
    EXPECT_TRUE(rk3DTools::sampleLineUsingRatio(line, samples, 2.0, false));
    expectLine(samples, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}, {15, 0, 0}});

    // The same with densifying keeps the vertices and halves the 5-long segments.
    samples.clear();
    EXPECT_TRUE(rk3DTools::sampleLineUsingRatio(line, samples, 2.0, true));
    expectLine(
        samples, {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}, {12.5, 0, 0}, {15, 0, 0}});

    // Ratio 0.5: two intervals of 7.5; densifying is never done when thinning.
    samples.clear();
    EXPECT_TRUE(rk3DTools::sampleLineUsingRatio(line, samples, 0.5, true));
    expectLine(samples, {{0, 0, 0}, {7.5, 0, 0}, {15, 0, 0}});

    samples = {{9, 9, 9}};
    for (double ratio : {1.0, 0.0, -2.0, std::nan("")})
        EXPECT_FALSE(rk3DTools::sampleLineUsingRatio(line, samples, ratio, false)) << ratio;
    EXPECT_FALSE(rk3DTools::sampleLineUsingRatio({}, samples, 2.0, false));
    expectLine(samples, {{9, 9, 9}});
    // A line without length gives an interval of 0, at which each vertex is a sample.
    samples.clear();
    EXPECT_TRUE(rk3DTools::sampleLineUsingRatio({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, samples, 2.0, false));
    expectLine(samples, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    samples = {{9, 9, 9}};

    EXPECT_TRUE(rk3DTools::sampleLineUsingRatio({{1, 2, 3}}, samples, 2.0, false));
    expectLine(samples, {{9, 9, 9}, {1, 2, 3}});
}

} // namespace
