#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk3DTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Line = std::vector<gdfVertex>;
using List = std::vector<rk2DBisector>;

namespace {

// Coordinates of order 10, a few dozen arithmetic steps.
constexpr double kTol = 1e-9;
const double kGolden = (1.0 + std::sqrt(5.0)) / 2.0;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// A syncline: down a limb, along a flat trough, up the other limb.
const Line kTrough {{0, 2, 0}, {1, 0, 0}, {3, 0, 0}, {4, 2, 0}};

Line sineWave()
{
    Line line;
    for (int i = 0; i <= 12; ++i)
        line.emplace_back(i, 3.0 * std::sin(i * 0.6), 0.0);
    return line;
}

double distanceToSegmentLine(const Line& line, int segment, const gdfVertex& p)
{
    return rk3DTools::getPerpendicularDistance(line[segment], line[segment + 1], p);
}

// The structure a generation must leave: connected bisectors end on the base
// of a live bisector that lists them, every root's chain ends in a free
// bisector, and every live bisector starts equally far from the lines of the
// segments of its two domains.
void expectSoundStructure(const Line& line, const List& list)
{
    const int n = int(line.size());
    for (int i = 0; i < int(list.size()); ++i) {
        SCOPED_TRACE(i);
        const rk2DBisector& b = list[i];
        if (b.getType() == rk2DBisector::REMOVED)
            continue;
        ASSERT_GE(b.getLeftDomain(), 0);
        ASSERT_LE(b.getRightDomain(), n - 2);
        EXPECT_LT(b.getLeftDomain(), b.getRightDomain());
        EXPECT_NEAR(distanceToSegmentLine(line, b.getLeftDomain(), b.getBase()),
            distanceToSegmentLine(line, b.getRightDomain(), b.getBase()), 1e-6);
        const int t = b.getTopConnect();
        if (t == -1)
            continue;
        ASSERT_LT(t, int(list.size()));
        const rk2DBisector& above = list[t];
        EXPECT_NE(above.getType(), rk2DBisector::REMOVED);
        EXPECT_EQ(b.getTop(), above.getBase());
        bool listed = false;
        for (int c = 0; c < above.getNoBaseConnections(); ++c)
            listed = listed || above.getBaseConnection(c) == i;
        EXPECT_TRUE(listed);
    }
    for (int root = 0; root < n - 2; ++root) {
        int k = root;
        int steps = 0;
        while (list[k].getTopConnect() != -1 && steps++ < int(list.size()))
            k = list[k].getTopConnect();
        EXPECT_EQ(list[k].getTopConnect(), -1) << "chain of root " << root << " does not end";
    }
}

int countType(const List& list, int type)
{
    return int(std::count_if(
        list.begin(), list.end(), [type](const rk2DBisector& b) { return b.getType() == type; }));
}

} // namespace

// ------------------------------------------------------- generation entry

TEST(GenerateBisectors, ShortLines)
{
    rk2DBisectorSet set;
    EXPECT_FALSE(set.generateBisectors(Line {{1, 1, 0}}, gdfVertex(0, 0, 0), gdfVertex(5, 5, 0)));
    EXPECT_TRUE(set.getInputLine().empty());
    EXPECT_FALSE(set.generateBisectors(Line {}, rkx::leftSide, 5.0));

    // Two points: the line and the corners are kept, the lists left as they were.
    set.getLeftBisectors().resize(2);
    EXPECT_TRUE(set.generateBisectors(Line {{0, 0, 0}, {1, 0, 0}}, gdfVertex(0, 0, 0), gdfVertex(5, 5, 0)));
    EXPECT_EQ(set.getInputLine().size(), 2u);
    EXPECT_EQ(set.getSecondCorner(), gdfVertex(5, 5, 0));
    EXPECT_EQ(set.getLeftBisectors().size(), 2u);
    EXPECT_TRUE(set.getRightBisectors().empty());
}

TEST(GenerateBisectors, ThreePointLineHasOnlyItsRoots)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(
        Line {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}}, gdfVertex(-10, -10, 0), gdfVertex(20, 20, 0)));
    ASSERT_EQ(set.getLeftBisectors().size(), 1u);
    ASSERT_EQ(set.getRightBisectors().size(), 1u);
    EXPECT_EQ(set.getLeftBisectors()[0].getTopConnect(), -1);
}

