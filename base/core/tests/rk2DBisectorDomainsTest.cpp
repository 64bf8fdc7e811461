#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk3DTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Line = std::vector<gdfVertex>;

namespace {

// Coordinates of order 10, a few dozen arithmetic steps.
constexpr double kTol = 1e-9;
const double kGolden = (1.0 + std::sqrt(5.0)) / 2.0;
// tan(22.5°): the kink's axial surface leans back by this much per unit of height.
const double kLean = std::tan(M_PI / 8.0);

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// A kink fold: flat for 10, then up at 45°. Its one axial surface starts at
// (10, 0) and leans back by 22.5°.
const Line kKink {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}};
// A symmetric anticline with its crest at (4, 2).
const Line kAnticline {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};
const Line kTrough {{0, 2, 0}, {1, 0, 0}, {3, 0, 0}, {4, 2, 0}};

// A set over the line in a wide box, its free bisectors reaching across the box.
rk2DBisectorSet expandedSet(const Line& line)
{
    rk2DBisectorSet set;
    set.generateBisectors(line, gdfVertex(-10, -10, 0), gdfVertex(30, 30, 0));
    set.expandBisectors();
    return set;
}

} // namespace

// ------------------------------------------------------------- domains

TEST(Domain, KinkFoldOnBothSides)
{
    rk2DBisectorSet set = expandedSet(kKink);
    gdfVertex crossing;
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(5, 2, 0), crossing), 0);
    expectNear(crossing, gdfVertex(10 - 2 * kLean, 2, 0));
    EXPECT_EQ(set.getLastDomainBisector(), 0);
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(15, 10, 0), crossing), 1);
    EXPECT_EQ(set.getDomain(rkx::rightSide, gdfVertex(5, -2, 0), crossing), 0);
    EXPECT_EQ(set.getDomain(rkx::rightSide, gdfVertex(12, -1, 0), crossing), 1);
    expectNear(crossing, gdfVertex(10 + kLean, -1, 0));
}

TEST(Domain, PointOnABaseIsDecidedByItsBisector)
{
    rk2DBisectorSet anticline = expandedSet(kAnticline);
    gdfVertex crossing(7, 7, 7);
    EXPECT_EQ(anticline.getDomain(rkx::leftSide, gdfVertex(4, 2 + 4e-6, 0), crossing), 0);
    EXPECT_EQ(anticline.getLastDomainBisector(), 0);
    EXPECT_EQ(crossing, gdfVertex(7, 7, 7));
    // The merged bisector of the trough, although the roots ending at its
    // base are met by the probes first.
    rk2DBisectorSet trough = expandedSet(kTrough);
    EXPECT_EQ(trough.getDomain(rkx::leftSide, gdfVertex(2, kGolden + 4e-6, 0), crossing), 0);
    EXPECT_EQ(trough.getLastDomainBisector(), 2);
}

TEST(Domain, WithoutACrossingTheLastBisectorDecides)
{
    // Bisectors one unit long, as generated: far points meet none of them.
    rk2DBisectorSet set;
    set.generateBisectors(kKink, gdfVertex(-10, -10, 0), gdfVertex(30, 30, 0));
    gdfVertex crossing;
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(15, 10, 0), crossing), 0);
    EXPECT_EQ(set.getLastDomainBisector(), -1);
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(10.5, 0.5, 0), crossing), 1);
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(15, 10, 0), crossing), 1);
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(-5, 10, 0), crossing), 0);
    // A new generation forgets the cache.
    set.generateBisectors(kKink, gdfVertex(-10, -10, 0), gdfVertex(30, 30, 0));
    EXPECT_EQ(set.getLastDomainBisector(), -1);
}

TEST(Domain, EmptySideAnswersZero)
{
    rk2DBisectorSet set;
    set.generateBisectors(kKink, rkx::leftSide, 100.0);
    gdfVertex crossing;
    EXPECT_EQ(set.getDomain(rkx::rightSide, gdfVertex(15, 2, 0), crossing), 0);
}

TEST(Domain, BisectorBehindTheLineIsNotUsed)
{
    rk2DBisectorSet set = expandedSet(kKink);
    gdfVertex crossing(7, 7, 7);
    // (15, 2) lies below the rising limb: on its probe the limb crosses at
    // x = 12, between the point and the upper axial surface at x ≈ 9.2.
    EXPECT_EQ(set.getDomain(rkx::leftSide, gdfVertex(15, 2, 0), crossing), 0);
    EXPECT_EQ(set.getLastDomainBisector(), -1);
    EXPECT_EQ(crossing, gdfVertex(7, 7, 7));
}

// -------------------------------------------------------------- heights

