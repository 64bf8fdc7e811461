#include "PolylineFixtures.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

TEST(PolylineCleanupTest, DuplicateNeighboursGoAndEveryPolylineKeepsTwoVertices)
{
    struct Case {
        const char* name;
        std::vector<std::vector<P>> in;
        std::vector<std::vector<P>> out;
    };
    const std::vector<Case> cases = {
        {"close neighbour", {{P(0, 0, 0), P(0.005, 0, 0), P(1, 0, 0)}}, {{P(0, 0, 0), P(1, 0, 0)}}},
        {"all coincident", {{P(2, 2, 2), P(2, 2, 2), P(2, 2, 2)}}, {{P(2, 2, 2), P(2, 2, 2)}}},
        {"empty polylines go", {{}, {P(0, 0, 0), P(1, 0, 0)}, {}, {P(5, 5, 5)}},
            {{P(0, 0, 0), P(1, 0, 0)}, {P(5, 5, 5), P(5, 5, 5)}}},
        {"one axis apart stays", {{P(0, 0, 0), P(0, 0, 0.02), P(0, 0, 0.021)}}, {{P(0, 0, 0), P(0, 0, 0.02)}}},
    };
    for (const Case& c : cases) {
        GeoPolylineCollection line = lineOf(c.in);
        line.removeDuplicateAdjacentVertices(0.01);
        EXPECT_EQ(polylinePointsOf(line), c.out) << c.name;
    }
}

TEST(PolylineCleanupTest, FewerThanThreeVerticesAreLeftWithTheirKeys)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(0, 0, 0)}});
    const auto keys = line.polylineKeys(0);
    EXPECT_FALSE(line.removeDuplicateAdjacentVertices(0.01));
    EXPECT_EQ(line.polylineKeys(0), keys);
}

TEST(PolylineCleanupTest, AFlagClosedRingLosesItsRepeatedClosingVertex)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}});
    line.close();
    ASSERT_EQ(line.numberVertices(), 4u);
    EXPECT_TRUE(line.removeDuplicateVertices(0.01, nullptr));
    EXPECT_EQ(pointsOf(line), (std::vector<P> {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}));
    EXPECT_TRUE(line.isClosed());
}

TEST(PolylineCleanupTest, SinglePointPolylinesGoWithTheirVertices)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0)}, {P(1, 0, 0), P(2, 0, 0)}});
    const auto kept = line.polylineKeys(1);
    EXPECT_TRUE(line.removeSinglePointPolylines());
    EXPECT_EQ(line.numberPolylines(), 1);
    EXPECT_EQ(line.polylineKeys(0), kept);
    EXPECT_FALSE(line.removeSinglePointPolylines());
    EXPECT_FALSE(line.removeEmptyPolylines());
}

namespace {

// A figure eight: the segment (0,0)-(4,4) is crossed by (4,0)-(0,4) at (2,2).
std::vector<P> figureEight()
{
    return {P(0, 0, 0), P(4, 4, 0), P(4, 0, 0), P(0, 4, 0), P(-2, 6, 0)};
}

} // namespace

TEST(PolylineCleanupTest, LoopsAreFoundAndCutOut)
{
    GeoPolylineCollection line = lineOf({figureEight()});
    std::vector<bool> wrongSize(3, false);
    EXPECT_FALSE(line.findLoops(wrongSize));
    EXPECT_EQ(wrongSize, std::vector<bool>(3, false));

    std::vector<bool> flags(5, false);
    ASSERT_TRUE(line.findLoops(flags));
    EXPECT_EQ(flags, (std::vector<bool> {false, true, true, false, false}));

    std::vector<bool> removed(5, false);
    ASSERT_TRUE(line.removeLoops(removed));
    const auto points = pointsOf(line);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], P(0, 0, 0));
    EXPECT_NEAR(points[1].x(), 2.0, 1e-9);
    EXPECT_NEAR(points[1].y(), 2.0, 1e-9);
    EXPECT_EQ(points[2], P(0, 4, 0));
    EXPECT_EQ(points[3], P(-2, 6, 0));
}

TEST(PolylineCleanupTest, LoopsAreCutOutOfEachPolylineOnItsOwn)
{
    GeoPolylineCollection line = lineOf({{P(10, 0, 0), P(20, 0, 0)}, figureEight()});
    std::vector<bool> flags(7, false);
    ASSERT_TRUE(line.removeLoopsFromLines(flags));
    EXPECT_EQ(line.size(0), 2u);
    const auto points = polylinePointsOf(line)[1];
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[1].x(), 2.0, 1e-9);
    EXPECT_EQ(points[2], P(0, 4, 0));
    EXPECT_TRUE(flags[3] && flags[4]);
    EXPECT_FALSE(flags[0] || flags[2]);
}

// Generated lines: duplicates never remain adjacent and nothing else moves.
class GeneratedCleanupTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedCleanupTest, NoNeighboursWithinToleranceRemain)
{
    auto reference = randomPolylines(GetParam());
    // Repeat some points so that there is something to remove.
    for (auto& polyline : reference)
        if (polyline.size() > 1)
            polyline.insert(polyline.begin() + 1, polyline.front());
    GeoPolylineCollection line = lineOf(reference);
    line.removeDuplicateAdjacentVertices(1e-6);
    std::vector<std::vector<P>> expected;
    for (const auto& polyline : reference) {
        if (polyline.empty())
            continue;
        expected.push_back({polyline.front()});
        for (const P& p : polyline)
            if (!(p == expected.back().back()))
                expected.back().push_back(p);
        if (expected.back().size() == 1)
            expected.back().push_back(polyline.front());
    }
    if (lineOf(reference).numberVertices() >= 3) {
        EXPECT_EQ(polylinePointsOf(line), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedCleanupTest, testing::Range(1u, 21u));
