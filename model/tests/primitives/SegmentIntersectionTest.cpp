// Planar segment intersections, nearest crossings with a polyline and the
// one-side test.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nquarex::model;
using geo::geo_shapes::GeoPolylineCollection;

namespace {

using P = Point3<double>;
using Test3 = int (*)(const P&, const P&, const P&, const P&, P&);

int plain(const P& a1, const P& a2, const P& b1, const P& b2, P& out)
{
    return GeoShapeUtilities::intersect(a1, a2, b1, b2, out);
}
int snapping(const P& a1, const P& a2, const P& b1, const P& b2, P& out)
{
    return GeoShapeUtilities::intersect2(a1, a2, b1, b2, out, 0.0);
}
int ranged(const P& a1, const P& a2, const P& b1, const P& b2, P& out)
{
    return GeoShapeUtilities::intersect3(a1, a2, b1, b2, out, 0.0, true);
}

std::shared_ptr<GeoPolylineCollection> line(std::initializer_list<P> points)
{
    auto l = std::make_shared<GeoPolylineCollection>();
    for (const P& p : points)
        l->addVertex(p);
    return l;
}

} // namespace

TEST(SegmentIntersection, CasesForEachTest)
{
    struct Case {
        const char* what;
        P a1, a2, b1, b2;
        int plain, snapping, ranged;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, 1, 1, 1},
        {"shared end, not parallel", {0, 0, 0}, {5, 5, 0}, {5, 5, 0}, {10, 0, 0}, 1, 1, 1},
        // Only intersect2 snaps ends; the others reject on the x-ranges.
        {"ends 0.01 apart", {0, 0, 0}, {5, 5, 0}, {5.01, 5.01, 0}, {10, 0, 0}, 0, 1, 0},
        {"ends 0.011 apart", {0, 0, 0}, {5, 5, 0}, {5.011, 5, 0}, {10, 0, 0}, 0, 0, 0},
        // The crossing (5.01, 5.01) lies 0.014 beyond a's end.
        {"near miss beyond an end", {0, 0, 0}, {5, 5, 0}, {0, 10.02, 0}, {10.02, 0, 0}, 0, 1, 1},
        {"miss 0.04 beyond an end", {0, 0, 0}, {5, 5, 0}, {0, 10.08, 0}, {10.08, 0, 0}, 0, 0, 0},
        {"collinear overlap", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, 0, 0, 0},
        {"two verticals", {0, 0, 0}, {0, 10, 0}, {0, 5, 0}, {0, 15, 0}, 0, 0, 0},
        {"parallel slanted", {0, 0, 0}, {10, 10, 0}, {0, 1, 0}, {10, 11, 0}, 0, 0, 0},
        {"apart in y", {0, 0, 0}, {10, 1, 0}, {0, 5, 0}, {10, 6, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        P out;
        EXPECT_EQ(plain(c.a1, c.a2, c.b1, c.b2, out), c.plain) << c.what;
        EXPECT_EQ(snapping(c.a1, c.a2, c.b1, c.b2, out), c.snapping) << c.what;
        EXPECT_EQ(ranged(c.a1, c.a2, c.b1, c.b2, out), c.ranged) << c.what;
    }
}

TEST(SegmentIntersection, OutputPointKeepsItsZExceptWhenSnapped)
{
    // A vertical across a horizontal gives exactly (x of one, y of other).
    for (Test3 test : {plain, snapping, ranged}) {
        P out(0, 0, 42);
        ASSERT_EQ(test(P(3, -1, 7), P(3, 9, 7), P(-5, 2.5, 1), P(5, 2.5, 1), out), 1);
        EXPECT_EQ(out, P(3, 2.5, 42));
    }
    P out(0, 0, 42);
    ASSERT_EQ(GeoShapeUtilities::intersect2(P(0, 0, 9), P(5, 5, 9), P(5, 5, 1), P(10, 0, 1), out, 0.0), 1);
    EXPECT_EQ(out, P(5, 5, 9));
}

TEST(SegmentIntersection, NearestCrossingWithAPolyline)
{
    const std::vector<P> polyline {{0, 0, 3}, {10, 0, 3}, {20, 0, 3}};
    struct Case {
        double x;
        GeoShapeUtilities::Position position;
        int index;
    };
    // 0.05 from vertex 1 (seen from either segment) is at that vertex; the
    // middle of a segment is between vertices, indexed by the vertex after.
    for (const Case& c : {Case {9.95, GeoShapeUtilities::eAtVertex, 1}, Case {10.05, GeoShapeUtilities::eAtVertex, 1},
             Case {15, GeoShapeUtilities::eBetweenVertices, 2}, Case {0.05, GeoShapeUtilities::eAtVertex, 0}}) {
        P point(c.x, -5, 0);
        int index = -7;
        double distance = 0;
        EXPECT_EQ(GeoShapeUtilities::nearestIntersection(polyline, P(c.x, -5, 0), P(c.x, 5, 0), point, index, distance,
                      true),
            c.position)
            << c.x;
        EXPECT_EQ(index, c.index) << c.x;
        EXPECT_NEAR(distance, 5.0, 1e-12);
        EXPECT_EQ(point.z(), 0.0);
    }
    // Of two crossings the one nearer the reference point wins.
    const std::vector<P> zigzag {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    P point(5, 12, 0);
    int index = 0;
    double distance = 0;
    EXPECT_EQ(GeoShapeUtilities::nearestIntersection(zigzag, P(5, -5, 0), P(5, 15, 0), point, index, distance, false),
        GeoShapeUtilities::eBetweenVertices);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(point, P(5, 10, 0));
    // Too short a polyline: nothing found, point untouched.
    P untouched(1, 2, 3);
    EXPECT_EQ(GeoShapeUtilities::nearestIntersection({P(0, 0, 0)}, P(0, 0, 0), P(1, 1, 0), untouched, index, distance,
                  false),
        GeoShapeUtilities::eNoCrossing);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(distance, double(std::numeric_limits<float>::max()));
    EXPECT_EQ(untouched, P(1, 2, 3));
}

TEST(SegmentIntersection, OneSideOfALine)
{
    const auto cut = line({{0, 0, 0}, {10, 0, 0}});
    EXPECT_TRUE(GeoShapeUtilities::onOneSide(cut, line({{1, 1, 0}, {5, 3, 0}, {9, 8, 0}}), 0.01));
    EXPECT_FALSE(GeoShapeUtilities::onOneSide(cut, line({{1, 1, 0}, {5, -3, 0}}), 0.01));
    // A vertex on the line is a side of its own.
    EXPECT_FALSE(GeoShapeUtilities::onOneSide(cut, line({{1, 1, 0}, {5, 0.001, 0}}), 0.01));
    EXPECT_TRUE(GeoShapeUtilities::onOneSide(cut, line({}), 0.01));
    EXPECT_TRUE(GeoShapeUtilities::onOneSide(line({{0, 0, 0}}), line({{1, 1, 0}, {5, -3, 0}}), 0.01));
}
