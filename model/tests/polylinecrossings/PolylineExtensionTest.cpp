// Extending lines at their ends, clipping to a survey outline, and crossings
// through extended ends.
#include "PolylineFixtures.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;

namespace {

constexpr double kTol = 1e-6;

void expectPoints(const GeoPolylineCollection& c, const std::vector<P>& expected)
{
    const auto lines = pointsOf(c);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[0][i].samePoint(expected[i], kTol)) << i;
}

TEST(PolylineExtensionTest, ExtendsAlongTheEndSegments)
{
    auto shape = line({P(0, 0, 0), P(1, 0, 0)});
    shape->extend(10, true, true);
    expectPoints(*shape, {P(-10, 0, 0), P(0, 0, 0), P(1, 0, 0), P(11, 0, 0)});

    auto two = std::make_shared<GeoPolylineCollection>();
    addPolyline(*two, {P(0, 0, 0), P(1, 0, 0)});
    addPolyline(*two, {P(5, 0, 0), P(6, 0, 0)});
    two->extend(10, true, true);
    EXPECT_EQ(two->numberVertices(), 4u);

    // The clean-up keeps two vertices of a polyline, however close: a line
    // shorter than its tolerance is still extended along its direction.
    auto tiny = line({P(0, 0, 0), P(0.004, 0, 0)});
    tiny->extend(10, true, true);
    ASSERT_EQ(tiny->numberVertices(), 4u);
    EXPECT_NEAR(tiny->getVertexByIndex(0).x(), -10.0, 1e-9);
    EXPECT_NEAR(tiny->getVertexByIndex(3).x(), 10.004, 1e-9);
}

TEST(PolylineExtensionTest, ExtendsToAndClipsToASurveyOutline)
{
    // Corners taken in the order c0, c1, c3, c2 round the outline.
    P c0(0, 0, 0), c1(100, 0, 0), c2(0, 100, 0), c3(100, 100, 0);
    auto inside = line({P(40, 50, 0), P(60, 50, 0)});
    EXPECT_TRUE(inside->extendToSurvey(c0, c1, c2, c3, true));
    expectPoints(*inside, {P(0, 50, 0), P(40, 50, 0), P(60, 50, 0), P(100, 50, 0)});

    auto leaving = line({P(40, 50, 0), P(160, 50, 0)});
    EXPECT_TRUE(leaving->extendToSurvey(c0, c1, c2, c3, false));
    EXPECT_EQ(leaving->numberVertices(), 2u);

    auto entering = line({P(-50, 50, 0), P(50, 50, 0), P(60, 50, 0)});
    EXPECT_TRUE(entering->clipToSurvey(c0, c1, c2, c3));
    expectPoints(*entering, {P(0, 50, 0), P(50, 50, 0), P(60, 50, 0)});

    auto through = line({P(-50, 50, 0), P(50, 50, 0), P(150, 50, 0)});
    EXPECT_TRUE(through->clipToSurvey(c0, c1, c2, c3));
    expectPoints(*through, {P(0, 50, 0), P(50, 50, 0), P(100, 50, 0)});

    auto within = line({P(10, 50, 0), P(50, 50, 0)});
    EXPECT_FALSE(within->clipToSurvey(c0, c1, c2, c3));
    expectPoints(*within, {P(10, 50, 0), P(50, 50, 0)});
}

TEST(PolylineExtensionTest, ExtendsWithinARectangleToTwoSides)
{
    auto shape = line({P(45, 50, 0), P(55, 50, 0)});
    EXPECT_EQ(shape->extendWithinRectangle(P(0, 0, 0), P(100, 100, 0)), GeoPolylineCollection::eLeftAndRight);
    expectPoints(*shape, {P(0, 50, 0), P(45, 50, 0), P(55, 50, 0), P(100, 50, 0)});

    auto upright = line({P(50, 45, 0), P(50, 55, 0)});
    EXPECT_EQ(upright->extendWithinRectangle(P(0, 0, 0), P(100, 100, 0)), GeoPolylineCollection::eTopAndBottom);
}

TEST(PolylineExtensionTest, BisectorExtensionMirrorsTheEndSegments)
{
    auto shape = line({P(0, 0, 5), P(2, 0, 5)});
    shape->bisectorExtend();
    expectPoints(*shape, {P(-2, 0, 0), P(0, 0, 5), P(2, 0, 5), P(4, 0, 0)});
}

TEST(PolylineExtensionTest, CrossingOfExtendedEndsIsLimitedByDistance)
{
    const auto a = line({P(0, 0, 0), P(10, 0, 0)});
    const auto b = line({P(15, -5, 0), P(15, 5, 0)});
    P x;
    ASSERT_TRUE(a->nearestExtensionIntersection(b, x, P(10, 0, 0), 6.0, true));
    EXPECT_TRUE(x.samePoint(P(15, 0, 0), kTol));
    EXPECT_EQ(x.z(), 0.0);
    // Farther than ten extension lengths from the reference point.
    EXPECT_FALSE(a->nearestExtensionIntersection(b, x, P(-100, 0, 0), 6.0, true));

    // The nearest crossing of two lines, with the positions on both.
    const auto c = line({P(0, 0, 0), P(10, 0, 0), P(20, 0, 0)});
    const auto d = line({P(10, -5, 0), P(10, 5, 0)});
    P crossing(0, 0, 0);
    int segment = -1, otherSegment = -1;
    GeoPolylineCollection::Position position, otherPosition;
    ASSERT_TRUE(c->nearestIntersection(d, crossing, P(0, 0, 0), segment, otherSegment, position, otherPosition, 0.0));
    EXPECT_TRUE(crossing.samePoint(P(10, 0, 0), kTol));
    EXPECT_EQ(position, GeoPolylineCollection::eAtVertex);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(otherPosition, GeoPolylineCollection::eBetweenVertices);
}

} // namespace