TEST(Height, SignedAboveTheSegmentOfTheDomain)
{
    rk2DBisectorSet set = expandedSet(kKink);
    EXPECT_NEAR(set.calculateH(gdfVertex(5, 2, 0)), 2.0, kTol);
    EXPECT_NEAR(set.calculateH(gdfVertex(5, -2, 0)), -2.0, kTol);
    EXPECT_NEAR(set.calculateH(gdfVertex(15, 10, 0)), 5.0 / std::sqrt(2.0), kTol);
    EXPECT_EQ(set.calculateH(gdfVertex(5, 0, 0)), 0.0);
    EXPECT_EQ(set.calculateH(gdfVertex(10, 0, 0)), 0.0);
    // Above the merged bisector of the trough both limbs are in reach; the
    // domain decides which one the height is measured from.
    rk2DBisectorSet trough = expandedSet(kTrough);
    EXPECT_NEAR(trough.calculateH(gdfVertex(2.5, 3, 0)), 4.0 / std::sqrt(5.0), kTol);
    EXPECT_NEAR(trough.calculateH(gdfVertex(1.5, 3, 0)), 4.0 / std::sqrt(5.0), kTol);
    EXPECT_NEAR(trough.calculateH(gdfVertex(2, 1, 0)), 1.0, kTol);
}

TEST(Height, EmptySetHasNoHeight)
{
    rk2DBisectorSet set;
    EXPECT_EQ(set.calculateH(gdfVertex(1, 1, 0)), 0.0);
}

TEST(HeightAndLength, FootOnTheSegmentOfTheDomain)
{
    rk2DBisectorSet set = expandedSet(kAnticline);
    double height = -1, length = -1;
    int domain = -1;
    // The probe through (7, 3) meets the crest's axial surface at (4, 3).
    ASSERT_TRUE(set.calculateHeightAndLengthOnBaseLine(gdfVertex(7, 3, 0), height, length, domain));
    EXPECT_EQ(domain, 1);
    EXPECT_NEAR(height, 2.0 / std::sqrt(5.0), kTol);
    // From (4, 3) perpendicular to the first limb down to (14/3, 5/3) on the second.
    EXPECT_NEAR(length, std::sqrt(20.0) + std::sqrt(5.0) / 3.0, kTol);
}

TEST(HeightAndLength, WithoutAFootTheNearerEndOfTheSegment)
{
    rk2DBisectorSet set = expandedSet(kKink);
    double height = -1, length = -1;
    int domain = -1;
    // The probe meets the axial surface at (10 − 10·tan 22.5°, 10), equally
    // far (10) from both limbs; no perpendicular from there reaches the limb.
    ASSERT_TRUE(set.calculateHeightAndLengthOnBaseLine(gdfVertex(15, 10, 0), height, length, domain));
    EXPECT_EQ(domain, 1);
    EXPECT_NEAR(height, 10.0, kTol);
    EXPECT_NEAR(length, 10.0, kTol);
}

TEST(HeightAndLength, FirstDomainAndPointsOnTheLine)
{
    rk2DBisectorSet set = expandedSet(kAnticline);
    double height = -1, length = -1;
    int domain = -1;
    EXPECT_FALSE(set.calculateHeightAndLengthOnBaseLine(gdfVertex(1, 3, 0), height, length, domain));
    EXPECT_EQ(domain, 0);
    EXPECT_EQ(height, -1);
    domain = -1;
    EXPECT_TRUE(set.calculateHeightAndLengthOnBaseLine(gdfVertex(2, 1, 0), height, length, domain));
    EXPECT_EQ(domain, -1);
    EXPECT_EQ(length, -1);
}

TEST(RootBisectorHeight, LengthOfABisectorOnThePointsSide)
{
    rk2DBisectorSet set;
    set.generateBisectors(kKink, gdfVertex(0, 0, 0), gdfVertex(3, 2, 0));
    EXPECT_NEAR(set.getRootBisectorHeight(gdfVertex(5, 2, 0), 0), 1.0, kTol);
    set.expandBisectors(rkx::rightSide);
    EXPECT_NEAR(set.getRootBisectorHeight(gdfVertex(5, 2, 0), 0), 1.0, kTol);
    EXPECT_NEAR(set.getRootBisectorHeight(gdfVertex(5, -2, 0), 0), 5.0, kTol);
    EXPECT_EQ(set.getRootBisectorHeight(gdfVertex(5, -2, 0), 1), 0.0);
    EXPECT_EQ(set.getRootBisectorHeight(gdfVertex(5, -2, 0), -1), 0.0);
}

// ------------------------------------------------- chains at a height

TEST(VertexAtHeight, RightAngleBendLiesRootTwoAlong)
{
    rk2DBisectorSet set;
    set.generateBisectors(Line {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, gdfVertex(-5, -5, 0), gdfVertex(5, 5, 0));
    gdfVertex v;
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, set.getLeftBisectors(), 1.0, 0, v), 0);
    expectNear(v, gdfVertex(0, 1, 0));
    EXPECT_NEAR(v.distance(gdfVertex(1, 0, 0)), std::sqrt(2.0), kTol);
    gdfVertex w;
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, set.getLeftBisectors(), -1.0, 0, w), 0);
    EXPECT_EQ(v, w);
    // Below, on the outer side of the bend.
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::rightSide, set.getRightBisectors(), 1.0, 0, v), 0);
    expectNear(v, gdfVertex(2, -1, 0));
}

