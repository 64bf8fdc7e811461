#include "PolylineFixtures.h"

#include "model/geo/geo_shapes/Plane3D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

namespace {

GeoPolylineCollection unitSquare(bool counterclockwise)
{
    std::vector<P> ring {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)};
    if (!counterclockwise)
        ring = {P(0, 0, 0), P(0, 1, 0), P(1, 1, 0), P(1, 0, 0)};
    return lineOf({ring});
}

} // namespace

TEST(PolylineMeasuresTest, SegmentRangeLengthsClampToTheFirstPolyline)
{
    const GeoPolylineCollection line
        = lineOf({{P(0, 0, 0), P(1, 0, 0), P(3, 0, 0), P(6, 0, 0), P(10, 0, 0)}, {P(0, 0, 0), P(100, 0, 0)}});
    EXPECT_DOUBLE_EQ(line.length(0, 100), 10.0);
    EXPECT_DOUBLE_EQ(line.length(100, 0), 10.0);
    EXPECT_DOUBLE_EQ(line.length(2, 2), 3.0);
    EXPECT_DOUBLE_EQ(line.length(0), 10.0);
    EXPECT_DOUBLE_EQ(line.length(), 110.0);
}

TEST(PolylineMeasuresTest, AFlagClosedRingAddsItsClosingSegmentOnlyWhenTheEndsDiffer)
{
    GeoPolylineCollection exact = lineOf({{P(0, 0, 0), P(3, 0, 0), P(3, 4, 0), P(0, 0, 0)}});
    exact.setClosed(true);
    EXPECT_DOUBLE_EQ(exact.length(), 12.0);

    GeoPolylineCollection near = lineOf({{P(0, 0, 0), P(3, 0, 0), P(3, 4, 0), P(1e-7, 0, 0)}});
    near.setClosed(true);
    const double open = 3.0 + 4.0 + std::hypot(3.0 - 1e-7, 4.0);
    EXPECT_NEAR(near.length(), open, 1e-12);
    EXPECT_NEAR(near.xyLength(), open + 1e-7, 1e-12);
    EXPECT_GT(near.xyLength(), near.length());
    // A window over the whole box gives the 3D length, closing segment included.
    EXPECT_DOUBLE_EQ(near.lengthBetween2D(-1, 10), near.length());
}

TEST(PolylineMeasuresTest, LengthBetweenTwoXValuesTakesThePartsInside)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 0, 0), P(20, 10, 0)}});
    EXPECT_NEAR(line.lengthBetween2D(5, 15), 5.0 + std::hypot(10, 10) / 2.0, 1e-12);
    EXPECT_NEAR(line.lengthBetween2D(12, 30), std::hypot(10, 10) * 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(line.lengthBetween2D(25, 30), 0.0);
}

TEST(PolylineMeasuresTest, DatumAreasOfTheUnitSquareFollowItsOrientation)
{
    const GeoPolylineCollection ccw = unitSquare(true);
    const GeoPolylineCollection cw = unitSquare(false);
    EXPECT_NEAR(ccw.areaAboveDatum(2.0), 1.0, 1e-12);
    EXPECT_NEAR(ccw.areaBelowDatum(2.0), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(cw.areaAboveDatum(2.0), 0.0);
    EXPECT_DOUBLE_EQ(cw.areaBelowDatum(2.0), 0.0);
    // The datum through the middle keeps the half below it; the walk
    // resumes after the edges above the datum at their true ends.
    EXPECT_NEAR(ccw.areaAboveDatum(0.5), 0.5, 1e-12);
    const GeoPolylineCollection notch = lineOf({{P(0, 0, 0), P(4, 0, 0), P(4, 2, 0), P(2, 2, 0), P(0, 2, 0)}});
    EXPECT_NEAR(notch.areaAboveDatum(1.0), 4.0, 1e-12);
}

TEST(PolylineMeasuresTest, AreaAndLengthAboveDatumClipsAtTheDatumAndLeavesOutputsAloneWhenAbove)
{
    // A V below the datum y = 0: from (0, 0) down to (5, -5) and up to (10, 0).
    const GeoPolylineCollection valley = lineOf({{P(-5, 5, 0), P(0, 0, 0), P(5, -5, 0), P(10, 0, 0), P(15, 5, 0)}});
    double area = 0, length = 0, startX = -1, endX = -1;
    ASSERT_TRUE(valley.areaAndLengthAboveDatum(0, 0.0, area, length, startX, endX));
    EXPECT_NEAR(area, 25.0, 1e-12);
    EXPECT_NEAR(length, 2.0 * std::hypot(5, 5), 1e-12);
    EXPECT_DOUBLE_EQ(startX, 0.0);
    EXPECT_DOUBLE_EQ(endX, 10.0);

    const GeoPolylineCollection above = lineOf({{P(0, 1, 0), P(10, 2, 0)}});
    area = 7, length = 8, startX = 9, endX = 10;
    EXPECT_FALSE(above.areaAndLengthAboveDatum(0, 0.0, area, length, startX, endX));
    EXPECT_EQ(area, 7.0);
    EXPECT_EQ(length, 8.0);
    EXPECT_EQ(startX, 9.0);
    EXPECT_EQ(endX, 10.0);
}

TEST(PolylineMeasuresTest, PlungePointsDownTheChordEitherWay)
{
    for (const bool reversed : {false, true}) {
        GeoPolylineCollection line = reversed ? lineOf({{P(0, 10, -10), P(0, 0, 0)}}) : lineOf({{P(0, 0, 0), P(0, 10, -10)}});
        double plunge = 0, azimuth = -1;
        ASSERT_TRUE(line.averagePlungeandPlungeAzimuth(plunge, azimuth, false));
        EXPECT_NEAR(plunge, 45.0, 1e-9) << reversed;
        EXPECT_NEAR(azimuth, 0.0, 1e-9) << reversed;
    }
    double plunge = 0, azimuth = 0;
    GeoPolylineCollection vertical = lineOf({{P(0, 0, 0), P(0, 0, -5)}});
    ASSERT_TRUE(vertical.averagePlungeandPlungeAzimuth(plunge, azimuth, false));
    EXPECT_DOUBLE_EQ(plunge, 90.0);
    GeoPolylineCollection twoLines = lineOf({{P(0, 0, 0), P(1, 0, 0)}, {P(2, 0, 0)}});
    EXPECT_FALSE(twoLines.averagePlungeandPlungeAzimuth(plunge, azimuth, false));
    GeoPolylineCollection point = lineOf({{P(0, 0, 0), P(0, 0, 0)}});
    EXPECT_FALSE(point.averagePlungeandPlungeAzimuth(plunge, azimuth, false));
}

TEST(PolylineMeasuresTest, EndAnglesSkipDuplicateFirstVertices)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(0.001, 0, 0), P(10, 0, -10), P(20, 0, -10)}});
    double start = 0, end = 0;
    ASSERT_TRUE(line.extendedAngles(start, end));
    // The start segment points up-left from the second vertex: dip -45.
    EXPECT_NEAR(start, -45.0, 1e-9);
    EXPECT_NEAR(end, 0.0, 1e-9);
    EXPECT_EQ(line.numberVertices(), 3u);
    EXPECT_DOUBLE_EQ(lineOf({{P(0, 0, 0), P(0, 10, 0)}}).mapAzimuth(), 0.0);
    EXPECT_DOUBLE_EQ(lineOf({{P(0, 0, 0), P(10, 0, 0)}}).mapAzimuth(), 90.0);
}

