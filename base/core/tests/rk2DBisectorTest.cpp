#include "base/core/rk2DBisector.h"
#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk3DTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using Line = std::vector<gdfVertex>;

namespace {

// A few arithmetic steps on coordinates of order 10.
constexpr double kTol = 1e-9;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// Gives the tests the line and the corners that a generation would set.
class LineSet : public rk2DBisectorSet
{
public:
    explicit LineSet(const Line& line, const gdfVertex& first = {}, const gdfVertex& second = {})
    {
        inputLine = line;
        firstCorner = first;
        secondCorner = second;
    }
    void roots()
    {
        generateRootBisectors(rkx::leftSide, leftBisectors);
        generateRootBisectors(rkx::rightSide, rightBisectors);
    }
};

} // namespace

// ------------------------------------------------------------- the bisector

TEST(Bisector, DefaultIsAFreeMergedBisectorWithoutDomains)
{
    const rk2DBisector b;
    EXPECT_EQ(b.getType(), rk2DBisector::MERGED);
    EXPECT_EQ(b.getNoBaseConnections(), 0);
    EXPECT_EQ(b.getTopConnect(), -1);
    EXPECT_EQ(b.getLeftDomain(), -1);
    EXPECT_EQ(b.getRightDomain(), -1);
    EXPECT_EQ(b.getBase(), gdfVertex());
    EXPECT_EQ(b.getTop(), gdfVertex());
    EXPECT_EQ(b.getNormalVector(), gdfVertex());
    EXPECT_EQ(b.getRealTop(), gdfVertex());
}

TEST(Bisector, CopiesOwnTheirConnectionList)
{
    rk2DBisector a;
    a.addBaseConnection(4);
    a.addBaseConnection(7);
    rk2DBisector b(a);
    b.addBaseConnection(9);
    rk2DBisector c;
    c = b;
    c.free();
    EXPECT_EQ(a.getNoBaseConnections(), 2);
    EXPECT_EQ(a.getBaseConnection(1), 7);
    EXPECT_EQ(b.getNoBaseConnections(), 3);
    EXPECT_EQ(b.getBaseConnection(2), 9);
    EXPECT_EQ(c.getNoBaseConnections(), 0);
    // Outside the list there is no bisector to name.
    EXPECT_EQ(a.getBaseConnection(2), -1);
    EXPECT_EQ(a.getBaseConnection(-1), -1);
}

TEST(Bisector, RealDirectionFallsBackToTheNormal)
{
    rk2DBisector b;
    b.setNormal(gdfVertex(0, 1, 0));
    EXPECT_EQ(b.getRealNormalisedVector(), gdfVertex(0, 1, 0));
    b.setRealNormal(gdfVertex(0.6, 0.8, 0));
    EXPECT_EQ(b.getRealNormalisedVector(), gdfVertex(0.6, 0.8, 0));
}

TEST(Bisector, NormalComesFromBaseAndTop)
{
    rk2DBisector b;
    b.setBase(gdfVertex(1, 1, 0));
    b.setTop(gdfVertex(4, 5, 0));
    EXPECT_EQ(b.getVector(), gdfVertex(3, 4, 0));
    b.calculateNormal();
    expectNear(b.getNormalVector(), gdfVertex(0.6, 0.8, 0));
}

// ---------------------------------------------------------- root bisectors

