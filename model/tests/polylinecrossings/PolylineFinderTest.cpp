// The crossing finders of polyline collections: collection against
// collection (checked against a brute-force search on generated
// multi-polyline collections), against a segment, through extended ends, and
// self-crossings.
#include "PolylineFixtures.h"

#include "model/geo/geo_shapes/GeoPolylineCollection_Intersection.h"
#include "model/geo/geo_shapes/GeoPolylineCollection_SelfIntersection.h"
#include "model/geo/geo_shapes/Intersection.h"
#include "model/geo/geo_shapes/StraightLine.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection_Intersection;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection_SelfIntersection;
using nquarex::model::geo::geo_shapes::Intersection;
using nquarex::model::geo::geo_shapes::StraightLine;

namespace {

// Crossing points come from one division per pair on coordinates up to 100.
constexpr double kPointTol = 1e-6;

TEST(SegmentSegmentTest, CrossesSharesEndsAndKeepsCollinearApartUnlessAsked)
{
    P out;
    const P a0(0, 0, 0), a1(2, 2, 0), b0(0, 2, 0), b1(2, 0, 0);
    ASSERT_TRUE(Intersection::intersectionFiniteLineFiniteLine(StraightLine(a0, a1), StraightLine(b0, b1), 0.01, out, true, false));
    EXPECT_NEAR(out.x(), 1.0, kPointTol);
    EXPECT_NEAR(out.y(), 1.0, kPointTol);

    // Passing at different heights is no crossing.
    const P c0(0, 2, 5), c1(2, 0, 5);
    EXPECT_FALSE(Intersection::intersectionFiniteLineFiniteLine(StraightLine(a0, a1), StraightLine(c0, c1), 0.01, out, true, false));

    // Collinear overlap: only with the parallel end test, then line2's first end on line1.
    const P d0(1, 1, 0), d1(3, 3, 0);
    EXPECT_FALSE(Intersection::intersectionFiniteLineFiniteLine(StraightLine(a0, a1), StraightLine(d0, d1), 0.01, out, true, false));
    ASSERT_TRUE(Intersection::intersectionFiniteLineFiniteLine(StraightLine(a0, a1), StraightLine(d0, d1), 0.01, out, true, true));
    EXPECT_EQ(out, d0);

    // Segments that stop short of each other.
    const P e0(3, 0, 0), e1(4, -1, 0);
    EXPECT_FALSE(Intersection::intersectionFiniteLineFiniteLine(StraightLine(a0, a1), StraightLine(e0, e1), 0.01, out, true, false));
}

TEST(PolylineFinderTest, MatchesBruteForceOnGeneratedMultiPolylineCollections)
{
    std::mt19937 rng(20261218);
    int compared = 0;
    for (int round = 0; round < 80; ++round) {
        const auto a = randomLines(rng, 3, 6);
        const auto b = randomLines(rng, 4, 5);
        const auto reference = referenceCrossings(a, b);
        if (anyBorderline(reference))
            continue;
        ++compared;
        const auto ca = collectionOf(a);
        const auto cb = collectionOf(b);
        GeoPolylineCollection_Intersection finder(*ca, *cb);
        finder.setTolerance(0.01);
        const bool found = finder.findIntersectionPoints();
        const auto& results = finder.getIntersectionPoints();
        EXPECT_EQ(found, !reference.empty());
        ASSERT_EQ(results.size(), reference.size()) << "round " << round;
        for (const auto& r : reference) {
            int matches = 0;
            for (const auto& x : results) {
                if (x.firstPolyline == r.aLine && x.firstSegment == r.aSegment && x.secondPolyline == r.bLine
                    && x.secondSegment == r.bSegment && x.point.samePoint(r.point, kPointTol))
                    ++matches;
            }
            EXPECT_EQ(matches, 1) << "round " << round;
        }
    }
    EXPECT_GT(compared, 20);
}

TEST(PolylineFinderTest, SharedStretchGivesNothingAndAShapedJointGivesOnePoint)
{
    // One line runs along a stretch of the other and crosses it nowhere.
    const auto a = line({P(1, 0, 0), P(2, 0, 0), P(3, 0, 0)});
    const auto b = line({P(0, -1, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0), P(4, -1, 0)});
    GeoPolylineCollection_Intersection shared(*a, *b);
    EXPECT_FALSE(shared.findIntersectionPoints());

    const auto c = line({P(0, 0, 0), P(1, 0, 0)});
    const auto d = line({P(1, 0, 0), P(2, 1, 0)});
    GeoPolylineCollection_Intersection joint(*c, *d);
    ASSERT_TRUE(joint.findIntersectionPoints());
    ASSERT_EQ(joint.getIntersectionPoints().size(), 1u);
    EXPECT_EQ(joint.getIntersectionPoints()[0].point, P(1, 0, 0));
}

TEST(PolylineFinderTest, ExtendsLineEndsOnlyWhenAskedAndWhenTheLinesMissEachOther)
{
    const auto a = line({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)});
    const auto wall = line({P(5, -1, 0), P(5, 1, 0)});
    GeoPolylineCollection_Intersection plain(*a, *wall);
    EXPECT_FALSE(plain.findIntersectionPoints());

    GeoPolylineCollection_Intersection extended(*a, *wall);
    extended.setExtendCollection0(true);
    ASSERT_TRUE(extended.findIntersectionPoints());
    ASSERT_EQ(extended.getIntersectionPoints().size(), 1u);
    const auto& x = extended.getIntersectionPoints()[0];
    EXPECT_TRUE(x.point.samePoint(P(5, 0, 0), kPointTol));
    EXPECT_EQ(x.firstSegment, 3); // past the end: the polyline's vertex count
    EXPECT_EQ(x.firstPolyline, 0);
    EXPECT_EQ(x.secondSegment, 0);