TEST(PolylineMeasuresTest, PlanesStandVerticallyAlongTheLine)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 5), P(10, 10, 0)}});
    const Plane3D trace = line.plane();
    const Point3<double> n = trace.normal(true);
    EXPECT_NEAR(n.z(), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(n.x()), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(n.x(), -n.y(), 1e-9);
    const Point3<double> m = line.plane(100.0).normal(true);
    EXPECT_NEAR(std::fabs(m.dotProduct(n)), 1.0, 1e-9);
    EXPECT_EQ(GeoPolylineCollection().plane().normal(false), Point3<double>(0, 0, 0));
}

TEST(PolylineMeasuresTest, LeastSquaresPlaneNormalOfAFlatLine)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 2), P(4, 0, 2), P(4, 3, 2)}, {P(1, 7, 2)}});
    Point3<double> centre(2, 2, 2);
    Point3<double> normal;
    EXPECT_EQ(line.lsOrthogonalPlaneFit(true, centre, normal), 0.0);
    EXPECT_NEAR(std::fabs(normal.z()), 1.0, 1e-9);
}

TEST(PolylineMeasuresTest, EllipseAxesOfACircleAndOfATooShortRing)
{
    // A circle of 16 steps, its last vertex on its first, stretched by 2 in x.
    std::vector<P> ring;
    for (int j = 0; j <= 16; ++j)
        ring.emplace_back(2.0 * std::cos(j * M_PI / 8), std::sin(j * M_PI / 8), 0.0);
    GeoPolylineCollection ellipse = lineOf({ring});
    double minor = 0, major = 0;
    ASSERT_TRUE(ellipse.calculateEllipticalAxis(0, minor, major, 3.0, true));
    EXPECT_NEAR(major, 4.0, 1e-9);
    EXPECT_NEAR(minor, 2.0, 0.05);
    EXPECT_NEAR(ellipse.getVertexByIndex(4).y(), 3.0, 1e-9);

    // The probe across the longest chord meets only one edge.
    GeoPolylineCollection small = lineOf({{P(0, 0, 0), P(1, 0, 0), P(5, 5, 0)}});
    EXPECT_FALSE(small.calculateEllipticalAxis(0, minor, major, 1.0, false));
    EXPECT_EQ(minor, 1.0);
    EXPECT_EQ(major, 1.0);
    EXPECT_FALSE(small.calculateEllipticalAxis(4, minor, major, 1.0, false));
    GeoPolylineCollection single = lineOf({{P(0, 0, 0)}});
    EXPECT_FALSE(single.calculateEllipticalAxis(0, minor, major, 1.0, false));
    EXPECT_EQ(major, 1.0);
}

// Generated collections: the lengths agree with a plain sum over the lists.
class GeneratedMeasuresTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedMeasuresTest, LengthsAgreeWithTheReference)
{
    const auto reference = randomPolylines(GetParam());
    const GeoPolylineCollection line = lineOf(reference);
    double total = 0.0, plan = 0.0;
    for (const auto& polyline : reference)
        for (std::size_t k = 1; k < polyline.size(); ++k) {
            total += (polyline[k] - polyline[k - 1]).length();
            plan += std::hypot(polyline[k].x() - polyline[k - 1].x(), polyline[k].y() - polyline[k - 1].y());
        }
    EXPECT_NEAR(line.length(), total, 1e-9);
    EXPECT_NEAR(line.xyLength(), plan, 1e-9);
    EXPECT_NEAR(line.lengthBetween2D(-1000, 1000), total, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedMeasuresTest, testing::Range(1u, 21u));
