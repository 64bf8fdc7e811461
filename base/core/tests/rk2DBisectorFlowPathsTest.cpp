#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk3DTools.h"
#include "base/core/rkFlowPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Line = std::vector<gdfVertex>;
using Slips = std::vector<double>;

namespace {

// Coordinates of order 10, a few dozen arithmetic steps.
constexpr double kTol = 1e-9;
constexpr double kUnset = rk2DBisectorSet::UNSET_HEIGHT;
const double kLean = std::tan(M_PI / 8.0); // the kink's axial surface leans back by 22.5°
const double kRoot2 = std::sqrt(2.0);
const double kRoot5 = std::sqrt(5.0);

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

void expectPath(const rkFlowPath& path, const Line& points, const Slips& slips, double tol = kTol)
{
    ASSERT_EQ(path.getFlowLine().size(), points.size());
    ASSERT_EQ(path.getSlipValues().size(), slips.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(path.getFlowLine()[i], points[i], tol);
        EXPECT_NEAR(path.getSlipValues()[i], slips[i], tol);
    }
}

// The slip values are the distances along the path.
void expectSlipsAreLengths(const rkFlowPath& path)
{
    const Line& p = path.getFlowLine();
    const Slips& s = path.getSlipValues();
    ASSERT_EQ(p.size(), s.size());
    for (std::size_t i = 1; i < p.size(); ++i)
        EXPECT_NEAR(s[i] - s[i - 1], p[i].distance(p[i - 1]), kTol) << "segment " << i;
}

double heightAbove(const Line& line, int segment, const gdfVertex& p)
{
    return rk3DTools::getPerpendicularDistance(line[segment], line[segment + 1], p);
}

const Line kKink {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}};
const Line kAnticline {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};
const Line kTrough {{0, 2, 0}, {1, 0, 0}, {3, 0, 0}, {4, 2, 0}};

rk2DBisectorSet expandedSet(const Line& line)
{
    rk2DBisectorSet set;
    set.generateBisectors(line, gdfVertex(-10, -10, 0), gdfVertex(30, 30, 0));
    set.expandBisectors();
    return set;
}

} // namespace

// ---------------------------------------------------- through a point

TEST(FlowPathThroughPoint, KinkFoldFromTheFlatLimb)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(5, 2, 0), path, false, kUnset));
    // Bed-parallel at height 2: back along the flat, to the axial surface, up the limb.
    const gdfVertex w(10 - 2 * kLean, 2, 0);
    const double toW = 5 - 2 * kLean;
    expectPath(path, {{-5, 2, 0}, {5, 2, 0}, w, w + gdfVertex(10, 10, 0)}, {-10, 0, toW, toW + 10 * kRoot2});
    EXPECT_NEAR(path.getH(), 2.0, kTol);
    EXPECT_EQ(path.getL(), 0.0);
    EXPECT_NEAR(heightAbove(kKink, 1, path.getFlowLine()[3]), 2.0, kTol);
    expectNear(path.getEndVector(), gdfVertex(1 / kRoot2, 1 / kRoot2, 0));
    expectNear(path.getStartVector(), gdfVertex(-1, 0, 0));
}

TEST(FlowPathThroughPoint, KinkFoldFromTheRisingLimb)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath path;
    const gdfVertex v(15, 10, 0);
    ASSERT_TRUE(set.generateFlowPath(v, path, false, kUnset));
    const double h = 5 / kRoot2;
    const gdfVertex w(10 - h * kLean, h, 0);
    const double back = v.distance(w);
    expectPath(
        path, {w - gdfVertex(10, 0, 0), w, v, v + gdfVertex(10, 10, 0)}, {-back - 10, -back, 0, 10 * kRoot2});
    EXPECT_NEAR(path.getH(), h, kTol);
    EXPECT_NEAR(heightAbove(kKink, 0, w), h, kTol);
}

TEST(FlowPathThroughPoint, AnticlineAboveAndBelow)
{
    rk2DBisectorSet set = expandedSet(kAnticline);
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(2, 3, 0), path, false, kUnset));
    // The crest's axial surface is vertical; at height 4/√5 it is met at (4, 4).
    expectPath(path, {{-2, 1, 0}, {2, 3, 0}, {4, 4, 0}, {8, 2, 0}}, {-2 * kRoot5, 0, kRoot5, 3 * kRoot5});
    EXPECT_NEAR(path.getH(), 4 / kRoot5, kTol);

    ASSERT_TRUE(set.generateFlowPath(gdfVertex(2, -1, 0), path, false, kUnset));
    expectPath(path, {{-2, -3, 0}, {2, -1, 0}, {4, 0, 0}, {8, -2, 0}}, {-2 * kRoot5, 0, kRoot5, 3 * kRoot5});
    EXPECT_NEAR(path.getH(), -4 / kRoot5, kTol);
}

