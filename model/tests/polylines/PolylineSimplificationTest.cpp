#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

namespace {

std::vector<P> alongX(int count)
{
    std::vector<P> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i, 0, 0);
    return points;
}

} // namespace

TEST(PolylineSimplificationTest, StrideKeepsEveryNthVertexAndTheLastOnce)
{
    GeoPolylineCollection five = lineOf({alongX(3), {P(3, 0, 0), P(4, 0, 0)}});
    five.reducePoints(2);
    EXPECT_EQ(pointsOf(five), (std::vector<P> {P(0, 0, 0), P(2, 0, 0), P(4, 0, 0)}));
    EXPECT_EQ(five.numberPolylines(), 1);
    GeoPolylineCollection six = lineOf({alongX(6)});
    six.reducePoints(2);
    EXPECT_EQ(pointsOf(six), (std::vector<P> {P(0, 0, 0), P(2, 0, 0), P(4, 0, 0), P(5, 0, 0)}));
    // A stride below 1 or an empty line leaves the collection as it was.
    for (const int stride : {0, -3}) {
        GeoPolylineCollection line = lineOf({alongX(4)});
        const auto keys = line.polylineKeys(0);
        line.reducePoints(stride);
        EXPECT_EQ(line.polylineKeys(0), keys) << stride;
    }
    GeoPolylineCollection empty;
    empty.reducePoints(1);
    EXPECT_EQ(empty.numberVertices(), 0u);
}

TEST(PolylineSimplificationTest, DirectionReductionKeepsTheTurn)
{
    std::vector<P> turning = alongX(6);
    for (int i = 1; i <= 4; ++i)
        turning.emplace_back(5 + i, i, 0);
    GeoPolylineCollection line = lineOf({turning});
    const double noLimit = double(std::numeric_limits<float>::max());
    line.reducePoints(10.0, noLimit);
    EXPECT_EQ(pointsOf(line), (std::vector<P> {P(0, 0, 0), P(5, 0, 0), P(9, 4, 0)}));

    GeoPolylineCollection straight = lineOf({alongX(10)});
    const auto keys = straight.polylineKeys(0);
    straight.reducePoints(10.0, noLimit);
    EXPECT_EQ(straight.polylineKeys(0), keys);

    // Without an angle margin every change of direction is kept.
    GeoPolylineCollection wiggle = lineOf({{P(0, 0, 0), P(1, 0, 0), P(2, 0.01, 0), P(3, 0.01, 0), P(4, 0.01, 0)}});
    wiggle.reducePoints(0.0, noLimit);
    EXPECT_EQ(wiggle.numberVertices(), 4u);
}

TEST(PolylineSimplificationTest, DouglasPeuckerWithTheVertexReductionPass)
{
    const std::vector<P> zigzag {P(0, 0, 0), P(1, 1, 0), P(2, 0, 0), P(3, 1, 0), P(4, 0, 0)};
    GeoPolylineCollection exact = lineOf({zigzag});
    exact.simplify(0.0);
    EXPECT_EQ(pointsOf(exact), zigzag);
    GeoPolylineCollection coarse = lineOf({zigzag, {}, {P(7, 7, 7)}});
    coarse.simplify(100.0);
    EXPECT_EQ(polylinePointsOf(coarse), (std::vector<std::vector<P>> {{P(0, 0, 0), P(4, 0, 0)}, {P(7, 7, 7)}}));
    // The last point stays even when it lies within tol of the last kept one.
    GeoPolylineCollection tail = lineOf({{P(0, 0, 0), P(10, 0, 0), P(10.5, 0, 0)}});
    tail.simplify(1.0);
    EXPECT_EQ(pointsOf(tail), (std::vector<P> {P(0, 0, 0), P(10.5, 0, 0)}));
}

