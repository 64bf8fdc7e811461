// Joining polylines, crossings with segments, planes and other lines, and
// locating points on and inside polylines.
#include "PolylineFixtures.h"

#include "model/geo/geo_shapes/KeyStraightLine.h"
#include "model/geo/geo_shapes/Plane3D.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;
using nquarex::model::geo::geo_shapes::KeyPolyStraightLine;
using nquarex::model::geo::geo_shapes::KeyStraightLine;
using nquarex::model::geo::geo_shapes::Plane3D;
using Position = GeoPolylineCollection::Position;

namespace {

constexpr double kTol = 1e-6;

std::shared_ptr<GeoPolylineCollection> twoLines(const std::vector<P>& a, const std::vector<P>& b)
{
    auto c = std::make_shared<GeoPolylineCollection>();
    addPolyline(*c, a);
    addPolyline(*c, b);
    return c;
}

TEST(PolylineJoinTest, ConcatJoinsAtTheNearestEndsWithTiesInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<P> b;
        std::vector<P> joined;
    };
    const P a0(-5, 0, 0), a1(1, 0, 0), far(9, 9, 0);
    const std::vector<Case> cases {
        {"A then B", {P(1, 0, 0), far}, {a0, a1, P(1, 0, 0), far}},
        {"A then B reversed", {far, P(1, 0, 0)}, {a0, a1, P(1, 0, 0), far}},
        {"B reversed then A", {P(-5, 0, 0), P(-9, 9, 0)}, {P(-9, 9, 0), P(-5, 0, 0), a0, a1}},
        {"B then A", {P(-9, 9, 0), P(-5, 0, 0)}, {P(-9, 9, 0), P(-5, 0, 0), a0, a1}},
    };
    for (const auto& c : cases) {
        auto shape = twoLines({a0, a1}, c.b);
        shape->concat(0, 1);
        ASSERT_EQ(shape->numberPolylines(), 1) << c.name;
        EXPECT_EQ(pointsOf(*shape)[0], c.joined) << c.name;
    }
}

TEST(PolylineJoinTest, JoinsAtSharedKeysAndByEdges)
{
    auto shape = std::make_shared<GeoPolylineCollection>();
    const auto a = shape->addVertexEnd(P(0, 0, 0), 0);
    const auto b = shape->addVertexEnd(P(1, 0, 0), 0);
    const auto q = shape->addVertexEnd(P(2, 0, 0), 1);
    const auto t = shape->addVertexEnd(P(3, 0, 0), 1);
    EXPECT_FALSE(shape->joinPolyLines(0, 1));
    EXPECT_EQ(shape->addEdgeAndJoinPolylines(KeyStraightLine(b, q)), -1);
    ASSERT_EQ(shape->numberPolylines(), 1);
    EXPECT_EQ(shape->polylineKeys(0), (std::vector<std::uint64_t> {a, b, q, t}));

    EXPECT_TRUE(shape->joinPolyLines(0, 0));
    EXPECT_EQ(shape->polylineKeys(0), (std::vector<std::uint64_t> {a, b, q, t, a}));
    EXPECT_TRUE(shape->joinPolyLines(0, 0));
    EXPECT_EQ(shape->polylineKeys(0).size(), 5u);

    const auto x = shape->addVertexEnd(P(7, 7, 0), 1);
    const auto y = shape->addVertexEnd(P(8, 8, 0), 1);
    shape->polylineKeys(1); // polyline 1 now holds x and y
    EXPECT_EQ(shape->addEdgeAndJoinPolylines(KeyStraightLine(a + 100, y + 100)), 2);
    EXPECT_TRUE(shape->joinPolyLines(1, 1));
    (void)x;
}

TEST(PolylineJoinTest, JoinAllEndsWithEmptyPolylinesAmongTheLines)
{
    auto shape = std::make_shared<GeoPolylineCollection>();
    addPolyline(*shape, {P(0, 0, 0), P(1, 0, 0)});
    shape->addPolyline(KeyPolyStraightLine());
    addPolyline(*shape, {P(2, 0, 0), P(3, 0, 0)});
    shape->addPolyline(KeyPolyStraightLine());
    shape->joinAllPolyLines(0.001);
    ASSERT_EQ(shape->numberPolylines(), 1);
    EXPECT_EQ(pointsOf(*shape)[0], (std::vector<P> {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0)}));

    auto empty = std::make_shared<GeoPolylineCollection>();
    empty->addPolyline(KeyPolyStraightLine());
    empty->addPolyline(KeyPolyStraightLine());
    empty->joinAllPolyLines(0.001);
    EXPECT_LE(empty->numberPolylines(), 1);
}