TEST(FlowPathThroughPoint, GivenHeightsOfEitherSignGiveTheSamePoints)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath up, down;
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(5, 2, 0), up, false, 3.0));
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(5, 2, 0), down, false, -3.0));
    EXPECT_EQ(up.getFlowLine(), down.getFlowLine());
    EXPECT_EQ(up.getH(), 3.0);
    EXPECT_EQ(down.getH(), -3.0);
    // The point is kept; the crossing lies at the given height, not at the point's.
    expectNear(up.getFlowLine()[2], gdfVertex(10 - 3 * kLean, 3, 0));
    expectSlipsAreLengths(up);
}

TEST(FlowPathThroughPoint, AboveAMergedBisectorTheVanishedDomainIsSkipped)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    const gdfVertex v(2.5, 3, 0);
    ASSERT_TRUE(set.generateFlowPath(v, path, false, kUnset));
    const double h = 4 / kRoot5; // above the last limb, higher than the trough's domain reaches
    ASSERT_EQ(path.getFlowLine().size(), 4u);
    const gdfVertex w = path.getFlowLine()[1];
    EXPECT_NEAR(w.x(), 2.0, kTol);
    EXPECT_NEAR(heightAbove(kTrough, 0, w), h, kTol);
    EXPECT_NEAR(heightAbove(kTrough, 2, w), h, kTol);
    EXPECT_EQ(path.getFlowLine()[2], v);
    expectNear(path.getFlowLine()[3], v + gdfVertex(1, 2, 0));
    expectNear(path.getFlowLine()[0], w + gdfVertex(-1, 2, 0));
    expectSlipsAreLengths(path);
}

TEST(FlowPathThroughPoint, OtherSideFromDomainTwoStartsInDomainZero)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    const gdfVertex v(3.5, 2, 0); // above the last limb, domain 2
    ASSERT_TRUE(set.generateFlowPath(v, path, true, kUnset));
    const double h = heightAbove(kTrough, 0, v);
    EXPECT_NEAR(path.getH(), -h, kTol);
    ASSERT_EQ(path.getFlowLine().size(), 5u);
    EXPECT_EQ(path.getFlowLine()[1], v);
    // Below the line, on the roots that part downwards.
    for (int i : {2, 3})
        EXPECT_NEAR(path.getFlowLine()[i].y(), -heightAbove(kTrough, 1, path.getFlowLine()[i]), kTol);
    EXPECT_NEAR(heightAbove(kTrough, 0, path.getFlowLine()[2]), h, kTol);
    // In domain 1 the flag does nothing.
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(2, 1, 0), path, true, kUnset));
    EXPECT_NEAR(path.getH(), 1.0, kTol);
}

TEST(FlowPathThroughPoint, PointOnTheLineGivesTheLine)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath path;
    path.setH(9);
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(10, 0, 0), path, false, kUnset));
    expectPath(path, kKink, {-10, 0, 10 * kRoot2});
    EXPECT_EQ(path.getH(), 0.0);
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(5, 0, 0), path, false, kUnset));
    expectPath(path, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {20, 10, 0}}, {-5, 0, 5, 5 + 10 * kRoot2});
}

TEST(FlowPathThroughPoint, ShortLinesGiveAStraightStep)
{
    rk2DBisectorSet set;
    set.generateBisectors(Line {{0, 0, 2}, {3, 4, 2}}, gdfVertex(-10, -10, 0), gdfVertex(10, 10, 0));
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(gdfVertex(4, 0, 2), path, false, kUnset));
    expectPath(path, {{4, 0, 2}, {4.6, 0.8, 2}}, {0, 1});
    EXPECT_NEAR(path.getH(), -3.2, kTol); // right of the line
    EXPECT_EQ(path.getL(), 2.0);
    EXPECT_TRUE(path.valid());

    rk2DBisectorSet empty;
    ASSERT_TRUE(empty.generateFlowPath(gdfVertex(4, 1, 0), path, false, kUnset));
    expectPath(path, {{4, 1, 0}, {5, 1, 0}}, {0, 1});
    EXPECT_EQ(path.getH(), 0.0);
}

TEST(FlowPathThroughPoint, SideWithoutBisectorsFails)
{
    rk2DBisectorSet set;
    set.generateBisectors(kKink, rkx::leftSide, 100.0);
    rkFlowPath path;
    EXPECT_FALSE(set.generateFlowPath(gdfVertex(5, -2, 0), path, false, kUnset));
    EXPECT_TRUE(path.getFlowLine().empty());
}