TEST(PolylineSimplificationTest, KeyedSimplificationReportsTheOldKeysOfTheKeptVertices)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0.001, 0), P(2, 0, 0), P(2, 5, 0)}, {P(9, 9, 9)}});
    const auto first = line.polylineKeys(0);
    const auto second = line.polylineKeys(1);
    std::vector<std::vector<std::size_t>> kept {{99}};
    line.simplify(0.1, kept);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1], (std::vector<std::size_t> {first[0], first[2], first[3]}));
    EXPECT_EQ(kept[2], (std::vector<std::size_t> {second[0]}));
    EXPECT_EQ(line.numberPolylines(), 1);
    EXPECT_EQ(line.numberVertices(), 4u);

    GeoPolylineCollection out = lineOf({{P(5, 5, 5)}});
    const GeoPolylineCollection source = lineOf({{P(0, 0, 0), P(1, 0.001, 0), P(2, 0, 0)}, {P(3, 3, 3), P(4, 4, 4)}});
    source.simplifiedPolyline(0.1, out);
    EXPECT_EQ(pointsOf(out), (std::vector<P> {P(0, 0, 0), P(2, 0, 0), P(3, 3, 3), P(4, 4, 4)}));
    EXPECT_EQ(out.numberPolylines(), 1);
}

TEST(PolylineSimplificationTest, WellTrackLosesItsNearlyVerticalUpperPart)
{
    GeoPolylineCollection vertical = lineOf({{P(0, 0, 0), P(1, 0, -100), P(2, 0, -200), P(3, 0, -300)}});
    EXPECT_TRUE(vertical.simplifyWellTrack());
    EXPECT_EQ(pointsOf(vertical), (std::vector<P> {P(-3, 0, 300), P(0, 0, 0), P(3, 0, -300)}));

    GeoPolylineCollection pair = lineOf({{P(0, 0, 0), P(0, 0, -10)}});
    EXPECT_FALSE(pair.simplifyWellTrack());
    EXPECT_EQ(pointsOf(pair), (std::vector<P> {P(0, 0, 10), P(0, 0, 0), P(0, 0, -10)}));

    // A deviated lower part, its offsets growing downwards, stays; one
    // vertex goes and one comes, so the count does not fall.
    GeoPolylineCollection deviated
        = lineOf({{P(0, 0, 0), P(10, 0, -100), P(150, 0, -200), P(400, 0, -300), P(800, 0, -400)}});
    EXPECT_FALSE(deviated.simplifyWellTrack());
    EXPECT_EQ(pointsOf(deviated),
        (std::vector<P> {P(-150, 0, 200), P(0, 0, 0), P(150, 0, -200), P(400, 0, -300), P(800, 0, -400)}));
    GeoPolylineCollection two = lineOf({{P(0, 0, 0), P(0, 0, -10)}, {P(0, 0, -20), P(0, 0, -30)}});
    EXPECT_FALSE(two.simplifyWellTrack());
    EXPECT_EQ(two.numberVertices(), 4u);
}

// Generated collections: the simplified line keeps every polyline's ends and
// no dropped vertex lies farther than the tolerance from it.
class GeneratedSimplificationTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedSimplificationTest, EndsStayAndOnlyCloseVerticesGo)
{
    const auto reference = randomPolylines(GetParam());
    GeoPolylineCollection line = lineOf(reference);
    line.simplify(0.0);
    std::vector<std::vector<P>> nonEmpty;
    for (const auto& polyline : reference)
        if (!polyline.empty())
            nonEmpty.push_back(polyline);
    const auto simplified = polylinePointsOf(line);
    ASSERT_EQ(simplified.size(), nonEmpty.size());
    for (std::size_t i = 0; i < nonEmpty.size(); ++i) {
        EXPECT_EQ(simplified[i].front(), nonEmpty[i].front());
        EXPECT_EQ(simplified[i].back(), nonEmpty[i].back());
        // Random points are never collinear: tolerance 0 keeps them all.
        EXPECT_EQ(simplified[i].size(), nonEmpty[i].size());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedSimplificationTest, testing::Range(1u, 21u));
