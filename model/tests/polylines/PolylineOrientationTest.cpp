#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

TEST(PolylineOrientationTest, TurningSenseOfSquaresOfAnySize)
{
    for (const double side : {1.0, 0.5}) {
        const std::vector<P> square {P(0, 0, 0), P(side, 0, 0), P(side, side, 0), P(0, side, 0), P(0, 0, 0)};
        EXPECT_FALSE(lineOf({square}).isClockwiseOrder()) << side;
        EXPECT_TRUE(lineOf({std::vector<P>(square.rbegin(), square.rend())}).isClockwiseOrder()) << side;
    }
    EXPECT_FALSE(lineOf({{P(0, 0, 0), P(1, 0, 0)}}).isClockwiseOrder());
}

TEST(PolylineOrientationTest, VerticalWellsAndUpwardLines)
{
    EXPECT_TRUE(lineOf({{P(0, 0, 0), P(4e-4, 0, -10), P(0, 0, -20)}}).isVertical());
    EXPECT_FALSE(lineOf({{P(0, 0, 0), P(6e-4, 0, -10), P(0, 0, -20)}}).isVertical());
    EXPECT_FALSE(GeoPolylineCollection().isVertical());
    EXPECT_TRUE(lineOf({{P(0, 0, 0), P(0, 0, 10)}}).lineHeadsUpwards());
    EXPECT_FALSE(lineOf({{P(0, 0, 0), P(0, 0, -10)}}).lineHeadsUpwards());
}

TEST(PolylineOrientationTest, NeedReverseWhenTheEndsPairBetterCrosswise)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 0, 0)}});
    const auto opposite = std::make_shared<GeoPolylineCollection>(lineOf({{P(10, 1, 0), P(0, 1, 0)}}));
    const auto alike = std::make_shared<GeoPolylineCollection>(lineOf({{P(0, 1, 0), P(10, 1, 0)}}));
    EXPECT_TRUE(line.needReverse(opposite));
    EXPECT_FALSE(line.needReverse(alike));
    GeoPolylineCollection closed(line);
    closed.setClosed(true);
    EXPECT_FALSE(closed.needReverse(opposite));
}

TEST(PolylineOrientationTest, DogLegsAreFoundByChordAzimuths)
{
    std::vector<P> straight;
    for (int i = 0; i < 51; ++i)
        straight.emplace_back(i, 0, 0);
    GeoPolylineCollection line = lineOf({straight});
    line.initIsDogLeg(5.0);
    EXPECT_FALSE(line.isDogLeg());
    // A kink within the first five segments only shows in a five-segment
    // chord that starts at vertex 1.
    straight[3] = P(3, 2, 0);
    GeoPolylineCollection kinked = lineOf({straight});
    kinked.initIsDogLeg(5.0);
    EXPECT_TRUE(kinked.isDogLeg());
    GeoPolylineCollection bend = lineOf({{P(0, 0, 0), P(10, 0, 0), P(10, 10, 0)}});
    bend.initIsDogLeg(5.0);
    EXPECT_TRUE(bend.isDogLeg());
}

TEST(PolylineOrientationTest, JustifyReversesAndOrdersPolylines)
{
    GeoPolylineCollection line = lineOf({{P(30, 0, 0), P(20, 0, 0)}, {P(20, 1, 0), P(10, 1, 0)}, {P(10, 2, 0), P(0, 2, 0)}});
    const auto keys = line.polylineKeys(2);
    EXPECT_TRUE(line.justifyLine(GeoPolylineCollection::INCREASING_X, false));
    EXPECT_EQ(polylinePointsOf(line), (std::vector<std::vector<P>> {{P(0, 2, 0), P(10, 2, 0)},
                                          {P(10, 1, 0), P(20, 1, 0)}, {P(20, 0, 0), P(30, 0, 0)}}));
    EXPECT_EQ(line.polylineKeys(0), (std::vector<std::uint64_t> {keys[1], keys[0]}));

    GeoPolylineCollection single = lineOf({{P(0, 0, 0), P(10, 0, 0)}});
    EXPECT_FALSE(single.justifyLine(GeoPolylineCollection::INCREASING_X, false));
    EXPECT_TRUE(single.justifyLine(GeoPolylineCollection::DECREASING_X, false));
    EXPECT_EQ(single.getVertexByIndex(0), P(10, 0, 0));
    GeoPolylineCollection down = lineOf({{P(0, 0, 0), P(0, 10, 0)}, {P(5, 5, 0), P(5, 20, 0)}});
    EXPECT_TRUE(down.justifyLine(GeoPolylineCollection::DECREASING_Y, false));
    EXPECT_EQ(down.getVertexByIndex(0), P(0, 10, 0));
    EXPECT_EQ(down.getVertexByIndex(2), P(5, 20, 0));
}

