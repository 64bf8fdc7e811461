// Cleaning vertex clusters off line ends and tidying line ends to other lines.
#include "PolylineFixtures.h"

#include "model/inc/Geo.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;
using nquarex::model::Geo;

namespace {

constexpr double kTol = 1e-6;

// Vertices at distances 0.2, 0.5, 3 and 4 from the first.
std::shared_ptr<GeoPolylineCollection> clustered()
{
    return line({P(0, 0, 0), P(0.2, 0, 0), P(0.5, 0, 0), P(3, 0, 0), P(4, 0, 0)});
}

TEST(PolylineLineEndsTest, CleansClustersAtOneOrBothEnds)
{
    auto left = clustered();
    left->cleanLeftLineEnd(1.0);
    EXPECT_EQ(pointsOf(*left)[0], (std::vector<P> {P(0, 0, 0), P(3, 0, 0), P(4, 0, 0)}));

    auto right = line({P(0, 0, 0), P(2.9, 0, 0), P(3.6, 0, 0), P(3.9, 0, 0), P(4, 0, 0)});
    right->cleanRightLineEnd(1.0);
    EXPECT_EQ(pointsOf(*right)[0], (std::vector<P> {P(0, 0, 0), P(2.9, 0, 0), P(4, 0, 0)}));

    // Each end keeps the innermost vertex of its cluster: 0.5 at the start,
    // 3 (within 1 of the last vertex) at the end.
    auto both = clustered();
    both->cleanLineEnds(1.0);
    EXPECT_EQ(pointsOf(*both)[0], (std::vector<P> {P(0.5, 0, 0), P(3, 0, 0)}));
}

TEST(PolylineLineEndsTest, OverlappingEndClustersLeaveTheLineAlone)
{
    // Every vertex lies within 1.2 of one end or the other: trimming both
    // clusters would leave nothing.
    const std::vector<P> points {P(0, 0, 0), P(0.5, 0, 0), P(1, 0, 0), P(1.5, 0, 0)};
    auto shape = std::make_shared<GeoPolylineCollection>();
    addPolyline(*shape, points);
    shape->cleanLineEnds(1.2);
    ASSERT_EQ(shape->numberPolylines(), 1);
    EXPECT_EQ(pointsOf(*shape)[0], points);
}

std::shared_ptr<Geo> lineGeo(std::shared_ptr<GeoPolylineCollection> shape)
{
    auto geo = std::make_shared<Geo>(nullptr, Geo::eTypeUnknown);
    geo->setShapeSection(std::move(shape));
    return geo;
}

TEST(PolylineLineEndsTest, TidiesAnEndToALineWithinReach)
{
    const auto wallAt = [](double x) { return lineGeo(line({P(x, -5, 0), P(x, 5, 0)})); };
    bool would = false;

    // Two units short: extended with a reach of 5, only cleaned with 1.
    auto shortLine = line({P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)});
    const auto met = shortLine->tidyToDistanceRight({wallAt(12)}, 5.0, true, false, false, false, false, would);
    ASSERT_TRUE(met);
    EXPECT_TRUE(pointsOf(*shortLine)[0].back().samePoint(P(12, 0, 0), kTol));
    auto tooFar = line({P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)});
    EXPECT_FALSE(tooFar->tidyToDistanceRight({wallAt(12)}, 1.0, true, false, false, false, false, would));
    EXPECT_EQ(tooFar->numberVertices(), 3u);

    // Crossing two units before the end: cut back, the crossing ends the line.
    auto overshoot = line({P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)});
    ASSERT_TRUE(overshoot->tidyToDistanceRight({wallAt(8)}, 5.0, true, false, false, false, false, would));
    const auto cut = pointsOf(*overshoot)[0];
    EXPECT_TRUE(cut.back().samePoint(P(8, 0, 0), kTol));
    EXPECT_EQ(cut.front(), P(0, 0, 0));

    // The same on the start side.
    auto start = line({P(2, 0, 0), P(5, 0, 0), P(10, 0, 0)});
    ASSERT_TRUE(start->tidyToDistanceLeft({wallAt(0)}, 5.0, true, false, false, false, false, would));
    EXPECT_TRUE(pointsOf(*start)[0].front().samePoint(P(0, 0, 0), kTol));

    // A start already on the wall is left alone.
    auto onWall = line({P(0, 0, 0), P(5, 0, 0)});
    EXPECT_FALSE(onWall->tidyToDistanceLeft({wallAt(0)}, 5.0, true, false, false, false, false, would));
    EXPECT_EQ(pointsOf(*onWall)[0], (std::vector<P> {P(0, 0, 0), P(5, 0, 0)}));

    // Testing only reports and changes nothing.
    auto probe = line({P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)});
    would = false;
    EXPECT_FALSE(probe->tidyToDistanceRight({wallAt(12)}, 5.0, true, false, false, false, true, would));
    EXPECT_TRUE(would);
    EXPECT_EQ(probe->numberVertices(), 3u);

    // tidyToDistance picks the end nearer the point.
    auto nearer = line({P(0, 0, 0), P(5, 0, 0), P(10, 0, 0)});
    nearer->tidyToDistance({wallAt(12), wallAt(-2)}, 5.0, P(11, 0, 0), true, false, false, false);
    const auto tidied = pointsOf(*nearer)[0];
    EXPECT_TRUE(tidied.back().samePoint(P(12, 0, 0), kTol));
    EXPECT_EQ(tidied.front(), P(0, 0, 0));
}

TEST(PolylineLineEndsTest, TheWalkFromTheStartLooksOneSegmentFurtherAhead)
{
    // Reach 2.2, a wall 1.8 along the line, on its second segment from
    // either end. From the start the walk stops once the line through the
    // next vertex (length 2.4) is longer than the reach, before it reaches
    // the wall; from the end it counts only the segments walked (1.2).
    const auto wallAt = [](double x) { return lineGeo(line({P(x, -5, 0), P(x, 5, 0)})); };
    bool would = false;
    auto fromStart = line({P(0, 0, 0), P(1.2, 0, 0), P(2.4, 0, 0), P(10, 0, 0)});
    EXPECT_FALSE(fromStart->tidyToDistanceLeft({wallAt(1.8)}, 2.2, true, false, false, false, false, would));
    EXPECT_EQ(pointsOf(*fromStart)[0], (std::vector<P> {P(0, 0, 0), P(1.2, 0, 0), P(2.4, 0, 0), P(10, 0, 0)}));

    auto fromEnd = line({P(0, 0, 0), P(7.6, 0, 0), P(8.8, 0, 0), P(10, 0, 0)});
    ASSERT_TRUE(fromEnd->tidyToDistanceRight({wallAt(8.2)}, 2.2, true, false, false, false, false, would));
    EXPECT_TRUE(pointsOf(*fromEnd)[0].back().samePoint(P(8.2, 0, 0), kTol));
}

} // namespace
