#include "PolylineFixtures.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

TEST(PolylinePositionsTest, GlobalPositionsOnAStraightTraceSnapAndExtend)
{
    const GeoPolylineCollection trace = lineOf({{P(0, 0, 0), P(100, 0, 0)}});
    struct Case {
        double local;
        bool extend;
        bool found;
        P point;
        int segment;
    };
    const std::vector<Case> cases = {
        {50.0, false, true, P(50, 0, 0), 0},
        {100.03, false, true, P(100, 0, 0), 0},
        {-10.0, true, true, P(-10, 0, 0), 0},
        {-10.0, false, false, P(0, 0, 0), -1},
        {130.0, true, true, P(130, 0, 0), 0},
    };
    for (const Case& c : cases) {
        Point3<double> out(9, 9, 9);
        int segment = 7;
        EXPECT_EQ(trace.globalPos(c.local, segment, out, c.extend), c.found) << c.local;
        EXPECT_NEAR(out.x(), c.point.x(), 1e-9) << c.local;
        EXPECT_NEAR(out.y(), c.point.y(), 1e-9) << c.local;
        EXPECT_EQ(segment, c.segment) << c.local;
    }
    Point3<double> out;
    EXPECT_TRUE(trace.globalPosExtendedOnly(-5.0, out, 0.0));
    EXPECT_NEAR(out.x(), -5.0, 1e-9);
    EXPECT_FALSE(trace.globalPosExtendedOnly(50.0, out, 0.0));
}

TEST(PolylinePositionsTest, LocalPositionsOnAStraightTraceAndItsExtension)
{
    const GeoPolylineCollection trace = lineOf({{P(0, 0, 0), P(100, 0, 0)}});
    int segment = -1;
    double local = 0.0;
    ASSERT_TRUE(trace.localPos(P(50, 0.0001, 0), segment, local, false, false));
    EXPECT_NEAR(local, 50.0, 1e-9);
    EXPECT_FALSE(trace.localPos(P(150, 0, 0), segment, local, false, false));
    ASSERT_TRUE(trace.localPos(P(150, 0, 0), segment, local, true, false));
    EXPECT_NEAR(local, 150.0, 1e-6);
    ASSERT_TRUE(trace.localPos(P(-20, 0, 0), segment, local, true, false));
    EXPECT_NEAR(local, -20.0, 1e-6);
    ASSERT_TRUE(trace.localPosExtendedOnly(P(120, 0, 0), local, 0.0));
    EXPECT_NEAR(local, 120.0, 1e-6);
}

TEST(PolylinePositionsTest, ADogLegTraceNamesTheEndVertexOfTheMatchingSegment)
{
    GeoPolylineCollection trace = lineOf({{P(0, 0, 0), P(10, 0, 0), P(10, 10, 0)}});
    trace.setDogLeg(true);
    int segment = -1;
    double local = 0.0;
    ASSERT_TRUE(trace.localPos(P(4, 0, 0), segment, local, false, false));
    EXPECT_EQ(segment, 1);
    EXPECT_NEAR(local, 4.0, 1e-9);
    ASSERT_TRUE(trace.localPos(P(10, 6, 0), segment, local, false, false));
    EXPECT_EQ(segment, 2);
    EXPECT_NEAR(local, 16.0, 1e-9);
    // Round trip through the map point.
    Point3<double> out;
    ASSERT_TRUE(trace.globalPos(16.0, segment, out, false));
    EXPECT_NEAR(out.y(), 6.0, 1e-9);
}

TEST(PolylinePositionsTest, PointsAtADistanceSnapToVerticesWithinTheEndTolerance)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0), P(3, 0, 0), P(6, 0, 0), P(10, 0, 0)}});
    int vertex = -1;
    bool atEnd = false;
    Point3<double> out;
    ASSERT_TRUE(line.alongLinePoint(5.997, vertex, atEnd, out));
    EXPECT_EQ(vertex, 3);
    EXPECT_TRUE(atEnd);
    ASSERT_TRUE(line.alongLinePoint(4.5, vertex, atEnd, out));
    EXPECT_EQ(vertex, 2);
    EXPECT_FALSE(atEnd);
    EXPECT_NEAR(out.x(), 4.5, 1e-12);
    EXPECT_FALSE(line.alongLinePoint(11.0, vertex, atEnd, out));
    double distance = 0.0;
    int segment = -1;
    ASSERT_TRUE(line.alongLineDistance(P(7, 0, 0), distance, segment));
    EXPECT_DOUBLE_EQ(distance, 7.0);
    EXPECT_EQ(segment, 3);
}

