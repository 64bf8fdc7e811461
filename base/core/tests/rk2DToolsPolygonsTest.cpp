#include "base/core/rk2DTools.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rk2DTools;
using Line = std::vector<gdfVertex>;
using Lines = std::vector<Line>;

namespace {

// Crossing points from a few divisions on coordinates of order 100.
constexpr double kTol = 1e-9;

void expectLineNear(const Line& actual, const Line& expected, double tol = kTol)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), tol) << "vertex " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), tol) << "vertex " << i;
        EXPECT_NEAR(actual[i].z(), expected[i].z(), tol) << "vertex " << i;
    }
}

Line square(double x0, double y0, double size)
{
    return {{x0, y0, 0}, {x0 + size, y0, 0}, {x0 + size, y0 + size, 0}, {x0, y0 + size, 0}, {x0, y0, 0}};
}

const Line kThreePoints {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};

// Vertical cutter strokes through y = 0 at the given x, joined above or below
// the line so that they do not cross it elsewhere.
Line verticalCutter(const std::vector<double>& xs)
{
    Line cutter;
    bool down = true;
    for (double x : xs) {
        cutter.emplace_back(x, down ? 5.0 : -5.0, 0.0);
        cutter.emplace_back(x, down ? -5.0 : 5.0, 0.0);
        down = !down;
    }
    return cutter;
}

// ---------------------------------------------------------------- splitting

TEST(SplitLine, TwoCrossingsGiveThreePieces)
{
    Lines pieces {Line {{99, 99, 99}}};
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({5, 15}), pieces, 1e-6));
    ASSERT_EQ(pieces.size(), 4u); // appended after what was there
    expectLineNear(pieces[1], Line {{0, 0, 0}, {5, 0, 0}});
    expectLineNear(pieces[2], Line {{5, 0, 0}, {10, 0, 0}, {15, 0, 0}});
    expectLineNear(pieces[3], Line {{15, 0, 0}, {20, 0, 0}});
}

TEST(SplitLine, OneCrossingMakesNoPieces)
{
    Lines pieces;
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({5}), pieces, 1e-6));
    EXPECT_TRUE(pieces.empty());
    EXPECT_FALSE(fastSplitLineWithLine(kThreePoints, verticalCutter({25}), pieces, 1e-6));
    EXPECT_FALSE(fastSplitLineWithLine(Line {{0, 0, 0}}, verticalCutter({5}), pieces, 1e-6));
    EXPECT_FALSE(fastSplitLineWithLine(kThreePoints, Line {{5, 0, 0}}, pieces, 1e-6));
}

TEST(SplitLine, CrossingAtAVertexIsOneSplitPoint)
{
    Lines pieces;
    // Through the vertex (10, 0) and once more at x = 15.
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({10, 15}), pieces, 1e-6));
    ASSERT_EQ(pieces.size(), 3u);
    expectLineNear(pieces[0], Line {{0, 0, 0}, {10, 0, 0}});
    expectLineNear(pieces[1], Line {{10, 0, 0}, {15, 0, 0}});
    expectLineNear(pieces[2], Line {{15, 0, 0}, {20, 0, 0}});
    // Through the vertex alone: one split point, no pieces.
    pieces.clear();
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({10}), pieces, 1e-6));
    EXPECT_TRUE(pieces.empty());
}

TEST(SplitLine, CrossingJustAfterASegmentStartIsNotASplitPoint)
{
    Lines pieces;
    // 0.005 after the start of the second segment: left to the first segment,
    // which does not reach it.
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({5, 10.005}), pieces, 1e-6));
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({5, 10.02}), pieces, 1e-6));
    EXPECT_EQ(pieces.size(), 3u);
}

TEST(SplitLine, TwoCrossingsOnTheLastSegment)
{
    Lines pieces;
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({12, 17}), pieces, 1e-6));
    ASSERT_EQ(pieces.size(), 3u);
    expectLineNear(pieces[0], Line {{0, 0, 0}, {10, 0, 0}, {12, 0, 0}});
    expectLineNear(pieces[1], Line {{12, 0, 0}, {17, 0, 0}});
    expectLineNear(pieces[2], Line {{17, 0, 0}, {20, 0, 0}});
}

TEST(SplitLine, CrossingsOnOneSegmentFollowTheLineNotTheCutter)
{
    // The cutter comes back: it crosses at x = 17 before x = 12.
    Lines pieces;
    EXPECT_TRUE(fastSplitLineWithLine(kThreePoints, verticalCutter({17, 12}), pieces, 1e-6));
    ASSERT_EQ(pieces.size(), 3u);
    expectLineNear(pieces[0], Line {{0, 0, 0}, {10, 0, 0}, {12, 0, 0}});
    expectLineNear(pieces[1], Line {{12, 0, 0}, {17, 0, 0}});
    expectLineNear(pieces[2], Line {{17, 0, 0}, {20, 0, 0}});
}

