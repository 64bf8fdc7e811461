#include "base/core/rk2DBisectorSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Line = std::vector<gdfVertex>;
using List = std::vector<rk2DBisector>;

namespace {

// Coordinates of order 10, a few arithmetic steps.
constexpr double kTol = 1e-9;
const double kSin = std::sin(M_PI / 8.0); // the kink's axial surface leans by 22.5°
const double kCos = std::cos(M_PI / 8.0);

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// A staircase fault: flat, ramp, flat, ramp, flat. The foot of each ramp is
// concave upwards (mirrored bisector), the top of each ramp convex.
const Line kStairs {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}, {30, 10, 0}, {40, 20, 0}, {50, 20, 0}};

rk2DBisectorSet faultSet(const Line& fault)
{
    rk2DBisectorSet set;
    set.generateBisectors(fault, gdfVertex(-10, -10, 0), gdfVertex(60, 40, 0));
    set.generateRootFBF_Bisectors(rkx::leftSide, set.getLeftBisectors());
    set.generateRootFBF_Bisectors(rkx::rightSide, set.getRightBisectors());
    return set;
}

std::vector<gdfVertex> bases(const List& list)
{
    std::vector<gdfVertex> out;
    for (const rk2DBisector& b : list)
        out.push_back(b.getBase());
    return out;
}

} // namespace

TEST(FaultBendFoldRoots, RampFootIsMirroredAboutTheVertical)
{
    rk2DBisectorSet set = faultSet(Line {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}});
    ASSERT_EQ(set.getLeftBisectors().size(), 1u);
    const rk2DBisector& up = set.getLeftBisectors()[0];
    EXPECT_EQ(up.getType(), rk2DBisector::ROOT);
    EXPECT_EQ(up.getBase(), gdfVertex(10, 0, 0));
    EXPECT_EQ(up.getBaseConnection(0), 1);
    EXPECT_EQ(up.getLeftDomain(), 0);
    EXPECT_EQ(up.getRightDomain(), 1);
    EXPECT_EQ(up.getTopConnect(), -1);
    // The true bisector leans back over the flat; the drawn one leans forward over the ramp.
    expectNear(up.getRealNormalisedVector(), gdfVertex(-kSin, kCos, 0));
    expectNear(up.getNormalVector(), gdfVertex(kSin, kCos, 0));
    expectNear(up.getTop(), gdfVertex(10 + kSin, kCos, 0));
    const rk2DBisector& down = set.getRightBisectors()[0];
    expectNear(down.getRealNormalisedVector(), gdfVertex(kSin, -kCos, 0));
    expectNear(down.getNormalVector(), gdfVertex(-kSin, -kCos, 0));
}

TEST(FaultBendFoldRoots, ConvexAndVerticalBisectorsStayAsTheyAre)
{
    rk2DBisectorSet set = faultSet(kStairs);
    const List& list = set.getLeftBisectors();
    ASSERT_EQ(list.size(), 4u);
    // Tops of the ramps: the true bisector, drawn as it is.
    for (int k : {1, 3}) {
        EXPECT_EQ(list[k].getNormalVector(), list[k].getRealNormalisedVector());
        expectNear(list[k].getNormalVector(), gdfVertex(-kSin, kCos, 0));
    }
    for (int k : {0, 2})
        EXPECT_NE(list[k].getNormalVector(), list[k].getRealNormalisedVector());

    // A symmetric valley: its bisector is vertical, and mirroring changes nothing.
    rk2DBisectorSet valley = faultSet(Line {{0, 2, 0}, {2, 0, 0}, {4, 2, 0}});
    const rk2DBisector& b = valley.getLeftBisectors()[0];
    expectNear(b.getNormalVector(), gdfVertex(0, 1, 0));
    EXPECT_EQ(b.getNormalVector(), b.getRealNormalisedVector());
}

