// The polygon shape: area, orientation, inner points, complexity and the
// repairs of rings.
#include "PolylineFixtures.h"

#include "model/geo/geo_shapes/GeoPolygon.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;
using nquarex::model::geo::geo_shapes::GeoPolygon;

namespace {

// Areas and points are sums of products of small coordinates.
constexpr double kTol = 1e-9;

std::shared_ptr<GeoPolygon> polygon(const std::vector<P>& points)
{
    auto p = std::make_shared<GeoPolygon>();
    for (const P& q : points)
        p->addVertexEnd(q, 0);
    return p;
}

const std::vector<P> kSquare {P(0, 0, 0), P(4, 0, 0), P(4, 3, 0), P(0, 3, 0)};

std::vector<P> reversed(std::vector<P> v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

TEST(PolygonShapeTest, StartsClosedAndBecomesValidWithThreeVertices)
{
    GeoPolygon p;
    EXPECT_TRUE(p.isClosed());
    p.addVertexEnd(P(0, 0, 0), 0);
    p.addVertexEnd(P(1, 0, 0), 0);
    EXPECT_FALSE(p.isValid());
    p.addVertexEnd(P(1, 1, 0), 0);
    EXPECT_TRUE(p.isValid());
    std::unique_ptr<nquarex::model::AbstractGeoShape> copy(p.clone());
    EXPECT_NE(dynamic_cast<GeoPolygon*>(copy.get()), nullptr);
}

TEST(PolygonShapeTest, AreaAndOrientationOfASquare)
{
    auto closedSquare = kSquare;
    closedSquare.push_back(kSquare.front());
    for (const auto& ring : {kSquare, reversed(kSquare), closedSquare, reversed(closedSquare)})
        EXPECT_NEAR(polygon(ring)->area(), 12.0, kTol);
    EXPECT_TRUE(polygon(kSquare)->clockwise());
    EXPECT_FALSE(polygon(reversed(kSquare))->clockwise());
    EXPECT_TRUE(polygon(closedSquare)->clockwise());

    // A hole counts against the area of the outer ring.
    auto withHole = polygon({P(0, 0, 0), P(10, 0, 0), P(10, 10, 0), P(0, 10, 0)});
    for (const P& q : {P(2, 2, 0), P(4, 2, 0), P(4, 4, 0), P(2, 4, 0)})
        withHole->addVertexEnd(q, 1);
    EXPECT_NEAR(withHole->area(1), 4.0, kTol);
    EXPECT_NEAR(withHole->area(), 96.0, kTol);
}

TEST(PolygonShapeTest, OrientationAtALowestVertexWithBothNeighboursOnOneSide)
{
    // The lowest vertex (0,0) has both neighbours to its right; the slopes of
    // its two edges decide.
    const std::vector<P> wedge {P(0, 0, 0), P(10, 2, 0), P(10, 8, 0)};
    EXPECT_TRUE(polygon(wedge)->clockwise());
    EXPECT_FALSE(polygon(reversed(wedge))->clockwise());
}

TEST(PolygonShapeTest, OrientationEndsWhenEveryCandidateLowestVertexIsPassedOver)
{
    // Ring 0 lies on one vertical, so each of its vertices is passed over in
    // turn; another ring keeps the shape from being all on that vertical.
    auto p = polygon({P(0, 0, 0), P(0, 1, 0), P(0, 2, 0)});
    for (const P& q : {P(5, 5, 0), P(6, 5, 0)})
        p->addVertexEnd(q, 1);
    const bool answer = p->clockwise();
    (void)answer; // reaching here is the point: the search ends
    SUCCEED();
}

TEST(PolygonShapeTest, InnerPointFallsBackToTheHorizontalProbe)
{
    // A C-shape opening to the right: the vertical line through the box
    // centre crosses the outline four times.
    auto c = polygon({P(0, 0, 0), P(10, 0, 0), P(10, 3, 0), P(3, 3, 0), P(3, 7, 0), P(10, 7, 0), P(10, 10, 0),
        P(0, 10, 0)});
    P inside;
    ASSERT_TRUE(c->createMidPoint(inside));
    EXPECT_NEAR(inside.x(), 1.5, kTol);
    EXPECT_NEAR(inside.y(), 5.0, kTol);
    EXPECT_TRUE(c->pointInOrOut(inside, false));
    P centre;
    ASSERT_TRUE(c->calcMidVertex(centre));
    EXPECT_NEAR(centre.x(), 5.0, kTol);
    auto line = c->createLine();
    EXPECT_TRUE(line->isClosed());
    EXPECT_EQ(line->numberVertices(), 8u);
}

TEST(PolygonShapeTest, ClosingVertexIsAddedByTheCleanUpAndRemovedAsAFirstVertexDuplicate)
{
    auto p = polygon(kSquare);
    EXPECT_TRUE(p->removeDuplicateAdjacentVertices(0.001));
    EXPECT_EQ(p->numberVertices(), 5u);
    EXPECT_TRUE(p->isClosed());
    EXPECT_TRUE(p->hasFirstVertexDuplicate(nullptr));
    EXPECT_TRUE(p->removeFirstVertexDuplicate());
    EXPECT_EQ(pointsOf(*p)[0], kSquare);
    EXPECT_FALSE(p->removeFirstVertexDuplicate());

    auto simple = polygon(kSquare);
    EXPECT_TRUE(simple->simplifyPolygon());
    EXPECT_EQ(simple->numberVertices(), 5u);
}

TEST(PolygonShapeTest, ComplexityAndSelfCrossings)
{
    // The closing edge back to vertex 0 is not tested: close it explicitly.
    const std::vector<P> eight {P(0, 0, 0), P(2, 2, 0), P(2, 0, 0), P(0, 2, 0), P(0, 0, 0)};
    auto figure = polygon(eight);
    std::vector<P> points;
    ASSERT_TRUE(figure->getSelfIntersections(points, nullptr));
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(points.front().samePoint(P(1, 1, 0), kTol));
    EXPECT_TRUE(figure->isComplex());
    EXPECT_FALSE(polygon(kSquare)->isComplex());
    QSet<unsigned long long> keys;
    EXPECT_FALSE(polygon(kSquare)->getSelfIntersections(keys, nullptr));
}

TEST(PolygonShapeTest, LoopsAndSpikesAreRemoved)
{
    // A small loop at the top right corner of a square.
    auto looped = polygon({P(0, 0, 0), P(10, 0, 0), P(10, 12, 0), P(12, 10, 0), P(0, 10, 0)});
    EXPECT_TRUE(looped->removeLoops());
    EXPECT_LT(looped->numberVertices(), 5u);

    // A spike: out to (20, 5) and back.
    auto spiked = polygon({P(0, 0, 0), P(10, 0, 0), P(10, 5, 0), P(20, 5, 0), P(10, 5, 0), P(10, 10, 0),
        P(0, 10, 0)});
    EXPECT_TRUE(spiked->containsInternalPolygonVertices(0.01));
    EXPECT_FALSE(spiked->isSimple(0.01));
    spiked->removeInternalPolygonVertices(0.01);
    EXPECT_FALSE(spiked->containsInternalPolygonVertices(0.01));
    const auto kept = pointsOf(*spiked);
    ASSERT_EQ(kept.size(), 1u);
    for (const auto& q : kept[0])
        EXPECT_LE(q.x(), 10.0);
}

TEST(PolygonShapeTest, SliversAndCollinearRings)
{
    EXPECT_TRUE(polygon({P(0, 0, 0), P(100, 0, 0), P(50, 5, 0)})->isFlat());
    EXPECT_FALSE(polygon(kSquare)->isFlat());
    EXPECT_TRUE(polygon({P(0, 0, 0), P(1, 1, 0), P(3, 3, 0)})->allVerticesColinear());
    EXPECT_FALSE(polygon(kSquare)->allVerticesColinear());
}

TEST(PolygonShapeTest, CuttingTheFirstEdgeReopensTheRingAtTheCrossing)
{
    auto p = polygon(kSquare);
    const auto cut = p->handleIntersection(P(2, -1, 0), P(2, 1, 0));
    ASSERT_TRUE(cut);
    const auto open = pointsOf(*cut)[0];
    ASSERT_EQ(open.size(), 6u);
    EXPECT_TRUE(open.front().samePoint(P(2, 0, 0), kTol));
    EXPECT_TRUE(open.back().samePoint(P(2, 0, 0), kTol));
    EXPECT_FALSE(p->isClosed());
    EXPECT_EQ(pointsOf(*p)[0], open);
}

} // namespace