TEST(SplitLine, CrossingsTakeTheirHeightFromTheLine)
{
    const Line line {{0, 0, 0}, {10, 0, 100}, {20, 0, 100}};
    Line cutter = verticalCutter({5, 15});
    for (gdfVertex& v : cutter)
        v.z() = -50.0;
    Lines pieces;
    ASSERT_TRUE(fastSplitLineWithLine(line, cutter, pieces, 1e-6));
    ASSERT_EQ(pieces.size(), 3u);
    expectLineNear(pieces[0], Line {{0, 0, 0}, {5, 0, 50}});
    expectLineNear(pieces[2], Line {{15, 0, 100}, {20, 0, 100}});
}

// ---------------------------------------------------------------- combining

TEST(CombineBoundaries, SquaresOverlappingAtACorner)
{
    Line out {{99, 99, 99}};
    bool touching = false;
    EXPECT_EQ(combineBoundaries(square(0, 0, 10), square(5, 5, 10), out, 0.0, 1e-6, touching), 2);
    EXPECT_FALSE(touching);
    expectLineNear(out,
        Line {
            {5, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}});
}

TEST(CombineBoundaries, LongerMiddleStretchWins)
{
    // A square over the first corner of a long rectangle: crossings on
    // segments 0 and 3, so the stretch between them (length 70) beats the
    // wrap stretch (10).
    const Line first {{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    Line out;
    bool touching = false;
    EXPECT_EQ(combineBoundaries(first, square(-5, -5, 10), out, 0.0, 1e-6, touching), 2);
    expectLineNear(out,
        Line {
            {5, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}, {0, 5, 0}, {-5, 5, 0}, {-5, -5, 0}, {5, -5, 0}});
}

TEST(CombineBoundaries, SharedVertexSetsTouchingAndSkipsThePair)
{
    // Squares sharing the corner (10, 10) and crossing nowhere else.
    Line out {{99, 99, 99}};
    bool touching = false;
    EXPECT_EQ(combineBoundaries(square(0, 0, 10), square(10, 10, 10), out, 0.0, 1e-6, touching), 0);
    EXPECT_TRUE(touching);
    EXPECT_EQ(out, (Line {{99, 99, 99}}));

    // A single crossing is not enough either; touching is never cleared.
    EXPECT_EQ(combineBoundaries(square(0, 0, 10), Line {{5, 5, 0}, {5, 20, 0}}, out, 0.0, 1e-6, touching), 0);
    EXPECT_TRUE(touching);
    EXPECT_EQ(out, (Line {{99, 99, 99}}));
}

// -------------------------------------------------------------- completing

const Line kBoundary = square(0, 0, 100); // mean edge length 80

TEST(CompletePolygon, EndsOnTwoEdgesTakeTheCornerBetween)
{
    // Leaves through the top edge at its start, through the right edge at its end.
    Line line {{10, 95, 0}, {10, 50, 0}, {50, 30, 0}, {70, 40, 0}, {95, 40, 0}};
    ASSERT_TRUE(completePolygon(kBoundary, line, 1e-6));
    expectLineNear(line,
        Line {{10, 95, 0}, {10, 50, 0}, {50, 30, 0}, {70, 40, 0}, {95, 40, 0}, {100, 100, 0}, {10, 95, 0}});
}

TEST(CompletePolygon, EndsOnOneEdgeCloseDirectly)
{
    Line line {{10, 95, 0}, {10, 50, 0}, {50, 30, 0}, {90, 50, 0}, {90, 95, 0}};
    ASSERT_TRUE(completePolygon(kBoundary, line, 1e-6));
    expectLineNear(line, Line {{10, 95, 0}, {10, 50, 0}, {50, 30, 0}, {90, 50, 0}, {90, 95, 0}, {10, 95, 0}});
}

TEST(CompletePolygon, WrapsThroughThePolygonsClosingVertex)
{
    // From the bottom edge to the top edge: forwards through the end of the
    // polygon, whose repeated first vertex collapses.
    Line line {{10, 5, 0}, {10, 30, 0}, {30, 50, 0}, {10, 70, 0}, {10, 95, 0}};
    ASSERT_TRUE(completePolygon(kBoundary, line, 1e-6));
    expectLineNear(line,
        Line {{10, 5, 0}, {10, 30, 0}, {30, 50, 0}, {10, 70, 0}, {10, 95, 0}, {0, 100, 0}, {0, 0, 0},
            {10, 5, 0}});
}

TEST(CompletePolygon, RefusesShortInputAndLeavesTheLineUnchanged)
{
    // The ends lie 60 apart, less than the mean edge length of 80.
    const Line shortLine {{20, 95, 0}, {20, 50, 0}, {50, 40, 0}, {80, 50, 0}, {80, 95, 0}};
    Line line = shortLine;
    EXPECT_FALSE(completePolygon(kBoundary, line, 1e-6));
    EXPECT_EQ(line, shortLine);

    const Line fourPoints {{10, 95, 0}, {10, 50, 0}, {90, 50, 0}, {90, 95, 0}};
    line = fourPoints;
    EXPECT_FALSE(completePolygon(kBoundary, line, 1e-6));
    EXPECT_EQ(line, fourPoints);

    // An extended end that meets no edge: with ten vertices on each side the
    // mean edge length is under 10, too short to reach from the middle.
    Line fine;
    for (int k = 0; k < 40; ++k) {
        const double t = 10.0 * (k % 10);
        const gdfVertex corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
        const gdfVertex along[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
        fine.push_back(corners[k / 10] + along[k / 10] * t);
    }
    fine.push_back(fine.front());
    const Line fromMiddle {{50, 50, 0}, {50, 40, 0}, {60, 30, 0}, {80, 50, 0}, {80, 95, 0}};
    line = fromMiddle;
    EXPECT_FALSE(completePolygon(fine, line, 1e-6));
    EXPECT_EQ(line, fromMiddle);
    // Its end alone would have met the top edge: moved next to the boundary,
    // the start meets the bottom edge too.
    line = Line {{50, 5, 0}, {50, 40, 0}, {60, 30, 0}, {80, 50, 0}, {80, 95, 0}};
    EXPECT_TRUE(completePolygon(fine, line, 1e-6));
}

// ---------------------------------------------------- mutual crossings

TEST(TidyIntersecting, CrossingGoesIntoBothWithEachLinesHeight)
{
    Line first {{0, 0, 0}, {10, 10, 10}};
    Line second {{0, 10, 100}, {10, 0, 200}};
    EXPECT_TRUE(tidyIntersectingPolygons(first, second, 1e-6));
    expectLineNear(first, Line {{0, 0, 0}, {5, 5, 5}, {10, 10, 10}});
    expectLineNear(second, Line {{0, 10, 100}, {5, 5, 150}, {10, 0, 200}});
}

TEST(TidyIntersecting, SeveralCrossingsOnOneSegmentStayInOrder)
{
    Line first {{0, 0, 0}, {10, 0, 0}};
    Line second {{1, -1, 0}, {2, 1, 0}, {3, -1, 0}};
    EXPECT_TRUE(tidyIntersectingPolygons(first, second, 1e-6));
    expectLineNear(first, Line {{0, 0, 0}, {1.5, 0, 0}, {2.5, 0, 0}, {10, 0, 0}});
    expectLineNear(second, Line {{1, -1, 0}, {1.5, 0, 0}, {2, 1, 0}, {2.5, 0, 0}, {3, -1, 0}});
}

TEST(TidyIntersecting, TouchingAtAnEndVertexInsertsNothing)
{
    Line first {{0, 0, 0}, {10, 0, 0}};
    Line second {{10, 0, 0}, {10, 10, 0}};
    EXPECT_FALSE(tidyIntersectingPolygons(first, second, 1e-6));
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 2u);

    // A T: the crossing is a vertex of the second line only.
    Line bar {{0, 0, 0}, {10, 0, 0}};
    Line stem {{5, 0, 0}, {5, 10, 0}};
    EXPECT_TRUE(tidyIntersectingPolygons(bar, stem, 1e-6));
    expectLineNear(bar, Line {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(stem.size(), 2u);

    Line single {{5, 5, 0}};
    EXPECT_FALSE(tidyIntersectingPolygons(single, bar, 1e-6));
}

// ------------------------------------------------------------ inner, outer

TEST(InnerOuter, NestedSquaresMoveInTheOrderFound)
{
    Lines polygons {square(0, 0, 100), square(10, 10, 80), square(20, 20, 60)};
    Lines inner;
    EXPECT_TRUE(identifyInnerOuterPolygons(polygons, inner, 1000.0, 1e-6));
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0], square(0, 0, 100));
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0], square(20, 20, 60));
    EXPECT_EQ(inner[1], square(10, 10, 80));
}