TEST(VertexAtHeight, AboveAMergeTheChainGoesOnInTheMergedBisector)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    const auto& list = set.getLeftBisectors();
    gdfVertex v;
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, list, 1.0, 0, v), 0);
    EXPECT_NEAR(v.y(), 1.0, kTol);
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, list, 1.0, 1, v), 1);
    EXPECT_NEAR(v.y(), 1.0, kTol);
    EXPECT_NEAR(v.x(), 3.0 - 1.0 / kGolden, kTol);
    // Both chains continue in the merged bisector above the golden height.
    for (int start : {0, 1}) {
        EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, list, 2.0, start, v), 2);
        EXPECT_NEAR(v.x(), 2.0, kTol);
        for (int segment : {0, 2})
            EXPECT_NEAR(
                rk3DTools::getPerpendicularDistance(kTrough[segment], kTrough[segment + 1], v), 2.0, kTol);
    }
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, list, 2.0, -1, v), -1);
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, list, 2.0, 9, v), -1);
}

TEST(VertexAtHeight, ConnectedChainEndingBelowTheHeight)
{
    rk2DBisectorSet set = expandedSet(kTrough);
    auto list = set.getLeftBisectors();
    list[2].setTopConnect(5); // a chain that ends nowhere
    list[2].setTop(list[2].getBase() + gdfVertex(0, 1, 0));
    gdfVertex v(7, 7, 7);
    EXPECT_EQ(set.getVertexAtHeightOnBisectorChain(rkx::leftSide, list, 4.0, 0, v), -1);
    EXPECT_EQ(v, gdfVertex(7, 7, 7));
}

// --------------------------------------------------------- projections

TEST(ProjectToChain, NearestCrossingAlongTheTurnedProbe)
{
    rk2DBisectorSet set = expandedSet(kKink);
    gdfVertex hit;
    double distance = 0;
    int index = 7;
    ASSERT_TRUE(set.projectToBisectorChain(
        rkx::leftSide, gdfVertex(5, 2, 0), gdfVertex(3, 0, 0), 0, hit, distance, index, 20.0, 0.0));
    EXPECT_EQ(index, 0);
    expectNear(hit, gdfVertex(10 - 2 * kLean, 2, 0));
    EXPECT_NEAR(distance, 5 - 2 * kLean, kTol);
    // Too short a probe.
    EXPECT_FALSE(set.projectToBisectorChain(
        rkx::leftSide, gdfVertex(5, 2, 0), gdfVertex(1, 0, 0), 0, hit, distance, index, 3.0, 0.0));
    EXPECT_EQ(index, -1);
    EXPECT_FLOAT_EQ(distance, 3.4028234663852886e38);
    // Turned by −90° (counter-clockwise) the probe points up; with no side
    // given, the negative angle chooses the side-1 list.
    ASSERT_TRUE(set.projectToBisectorChain(
        rkx::onLine, gdfVertex(5, 2, 0), gdfVertex(1, 0, 0), 0, hit, distance, index, 20.0, -90.0));
    expectNear(hit, gdfVertex(5, 5 / kLean, 0), 1e-9);
    // A positive angle chooses the side-2 list, whose bisector the probe misses.
    EXPECT_FALSE(set.projectToBisectorChain(
        rkx::onLine, gdfVertex(5, 2, 0), gdfVertex(-1, 0, 0), 0, hit, distance, index, 20.0, 90.0));
    // No chain.
    EXPECT_FALSE(set.projectToBisectorChain(
        rkx::leftSide, gdfVertex(5, 2, 0), gdfVertex(1, 0, 0), -1, hit, distance, index, 20.0, 0.0));
}

TEST(ProjectToLine, FirstSegmentInLineOrderWins)
{
    rk2DBisectorSet set;
    const Line line {{0, 10, 0}, {10, 10, 0}, {10, 1, 0}, {0, 1, 0}};
    gdfVertex hit;
    double distance = 0;
    int index = 0;
    ASSERT_TRUE(set.projectToTemplateLine(
        line, gdfVertex(5, 0, 0), gdfVertex(0, 1, 0), 42, hit, distance, index, 0.0));
    EXPECT_EQ(index, 42);
    expectNear(hit, gdfVertex(5, 10, 0));
    EXPECT_NEAR(distance, 10.0, kTol);
    // Turned by 90° clockwise the probe runs along +x and meets the right edge.
    ASSERT_TRUE(set.projectToTemplateLine(
        line, gdfVertex(5, 5, 0), gdfVertex(0, 1, 0), 3, hit, distance, index, 90.0));
    expectNear(hit, gdfVertex(10, 5, 0));
    EXPECT_FALSE(set.projectToTemplateLine(
        line, gdfVertex(20, 5, 0), gdfVertex(1, 0, 0), 3, hit, distance, index, 0.0));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(set.projectToTemplateLine(
        Line {{0, 0, 0}}, gdfVertex(0, -1, 0), gdfVertex(0, 1, 0), 3, hit, distance, index, 0.0));
}