TEST(GenerateBisectors, TroughMergesAboveWhereItsLimbsConverge)
{
    rk2DBisectorSet set;
    // A box of width 4 and height 2: the distance limit is 6.
    ASSERT_TRUE(set.generateBisectors(kTrough, gdfVertex(0, 0, 0), gdfVertex(4, 2, 0)));
    const List& left = set.getLeftBisectors();
    ASSERT_EQ(left.size(), 3u);
    const rk2DBisector& merged = left[2];
    EXPECT_EQ(merged.getType(), rk2DBisector::MERGED);
    expectNear(merged.getBase(), gdfVertex(2, kGolden, 0));
    ASSERT_EQ(merged.getNoBaseConnections(), 2);
    EXPECT_EQ(merged.getBaseConnection(0), 0);
    EXPECT_EQ(merged.getBaseConnection(1), 1);
    EXPECT_EQ(merged.getLeftDomain(), 0);
    EXPECT_EQ(merged.getRightDomain(), 2);
    expectNear(merged.getNormalVector(), gdfVertex(0, 1, 0));
    expectNear(merged.getTop(), gdfVertex(2, 1 + kGolden, 0));
    EXPECT_EQ(merged.getTopConnect(), -1);
    for (int k : {0, 1}) {
        EXPECT_EQ(left[k].getTopConnect(), 2);
        EXPECT_EQ(left[k].getTop(), merged.getBase());
    }
    // The meeting point lies as far from the two limbs as from the trough.
    EXPECT_NEAR(distanceToSegmentLine(kTrough, 0, merged.getBase()), kGolden, kTol);
    EXPECT_NEAR(distanceToSegmentLine(kTrough, 2, merged.getBase()), kGolden, kTol);

    // Below, the roots diverge and never meet.
    ASSERT_EQ(set.getRightBisectors().size(), 2u);
    EXPECT_EQ(set.getRightBisectors()[0].getTopConnect(), -1);
    EXPECT_EQ(set.getRightBisectors()[1].getTopConnect(), -1);
}

TEST(GenerateBisectors, DistanceLimitStopsMerging)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 1.6));
    EXPECT_EQ(set.getLeftBisectors().size(), 2u);
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 1.7));
    EXPECT_EQ(set.getLeftBisectors().size(), 3u);
    // A box of zero size merges nothing.
    ASSERT_TRUE(set.generateBisectors(kTrough, gdfVertex(1, 1, 0), gdfVertex(1, 1, 0)));
    EXPECT_EQ(set.getLeftBisectors().size(), 2u);
}

TEST(GenerateBisectors, OneSideLeavesTheOtherSideAndTheCorners)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(sineWave(), gdfVertex(-10, -10, 0), gdfVertex(20, 20, 0)));
    const List right = set.getRightBisectors();
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 6.0));
    EXPECT_EQ(set.getLeftBisectors().size(), 3u);
    EXPECT_EQ(set.getRightBisectors().size(), right.size());
    EXPECT_EQ(set.getFirstCorner(), gdfVertex(-10, -10, 0));
    // Any side other than the left one fills the side-2 list.
    ASSERT_TRUE(
        set.generateBisectors(Line {{0, -2, 0}, {1, 0, 0}, {3, 0, 0}, {4, -2, 0}}, rkx::undefinedSide, 6.0));
    ASSERT_EQ(set.getRightBisectors().size(), 3u);
    expectNear(set.getRightBisectors()[2].getBase(), gdfVertex(2, -kGolden, 0));
}

TEST(GenerateBisectors, FoldTrainBuildsASoundTreeOnBothSides)
{
    const Line line = sineWave();
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(line, gdfVertex(-10, -10, 0), gdfVertex(20, 20, 0)));
    for (const List* list : {&set.getLeftBisectors(), &set.getRightBisectors()}) {
        EXPECT_GT(countType(*list, rk2DBisector::MERGED), 3);
        expectSoundStructure(line, *list);
    }
    // Every merged bisector starts on its own side of the line.
    for (const rk2DBisector& b : set.getLeftBisectors()) {
        if (b.getType() == rk2DBisector::MERGED) {
            EXPECT_EQ(set.getSide(b.getBase()), rkx::leftSide);
        }
    }
    for (const rk2DBisector& b : set.getRightBisectors()) {
        if (b.getType() == rk2DBisector::MERGED) {
            EXPECT_EQ(set.getSide(b.getBase()), rkx::rightSide);
        }
    }
}