TEST(InnerOuter, ContainerListedAfterItsContents)
{
    Lines polygons {square(20, 20, 60), square(10, 10, 80), square(0, 0, 100)};
    Lines inner;
    EXPECT_TRUE(identifyInnerOuterPolygons(polygons, inner, 1000.0, 1e-6));
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0], square(0, 0, 100));
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0], square(10, 10, 80));
    EXPECT_EQ(inner[1], square(20, 20, 60));
}

TEST(InnerOuter, DisjointAndOverlappingPolygonsStayOuter)
{
    Lines polygons {square(0, 0, 10), square(20, 0, 10), square(5, 5, 10)};
    Lines inner;
    EXPECT_FALSE(identifyInnerOuterPolygons(polygons, inner, 1000.0, 1e-6));
    EXPECT_EQ(polygons.size(), 3u);

    // What inner held before counts for the answer.
    inner.push_back(square(1, 1, 1));
    EXPECT_TRUE(identifyInnerOuterPolygons(polygons, inner, 1000.0, 1e-6));
    EXPECT_EQ(inner.size(), 1u);
}

TEST(InnerOuter, EmptyPolygonCountsAsInside)
{
    Lines polygons {square(0, 0, 10), Line {}};
    Lines inner;
    EXPECT_TRUE(identifyInnerOuterPolygons(polygons, inner, 1000.0, 1e-6));
    EXPECT_EQ(polygons.size(), 1u);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_TRUE(inner[0].empty());
}

} // namespace