// --------------------------------------------------------- at a height

TEST(FlowPathAtHeight, TroughBelowTheMerge)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(1.0, path));
    const double g = (1 + kRoot5) / 2;
    const gdfVertex a(1 + 1 / g, 1, 0), b(3 - 1 / g, 1, 0);
    expectPath(path, {a + gdfVertex(-1, 2, 0), a, b, b + gdfVertex(1, 2, 0)},
        {-kRoot5, 0, b.x() - a.x(), b.x() - a.x() + kRoot5});
    EXPECT_EQ(path.getH(), 1.0);
    EXPECT_EQ(path.getL(), 0.0);
    EXPECT_NEAR(heightAbove(kTrough, 0, path.getFlowLine()[0]), 1.0, kTol);
}

TEST(FlowPathAtHeight, TroughAboveTheMerge)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(2.0, path));
    ASSERT_EQ(path.getFlowLine().size(), 3u);
    const gdfVertex w = path.getFlowLine()[1];
    EXPECT_NEAR(w.x(), 2.0, kTol);
    EXPECT_NEAR(heightAbove(kTrough, 0, w), 2.0, kTol);
    EXPECT_NEAR(heightAbove(kTrough, 2, w), 2.0, kTol);
    expectSlipsAreLengths(path);
    EXPECT_EQ(path.getSlipValues()[1], 0.0);
}

TEST(FlowPathAtHeight, NegativeHeightRunsBelow)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(-1.0, path));
    const double g = (1 + kRoot5) / 2;
    const gdfVertex a(1 - 1 / g, -1, 0), b(3 + 1 / g, -1, 0);
    expectPath(path, {a + gdfVertex(-1, 2, 0), a, b, b + gdfVertex(1, 2, 0)},
        {-kRoot5, 0, b.x() - a.x(), b.x() - a.x() + kRoot5});
    EXPECT_EQ(path.getH(), -1.0);
}

TEST(FlowPathAtHeight, KinkFoldAndHeightZero)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath path;
    ASSERT_TRUE(set.generateFlowPath(2.0, path));
    const gdfVertex w(10 - 2 * kLean, 2, 0);
    expectPath(path, {w - gdfVertex(10, 0, 0), w, w + gdfVertex(10, 10, 0)}, {-10, 0, 10 * kRoot2});
    ASSERT_TRUE(set.generateFlowPath(0.0, path));
    expectPath(path, kKink, {0, 10, 10 + 10 * kRoot2});
}

TEST(FlowPathAtHeight, ShortLinesAndEmptySidesFail)
{
    rk2DBisectorSet set;
    set.generateBisectors(Line {{0, 0, 0}, {1, 0, 0}}, gdfVertex(0, 0, 0), gdfVertex(1, 1, 0));
    rkFlowPath path;
    EXPECT_FALSE(set.generateFlowPath(1.0, path));
    set.generateBisectors(kKink, rkx::leftSide, 100.0);
    EXPECT_FALSE(set.generateFlowPath(-1.0, path));
    EXPECT_TRUE(set.generateFlowPath(1.0, path));
}

TEST(FlowPathAtHeight, NoCrossingAtAllFailsWithAnEmptyPath)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    EXPECT_FALSE(set.generateFlowPath(std::numeric_limits<double>::quiet_NaN(), path));
    EXPECT_TRUE(path.getFlowLine().empty());
    EXPECT_TRUE(path.getSlipValues().empty());
    // A first chain that ends in a bisector outside the list, below the height.
    auto& list = set.getLeftBisectors();
    list[0].setTopConnect(99);
    list[0].setTop(gdfVertex(1.1, 0.1, 0));
    EXPECT_FALSE(set.generateFlowPath(1.0, path));
    EXPECT_TRUE(path.getFlowLine().empty());
}

// -------------------------------------------------------------- angular

TEST(AngularFlowPath, ParallelToTheSegmentsFromTheFirstDomain)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath path;
    ASSERT_TRUE(set.generateAngularFlowPath(gdfVertex(5, 2, 0), path, 100.0, false, 0.0));
    // From the flat limb to its axial surface, then one unit up the ramp.
    const gdfVertex w(10 - 2 * kLean, 2, 0);
    expectPath(path, {{5, 2, 0}, w, w + gdfVertex(1 / kRoot2, 1 / kRoot2, 0)}, {0, 5 - 2 * kLean, kUnset});
    EXPECT_NEAR(path.getH(), 2.0, kTol);
    EXPECT_FALSE(set.isAngularPathEndedOnLine());
}