TEST(PolylineOrientationTest, SortLines2DOrdersByMiddlePoints)
{
    // Middle points trend north-south in (x, z): ordered by z.
    GeoPolylineCollection stacked
        = lineOf({{P(0, 0, 30), P(10, 0, 30)}, {P(10, 0, 10), P(0, 0, 10)}, {P(0, 0, 20), P(10, 0, 20)}, {}});
    stacked.sortLines2D();
    EXPECT_EQ(stacked.numberPolylines(), 4);
    EXPECT_EQ(stacked.getVertexByIndex(0), P(0, 0, 10));
    EXPECT_EQ(stacked.getVertexByIndex(2), P(0, 0, 20));
    EXPECT_EQ(stacked.getVertexByIndex(4), P(0, 0, 30));
    EXPECT_EQ(stacked.size(3), 0u);
    // Side by side: ordered by x.
    GeoPolylineCollection row = lineOf({{P(20, 0, 0), P(30, 0, 0)}, {P(0, 0, 1), P(10, 0, 1)}});
    row.sortLines2D();
    EXPECT_EQ(row.getVertexByIndex(0), P(0, 0, 1));
}

TEST(PolylineOrientationTest, ProximityAndHalfWayVertices)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 0, 0)}, {P(12, 0, 0), P(20, 0, 0)}});
    EXPECT_FALSE(line.closeTogether(0, 1, 2.0));
    EXPECT_TRUE(line.closeTogether(0, 1, 2.0001));
    EXPECT_FALSE(line.closeTogether(0, 2, 100.0));
    EXPECT_DOUBLE_EQ(line.getMinimumDistanceToLine(P(5, 3, 0)), 3.0);
    EXPECT_DOUBLE_EQ(line.getMinimumDistanceToLine(P(10, 0, 0)), 0.0);

    std::vector<P> points;
    for (int i = 0; i < 8; ++i)
        points.emplace_back(i, 0, 0);
    const GeoPolylineCollection eight = lineOf({points});
    Point3<double> out;
    ASSERT_TRUE(eight.midPoint(2, 7, out));
    EXPECT_EQ(out, P(4, 0, 0));
    ASSERT_TRUE(eight.midPoint(7, 2, out));
    EXPECT_EQ(out, P(5, 0, 0));
    EXPECT_FALSE(eight.midPoint(2, 8, out));
}

// Generated collections: justifying keeps every key list, only reversed
// and reordered, with the first vertices in the promised order.
class GeneratedJustifyTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedJustifyTest, EveryPolylineRunsTheWayAndTheyStandInOrder)
{
    GeoPolylineCollection line = lineOf(randomPolylines(GetParam()));
    std::multiset<std::vector<std::uint64_t>> before;
    for (int i = 0; i < line.numberPolylines(); ++i) {
        auto keys = line.polylineKeys(i);
        std::sort(keys.begin(), keys.end());
        before.insert(keys);
    }
    line.justifyLine(GeoPolylineCollection::INCREASING_X, false);
    std::multiset<std::vector<std::uint64_t>> after;
    double previous = -1e300;
    for (int i = 0; i < line.numberPolylines(); ++i) {
        auto keys = line.polylineKeys(i);
        if (!keys.empty()) {
            EXPECT_LE(line.firstVertex(i).x(), line.lastVertex(i).x());
            EXPECT_GE(line.firstVertex(i).x(), previous);
            previous = line.firstVertex(i).x();
        }
        std::sort(keys.begin(), keys.end());
        after.insert(keys);
    }
    EXPECT_EQ(before, after);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedJustifyTest, testing::Range(1u, 21u));
