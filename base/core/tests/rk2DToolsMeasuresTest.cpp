#include "base/core/rk2DTools.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <vector>

using namespace rk2DTools;
using Line = std::vector<gdfVertex>;

namespace {

// A few arithmetic steps on coordinates of order 10: far below any map precision.
constexpr double kTol = 1e-9;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// ------------------------------------------------------------------ bearing

struct BearingCase
{
    gdfVertex to;
    double expected;
};

// Readable test names in the test listing.
void PrintTo(const BearingCase& c, std::ostream* os)
{
    *os << "to (" << c.to.x() << ", " << c.to.y() << ")";
}

class Bearing : public ::testing::TestWithParam<BearingCase>
{
};

TEST_P(Bearing, IsClockwiseFromNorth)
{
    EXPECT_NEAR(angle(gdfVertex(0, 0, 0), GetParam().to), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Compass, Bearing,
    ::testing::Values(BearingCase {{0.0, 5.0, 0.0}, 0.0}, BearingCase {{5.0, 5.0, 0.0}, 45.0},
        BearingCase {{5.0, 0.0, 0.0}, 90.0}, BearingCase {{5.0, -5.0, 0.0}, 135.0},
        BearingCase {{0.0, -5.0, 0.0}, 180.0}, BearingCase {{-5.0, -5.0, 0.0}, 225.0},
        BearingCase {{-5.0, 0.0, 0.0}, 270.0}, BearingCase {{-5.0, 5.0, 0.0}, 315.0},
        // A point to itself.
        BearingCase {{0.0, 0.0, 7.0}, 0.0}));

TEST(Bearing, DoesNotWrapJustWestOfNorth)
{
    const double a = angle(gdfVertex(0, 0, 0), gdfVertex(-1e-9, 1.0, 0.0));
    EXPECT_GT(a, 359.999);
    EXPECT_LT(a, 360.0);
}

// ----------------------------------------------------------- lengths, extent

TEST(Lengths, WholeLineAndRangesIgnoreZ)
{
    const Line line {{0, 0, 0}, {3, 4, 100}, {3, 10, -50}, {0, 10, 0}};
    EXPECT_DOUBLE_EQ(calcLength(line), 5.0 + 6.0 + 3.0);
    EXPECT_DOUBLE_EQ(calcLength(line, 1, 3), 9.0);
    EXPECT_DOUBLE_EQ(calcLength(line, 0, 3), 14.0);
    // Empty, reversed and out-of-range requests.
    EXPECT_EQ(calcLength(line, 2, 2), 0.0);
    EXPECT_EQ(calcLength(line, 0, 4), 0.0);
    EXPECT_EQ(calcLength(line, 3, 1), 0.0);
    EXPECT_EQ(calcLength(line, -1, 2), 0.0);
    EXPECT_EQ(calcLength(Line {{1, 1, 1}}), 0.0);
    EXPECT_EQ(calcLength(Line {}), 0.0);
}

TEST(Extent, WidensOverTheLineAndLeavesOutputsOfAnEmptyLine)
{
    double minX = -1, maxX = -1, minY = -1, maxY = -1;
    EXPECT_FALSE(calculateMinMax(Line {}, minX, maxX, minY, maxY));
    EXPECT_EQ(minX, -1.0);
    EXPECT_EQ(maxY, -1.0);

    ASSERT_TRUE(calculateMinMax(Line {{2, 3, 0}, {-1, 7, 0}, {5, -2, 9}}, minX, maxX, minY, maxY));
    EXPECT_EQ(minX, -1.0);
    EXPECT_EQ(maxX, 5.0);
    EXPECT_EQ(minY, -2.0);
    EXPECT_EQ(maxY, 7.0);
}

TEST(Distances, PointToInfiniteLineIn3D)
{
    const gdfVertex a(0, 0, 0);
    const gdfVertex b(10, 0, 0);
    EXPECT_EQ(getDistanceFromVertexToSegment(a, a, gdfVertex(1, 1, 1)), -1.0);
    // Far beyond b: the distance to the extended line, not to b.
    EXPECT_NEAR(getDistanceFromVertexToSegment(a, b, gdfVertex(100, 3, 0)), 3.0, kTol);
    // z counts.
    EXPECT_NEAR(getDistanceFromVertexToSegment(a, b, gdfVertex(5, 3, 4)), 5.0, kTol);
}

TEST(Distances, PointToSegmentInMapView)
{
    const gdfVertex a(0, 0, 0);
    const gdfVertex b(10, 0, 0);
    EXPECT_NEAR(getMinimumDistanceToSegment(a, b, gdfVertex(5, 4, 0)), 4.0, kTol);
    EXPECT_NEAR(getMinimumDistanceToSegment(a, b, gdfVertex(-3, 4, 0)), 5.0, kTol); // the nearer end
    EXPECT_NEAR(getMinimumDistanceToSegment(a, b, gdfVertex(13, -4, 0)), 5.0, kTol);
    // z plays no part, neither of the segment nor of the point.
    EXPECT_NEAR(
        getMinimumDistanceToSegment(gdfVertex(0, 0, -50), gdfVertex(10, 0, 80), gdfVertex(5, 4, 1000)), 4.0,
        kTol);
    // A segment of zero length in map view is a point.
    EXPECT_NEAR(
        getMinimumDistanceToSegment(gdfVertex(1, 1, 0), gdfVertex(1, 1, 9), gdfVertex(4, 5, 0)), 5.0, kTol);
}

TEST(Distances, PointToLineTakesTheNearestSegment)
{
    const Line line {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    EXPECT_NEAR(getMinimumDistanceToLine(line, gdfVertex(8, 5, 0)), 2.0, kTol);
    EXPECT_NEAR(getMinimumDistanceToLine(line, gdfVertex(12, -1, 0)), std::sqrt(5.0), kTol);
    EXPECT_EQ(getMinimumDistanceToLine(Line {{1, 1, 1}}, gdfVertex(0, 0, 0)), 3.4028234663852886e38);
    EXPECT_EQ(getMinimumDistanceToLine(Line {}, gdfVertex(0, 0, 0)), 3.4028234663852886e38);
    // A line of one point repeated.
    EXPECT_NEAR(getMinimumDistanceToLine(Line {{1, 1, 0}, {1, 1, 0}}, gdfVertex(4, 5, 0)), 5.0, kTol);
}

// ------------------------------------------------------- line intersections

TEST(LineIntersect, CrossingTakesTheZOfTheFirstPoint)
{
    gdfVertex out;
    ASSERT_TRUE(getIntersect(
        gdfVertex(0, 0, 7), gdfVertex(10, 10, 99), gdfVertex(0, 10, 1), gdfVertex(10, 0, 2), out, 1e-6));
    expectNear(out, gdfVertex(5, 5, 7));
    ASSERT_TRUE(getIntersect2(
        gdfVertex(0, 0, 7), gdfVertex(10, 10, 99), gdfVertex(0, 10, 1), gdfVertex(10, 0, 2), out, 1e-6));
    expectNear(out, gdfVertex(5, 5, 7));
    ASSERT_TRUE(getIntersectionVertex3(
        gdfVertex(0, 0, 7), gdfVertex(10, 10, 99), gdfVertex(0, 10, 1), gdfVertex(10, 0, 2), out, 1e-6));
    expectNear(out, gdfVertex(5, 5, 7));
    // The lines meet outside both point pairs.
    ASSERT_TRUE(getIntersect(
        gdfVertex(0, 0, 0), gdfVertex(1, 0, 0), gdfVertex(20, 5, 0), gdfVertex(20, 6, 0), out, 1e-6));
    expectNear(out, gdfVertex(20, 0, 0));
}

TEST(LineIntersect, OutputMayBeAnInput)
{
    gdfVertex p1(0, 0, 3);
    ASSERT_TRUE(getIntersect(p1, gdfVertex(10, 10, 0), gdfVertex(0, 10, 0), gdfVertex(10, 0, 0), p1, 1e-6));
    expectNear(p1, gdfVertex(5, 5, 3));
}

TEST(LineIntersect, ToleranceBoundsTheDeterminantAndLeavesOutUntouched)
{
    // Directions (1, 0) and (0, 2): the determinant is 2.
    const gdfVertex o(0, 0, 0), e(1, 0, 0), q(3, -1, 0), n(3, 1, 0);
    gdfVertex out(9, 9, 9);
    EXPECT_FALSE(getIntersect(o, e, q, n, out, 2.5));
    EXPECT_FALSE(getIntersect2(o, e, q, n, out, 2.5));
    EXPECT_EQ(out, gdfVertex(9, 9, 9));
    EXPECT_TRUE(getIntersect(o, e, q, n, out, 1.5));
    expectNear(out, gdfVertex(3, 0, 0));
    // The third form ignores the tolerance.
    EXPECT_TRUE(getIntersectionVertex3(o, e, q, n, out, 1e9));
}

TEST(LineIntersect, ParallelLinesWithZeroToleranceFailTheFinitenessTest)
{
    const gdfVertex p1(0, 0, 0), p2(10, 0, 0), p3(0, 1, 0), p4(10, 1, 0);
    gdfVertex out(9, 9, 9);
    EXPECT_FALSE(getIntersect(p1, p2, p3, p4, out, 0.0));
    // The computed (non-finite) values are left in out.
    EXPECT_FALSE(out.valid());

    out = gdfVertex(9, 9, 9);
    EXPECT_FALSE(getIntersect2(p1, p2, p3, p4, out, 0.0));
    EXPECT_FALSE(getIntersectionVertex3(p1, p2, p3, p4, out, 0.0));
    EXPECT_EQ(out, gdfVertex(9, 9, 9)); // rejected on the exact zero
}

TEST(LineIntersect, SecondFormLetsInfiniteResultsPass)
{
    // A tiny first direction against a far second line: t overflows, but no NaN arises.
    const gdfVertex p1(0, 0, 0), p2(1e-300, 1e-300, 0), p3(1e10, 0, 0), p4(1e10, 1, 0);
    gdfVertex out;
    EXPECT_TRUE(getIntersect2(p1, p2, p3, p4, out, 0.0));
    EXPECT_TRUE(std::isinf(out.x()));
    EXPECT_FALSE(getIntersect(p1, p2, p3, p4, out, 0.0));
    EXPECT_FALSE(getIntersectionVertex3(p1, p2, p3, p4, out, 0.0));
}

// ------------------------------------------------------ segment intersection

struct SegmentCase
{
    const char* name;
    gdfVertex a, b, g, h;
    double tol;
    bool hit;
    gdfVertex expected;
};

// Readable test names in the test listing.
void PrintTo(const SegmentCase& c, std::ostream* os)
{
    *os << c.name;
}

class SegmentIntersect : public ::testing::TestWithParam<SegmentCase>
{
};

TEST_P(SegmentIntersect, FindsOrRejects)
{
    const SegmentCase& c = GetParam();
    gdfVertex out(-7, -7, -7);
    ASSERT_EQ(getSegmentSegmentIntersect(c.a, c.b, c.g, c.h, out, c.tol), c.hit) << c.name;
    if (c.hit)
        expectNear(out, c.expected);
    else
        EXPECT_EQ(out, gdfVertex(-7, -7, -7)) << "out is written only on success";
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentIntersect,
    ::testing::Values(SegmentCase {"X", {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, 0.0, true, {5, 5, 0}},
        SegmentCase {
            "X, right to left", {10, 10, 0}, {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0.0, true, {5, 5, 0}},
        // One end touches the interior of the other segment.
        SegmentCase {"T-junction", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {4, 6, 0}, 0.0, true, {4, 0, 0}},
        SegmentCase {"shared end", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {12, 5, 0}, 0.0, true, {10, 0, 0}},
        SegmentCase {"collinear overlap", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, 1.0, false, {}},
        SegmentCase {"parallel", {0, 0, 0}, {10, 10, 0}, {0, 1, 0}, {10, 11, 0}, 1.0, false, {}},
        SegmentCase {"two vertical", {0, 0, 0}, {0, 10, 0}, {0, 5, 0}, {0, 20, 0}, 1.0, false, {}},
        SegmentCase {
            "horizontal and vertical", {0, 3, 0}, {10, 3, 0}, {7, -1, 0}, {7, 9, 0}, 0.0, true, {7, 3, 0}},
        SegmentCase {
            "vertical and horizontal", {7, -1, 0}, {7, 9, 0}, {0, 3, 0}, {10, 3, 0}, 0.0, true, {7, 3, 0}},
        SegmentCase {
            "vertical and sloped", {2, 0, 0}, {2, 10, 0}, {0, 0, 0}, {10, 5, 0}, 0.0, true, {2, 1, 0}},
        // The y ranges miss by 1e-9: rejected before the tolerance applies.
        SegmentCase {"y miss", {0, 0, 0}, {10, 0, 0}, {5, 1e-9, 0}, {6, 1, 0}, 1.0, false, {}},
        // The x ranges do not overlap: rejected exactly.
        SegmentCase {"x miss", {0, 0, 0}, {10, 0, 0}, {10.5, -1, 0}, {10.5, 1, 0}, 1.0, false, {}},
        // The lines cross at x = 10.2, just past the end of a–b, while the x ranges overlap.
        SegmentCase {"beyond end, wide tol", {0, 0, 0}, {10, 0, 0}, {10.4, -1, 0}, {10, 1, 0}, 0.3, true,
            {10.2, 0, 0}},
        SegmentCase {
            "beyond end, narrow tol", {0, 0, 0}, {10, 0, 0}, {10.4, -1, 0}, {10, 1, 0}, 0.1, false, {}},
        // z follows g–h whatever a and b hold.
        SegmentCase {"z along g-h", {0, 5, 100}, {10, 5, 200}, {5, 0, 0}, {5, 10, 10}, 0.0, true, {5, 5, 5}},
        SegmentCase {"z along sloped g-h", {0, 2, 100}, {10, 2, -100}, {0, 0, 0}, {8, 8, 10}, 0.0, true,
            {2, 2, 2.5}}));

TEST(SegmentIntersect, OutputMayBeAnInput)
{
    gdfVertex a(0, 0, 0);
    ASSERT_TRUE(
        getSegmentSegmentIntersect(a, gdfVertex(10, 10, 0), gdfVertex(0, 10, 4), gdfVertex(10, 0, 4), a, 0));
    expectNear(a, gdfVertex(5, 5, 4));
}

TEST(PerpendicularFoot, LiesOnTheSegmentWithZeroZ)
{
    gdfVertex out;
    ASSERT_TRUE(nearestPointOnLine(gdfVertex(0, 0, 5), gdfVertex(10, 0, 5), gdfVertex(3, 4, 9), out, 0.0));
    expectNear(out, gdfVertex(3, 0, 0));
    // Beyond the end of the segment.
    EXPECT_FALSE(nearestPointOnLine(gdfVertex(0, 0, 0), gdfVertex(10, 0, 0), gdfVertex(12, 1, 0), out, 0.0));
    // Farther from the segment's line than the segment is long.
    EXPECT_FALSE(nearestPointOnLine(gdfVertex(0, 0, 0), gdfVertex(10, 0, 0), gdfVertex(5, 11, 0), out, 0.0));
}

// -------------------------------------------------------------------- sides

TEST(Sides, OfAVectorFollowTheSineOfTheTurn)
{
    const gdfVertex o(0, 0, 0);
    const gdfVertex north(0, 1, 0);
    EXPECT_EQ(getSideOfVector(o, north, gdfVertex(-1, 5, 0), 1e-6), rkx::leftSide);
    EXPECT_EQ(getSideOfVector(o, north, gdfVertex(1, 5, 0), 1e-6), rkx::rightSide);
    EXPECT_EQ(getSideOfVector(o, north, gdfVertex(0, -5, 0), 1e-6), rkx::onLine);
    // sin(angle) ≈ 0.0995 lies inside a tolerance of 0.1.
    EXPECT_EQ(getSideOfVector(o, north, gdfVertex(-1, 10, 0), 0.1), rkx::onLine);
    EXPECT_EQ(getSideOfVector(o, north, gdfVertex(-1, 10, 0), 0.09), rkx::leftSide);
    // The enumeration values are stored as integers by callers.
    EXPECT_EQ(int(rkx::onLine), 0);
    EXPECT_EQ(int(rkx::leftSide), 1);
    EXPECT_EQ(int(rkx::rightSide), 2);
    EXPECT_EQ(int(rkx::undefinedSide), 3);
}

TEST(Sides, OfASegmentAreOnLineAtItsEndsWhateverTheTolerance)
{
    const gdfVertex a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(getSideOfSegment(a, b, gdfVertex(5e-6, 5e-6, 0), -1.0), rkx::onLine);
    EXPECT_EQ(getSideOfSegment(a, b, gdfVertex(10, 5e-6, 0), -1.0), rkx::onLine);
    EXPECT_EQ(getSideOfSegment(a, b, gdfVertex(5, 1, 0), 1e-6), rkx::leftSide);
    EXPECT_EQ(getSideOfSegment(a, b, gdfVertex(5, -1, 0), 1e-6), rkx::rightSide);
}

TEST(Sides, OfALineUseTheContainingSegment)
{
    EXPECT_EQ(getSideOfLine(Line {{0, 0, 0}}, gdfVertex(1, 1, 0), 1e-6), rkx::undefinedSide);
    EXPECT_EQ(getSideOfLine(Line {}, gdfVertex(1, 1, 0), 1e-6), rkx::undefinedSide);

    // An L turning left: east, then north.
    const Line line {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    EXPECT_EQ(getSideOfLine(line, gdfVertex(5, 1, 0), 1e-6), rkx::leftSide);
    EXPECT_EQ(getSideOfLine(line, gdfVertex(5, -1, 0), 1e-6), rkx::rightSide);
    EXPECT_EQ(getSideOfLine(line, gdfVertex(9, 5, 0), 1e-6), rkx::leftSide);
    EXPECT_EQ(getSideOfLine(line, gdfVertex(11, 5, 0), 1e-6), rkx::rightSide);
    // Beyond both ends the line is extended.
    EXPECT_EQ(getSideOfLine(line, gdfVertex(-20, -1, 0), 1e-6), rkx::rightSide);
    EXPECT_EQ(getSideOfLine(line, gdfVertex(9, 50, 0), 1e-6), rkx::leftSide);
    EXPECT_EQ(getSideOfLine(line, gdfVertex(10, 30, 0), 1e-6), rkx::onLine);
}

// ------------------------------------------------------ containing segment

TEST(ContainingSegment, StraightLineWithAndWithoutExtension)
{
    const Line line {{0, 0, 0}, {10, 0, 0}};
    int index = 77;
    EXPECT_FALSE(getLineSegmentContaining(line, gdfVertex(-2, 1, 0), index, false, false, 1e30));
    EXPECT_EQ(index, -2);
    EXPECT_TRUE(getLineSegmentContaining(line, gdfVertex(-2, 1, 0), index, true, false, 1e30));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(getLineSegmentContaining(line, gdfVertex(12, 1, 0), index, true, false, 1e30));
    EXPECT_TRUE(getLineSegmentContaining(line, gdfVertex(12, 1, 0), index, false, true, 1e30));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(getLineSegmentContaining(line, gdfVertex(5, 3, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 0);
    // The distance to the line must stay strictly below maxDistance.
    EXPECT_FALSE(getLineSegmentContaining(line, gdfVertex(5, 3, 0), index, false, false, 3.0));
    EXPECT_TRUE(getLineSegmentContaining(line, gdfVertex(5, 3, 0), index, false, false, 3.0001));
}

TEST(ContainingSegment, ShortLineLeavesTheIndexUntouched)
{
    int index = 77;
    EXPECT_FALSE(getLineSegmentContaining(Line {{0, 0, 0}}, gdfVertex(0, 0, 0), index, true, true, 1e30));
    EXPECT_EQ(index, 77);
}

TEST(ContainingSegment, CornerBisectorsSplitTheDomains)
{
    // East, then north: the corner's bisecting plane runs through (10,0) at 45°.
    const Line line {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}};
    int index = -9;
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(8, 1, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(9, 3, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 1);
    // On the bisecting plane outside the corner both domains hold the point
    // at equal distance: the earlier segment keeps it.
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(12, -2, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(13, -2, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(25, 10, 0), index, false, true, 1e30));
    EXPECT_EQ(index, 3);
}

TEST(ContainingSegment, NearestOfOverlappingDomainsWins)
{
    // A U: the domains of the first and last segments overlap inside it.
    const Line line {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    int index = -9;
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(4, 6, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 2);
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(4, 4, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(4, 5, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 0); // a tie keeps the earlier segment
}

TEST(ContainingSegment, DegenerateSegmentHoldsOnlyItsOwnPoint)
{
    const Line line {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    int index = -9;
    // The degenerate segment answers at once for its own point.
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(10, 0, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(getLineSegmentContaining(line, gdfVertex(15, 2, 0), index, false, false, 1e30));
    EXPECT_EQ(index, 2);
}

// ---------------------------------------------------------------- ordering

TEST(Ordering, LexicographicWithAliasedOutputs)
{
    gdfVertex a(0, 1, 0), b(0, 2, 0), c(0, 0, 0);
    sortVertices(a, b, c, c, a, b); // outputs are the inputs, shuffled
    EXPECT_EQ(c, gdfVertex(0, 0, 0));
    EXPECT_EQ(a, gdfVertex(0, 1, 0));
    EXPECT_EQ(b, gdfVertex(0, 2, 0));

    gdfVertex p(1, 0, 5), q(1, 0, 2);
    sortVertices(p, q, p, q);
    EXPECT_EQ(p, gdfVertex(1, 0, 2));
    EXPECT_EQ(q, gdfVertex(1, 0, 5));
}

} // namespace