TEST(RootBisectors, ThreePointLineGivesOneBisectorPerSide)
{
    LineSet set({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    set.roots();
    ASSERT_EQ(set.getLeftBisectors().size(), 1u);
    ASSERT_EQ(set.getRightBisectors().size(), 1u);
    for (const auto* list : {&set.getLeftBisectors(), &set.getRightBisectors()}) {
        const rk2DBisector& b = list->front();
        EXPECT_EQ(b.getType(), rk2DBisector::ROOT);
        EXPECT_EQ(b.getBase(), gdfVertex(1, 1, 0));
        EXPECT_EQ(b.getLeftDomain(), 0);
        EXPECT_EQ(b.getRightDomain(), 1);
        EXPECT_EQ(b.getTopConnect(), -1);
        ASSERT_EQ(b.getNoBaseConnections(), 1);
        EXPECT_EQ(b.getBaseConnection(0), 1);
        EXPECT_EQ(b.getRealTop(), gdfVertex());
    }
    // The crest of an anticline: straight up above, straight down below.
    expectNear(set.getLeftBisectors()[0].getNormalVector(), gdfVertex(0, 1, 0));
    expectNear(set.getLeftBisectors()[0].getTop(), gdfVertex(1, 2, 0));
    expectNear(set.getRightBisectors()[0].getNormalVector(), gdfVertex(0, -1, 0));
}

TEST(RootBisectors, ShortLinesHaveNone)
{
    for (const Line& line : {Line {}, Line {{0, 0, 0}}, Line {{0, 0, 0}, {1, 0, 0}}}) {
        LineSet set(line);
        set.getLeftBisectors().resize(3);
        set.roots();
        EXPECT_TRUE(set.getLeftBisectors().empty());
        EXPECT_TRUE(set.getRightBisectors().empty());
    }
}

struct BendCase
{
    std::string name;
    Line line;
    gdfVertex left; // expected side-1 normal at point 1
};

void PrintTo(const BendCase& c, std::ostream* os)
{
    *os << c.name;
}

class RootDirection : public testing::TestWithParam<BendCase>
{
};

// Every root bisector halves the angle at its vertex: each point on it lies
// equally far from the lines of both adjacent segments, on the requested side.
TEST_P(RootDirection, HalvesTheBendOnTheRequestedSide)
{
    const BendCase& c = GetParam();
    LineSet set(c.line);
    set.roots();
    const rk2DBisector& left = set.getLeftBisectors()[0];
    const rk2DBisector& right = set.getRightBisectors()[0];
    expectNear(left.getNormalVector(), c.left, 1e-3);
    expectNear(right.getNormalVector(), -c.left, 1e-3);
    for (const rk2DBisector* b : {&left, &right}) {
        const gdfVertex p = b->getBase() + b->getNormalVector() * 3.0;
        EXPECT_NEAR(rk3DTools::getPerpendicularDistance(c.line[0], c.line[1], p),
            rk3DTools::getPerpendicularDistance(c.line[1], c.line[2], p), 1e-9);
    }
    EXPECT_EQ(set.getSide(left.getBase() + left.getNormalVector()), rkx::leftSide);
    EXPECT_EQ(set.getSide(right.getBase() + right.getNormalVector()), rkx::rightSide);
}

INSTANTIATE_TEST_SUITE_P(Bends, RootDirection,
    testing::Values(
        // A straight vertex takes the perpendicular of the line.
        BendCase {"Straight", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 0}},
        // |a − b| = |a + b|: the sum a + b, pointing into the corner.
        BendCase {"RightAngle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {-M_SQRT1_2, M_SQRT1_2, 0}},
        // A kink fold: flat, then rising at 45°; the axial surface leans back by 22.5°.
        BendCase {"Kink", {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}}, {-0.382683, 0.923880, 0}},
        // Sharper than 90°: the sum a + b.
        BendCase {"Sharp", {{0, 0, 0}, {4, 0, 0}, {1, 2, 0}}, {-0.957092, 0.289784, 0}},
        // Running towards −x, side 1 lies below.
        BendCase {"Backwards", {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {0, -1, 0}}),
    [](const testing::TestParamInfo<BendCase>& info) { return info.param.name; });

TEST(RootBisectors, EachInteriorPointBoundsItsTwoDomains)
{
    LineSet set({{0, 2, 0}, {1, 0, 0}, {3, 0, 0}, {4, 2, 0}, {6, 2, 0}});
    set.roots();
    const auto& list = set.getLeftBisectors();
    ASSERT_EQ(list.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(list[k].getBase(), set.getInputLine()[k + 1]);
        EXPECT_EQ(list[k].getLeftDomain(), k);
        EXPECT_EQ(list[k].getRightDomain(), k + 1);
        EXPECT_EQ(list[k].getBaseConnection(0), k + 1);
        expectNear(list[k].getTop(), list[k].getBase() + list[k].getNormalVector());
    }
}

TEST(RootBisectors, GeneratingAgainReplacesTheList)
{
    LineSet set({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    set.roots();
    set.roots();
    EXPECT_EQ(set.getLeftBisectors().size(), 2u);
    EXPECT_EQ(set.getLeftBisectors()[0].getNoBaseConnections(), 1);
}

// -------------------------------------------------- expansion and offset

TEST(ExpandBisectors, FreeTopsReachTheExtentOfTheBox)
{
    LineSet set({{0, 0, 5}, {1, 1, 5}, {2, 0, 5}, {3, 1, 5}}, gdfVertex(-1, -2, 0), gdfVertex(4, 1, 0));
    set.roots();
    auto& list = set.getLeftBisectors();
    list[1].setTopConnect(0); // as if it ran into another bisector
    list[1].setTop(gdfVertex(9, 9, 9));
    list[0].setRealNormal(gdfVertex(1, 0, 0));
    set.expandBisectors(rkx::leftSide);

    // width 5 + height 3; the z of the base is not carried
    expectNear(list[0].getTop(), gdfVertex(1, 9, 0));
    expectNear(list[0].getRealTop(), gdfVertex(9, 1, 0));
    EXPECT_EQ(list[1].getTop(), gdfVertex(9, 9, 9));
    // The other side is expanded on its own.
    expectNear(set.getRightBisectors()[0].getTop(), gdfVertex(1, 0, 5));
    set.expandBisectors();
    expectNear(set.getRightBisectors()[0].getTop(), gdfVertex(1, -7, 0));
    expectNear(set.getRightBisectors()[0].getRealTop(), gdfVertex(1, -7, 0));
}

TEST(ExpandBisectors, RemovedBisectorsKeepTheirTops)
{
    LineSet set({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, gdfVertex(0, 0, 0), gdfVertex(10, 10, 0));
    set.roots();
    set.getLeftBisectors()[0].setType(rk2DBisector::REMOVED);
    set.expandBisectors(rkx::leftSide);
    expectNear(set.getLeftBisectors()[0].getTop(), gdfVertex(1, 2, 0));
}

TEST(ExpandBisectors, EqualCornersPutFreeTopsOnTheirBases)
{
    LineSet set({{0, 0, 3}, {1, 1, 3}, {2, 0, 3}}, gdfVertex(5, 5, 0), gdfVertex(5, 5, 0));
    set.roots();
    set.expandBisectors();
    EXPECT_EQ(set.getLeftBisectors()[0].getTop(), gdfVertex(1, 1, 0));
    EXPECT_EQ(set.getRightBisectors()[0].getTop(), gdfVertex(1, 1, 0));
}

TEST(Offset, MovesPointsButNotDirectionsOrRealTops)
{
    LineSet set({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, gdfVertex(0, 0, 0), gdfVertex(2, 2, 0));
    set.roots();
    set.getLeftBisectors()[0].setRealNormal(gdfVertex(1, 0, 0));
    set.expandBisectors();
    const gdfVertex realTop = set.getLeftBisectors()[0].getRealTop();
    set.Offset(gdfVertex(10, 20, 1));

    EXPECT_EQ(set.getInputLine()[1], gdfVertex(11, 21, 1));
    const rk2DBisector& b = set.getLeftBisectors()[0];
    EXPECT_EQ(b.getBase(), gdfVertex(11, 21, 1));
    EXPECT_EQ(b.getTop(), gdfVertex(11, 25, 1));
    EXPECT_EQ(b.getNormalVector(), gdfVertex(0, 1, 0));
    EXPECT_EQ(b.getRealTop(), realTop);
    EXPECT_EQ(set.getRightBisectors()[0].getBase(), gdfVertex(11, 21, 1));
    // The corners moved with the set: expanding again uses the same box size.
    set.expandBisectors();
    EXPECT_EQ(set.getLeftBisectors()[0].getTop(), gdfVertex(11, 25, 0));
}

TEST(IntersectionVertex, MeetsTheLinesThroughBothBisectors)
{
    LineSet set({{0, 2, 0}, {1, 0, 0}, {3, 0, 0}, {4, 2, 0}});
    set.roots();
    gdfVertex x;
    const auto& list = set.getLeftBisectors();
    ASSERT_TRUE(set.getIntersectionVertex(list[0], list[1], x));
    expectNear(x, gdfVertex(2, (1 + std::sqrt(5.0)) / 2, 0));
    EXPECT_FALSE(set.getIntersectionVertex(list[0], list[0], x));
}

// ------------------------------------------------------------- symmetry

TEST(Symmetric, SingleSymmetricBendLeavesTheLine)
{
    rk2DBisectorSet set;
    Line line {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const Line before = line;
    EXPECT_TRUE(set.symetric(line));
    EXPECT_EQ(line, before);
}

TEST(Symmetric, SymmetricPairAtACrestMovesItsFirstVertex)
{
    rk2DBisectorSet set;
    Line line {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
    EXPECT_TRUE(set.symetric(line));
    EXPECT_NEAR(line[1].x(), 1.01, 1e-12);
    EXPECT_NEAR(line[1].y(), 1.01, 1e-12);
    EXPECT_EQ(line[2], gdfVertex(2, 1, 0));
}

TEST(Symmetric, SymmetricPairOnASlopeStaysButCounts)
{
    // Two equal bends of opposite sense: no vertex is an extreme in y.
    rk2DBisectorSet set;
    Line line {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}};
    const Line before = line;
    EXPECT_TRUE(set.symetric(line));
    EXPECT_EQ(line, before);
}

TEST(Symmetric, LinesWithoutSymmetricBends)
{
    rk2DBisectorSet set;
    for (Line line : {Line {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, Line {{0, 0, 0}, {1, 0, 0}},
             Line {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 3, 0}, {4, 6, 0}}}) {
        const Line before = line;
        EXPECT_FALSE(set.symetric(line));
        EXPECT_EQ(line, before);
    }
}