TEST(GenerateBisectors, SeparateChainsMergeAgainHigherUp)
{
    // A box anticline: each pair of bends merges below it, then the two
    // merged bisectors meet on the fold's axis.
    const Line line {{0, 0, 0}, {2, 2, 0}, {4, 2.5, 0}, {7, 2.5, 0}, {9, 2, 0}, {11, 0, 0}};
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(line, gdfVertex(-10, -10, 0), gdfVertex(20, 20, 0)));
    const List& below = set.getRightBisectors();
    expectSoundStructure(line, below);
    ASSERT_EQ(below.size(), 7u);
    EXPECT_EQ(below[6].getLeftDomain(), 0);
    EXPECT_EQ(below[6].getRightDomain(), 4);
    EXPECT_NEAR(below[6].getBase().x(), 5.5, 1e-9);
    expectNear(below[6].getNormalVector(), gdfVertex(0, -1, 0));
    EXPECT_EQ(below[4].getTopConnect(), 6);
    EXPECT_EQ(below[5].getTopConnect(), 6);
}

// ------------------------------------------------------------ the helpers

TEST(MergeHelpers, AheadOfTheBase)
{
    rk2DBisector b;
    b.setBase(gdfVertex(1, 1, 0));
    b.setTop(gdfVertex(1, 2, 0));
    EXPECT_TRUE(rk2DBisectorSet::isSideOK(b, gdfVertex(1.5, 3, 0)));
    EXPECT_FALSE(rk2DBisectorSet::isSideOK(b, gdfVertex(1.5, 0, 0)));
    // Exactly abreast of the base: ahead only towards smaller x.
    EXPECT_TRUE(rk2DBisectorSet::isSideOK(b, gdfVertex(0, 1, 0)));
    EXPECT_FALSE(rk2DBisectorSet::isSideOK(b, gdfVertex(2, 1, 0)));
    EXPECT_FALSE(rk2DBisectorSet::isSideOK(b, gdfVertex(1, 1, 0)));
}

TEST(MergeHelpers, NewTopHalvesTheOuterSegments)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 0.0));
    rk2DBisector b;
    b.setBase(gdfVertex(2, 5, 0));
    // Missing domains: no direction, the bisector stays as it was.
    EXPECT_EQ(set.calculateNewTop(rkx::leftSide, b), gdfVertex());
    EXPECT_EQ(b.getTop(), gdfVertex());
    b.setLeftDomain(0);
    b.setRightDomain(2);
    expectNear(set.calculateNewTop(rkx::leftSide, b), gdfVertex(2, 6, 0));
    expectNear(b.getNormalVector(), gdfVertex(0, 1, 0));
    // Between the trough and a limb (less than 90°): the perpendicular of
    // the difference, turned to the requested side.
    b.setLeftDomain(1);
    set.calculateNewTop(rkx::leftSide, b);
    expectNear(b.getNormalVector(), gdfVertex(-0.525731, 0.850651, 0), 1e-6);
    set.calculateNewTop(rkx::rightSide, b);
    expectNear(b.getNormalVector(), gdfVertex(0.525731, -0.850651, 0), 1e-6);
    // Domains beyond the line are refused like missing ones.
    b.setRightDomain(3);
    EXPECT_EQ(set.calculateNewTop(rkx::leftSide, b), gdfVertex());
}

