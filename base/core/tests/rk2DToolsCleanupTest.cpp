#include "base/core/rk2DTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace rk2DTools;
using Line = std::vector<gdfVertex>;

namespace {

// Crossing points from a few divisions on coordinates of order 10.
constexpr double kTol = 1e-9;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// ------------------------------------------------------------- duplicates

TEST(AdjacentDuplicates, ARunShrinksToItsFirstVertex)
{
    Line line {{0, 0, 0}, {0.6, 0, 7}, {1.2, 0, 0}, {5, 0, 0}};
    EXPECT_TRUE(removeDuplicateAdjacentVertices(line, 1.0));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {5, 0, 0}}));
}

TEST(AdjacentDuplicates, ZeroToleranceFindsNothingNotEvenExactCopies)
{
    const Line original {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}};
    Line line = original;
    EXPECT_FALSE(removeDuplicateAdjacentVertices(line, 0.0));
    EXPECT_EQ(line, original);
    Line single {{1, 1, 1}};
    EXPECT_FALSE(removeDuplicateAdjacentVertices(single, 1.0));
}

TEST(AdjacentDuplicates, ZIsIgnoredAndTheBoundIsStrict)
{
    Line line {{0, 0, 0}, {0, 0, 100}, {1, 0, 0}, {1, 0.999, 0}};
    EXPECT_TRUE(removeDuplicateAdjacentVertices(line, 1.0));
    // (1, 0) lies exactly 1 from (0, 0): not within a tolerance of 1.
    EXPECT_EQ(line, (Line {{0, 0, 0}, {1, 0, 0}}));
}

TEST(AdjacentDuplicates, IndexFormEditsOnlyTheIndices)
{
    const Line line {{0, 0, 0}, {0.6, 0, 0}, {1.2, 0, 0}, {5, 0, 0}};
    std::vector<int> indices {3, 0, 1, 2, 3};
    EXPECT_TRUE(removeDuplicateAdjacentVertices(line, indices, 1.0));
    EXPECT_EQ(indices, (std::vector<int> {3, 0, 3}));
    std::vector<int> one {2};
    EXPECT_FALSE(removeDuplicateAdjacentVertices(line, one, 1.0));
}

TEST(AllDuplicates, CloseToAnEarlierSurvivor)
{
    Line line {{0, 0, 0}, {5, 0, 0}, {0.5, 0, 0}, {9, 0, 0}};
    EXPECT_TRUE(removeDuplicateVertices(line, 1.0));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {5, 0, 0}, {9, 0, 0}}));

    // Closeness is measured to the survivor, not along the chain.
    Line chain {{0, 0, 0}, {0.6, 0, 0}, {1.2, 0, 0}};
    EXPECT_TRUE(removeDuplicateVertices(chain, 1.0));
    EXPECT_EQ(chain, (Line {{0, 0, 0}, {1.2, 0, 0}}));

    Line distinct {{0, 0, 0}, {5, 0, 0}};
    EXPECT_FALSE(removeDuplicateVertices(distinct, 1.0));
}

// --------------------------------------------------------------- thinning

TEST(Thinning, KeepsVerticesWhereTheBearingChangesByMoreThanThePercentage)
{
    // Bearings 45, 45, 42.27 and 27.76: the allowed change is 5 % of the reference.
    const Line in {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3.1, 0}, {4, 5, 0}};
    Line out;
    EXPECT_TRUE(downSampleLineUsingChangeInAngle(in, out, 5.0));
    EXPECT_EQ(out, (Line {{0, 0, 0}, {2, 2, 0}, {3, 3.1, 0}, {4, 5, 0}}));
}

TEST(Thinning, KeepsTheEnds)
{
    Line out;
    EXPECT_TRUE(downSampleLineUsingChangeInAngle(
        Line {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, out, 5));
    EXPECT_EQ(out, (Line {{0, 0, 0}, {4, 4, 0}}));

    out.clear();
    EXPECT_FALSE(downSampleLineUsingChangeInAngle(Line {{0, 0, 0}, {1, 1, 0}}, out, 5));
    EXPECT_EQ(out, (Line {{0, 0, 0}, {1, 1, 0}}));

    out.clear();
    EXPECT_TRUE(downSampleLineUsingChangeInAngle(Line {{2, 2, 2}}, out, 5));
    EXPECT_EQ(out, (Line {{2, 2, 2}}));
    EXPECT_FALSE(downSampleLineUsingChangeInAngle(Line {}, out, 5));
    EXPECT_EQ(out.size(), 1u);
}

TEST(Thinning, DueNorthAllowsNoChangeAtAll)
{
    const Line in {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0.001, 3, 0}, {0.002, 4, 0}};
    Line out;
    EXPECT_TRUE(downSampleLineUsingChangeInAngle(in, out, 50));
    EXPECT_EQ(out, (Line {{0, 0, 0}, {0, 2, 0}, {0.002, 4, 0}}));
}