TEST(PolylineJoinTest, JoinAllOnGeneratedCollectionsKeepsEveryVertexInJointOrder)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 20; ++round) {
        const auto lines = randomLines(rng, 4, 3);
        // Brute force: join line by line at the nearest pair of ends.
        std::vector<P> expected = lines[0];
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const auto& b = lines[k];
            const double e = (b.front() - expected.back()).length();
            const double l = (b.back() - expected.back()).length();
            const double u = (b.front() - expected.front()).length();
            const double d = (b.back() - expected.front()).length();
            if (e <= l && e <= u && e <= d)
                expected.insert(expected.end(), b.begin(), b.end());
            else if (l <= e && l <= u && l <= d)
                expected.insert(expected.end(), b.rbegin(), b.rend());
            else if (u <= e && u <= l && u <= d)
                expected.insert(expected.begin(), b.rbegin(), b.rend());
            else
                expected.insert(expected.begin(), b.begin(), b.end());
        }
        const auto shape = collectionOf(lines);
        std::shared_ptr<GeoPolylineCollection> copy;
        shape->joinAllPolyLines(copy);
        shape->joinAllPolyLines(1e-9);
        ASSERT_EQ(shape->numberPolylines(), 1);
        EXPECT_EQ(pointsOf(*shape)[0], expected) << round;
        ASSERT_EQ(copy->numberPolylines(), 1);
        EXPECT_EQ(copy->numberVertices(), expected.size());
    }
}

TEST(PolylineJoinTest, ConcatOfAnotherCollectionListsOldAndNewKeysInStep)
{
    auto shape = line({P(0, 0, 0), P(1, 0, 0)});
    const auto other = twoLines({P(3, 0, 0), P(2, 0, 0)}, {P(5, 0, 0)});
    std::vector<std::uint64_t> oldKeys, newKeys;
    shape->concat(other, oldKeys, newKeys);
    ASSERT_EQ(oldKeys.size(), 3u);
    ASSERT_EQ(newKeys.size(), 3u);
    for (std::size_t k = 0; k < oldKeys.size(); ++k)
        EXPECT_EQ(shape->getVertexByKey(newKeys[k]), other->getVertexByKey(oldKeys[k]));
    EXPECT_EQ(shape->numberPolylines(), 1);
    EXPECT_EQ(shape->numberVertices(), 5u);
}

TEST(PolylineJoinTest, AddWithClosestCheckAddsTheOthersPolylinesAtTheNearestEnd)
{
    auto shape = line({P(0, 0, 0), P(1, 0, 0)});
    shape->addWithClosestCheck(line({P(5, 0, 0), P(2, 0, 0)}));
    const auto lines = pointsOf(*shape);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (std::vector<P> {P(2, 0, 0), P(5, 0, 0)}));
}

TEST(PolylineJoinTest, RotateOrderStartsTheRingWhereTheRayLeaves)
{
    auto ring = line({P(0, 0, 0), P(4, 0, 0), P(4, 4, 0), P(0, 4, 0), P(0, 0, 0)});
    ring->rotateOrder(M_PI / 2.0); // straight up: the ray leaves through the top side
    const auto pts = pointsOf(*ring)[0];
    ASSERT_FALSE(pts.empty());
    EXPECT_EQ(pts.front().y(), 4.0);
}

TEST(PolylineCrossingTest, NearestCrossingWithASegmentTellsVertexFromSegment)
{
    const auto shape = line({P(0, 0, 0), P(10, 0, 0), P(20, 0, 0)});
    struct Case
    {
        double x;
        Position position;
        int segment;
    };
    for (const Case& c : {Case {10.05, Position::eAtVertex, 1}, Case {10.2, Position::eBetweenVertices, 2},
             Case {5.0, Position::eBetweenVertices, 1}}) {
        P crossing(c.x, -10, 0);
        int segment = 0;
        double distance = 0.0;
        EXPECT_EQ(shape->nearestIntersection(P(c.x, -1, 0), P(c.x, 1, 0), crossing, segment, distance), c.position)
            << c.x;
        EXPECT_EQ(segment, c.segment) << c.x;
        EXPECT_NEAR(distance, 10.0, kTol) << c.x;
    }
    P crossing;
    int segment = 0;
    double distance = 0.0;
    EXPECT_EQ(shape->nearestIntersection(P(50, -1, 0), P(50, 1, 0), crossing, segment, distance), Position::eNoCrossing);
    EXPECT_EQ(segment, -1);
}