TEST(PolylinePositionsTest, WalkerStepsAddUpAcrossPolylinesAndStopAtTheEnd)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(20, 0, 0)}, {P(100, 0, 0), P(100, 40, 0)}});
    GeoPolylineCollection::PointWalker stepped(&line);
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(stepped.addDistance(10.0));
    GeoPolylineCollection::PointWalker once(&line);
    ASSERT_TRUE(once.addDistance(50.0));
    EXPECT_EQ(stepped.getPoint(), once.getPoint());
    EXPECT_EQ(once.getPoint(), P(100, 30, 0));
    EXPECT_EQ(once.getSegment(), 2);
    EXPECT_FALSE(once.addDistance(100.0));
    EXPECT_EQ(once.getPoint(), P(100, 30, 0));

    Point3<double> out;
    int segment = -1, polyline = -1;
    ASSERT_TRUE(line.alongLinePoint(25.0, out, segment, polyline));
    EXPECT_EQ(polyline, 1);
    EXPECT_EQ(out, P(100, 5, 0));
}

TEST(PolylinePositionsTest, PointsAlongOnePolylineMeasureFromItsFirstVertex)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 0, 0)}, {P(0, 5, 0), P(0, 15, 0)}});
    Point3<double> out;
    ASSERT_TRUE(line.alongLinePointForPolyline(1, 4.0, out));
    EXPECT_EQ(out, P(0, 9, 0));
    ASSERT_TRUE(line.alongLinePointForPolyline(7, 4.0, out));
    EXPECT_EQ(out, P(4, 0, 0));
    EXPECT_FALSE(line.alongLinePointForPolyline(1, 11.0, out));
}

TEST(PolylinePositionsTest, MiddlePointAndCentroid)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 0, 0), P(10, 30, 0)}});
    Point3<double> mid;
    ASSERT_TRUE(line.calcMidVertex(mid));
    EXPECT_EQ(mid, P(10, 10, 0));
    EXPECT_EQ(line.centroid(), P(10, 10, 0));
    EXPECT_EQ(line.centroid(0), P(10, 10, 0));
    line.setClosed(true);
    EXPECT_EQ(line.centroid(), P(5, 15, 0));
    GeoPolylineCollection empty;
    EXPECT_FALSE(empty.calcMidVertex(mid));
    EXPECT_EQ(empty.centroid(), P(0, 0, 0));
}

TEST(PolylinePositionsTest, ReadingASectionLineAtAHeightOrAnX)
{
    // A vertical segment in the middle is passed over even though y lies in it.
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, -10, 0), P(10, -20, 0), P(20, -30, 0)}});
    double x = -1.0, along = 0.0, azimuth = 0.0;
    ASSERT_TRUE(line.calcVertexX(x, -25.0, along, azimuth, false));
    EXPECT_NEAR(x, 15.0, 1e-12);
    EXPECT_FALSE(line.calcVertexX(x, -15.0, along, azimuth, false));

    double y = 0.0;
    ASSERT_TRUE(line.calcVertexY(5.0, y));
    EXPECT_NEAR(y, -5.0, 1e-12);
    // Left of a line running left to right: the first segment extended.
    EXPECT_FALSE(line.calcVertexY(-5.0, y, along, azimuth, false));
    ASSERT_TRUE(line.calcVertexY(-5.0, y, along, azimuth, true));
    EXPECT_NEAR(y, 5.0, 1e-9);
}

// Generated collections: the point walker and the index walk agree with a
// plain walk over the reference lists.
class GeneratedPositionsTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedPositionsTest, WalkerPointsLieOnTheirPolyline)
{
    const auto reference = randomPolylines(GetParam());
    const GeoPolylineCollection line = lineOf(reference);
    const double total = line.length();
    for (const double fraction : {0.1, 0.37, 0.5, 0.93}) {
        GeoPolylineCollection::PointWalker walker(&line);
        if (!walker.addDistance(total * fraction))
            continue;
        // Walk the reference the same way: lengths per polyline, no gaps.
        double remaining = total * fraction;
        bool found = false;
        for (const auto& polyline : reference) {
            for (std::size_t k = 1; k < polyline.size() && !found; ++k) {
                const double s = (polyline[k] - polyline[k - 1]).length();
                if (remaining < s) {
                    const P expected = polyline[k - 1] + (polyline[k] - polyline[k - 1]) * (remaining / s);
                    EXPECT_NEAR((walker.getPoint() - expected).length(), 0.0, 1e-3) << fraction;
                    found = true;
                }
                remaining -= s;
            }
            if (found)
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedPositionsTest, testing::Range(1u, 21u));