TEST(Thinning, AppendsAndJudgesOnlyWhatItAppended)
{
    Line out {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}};
    // A straight line of five thins to two: something was dropped, although
    // out ends with five entries.
    EXPECT_TRUE(downSampleLineUsingChangeInAngle(
        Line {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, out, 5));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], gdfVertex(9, 9, 9));
    EXPECT_EQ(out[4], gdfVertex(4, 4, 0));
    // Nothing dropped, although out then differs in size from the input.
    EXPECT_FALSE(downSampleLineUsingChangeInAngle(Line {{0, 0, 0}, {1, 1, 0}}, out, 5));
    EXPECT_EQ(out.size(), 7u);
}

TEST(Thinning, IntoItsOwnInput)
{
    Line line {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    EXPECT_TRUE(downSampleLineUsingChangeInAngle(line, line, 5));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0, 0, 0}, {2, 2, 0}}));
}

TEST(Thinning, NoBearingIsDerived)
{
    double a = 12.5;
    EXPECT_FALSE(getDownSampleAngle(Line {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 3, a));
    EXPECT_EQ(a, 12.5);
}

// ----------------------------------------------------------- conditioning

TEST(ConditionPolygon, InsertsTheCrossingOfAFigureEight)
{
    Line polygon {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}};
    EXPECT_TRUE(conditionPolygon(polygon, 1e-6));
    ASSERT_EQ(polygon.size(), 6u);
    expectNear(polygon[1], gdfVertex(5, 5, 0));
    EXPECT_EQ(polygon[0], gdfVertex(0, 0, 0));
    EXPECT_EQ(polygon[2], gdfVertex(10, 10, 0));
    EXPECT_EQ(polygon[5], gdfVertex(0, 0, 0));
}

TEST(ConditionPolygon, TouchingVertexChangesNothingButTheClosingSnap)
{
    // The vertex (5, 0) touches the first segment; the last vertex almost closes.
    Line polygon {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}, {0, 10, 0}, {1e-9, 0, 0}};
    Line expected = polygon;
    expected.back() = expected.front();
    EXPECT_TRUE(conditionPolygon(polygon, 1e-6));
    EXPECT_EQ(polygon, expected);
}

TEST(ConditionPolygon, RemovesAdjacentDuplicatesFirst)
{
    Line polygon {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    EXPECT_TRUE(conditionPolygon(polygon, 1e-6));
    EXPECT_EQ(polygon, (Line {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}));

    Line tooShort {{0, 0, 0}, {0.5, 0, 0}, {5, 0, 0}};
    EXPECT_FALSE(conditionPolygon(tooShort, 1.0));
    EXPECT_EQ(tooShort, (Line {{0, 0, 0}, {5, 0, 0}}));
}

TEST(ConditionPolygon, StopsAtItsGrowthLimitKeepingWhatItInserted)
{
    // A zigzag whose legs cross the first segment. With a tolerance of 0 no
    // hit is ever a touch, so the crossing at the end of the shortened
    // segment is inserted again and again until the limit of 1.5 · 14 stops it.
    Line zigzag {{0, 0, 0}, {100, 0, 0}, {100, 10, 0}};
    for (int k = 0; k < 10; ++k)
        zigzag.emplace_back(90.0 - 10.0 * k, k % 2 == 0 ? -10.0 : 10.0, 0.0);
    zigzag.emplace_back(0.0, 0.0, 0.0);
    ASSERT_EQ(zigzag.size(), 14u);
    EXPECT_FALSE(conditionPolygon(zigzag, 0.0));
    ASSERT_EQ(zigzag.size(), 22u);
    expectNear(zigzag[1], gdfVertex(95, 0, 0));
    EXPECT_EQ(zigzag.back(), gdfVertex(0, 0, 0));
}

} // namespace
