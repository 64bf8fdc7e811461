#include "base/core/gdfVertex.h"
#include "base/core/rkSurveyCoordinatePoints.h"
#include "base/core/rkSurveyPoint.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double kUnset = 3.4028234663852886e38;

void expectPoint(const rkSurveyPoint& p, double inl, double xl, double x, double y, double tol)
{
    EXPECT_EQ(p.inlineNumber, inl);
    EXPECT_EQ(p.xlineNumber, xl);
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// Feeds a regular grid to a gatherer as a reader does, inline by inline.
// position(inline, crossline) gives the world x, y of a trace.
void feedGrid(rkSurveyCoordinatePoints& g, int firstInline, int lastInline, int inlineStep, int firstXline,
    int lastXline, int xlineStep, const std::function<gdfVertex(int, int)>& position)
{
    for (int i = firstInline; i <= lastInline; i += inlineStep) {
        for (int j = firstXline; j <= lastXline; j += xlineStep) {
            const gdfVertex p = position(i, j);
            g.AddPoint(p.x(), p.y(), i, j);
            g.AddStoredPoint(p.x(), p.y(), i, j);
        }
    }
    g.End();
}

TEST(SurveyPoint, SetAndUnsetFields)
{
    rkSurveyPoint p;
    EXPECT_FALSE(p.IsSet());
    EXPECT_EQ(p.inlineNumber, kUnset);
    p.Set(100, 200, 5, 7);
    expectPoint(p, 5, 7, 100, 200, 0.0);
    EXPECT_TRUE(p.IsSet());
    p.y = kUnset;
    EXPECT_FALSE(p.IsSet());
    p.y = 1;
    rkSurveyPoint q;
    q.Copy(p);
    EXPECT_TRUE(q.IsSet());
    q.clear();
    EXPECT_FALSE(q.IsSet());
    EXPECT_EQ(q.x, kUnset);
}

TEST(SurveyGatherer, TracksLongestInlineExtremesAndIntervals)
{
    rkSurveyCoordinatePoints g;
    EXPECT_EQ(g.InlineInterval(), 1.0);
    EXPECT_EQ(g.TraceInterval(), 1.0);

    feedGrid(g, 10, 11, 1, 1, 5, 1, [](int i, int j) { return gdfVertex(100.0 * j, 1000.0 * i); });
    // The second inline is as long and does not replace the first.
    expectPoint(g.longestInlineStart, 10, 1, 100, 10000, 0.0);
    expectPoint(g.longestInlineEnd, 10, 5, 500, 10000, 0.0);
    expectPoint(g.minInlinePoint, 10, 1, 100, 10000, 0.0);
    expectPoint(g.maxInlinePoint, 11, 1, 100, 11000, 0.0);
    expectPoint(g.minXlinePoint, 10, 1, 100, 10000, 0.0);
    expectPoint(g.maxXlinePoint, 10, 5, 500, 10000, 0.0);
    EXPECT_EQ(g.inlineInterval, 1.0);
    EXPECT_EQ(g.traceInterval, 1.0);
    EXPECT_FALSE(g.firstPoint);
    EXPECT_EQ(g.storedPoints.size(), 10u);
    EXPECT_EQ(g.storedMinInline, 10);
    EXPECT_EQ(g.storedMaxInline, 11);
    EXPECT_EQ(g.storedMinXline, 1);
    EXPECT_EQ(g.storedMaxXline, 5);
}

TEST(SurveyGatherer, LastLineCountsOnlyAfterEnd)
{
    rkSurveyCoordinatePoints g;
    for (int j = 1; j <= 3; ++j)
        g.AddPoint(j, 0, 10, j);
    for (int j = 1; j <= 5; ++j)
        g.AddPoint(j, 1, 11, j);
    EXPECT_EQ(g.longestInlineStart.inlineNumber, 10);
    EXPECT_EQ(g.longestInlineEnd.xlineNumber, 3);
    g.End();
    EXPECT_EQ(g.longestInlineStart.inlineNumber, 11);
    EXPECT_EQ(g.longestInlineEnd.xlineNumber, 5);
}

TEST(SurveyGatherer, CrosslineOrderedTracesGiveTheLongestCrossline)
{
    rkSurveyCoordinatePoints g;
    // Crossline by crossline, every second inline, and one crossline scanned backwards.
    for (int j = 1; j <= 3; ++j)
        for (int i = 10; i <= 14; i += 2)
            g.AddPoint(i, j, j == 2 ? 24 - i : i, j);
    g.End();
    expectPoint(g.longestXlineStart, 10, 1, 10, 1, 0.0);
    expectPoint(g.longestXlineEnd, 14, 1, 14, 1, 0.0);
    EXPECT_EQ(g.inlineInterval, 2.0);
    EXPECT_EQ(g.traceInterval, 1.0);
    // The turn from crossline 1 to 2 stays on inline 14: a short inline.
    expectPoint(g.longestInlineStart, 14, 1, 14, 1, 0.0);
    expectPoint(g.longestInlineEnd, 14, 2, 10, 2, 0.0);
}

TEST(SurveyGatherer, RecalculationTrimsTheStoredRangesEachTime)
{
    rkSurveyCoordinatePoints empty;
    EXPECT_FALSE(empty.RecalculateCoordinates());
    EXPECT_TRUE(empty.firstPoint);
    EXPECT_EQ(empty.storedMinInline, kUnset);

    // Inlines 0 to 100 on one crossline: the crossline range cannot shrink
    // and every trace passes its test.
    rkSurveyCoordinatePoints g;
    feedGrid(g, 0, 100, 1, 7, 7, 1, [](int i, int) { return gdfVertex(i, 0.0); });
    EXPECT_EQ(g.maxInlinePoint.inlineNumber, 100);

    ASSERT_TRUE(g.RecalculateCoordinates());
    EXPECT_EQ(g.storedMinInline, 20);
    EXPECT_EQ(g.storedMaxInline, 80);
    EXPECT_EQ(g.storedMinXline, 7);
    EXPECT_EQ(g.storedMaxXline, 7);
    EXPECT_EQ(g.minInlinePoint.inlineNumber, 20);
    EXPECT_EQ(g.maxInlinePoint.inlineNumber, 80);
    EXPECT_EQ(g.storedPoints.size(), 101u);

    ASSERT_TRUE(g.RecalculateCoordinates());
    EXPECT_EQ(g.minInlinePoint.inlineNumber, 32);
    EXPECT_EQ(g.maxInlinePoint.inlineNumber, 68);
    EXPECT_EQ(g.inlineInterval, 1.0);

    const rkSurveyCoordinatePoints copy(g);
    EXPECT_EQ(copy.storedPoints.size(), 101u);
    EXPECT_EQ(copy.maxInlinePoint.inlineNumber, 68);
}

} // namespace