TEST(AngularFlowPath, TurnsAtEveryChain)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    const gdfVertex v(0.5, 2, 0);
    ASSERT_TRUE(set.generateAngularFlowPath(v, path, 100.0, false, 0.0));
    const Line& p = path.getFlowLine();
    ASSERT_EQ(p.size(), 4u);
    // Down the first limb, along the trough, then one unit up the last limb.
    expectNear((p[1] - p[0]) / p[1].distance(p[0]), gdfVertex(1 / kRoot5, -2 / kRoot5, 0));
    EXPECT_NEAR(p[1].y(), p[2].y(), kTol);
    expectNear(p[3] - p[2], gdfVertex(1 / kRoot5, 2 / kRoot5, 0));
    // Each turn lies on a bisector: as far from the segments before and after.
    EXPECT_NEAR(heightAbove(kTrough, 0, p[1]), heightAbove(kTrough, 1, p[1]), kTol);
    EXPECT_NEAR(heightAbove(kTrough, 1, p[2]), heightAbove(kTrough, 2, p[2]), kTol);
    EXPECT_NEAR(path.getSlipValues()[2], p[1].distance(p[0]) + p[2].distance(p[1]), kTol);
}

TEST(AngularFlowPath, DownwardAngleEndsOnTheLine)
{
    rk2DBisectorSet set = expandedSet(kKink);
    rkFlowPath path;
    // Turned 30° clockwise (down) with a probe too short to reach the axial surface.
    ASSERT_TRUE(set.generateAngularFlowPath(gdfVertex(5, 2, 0), path, 2.0, false, 30.0));
    expectPath(path, {{5, 2, 0}, {5 + 2 * std::sqrt(3.0), 0, 0}}, {0, 4});
    EXPECT_TRUE(set.isAngularPathEndedOnLine());
    // A path that reaches the last domain clears the note.
    ASSERT_TRUE(set.generateAngularFlowPath(gdfVertex(5, 2, 0), path, 100.0, false, 0.0));
    EXPECT_FALSE(set.isAngularPathEndedOnLine());
}

TEST(AngularFlowPath, ShortLinesGiveThreePoints)
{
    rk2DBisectorSet set;
    set.generateBisectors(Line {{0, 0, 1}, {0, 5, 1}}, gdfVertex(0, 0, 0), gdfVertex(1, 1, 0));
    rkFlowPath path;
    ASSERT_TRUE(set.generateAngularFlowPath(gdfVertex(2, 1, 1), path, 10.0, false, 0.0));
    expectPath(path, {{2, 0, 1}, {2, 1, 1}, {2, 2, 1}}, {-kUnset, 0, kUnset});
    EXPECT_NEAR(path.getH(), -2.0, kTol); // right of a line running north
    EXPECT_EQ(path.getL(), 1.0);
    rk2DBisectorSet empty;
    ASSERT_TRUE(empty.generateAngularFlowPath(gdfVertex(2, 1, 1), path, 10.0, false, 0.0));
    expectPath(path, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}, {-kUnset, 0, kUnset});
}

TEST(AngularFlowPath, SideWithoutBisectorsFails)
{
    rk2DBisectorSet set;
    set.generateBisectors(kKink, rkx::leftSide, 100.0);
    rkFlowPath path;
    EXPECT_FALSE(set.generateAngularFlowPath(gdfVertex(5, -2, 0), path, 100.0, false, 0.0));
}

// --------------------------------------------------------- the helpers

TEST(FlowPathHelpers, AlongTheLineThroughAVertexOrAPointOnASegment)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    rkFlowPath path;
    path.setL(7);
    ASSERT_TRUE(set.generateFlowPathAlongInputLine(kTrough[2], path));
    expectPath(path, kTrough, {-2 - kRoot5, -2, 0, kRoot5});
    EXPECT_EQ(path.getL(), 7.0);
    ASSERT_TRUE(set.generateFlowPathAlongInputLine(gdfVertex(2, 0, 0), path));
    expectPath(path, {kTrough[0], kTrough[1], {2, 0, 0}, kTrough[2], kTrough[3]},
        {-1 - kRoot5, -1, 0, 1, 1 + kRoot5});
    expectNear(path.getStartVector(), gdfVertex(-1 / kRoot5, 2 / kRoot5, 0));
}

TEST(FlowPathHelpers, ZeroLengthSegmentsAreDropped)
{
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2, 3, 4});
    rk2DBisectorSet::removeZeroLengthSegments(path);
    // Of three equal points two stay: the pair after a removal is not compared again.
    EXPECT_EQ(path.getFlowLine(), (Line {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(path.getSlipValues(), (Slips {0, 2, 3, 4}));
}