    // Extending the second collection reports the extension in the second fields.
    const auto before = line({P(-5, -1, 0), P(-5, 1, 0)});
    GeoPolylineCollection_Intersection second(*before, *a);
    second.setExtendCollection1(true);
    ASSERT_TRUE(second.findIntersectionPoints());
    EXPECT_EQ(second.getIntersectionPoints()[0].secondSegment, -1);

    // When the lines do cross, the flags change nothing.
    const auto across = line({P(1.5, -1, 0), P(1.5, 1, 0)});
    GeoPolylineCollection_Intersection crossing(*a, *across);
    crossing.setExtendCollection0(true);
    crossing.setExtendCollection1(true);
    ASSERT_TRUE(crossing.findIntersectionPoints());
    EXPECT_EQ(crossing.getIntersectionPoints().size(), 1u);
    EXPECT_EQ(crossing.getIntersectionPoints()[0].firstSegment, 1);
}

TEST(PolylineFinderTest, ZeroLengthEndSegmentExtendsAlongTheLastRealSegment)
{
    // The last two vertices coincide: the extension takes its direction from
    // the segment before them instead of dividing by a zero length.
    const auto a = line({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(2, 0, 0)});
    const auto wall = line({P(5, -1, 0), P(5, 1, 0)});
    GeoPolylineCollection_Intersection finder(*a, *wall);
    finder.setExtendCollection0(true);
    ASSERT_TRUE(finder.findIntersectionPoints());
    ASSERT_EQ(finder.getIntersectionPoints().size(), 1u);
    const P& x = finder.getIntersectionPoints()[0].point;
    EXPECT_TRUE(std::isfinite(x.x()) && std::isfinite(x.y()));
    EXPECT_TRUE(x.samePoint(P(5, 0, 0), kPointTol));

    // A line whose vertices all coincide has no direction and is not extended.
    const auto dot = line({P(2, 0, 0), P(2, 0, 0)});
    GeoPolylineCollection_Intersection none(*dot, *wall);
    none.setExtendCollection0(true);
    EXPECT_FALSE(none.findIntersectionPoints());
}

TEST(PolylineFinderTest, SegmentThroughAnInteriorVertexIsReportedOnceOnTheSegmentStartingThere)
{
    const auto a = line({P(0, 0, 0), P(1, 1, 0), P(2, 0, 0)});
    GeoPolylineCollection_Intersection finder(*a, P(1, -1, 0), P(1, 3, 0));
    ASSERT_TRUE(finder.findLineIntersectionPoints());
    ASSERT_EQ(finder.getIntersectionPoints().size(), 1u);
    EXPECT_EQ(finder.getIntersectionPoints()[0].firstSegment, 1);
    EXPECT_EQ(finder.getIntersectionPoints()[0].secondPolyline, -1);
    EXPECT_TRUE(finder.getIntersectionPoints()[0].point.samePoint(P(1, 1, 0), kPointTol));

    // A segment far away is rejected by the box test.
    GeoPolylineCollection_Intersection far(*a, P(10, 10, 0), P(11, 11, 0));
    EXPECT_FALSE(far.findLineIntersectionPoints());
}

TEST(PolylineFinderTest, ClosedCollectionReportsTheClosingSegmentOnce)
{
    auto square = line({P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0)});
    square->setClosed(true);
    GeoPolylineCollection_Intersection finder(*square, P(-1, 1, 0), P(3, 1, 0));
    finder.setCollectParametricVariables(true);
    ASSERT_TRUE(finder.findLineIntersectionPoints());
    const auto& results = finder.getIntersectionPoints();
    ASSERT_EQ(results.size(), 2u);
    int closing = 0;
    for (const auto& x : results)
        closing += x.firstSegment == 3;
    EXPECT_EQ(closing, 1);
}

TEST(SelfIntersectionTest, TellsRingsFigureEightsAndPlanCrossings)
{
    struct Case
    {
        const char* name;
        std::vector<P> points;
        bool crosses;
    };
    const std::vector<Case> cases {
        {"closed square", {P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0), P(0, 0, 0)}, false},
        {"figure eight", {P(0, 0, 0), P(2, 2, 0), P(2, 0, 0), P(0, 2, 0), P(0, 0, 0)}, true},
        {"crossing in plan only", {P(0, 0, 0), P(2, 2, 0), P(2, 0, 5), P(0, 2, 5)}, true},
        {"open zigzag", {P(0, 0, 0), P(1, 1, 0), P(2, 0, 0), P(3, 1, 0)}, false},
    };
    for (const auto& c : cases) {
        auto shape = std::make_shared<GeoPolylineCollection>();
        addPolyline(*shape, c.points);
        GeoPolylineCollection_SelfIntersection finder(shape);
        EXPECT_EQ(finder.hasSelfIntersections2D(), c.crosses) << c.name;
        // A second search adds nothing already stored.
        const auto stored = finder.getIntersectionPoints().size();
        finder.hasSelfIntersections2D();
        EXPECT_EQ(finder.getIntersectionPoints().size(), stored) << c.name;
    }
    GeoPolylineCollection_SelfIntersection empty(nullptr);
    EXPECT_FALSE(empty.hasSelfIntersections2D());
}

} // namespace