TEST(PolylineCrossingTest, HandleIntersection1ReturnsTheCrossedStartOrTheInsertedVertex)
{
    auto shape = line({P(0, 0, 0), P(10, 0, 10), P(20, 0, 0)});
    P crossing;
    EXPECT_EQ(shape->handleIntersection1(P(15, -1, 0), P(15, 1, 0), crossing, false), 1);
    EXPECT_EQ(shape->numberVertices(), 3u);
    EXPECT_EQ(shape->handleIntersection1(P(15, -1, 0), P(15, 1, 0), crossing, true), 2);
    EXPECT_EQ(shape->numberVertices(), 4u);
    EXPECT_TRUE(shape->getVertexByIndex(2).samePoint(P(15, 0, 5), kTol));
    EXPECT_EQ(shape->handleIntersection1(P(50, -1, 0), P(50, 1, 0), crossing, true), -1);
}

TEST(PolylineCrossingTest, NearestCrossingWithAnotherLineInsertsIntoTheCrossedPolyline)
{
    std::mt19937 rng(11);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        const auto cutLines = randomLines(rng, 1, 3);
        const auto lines = randomLines(rng, 3, 5);
        const auto reference = referenceCrossings(cutLines, lines);
        if (reference.empty() || anyBorderline(reference))
            continue;
        ++compared;
        const RefCrossing* nearest = &reference.front();
        for (const auto& r : reference)
            if ((r.point - cutLines[0][0]).length() < (nearest->point - cutLines[0][0]).length())
                nearest = &r;
        const auto shape = collectionOf(lines);
        P crossing;
        int polyline = -1;
        int vertex = -1;
        ASSERT_TRUE(shape->nearestIntersection(collectionOf(cutLines), crossing, polyline, vertex, true));
        EXPECT_EQ(polyline, nearest->bLine);
        EXPECT_EQ(vertex, nearest->bSegment + 1);
        EXPECT_TRUE(crossing.samePoint(nearest->point, kTol));
        const auto after = pointsOf(*shape);
        EXPECT_EQ(after[std::size_t(polyline)][std::size_t(vertex)], crossing);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(after[i].size(), lines[i].size() + (int(i) == polyline ? 1 : 0));
    }
    EXPECT_GT(compared, 10);
}

TEST(PolylineCrossingTest, PlaneCrossingsFirstNearFarAndThroughExtendedEnds)
{
    const auto shape = line({P(0, 0, 0), P(10, 0, 0), P(10, 10, 0), P(0, 10, 0)});
    const Plane3D plane(P(1, 0, 0), P(5, 0, 0)); // x = 5
    P x;
    ASSERT_TRUE(shape->firstIntersection(plane, x));
    EXPECT_TRUE(x.samePoint(P(5, 0, 0), kTol));
    P nearest, farthest;
    int ns = -1, fs = -1;
    ASSERT_TRUE(shape->nearFarIntersections(plane, P(5, 9, 0), nearest, farthest, ns, fs));
    EXPECT_TRUE(nearest.samePoint(P(5, 10, 0), kTol));
    EXPECT_TRUE(farthest.samePoint(P(5, 0, 0), kTol));
    EXPECT_EQ(ns, 2);
    EXPECT_EQ(fs, 0);

    const auto shortLine = line({P(0, 0, 0), P(1, 0, 0)});
    EXPECT_FALSE(shortLine->firstIntersection(plane, x));
    EXPECT_FALSE(shortLine->firstExtendedIntersection(plane, x, 2.0));
    ASSERT_TRUE(shortLine->firstExtendedIntersection(plane, x, 10.0));
    EXPECT_TRUE(x.samePoint(P(5, 0, 0), kTol));
}

