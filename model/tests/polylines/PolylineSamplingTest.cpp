#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

namespace {

std::vector<double> xsOf(const GeoPolylineCollection& line)
{
    std::vector<double> xs;
    for (const P& p : pointsOf(line))
        xs.push_back(p.x());
    return xs;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " at " << i;
}

} // namespace

TEST(PolylineSamplingTest, SampleDensifiesLongSegmentsOnly)
{
    struct Case {
        double length;
        std::vector<double> xs;
    };
    const std::vector<Case> cases = {
        {1.2, {0.0, 1.2}},
        {1.5, {0.0, 0.75, 1.5}},
        {2.0, {0.0, 1.0, 2.0}},
        {3.7, {0.0, 3.7 / 3, 2 * 3.7 / 3, 3.7}},
    };
    for (const Case& c : cases) {
        GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(c.length, 0, 0)}});
        ASSERT_TRUE(line.sample(1.0));
        expectNear(xsOf(line), c.xs, "sample");
    }
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(3, 0, 0)}});
    EXPECT_FALSE(line.sample(0.0));
    EXPECT_FALSE(line.sample(-1.0));
    EXPECT_EQ(line.numberVertices(), 2u);
    // Empty and one-point polylines neither fail nor read missing keys.
    GeoPolylineCollection mixed = lineOf({{}, {P(5, 5, 5)}, {P(0, 0, 0), P(3, 0, 0)}});
    ASSERT_TRUE(mixed.sample(1.0));
    EXPECT_EQ(mixed.numberPolylines(), 3);
    EXPECT_EQ(mixed.size(1), 1u);
    EXPECT_EQ(mixed.size(2), 4u);
}

TEST(PolylineSamplingTest, FixedIntervalMergesPolylinesAndKeepsUnsampledCorners)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(2.5, 0, 0)}, {P(2.5, 1.25, 0), P(5, 1.25, 0)}});
    ASSERT_TRUE(line.sampleLineFixedInterval(1.0, 45.0));
    EXPECT_EQ(line.numberPolylines(), 1);
    const auto points = pointsOf(line);
    EXPECT_EQ(points.front(), P(0, 0, 0));
    EXPECT_EQ(points.back(), P(5, 1.25, 0));
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_LE((points[i] - points[i - 1]).length(), 1.0 + 1e-9);

    // A right angle at (0.5, 0): no sample falls on the first segment, so
    // the corner itself is written and the spacing starts again there.
    GeoPolylineCollection corner = lineOf({{P(0, 0, 0), P(0.5, 0, 0), P(0.5, 3, 0)}});
    ASSERT_TRUE(corner.sampleLineFixedInterval(1.0, 45.0));
    const auto cornerPoints = pointsOf(corner);
    ASSERT_GE(cornerPoints.size(), 3u);
    EXPECT_EQ(cornerPoints[1], P(0.5, 0, 0));
    EXPECT_NEAR(cornerPoints[2].y(), 1.0, 1e-9);
}

TEST(PolylineSamplingTest, ASampleOnAVertexIsWrittenOnceAndTheSpacingGoesOnFromIt)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(2, 0, 0), P(3.5, 0, 0)}});
    ASSERT_TRUE(line.sampleLineFixedInterval3D(1.0, false));
    expectNear(xsOf(line), {0, 1, 2, 3, 3.5}, "carry");
    GeoPolylineCollection dense = lineOf({{P(0, 0, 0), P(2, 0, 0), P(2.5, 0, 0)}});
    ASSERT_TRUE(dense.sampleLineFixedInterval3D(1.0, true));
    expectNear(xsOf(dense), {0, 1, 2, 2.5}, "densify");
    // The end snap replaces a last sample that lies too close to the end.
    GeoPolylineCollection close = lineOf({{P(0, 0, 0), P(3.05, 0, 0)}});
    ASSERT_TRUE(close.sampleLineFixedInterval3D(1.0, false));
    expectNear(xsOf(close), {0, 1, 2, 3.05}, "snap");
}

TEST(PolylineSamplingTest, TwoDimensionalSamplingStepsAlongX)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 5, 10)}});
    ASSERT_TRUE(line.sampleLineFixedInterval2D(4.0, false));
    const auto points = pointsOf(line);
    // The first sample repeats the first vertex.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[1], P(0, 0, 0));
    EXPECT_EQ(points[2], P(4, 2, 4));
    EXPECT_EQ(points[3], P(8, 4, 8));
    EXPECT_EQ(points[4], P(10, 5, 10));

    GeoPolylineCollection upright = lineOf({{P(3, 0, 0), P(4, 5, 0), P(3, 10, 0)}});
    ASSERT_TRUE(upright.sampleLineFixedInterval2D(1.0, false));
    EXPECT_EQ(pointsOf(upright), (std::vector<P> {P(3, 0, 0), P(3, 10, 0)}));
}

TEST(PolylineSamplingTest, ResampleSnapsSamplesToNearbyVertices)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1.995, 0, 0), P(5, 0, 0)}});
    ASSERT_TRUE(line.resample(1.0, 0.01));
    const auto xs = xsOf(line);
    ASSERT_GE(xs.size(), 3u);
    EXPECT_EQ(xs[2], 1.995);

    GeoPolylineCollection shortLine = lineOf({{P(0, 0, 0), P(12, 0, 0)}});
    const auto keys = shortLine.polylineKeys(0);
    EXPECT_FALSE(shortLine.resample(10.0, 0.01));
    EXPECT_EQ(shortLine.polylineKeys(0), keys);
}

TEST(PolylineSamplingTest, MaxSpacingAndStrides)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(3, 0, 0)}});
    const auto points = line.points_with_max_spacing(1.0);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_DOUBLE_EQ(points[1].x(), 0.75);
    EXPECT_EQ(line.points_with_max_spacing(0.0).size(), 2u);

    std::vector<P> hundred;
    for (int i = 0; i < 100; ++i)
        hundred.emplace_back(i * 50.0 / 99.0, 0, 0);
    const GeoPolylineCollection strides = lineOf({hundred, {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)}, {}});
    std::vector<std::uint64_t> out {42};
    strides.initDefaultSamplingSize(10.0, out);
    EXPECT_EQ(out, (std::vector<std::uint64_t> {20, 3, 1}));
    strides.initDefaultSamplingSize(0.0, out);
    EXPECT_EQ(out, (std::vector<std::uint64_t> {1, 1, 1}));
    strides.initDefaultSamplingSize(1e-300, out);
    EXPECT_EQ(out, (std::vector<std::uint64_t> {1, 1, 1}));
}

// Generated collections: the carry rule never leaves a gap longer than the
// interval and ends every polyline on its last input vertex.
class GeneratedSamplingTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedSamplingTest, SamplesKeepTheSpacingAndTheEnds)
{
    const auto reference = randomPolylines(GetParam());
    GeoPolylineCollection line = lineOf(reference);
    if (!line.sampleLineFixedInterval3D(7.0, false))
        return;
    std::vector<std::vector<P>> kept;
    for (const auto& polyline : reference)
        if (polyline.size() >= 2)
            kept.push_back(polyline);
    const auto sampled = polylinePointsOf(line);
    ASSERT_EQ(sampled.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(sampled[i].front(), kept[i].front());
        EXPECT_EQ(sampled[i].back(), kept[i].back());
        for (std::size_t k = 1; k < sampled[i].size(); ++k)
            EXPECT_LE((sampled[i][k] - sampled[i][k - 1]).length(), 7.0 * 1.1 + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedSamplingTest, testing::Range(1u, 21u));
