#include "base/core/rk2DTools.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

using namespace rk2DTools;
using Line = std::vector<gdfVertex>;

namespace {

// A few arithmetic steps on coordinates of order 100: far below any map precision.
constexpr double kTol = 1e-9;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

const Line kClosedSquare {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
const Line kOpenSquare {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

// ------------------------------------------------------------ single tests

TEST(RaySegment, RayFromASegmentEndHitsThereUnlessItRunsAlongTheSegment)
{
    const gdfVertex s0(0, 0, 0), s1(10, 0, 0);
    gdfVertex out;
    EXPECT_TRUE(getVectorSegmentIntersect(s0, gdfVertex(0, 1, 0), s0, s1, out, 1e-6));
    EXPECT_EQ(out, s0);
    EXPECT_FALSE(getVectorSegmentIntersect(s0, s1 - s0, s0, s1, out, 1e-6));
    EXPECT_FALSE(getVectorSegmentIntersect(s1, s1 - s0, s0, s1, out, 1e-6));
    EXPECT_TRUE(getVectorSegmentIntersect(s1, s0 - s1, s0, s1, out, 1e-6));
    EXPECT_EQ(out, s1);
}

TEST(RaySegment, HitBehindTheOriginCountsOnlyForTheInfiniteLine)
{
    const gdfVertex s0(0, 0, 0), s1(10, 0, 0);
    const gdfVertex origin(4, 3, 7);
    const gdfVertex up(0, 1, 0);
    gdfVertex out;
    EXPECT_FALSE(getVectorSegmentIntersect(origin, up, s0, s1, out, 1e-6));
    ASSERT_TRUE(getBiVectorSegmentIntersect(origin, up, s0, s1, out, 1e-6));
    expectNear(out, gdfVertex(4, 0, 7)); // z of the origin
    ASSERT_TRUE(getVectorSegmentIntersect(origin, -up, s0, s1, out, 1e-6));
    expectNear(out, gdfVertex(4, 0, 7));
}

TEST(RaySegment, ToleranceWidensTheSegmentBox)
{
    const gdfVertex s0(0, 0, 0), s1(10, 0, 0);
    const gdfVertex origin(10.4, -1, 0);
    const gdfVertex up(0, 1, 0);
    gdfVertex out;
    EXPECT_TRUE(getVectorSegmentIntersect(origin, up, s0, s1, out, 0.5));
    EXPECT_FALSE(getVectorSegmentIntersect(origin, up, s0, s1, out, 0.3));
    EXPECT_TRUE(getBiVectorSegmentIntersect(origin, up, s0, s1, out, 0.5));
    EXPECT_FALSE(getBiVectorSegmentIntersect(origin, up, s0, s1, out, 0.3));
}

TEST(RaySegment, SecondFormMeasuresDistancesFromTheOrigin)
{
    const gdfVertex s0(0, 0, 0), s1(10, 0, 0);
    const gdfVertex up(0, 1, 0);
    gdfVertex out;
    // 0.5 behind the origin: inside the origin radius of 1.0001.
    EXPECT_TRUE(getVectorSegmentIntersect2(gdfVertex(5, 0.5, 0), up, s0, s1, out, 1e-6));
    EXPECT_FALSE(getVectorSegmentIntersect2(gdfVertex(5, 2, 0), up, s0, s1, out, 1e-6));
    ASSERT_TRUE(getVectorSegmentIntersect2(gdfVertex(5, -3, 0), up, s0, s1, out, 1e-6));
    expectNear(out, gdfVertex(5, 0, 0));
    // A long direction reaching past the hit.
    EXPECT_TRUE(getVectorSegmentIntersect2(gdfVertex(5, -3, 0), up * 10.0, s0, s1, out, 1e-6));
    // The hit's projection must fall on the segment.
    EXPECT_FALSE(getVectorSegmentIntersect2(gdfVertex(12, -3, 0), up, s0, s1, out, 1e-6));
}

TEST(RayRay, BothRaysMustReachTheHit)
{
    gdfVertex out;
    const gdfVertex east(1, 0, 0), north(0, 1, 0);
    ASSERT_TRUE(getVectorVectorIntersect(gdfVertex(0, 0, 2), east, gdfVertex(5, -5, 0), north, out, 1e-6));
    expectNear(out, gdfVertex(5, 0, 2));
    EXPECT_FALSE(getVectorVectorIntersect(gdfVertex(0, 0, 0), east, gdfVertex(5, 5, 0), north, out, 1e-6));
    EXPECT_FALSE(getVectorVectorIntersect(gdfVertex(0, 0, 0), -east, gdfVertex(5, -5, 0), north, out, 1e-6));
    // Common origin: a hit there unless the rays are the same.
    EXPECT_TRUE(getVectorVectorIntersect(gdfVertex(1, 1, 0), east, gdfVertex(1, 1, 0), north, out, 1e-6));
    EXPECT_EQ(out, gdfVertex(1, 1, 0));
    EXPECT_FALSE(getVectorVectorIntersect(gdfVertex(1, 1, 0), east, gdfVertex(1, 1, 0), east, out, 1e-6));
}

TEST(RayRay, SecondPairIsTwoPointsOfAnInfiniteLine)
{
    gdfVertex out;
    const gdfVertex o(0, 0, 0), east(1, 0, 0);
    EXPECT_TRUE(getVectorVectorIntersect2(o, east, gdfVertex(5, 1, 0), gdfVertex(5, 2, 0), out, 1e-6));
    expectNear(out, gdfVertex(5, 0, 0));
    EXPECT_FALSE(getVectorVectorIntersect2(o, east, gdfVertex(-5, 1, 0), gdfVertex(-5, 2, 0), out, 1e-6));
    EXPECT_TRUE(getVectorVectorIntersect2(o, east, gdfVertex(-0.5, 1, 0), gdfVertex(-0.5, 2, 0), out, 1e-6));
}

TEST(RayLine, ScalingByTenMakesTheToleranceAHundredTimesLooser)
{
    // Unit directions with sin θ = 0.01: the plain determinant is 0.01, the
    // scaled one 1.
    const gdfVertex rayOrigin(0, 0, 0), rayDirection(1, 0, 0);
    const gdfVertex lineOrigin(5, -1, 0), lineDirection(std::sqrt(1.0 - 1e-4), 0.01, 0);
    gdfVertex out;
    ASSERT_TRUE(getVectorBiVectorIntersect(rayOrigin, rayDirection, lineOrigin, lineDirection, out, 0.5));
    EXPECT_NEAR(out.y(), 0.0, kTol);
    EXPECT_NEAR(out.x(), 5.0 + 100.0 * std::sqrt(1.0 - 1e-4), 1e-6);
    EXPECT_FALSE(getBiVectorBiVectorIntersect(rayOrigin, rayDirection, lineOrigin, lineDirection, out, 0.5));
    EXPECT_TRUE(getBiVectorBiVectorIntersect(rayOrigin, rayDirection, lineOrigin, lineDirection, out, 0.005));
    EXPECT_FALSE(getVectorBiVectorIntersect(rayOrigin, rayDirection, lineOrigin, lineDirection, out, 2.0));
    // The line crosses behind the ray.
    EXPECT_FALSE(getVectorBiVectorIntersect(rayOrigin, -rayDirection, lineOrigin, lineDirection, out, 0.5));
}

// -------------------------------------------------------- polyline queries

TEST(PolylineQueries, FirstHitAndListFormsWalkTheSegmentsInOrder)
{
    gdfVertex out;
    const gdfVertex origin(2, 5, 3), east(1, 0, 0);
    ASSERT_TRUE(getVectorLineIntersect(origin, east, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(10, 5, 3));
    ASSERT_TRUE(getBiVectorLineIntersect(origin, east, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(10, 5, 3)); // segment 1 comes before segment 3

    Line hits {gdfVertex(99, 99, 99)};
    ASSERT_TRUE(getVectorLineIntersect(origin, east, kClosedSquare, hits, 1e-6));
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_TRUE(getBiVectorLineIntersect(origin, east, kClosedSquare, hits, 1e-6));
    ASSERT_EQ(hits.size(), 2u);
    expectNear(hits[0], gdfVertex(10, 5, 3));
    expectNear(hits[1], gdfVertex(0, 5, 3));
    // A ray that misses leaves an emptied list.
    EXPECT_FALSE(getVectorLineIntersect(gdfVertex(20, 5, 0), east, kClosedSquare, hits, 1e-6));
    EXPECT_TRUE(hits.empty());
}

TEST(PolylineQueries, SegmentAndLineFormsTakeZFromTheSecondSegment)
{
    const gdfVertex a(5, -5, 0), b(5, 15, 20); // z runs 0 → 20 along a–b
    gdfVertex out;
    int segment = -1;
    ASSERT_TRUE(getLineSegmentIntersect(kClosedSquare, a, b, out, segment, 1e-6));
    EXPECT_EQ(segment, 0);
    expectNear(out, gdfVertex(5, 0, 5));

    Line hits;
    ASSERT_TRUE(getLineSegmentIntersect(kClosedSquare, a, b, hits, 1e-6));
    ASSERT_EQ(hits.size(), 2u);
    expectNear(hits[1], gdfVertex(5, 10, 15));

    const Line cutter {a, b};
    ASSERT_TRUE(getLineLineIntersect(kClosedSquare, cutter, hits, 1e-6));
    ASSERT_EQ(hits.size(), 2u); // cleared first
    ASSERT_TRUE(getLineLineIntersect(kClosedSquare, cutter, out, 1e-6));
    expectNear(out, gdfVertex(5, 0, 5));
}

TEST(PolylineQueries, SegmentListAppendsWithoutClearing)
{
    Line hits {gdfVertex(99, 99, 99)};
    // Nothing new is hit, yet the old entry makes the answer true.
    EXPECT_TRUE(getLineSegmentIntersect(kClosedSquare, gdfVertex(20, 0, 0), gdfVertex(30, 0, 0), hits, 1e-6));
    EXPECT_EQ(hits.size(), 1u);
    // A line too short to have a segment answers false whatever the list holds.
    EXPECT_FALSE(
        getLineSegmentIntersect(Line {{0, 0, 0}}, gdfVertex(0, 0, 0), gdfVertex(1, 1, 0), hits, 1e-6));
}

TEST(PolylineQueries, ShortLinesGiveFalseAndLeaveOutUntouched)
{
    const Line single {{0, 0, 0}};
    const gdfVertex untouched(-7, -7, -7);
    gdfVertex out = untouched;
    Line hits {untouched};
    EXPECT_FALSE(getVectorLineIntersect(ORIGIN, X_AXIS, single, out, 1e-6));
    EXPECT_FALSE(getNearestBiVectorLineIntersect(ORIGIN, X_AXIS, single, out, 1e-6));
    EXPECT_FALSE(getFarthestLineLineIntersect(single, kClosedSquare, ORIGIN, out, 1e-6));
    EXPECT_FALSE(getNearestLineLineIntersect(kClosedSquare, Line {}, ORIGIN, out, 1e-6));
    EXPECT_EQ(out, untouched);
    EXPECT_FALSE(getBiVectorLineIntersect(ORIGIN, X_AXIS, single, hits, 1e-6));
    EXPECT_TRUE(hits.empty());
}

TEST(PolylineQueries, NearestRayHitLiesAheadFarthestMayLieBehind)
{
    gdfVertex out;
    const gdfVertex origin(2, 5, 0), west(-1, 0, 0);
    ASSERT_TRUE(getNearestVectorLineIntersect(origin, west, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(0, 5, 0));
    ASSERT_TRUE(getFarthestVectorLineIntersect(origin, west, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(10, 5, 0));
    ASSERT_TRUE(getNearestBiVectorLineIntersect(gdfVertex(8, 5, 0), west, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(10, 5, 0));
    ASSERT_TRUE(getFarthestBiVectorLineIntersect(gdfVertex(8, 5, 0), west, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(0, 5, 0));
}

TEST(PolylineQueries, EquidistantHitsKeepTheEarlierSegment)
{
    gdfVertex out;
    const gdfVertex centre(5, 5, 0);
    ASSERT_TRUE(getNearestBiVectorLineIntersect(centre, X_AXIS, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(10, 5, 0));
    ASSERT_TRUE(getFarthestBiVectorLineIntersect(centre, X_AXIS, kClosedSquare, out, 1e-6));
    expectNear(out, gdfVertex(10, 5, 0));

    const gdfVertex a(5, -5, 0), b(5, 15, 0);
    int segment = -1;
    ASSERT_TRUE(getNearestLineSegmentIntersect(kClosedSquare, a, b, centre, out, segment, 1e-6));
    EXPECT_EQ(segment, 0);
    expectNear(out, gdfVertex(5, 0, 0));
    ASSERT_TRUE(getFarthestLineSegmentIntersect(kClosedSquare, a, b, centre, out, 1e-6));
    expectNear(out, gdfVertex(5, 0, 0));
    // A reference off the middle decides.
    ASSERT_TRUE(getNearestLineSegmentIntersect(kClosedSquare, a, b, gdfVertex(5, 9, 0), out, segment, 1e-6));
    EXPECT_EQ(segment, 2);
    ASSERT_TRUE(getFarthestLineLineIntersect(kClosedSquare, Line {a, b}, gdfVertex(5, 9, 0), out, 1e-6));
    expectNear(out, gdfVertex(5, 0, 0));
    ASSERT_TRUE(getNearestLineLineIntersect(kClosedSquare, Line {a, b}, gdfVertex(5, 9, 0), out, 1e-6));
    expectNear(out, gdfVertex(5, 10, 0));
}

TEST(PolylineQueries, OutputMayBeTheReference)
{
    gdfVertex ref(5, 9, 0);
    ASSERT_TRUE(getNearestLineLineIntersect(kClosedSquare, Line {{5, -5, 0}, {5, 15, 0}}, ref, ref, 1e-6));
    expectNear(ref, gdfVertex(5, 10, 0));
}

// ---------------------------------------------------------- crossing count

TEST(CrossingCount, CrossingsAtASharedCornerMergeWithinTheTolerance)
{
    // Touches the corner (10,0) only: the hits on the two edges meeting there merge.
    const gdfVertex a(5, -5, 0), b(15, 5, 0);
    EXPECT_EQ(getNumberIntersections(kClosedSquare, a, b, 1e-6), 1);
    // Without a tolerance nothing merges.
    EXPECT_EQ(getNumberIntersections(kClosedSquare, a, b, 0.0), 2);
    EXPECT_EQ(getNumberIntersections(kClosedSquare, gdfVertex(-5, 5, 0), gdfVertex(15, 5, 0), 1e-6), 2);
    EXPECT_EQ(getNumberIntersections(Line {{0, 0, 0}}, a, b, 1e-6), 0);
}

TEST(CrossingCount, OpenPolygonCountsLikeTheClosedOne)
{
    // Through the first corner (0,0) and out through the top edge at (5,10).
    const gdfVertex a(-5, -10, 0), b(5, 10, 0);
    EXPECT_EQ(getNumberIntersections(kClosedSquare, a, b, 1e-6), 2);
    EXPECT_EQ(getNumberIntersections(kOpenSquare, a, b, 1e-6), 2);
    // A crossing of the closing edge alone.
    EXPECT_EQ(getNumberIntersections(kOpenSquare, gdfVertex(-5, 5, 0), gdfVertex(5, 5, 0), 1e-6), 1);
    // Through the last corner (0,10).
    EXPECT_EQ(getNumberIntersections(kOpenSquare, gdfVertex(-5, 15, 0), gdfVertex(5, 5, 0), 1e-6), 1);
}

// ---------------------------------------------------------- point inside

struct InsideCase
{
    gdfVertex p;
    bool inside;
};

// Readable test names in the test listing.
void PrintTo(const InsideCase& c, std::ostream* os)
{
    *os << "(" << c.p.x() << ", " << c.p.y() << ")";
}

class PointInSquare : public ::testing::TestWithParam<InsideCase>
{
};

TEST_P(PointInSquare, ClosedAndOpenAgree)
{
    const InsideCase& c = GetParam();
    EXPECT_EQ(vertexInsidePolygon(kClosedSquare, c.p, 100.0, 1e-6), c.inside);
    EXPECT_EQ(vertexInsidePolygon(kOpenSquare, c.p, 100.0, 1e-6), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Square, PointInSquare,
    ::testing::Values(InsideCase {{5, 5, 0}, true}, InsideCase {{15, 5, 0}, false},
        InsideCase {{-1, 5, 0}, false}, InsideCase {{9.9, 0.1, 0}, true},
        // On the boundary a point is inside only where both test segments
        // arrive from outside: on the right edge.
        InsideCase {{10, 5, 0}, true}, InsideCase {{0, 5, 0}, false}, InsideCase {{5, 0, 0}, false},
        InsideCase {{5, 10, 0}, false}));

TEST(PointInPolygon, ConcaveNotchIsOutside)
{
    // An L: the square's upper right quarter is cut away.
    const Line l {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    EXPECT_TRUE(vertexInsidePolygon(l, gdfVertex(2, 8, 0), 100.0, 1e-6));
    EXPECT_TRUE(vertexInsidePolygon(l, gdfVertex(8, 2, 0), 100.0, 1e-6));
    EXPECT_FALSE(vertexInsidePolygon(l, gdfVertex(8, 8, 0), 100.0, 1e-6));
}

TEST(PointInPolygon, BoxedFormRejectsOutsideTheBox)
{
    EXPECT_TRUE(vertexInsidePolygon(kClosedSquare, gdfVertex(5, 5, 0), 100.0, 0, 10, 0, 10, 1e-6));
    EXPECT_FALSE(vertexInsidePolygon(kClosedSquare, gdfVertex(5, 5, 0), 100.0, 0, 4, 0, 10, 1e-6));
    // The box is inclusive; the boundary point still goes to the parity test.
    EXPECT_TRUE(vertexInsidePolygon(kClosedSquare, gdfVertex(10, 5, 0), 100.0, 0, 10, 0, 10, 1e-6));
}

// -------------------------------------------------------- length along line

struct AlongCase
{
    gdfVertex p;
    bool extend;
    int index;
    double length;
};

// Readable test names in the test listing.
void PrintTo(const AlongCase& c, std::ostream* os)
{
    *os << "(" << c.p.x() << ", " << c.p.y() << (c.extend ? ") extended" : ")");
}

class LengthAlong : public ::testing::TestWithParam<AlongCase>
{
};

TEST_P(LengthAlong, IndexAndLength)
{
    const Line line {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    const AlongCase& c = GetParam();
    double length = 99.0;
    EXPECT_EQ(lengthAlong2D(line, c.p, length, c.extend), c.index);
    EXPECT_NEAR(length, c.length, kTol);
}

INSTANTIATE_TEST_SUITE_P(Corner, LengthAlong,
    ::testing::Values(AlongCase {{10, 0, 0}, false, 1, 10.0}, AlongCase {{10, 10, 5}, false, 2, 20.0},
        AlongCase {{4, 3, 0}, false, 0, 4.0}, AlongCase {{9, 6, 0}, false, 1, 16.0},
        AlongCase {{-3, 1, 0}, true, 0, -3.0}, AlongCase {{10, 14, 0}, true, -2, 24.0},
        AlongCase {{-3, 1, 0}, false, -1, 0.0}, AlongCase {{10, 14, 0}, false, -1, 0.0},
        // Outside the corner no perpendicular reaches either segment or extension.
        AlongCase {{12, -2, 0}, true, -1, 0.0}));

TEST(LengthAlong, ShortLines)
{
    double length = 99.0;
    EXPECT_EQ(lengthAlong2D(Line {}, gdfVertex(1, 1, 0), length, true), -1);
    EXPECT_EQ(length, 0.0);
    EXPECT_EQ(lengthAlong2D(Line {{1, 1, 0}}, gdfVertex(1, 1, 9), length, true), 0);
    EXPECT_EQ(lengthAlong2D(Line {{1, 1, 0}}, gdfVertex(2, 1, 0), length, true), -1);
}

} // namespace