TEST(PolylineLocateTest, PointOnItemPrefersVerticesAndReportsTheNearerEnd)
{
    const auto shape = line({P(0, 0, 0), P(10, 0, 0)});
    const P tol(0.1, 0.1, 0);
    int first = -5, second = -5, polyline = -5;
    P found;
    EXPECT_EQ(shape->pointOnItem(tol, P(7, 0.01, 0), first, second, polyline, found, false, true),
        Position::eBetweenVertices);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(shape->pointOnItem(tol, P(7, 0.01, 0), first, second, polyline, found, false, false),
        Position::eBetweenVertices);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(shape->pointOnItem(tol, P(9.95, 0.0, 0), first, second, polyline, found, false, false),
        Position::eAtVertex);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(found, P(10, 0, 0));
    EXPECT_EQ(shape->pointOnItem(tol, P(5, 1, 0), first, second, polyline, found, false, false),
        Position::eNoCrossing);

    // Several polylines: the one that holds the point is named.
    const auto two = twoLines({P(0, 0, 0), P(10, 0, 0)}, {P(0, 5, 0), P(10, 5, 0)});
    EXPECT_EQ(two->pointOnItem(tol, P(4, 5.05, 0), first, second, polyline, found, false, false),
        Position::eBetweenVertices);
    EXPECT_EQ(polyline, 1);
}

TEST(PolylineLocateTest, InsideTestsOnASquare)
{
    auto square = line({P(0, 0, 0), P(4, 0, 0), P(4, 4, 0), P(0, 4, 0)});
    square->setClosed(true);
    double winding = 0.0;
    EXPECT_TRUE(square->pointInOrOut(P(2, 2, 0), winding, false));
    EXPECT_NEAR(std::fabs(winding), 2 * M_PI, 1e-9);
    EXPECT_FALSE(square->pointInOrOut(P(5, 2, 0), false));
    EXPECT_TRUE(square->pointInOrOut(P(4, 4, 0), false));

    const P tol(0.01, 0.01, 0);
    EXPECT_TRUE(square->pointInObject(tol, P(2, 2, 0), true, false, true, false));
    EXPECT_FALSE(square->pointInObject(tol, P(5, 2, 0), true, false, true, false));
    EXPECT_TRUE(square->pointInObject(tol, P(4, 2, 0), true, false, false, true));
    EXPECT_TRUE(square->fastIntersectionCheck(P(2, 2, 0), P(2, -2, 0)));
}

TEST(PolylineLocateTest, ARayThroughAVertexCountsOneCrossing)
{
    // The vertical ray from below to the centre of a diamond passes through
    // its lowest vertex, which both edges meeting there report.
    auto diamond = line({P(0, -2, 0), P(2, 0, 0), P(0, 2, 0), P(-2, 0, 0)});
    diamond->setClosed(true);
    const P tol(0.01, 0.01, 0);
    EXPECT_TRUE(diamond->pointInObject(tol, P(0, 0, 0), true, false, false, false));
    EXPECT_TRUE(diamond->pointInObject(tol, P(0, 0, 0), true, false, true, false));
    EXPECT_FALSE(diamond->pointInObject(tol, P(1.9, 1.9, 0), true, false, false, false));
}

TEST(PolylineLocateTest, NearestFootReportsTheClosingSegmentOfAClosedLine)
{
    auto triangle = line({P(0, 0, 0), P(10, 0, 0), P(0, 10, 0)});
    triangle->setClosed(true);
    P foot;
    int segment = -1;
    ASSERT_TRUE(triangle->nearestPointOnLine(P(-1, 5, 0), foot, segment, 0.0));
    EXPECT_EQ(segment, 2);
    EXPECT_TRUE(foot.samePoint(P(0, 5, 0), kTol));
    ASSERT_TRUE(triangle->nearestPointOnLine(P(5, -1, 0), foot, segment, 0.0));
    EXPECT_EQ(segment, 0);
    P vertex;
    ASSERT_TRUE(triangle->nearestPointOnLine(P(9, 1, 0), vertex));
    EXPECT_EQ(vertex, P(10, 0, 0));
}

TEST(PolylineLocateTest, WhichSegmentReadsThePolylineAskedAbout)
{
    // The second polyline lies far from the first: positions must be read in
    // polyline 1, not as indices of the whole collection.
    const auto shape = twoLines({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0)},
        {P(0, 50, 0), P(10, 50, 0), P(20, 50, 0), P(30, 50, 0)});
    int segment = -1;
    ASSERT_TRUE(shape->whichSegment(0, 1, P(15, 50, 0), segment));
    EXPECT_EQ(segment, 1);
    ASSERT_TRUE(shape->whichSegment(3, 1, P(25, 50, 0), segment));
    EXPECT_EQ(segment, 2);
    ASSERT_TRUE(shape->whichSegment(1, 0, P(0.2, 0, 0), segment));
    EXPECT_EQ(segment, 0);
    EXPECT_FALSE(shape->whichSegment(1, 1, P(100, 0, 0), segment));
    EXPECT_FALSE(shape->whichSegment(-1, 0, P(0, 0, 0), segment));
}

} // namespace