TEST(FaultBendFoldUpdate, SmallSlipDoublesEveryInteriorBisector)
{
    rk2DBisectorSet set = faultSet(kStairs);
    set.expandBisectors();
    const List before = set.getLeftBisectors();
    set.UpdateFBF_Bisectors(rkx::leftSide, 4.0);
    const List& after = set.getLeftBisectors();
    ASSERT_EQ(after.size(), 6u);
    const double step = 4.0 / std::sqrt(2.0);
    const std::vector<gdfVertex> expected {before[0].getBase(), {20, 10, 0}, {24, 10, 0}, {30, 10, 0},
        {30 + step, 10 + step, 0}, before[3].getBase()};
    const std::vector<gdfVertex> actual = bases(after);
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectNear(actual[i], expected[i]);
    // The ends are copied unchanged.
    EXPECT_EQ(after.front().getTop(), before.front().getTop());
    EXPECT_EQ(after.back().getTop(), before.back().getTop());
    // Base and top move together; an unmirrored bisector's real top stays, a mirrored one's moves.
    expectNear(after[2].getTop() - after[2].getBase(), before[1].getTop() - before[1].getBase());
    EXPECT_EQ(after[2].getRealTop(), before[1].getRealTop());
    expectNear(after[4].getRealTop(), before[2].getRealTop() + gdfVertex(step, step, 0));
    // Indices are copied as they were.
    EXPECT_EQ(after[4].getLeftDomain(), 2);
    EXPECT_EQ(after[4].getBaseConnection(0), 3);
}

TEST(FaultBendFoldUpdate, LargeSlipStopsAtTheNextBendOrFollowsThePrevious)
{
    rk2DBisectorSet set = faultSet(kStairs);
    set.UpdateFBF_Bisectors(rkx::leftSide, 12.0);
    const std::vector<gdfVertex> actual = bases(set.getLeftBisectors());
    ASSERT_EQ(actual.size(), 6u);
    // The top of the first ramp travels only as far as the foot of the next.
    expectNear(actual[1], gdfVertex(20, 10, 0));
    expectNear(actual[2], gdfVertex(30, 10, 0));
    // The foot of the second ramp: 10 behind it lies the previous bend, so its
    // first copy has travelled 2 and its second the full 12 up the ramp.
    const double r = 1.0 / std::sqrt(2.0);
    expectNear(actual[3], gdfVertex(30 + 2 * r, 10 + 2 * r, 0));
    expectNear(actual[4], gdfVertex(30 + 12 * r, 10 + 12 * r, 0));
}

TEST(FaultBendFoldUpdate, ZeroSlipGivesTwoCopiesInPlace)
{
    rk2DBisectorSet set = faultSet(kStairs);
    set.UpdateFBF_Bisectors(0.0);
    for (const List* list : {&set.getLeftBisectors(), &set.getRightBisectors()}) {
        const std::vector<gdfVertex> actual = bases(*list);
        EXPECT_EQ(actual,
            (std::vector<gdfVertex> {
                kStairs[1], kStairs[2], kStairs[2], kStairs[3], kStairs[3], kStairs[4]}));
    }
    // Applying it again doubles the interior again.
    set.UpdateFBF_Bisectors(rkx::rightSide, 0.0);
    EXPECT_EQ(set.getRightBisectors().size(), 10u);
}

TEST(FaultBendFoldUpdate, ShortListsStayAndRemovedBisectorsGo)
{
    rk2DBisectorSet set = faultSet(Line {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}, {30, 10, 0}});
    set.UpdateFBF_Bisectors(rkx::leftSide, 3.0);
    EXPECT_EQ(bases(set.getLeftBisectors()), (std::vector<gdfVertex> {{10, 0, 0}, {20, 10, 0}}));

    rk2DBisectorSet stairs = faultSet(kStairs);
    stairs.getLeftBisectors()[1].setType(rk2DBisector::REMOVED);
    stairs.UpdateFBF_Bisectors(rkx::leftSide, 0.0);
    EXPECT_EQ(bases(stairs.getLeftBisectors()),
        (std::vector<gdfVertex> {kStairs[1], kStairs[3], kStairs[3], kStairs[4]}));
}