TEST(MergeHelpers, SideAgainstAChain)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 6.0));
    List& list = set.getLeftBisectors();
    // The chain of root 0 runs up to (2, φ) and then straight up.
    EXPECT_EQ(set.getBisectorSide(rkx::leftSide, list, 0, gdfVertex(3, 5, 0)), rkx::rightSide);
    EXPECT_EQ(set.getBisectorSide(rkx::leftSide, list, 0, gdfVertex(1, 5, 0)), rkx::leftSide);
    // Near its lower part the root decides: right of it, though left of the merged one's line.
    EXPECT_EQ(set.getBisectorSide(rkx::leftSide, list, 0, gdfVertex(1.5, 0.2, 0)), rkx::rightSide);
    EXPECT_EQ(set.getBisectorSide(rkx::leftSide, list, -1, gdfVertex(1, 5, 0)), rkx::undefinedSide);
    EXPECT_EQ(set.getBisectorSide(rkx::leftSide, list, 7, gdfVertex(1, 5, 0)), rkx::undefinedSide);
    list[2].setType(rk2DBisector::REMOVED);
    EXPECT_EQ(set.getBisectorSide(rkx::leftSide, list, 0, gdfVertex(3, 5, 0)), rkx::undefinedSide);
}

TEST(MergeHelpers, DissolvingAChainFreesWhatEndedInIt)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 6.0));
    List& list = set.getLeftBisectors();
    rk2DBisectorSet::removeAllConnectionsAbove(list, 0); // from a root: the root stays
    EXPECT_EQ(list[0].getType(), rk2DBisector::ROOT);
    EXPECT_EQ(list[2].getType(), rk2DBisector::REMOVED);
    EXPECT_EQ(list[2].getNoBaseConnections(), 0);
    EXPECT_EQ(list[2].getTopConnect(), -1);
    EXPECT_EQ(list.size(), 3u); // the entry keeps its place
    for (int k : {0, 1}) {
        EXPECT_EQ(list[k].getTopConnect(), -1);
        EXPECT_NEAR(list[k].getVector().length(), 1.0, kTol);
    }
    expectNear(list[0].getNormalVector(), gdfVertex(0.525731, 0.850651, 0), 1e-6);
    // A freed pair merges again in the next pass.
    set.generateAdditionalBisectors(rkx::leftSide, list, 6.0);
    ASSERT_EQ(list.size(), 4u);
    expectNear(list[3].getBase(), gdfVertex(2, kGolden, 0));
    EXPECT_EQ(list[0].getTopConnect(), 3);
}

TEST(MergeHelpers, JoinEndsTheNewBisectorOnTheChain)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 6.0));
    List& list = set.getLeftBisectors();
    rk2DBisector b;
    b.setBase(gdfVertex(5, 0, 0));
    b.setRightDomain(1);
    int index = 0;
    set.mergeWithLeftBisector(rkx::leftSide, list, index, b);
    EXPECT_EQ(index, 2); // root 0 used to end in the merged bisector
    EXPECT_EQ(b.getTopConnect(), 0);
    EXPECT_EQ(b.getTop(), gdfVertex(1, 0, 0));
    EXPECT_EQ(list[0].getTopConnect(), -1);
    EXPECT_EQ(list[0].getRightDomain(), 1);
    // Root 0 now halves segments 0 and 1 again, one unit long.
    expectNear(list[0].getTop(), gdfVertex(1.525731, 0.850651, 0), 1e-6);
    index = 1;
    set.mergeWithRightBisector(rkx::leftSide, list, index, b);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(b.getTopConnect(), 1);
}

TEST(MergeHelpers, AdmissionRefusesBasesBeyondTheNeighbouringChains)
{
    rk2DBisectorSet set;
    ASSERT_TRUE(set.generateBisectors(kTrough, rkx::leftSide, 0.0)); // roots only
    List& list = set.getLeftBisectors();
    const auto attempt = [&](const gdfVertex& base, int left, int right) {
        rk2DBisector b;
        b.setBase(base);
        b.setLeftDomain(left);
        b.setRightDomain(right);
        set.calculateNewTop(rkx::leftSide, b);
        const std::size_t before = list.size();
        set.magicAdd(rkx::leftSide, list, b);
        return list.size() > before;
    };
    // Left of root 0 although its left domain is 1.
    EXPECT_FALSE(attempt(gdfVertex(-5, 3, 0), 1, 2));
    // Right of root 1 although its right domain is 1.
    EXPECT_FALSE(attempt(gdfVertex(9, 3, 0), 0, 1));
    // Without domains.
    EXPECT_FALSE(attempt(gdfVertex(2, 3, 0), -1, -1));
    // Between the two chains.
    EXPECT_TRUE(attempt(gdfVertex(2, 1, 0), 0, 1));
}
