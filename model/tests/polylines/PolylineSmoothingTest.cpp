#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

TEST(PolylineSmoothingTest, DegreeOneKeepsTheLineRunningItsOwnWay)
{
    GeoPolylineCollection westward = lineOf({{P(10, 2, 5), P(5, 2, 5), P(0, 2, 7)}});
    ASSERT_TRUE(westward.leastSquaresSmoothingXYConstZ(1, 100));
    const auto points = pointsOf(westward);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x(), 10.0, 1e-9);
    EXPECT_NEAR(points[1].x(), 0.0, 1e-9);
    EXPECT_NEAR(points[1].y(), 2.0, 1e-9);
    // Every output vertex takes the z of the polyline's first vertex.
    EXPECT_EQ(points[1].z(), 5.0);

    GeoPolylineCollection bent = lineOf({{P(10, 0, 0), P(5, 1, 0), P(0, 0, 0)}});
    ASSERT_TRUE(bent.leastSquaresSmoothingXYConstZ(1, 100));
    EXPECT_LT(bent.getVertexByIndex(0).x(), bent.getVertexByIndex(1).x());
}

TEST(PolylineSmoothingTest, PercentPicksSortedAbscissasAndTheLargest)
{
    std::vector<P> cubic;
    for (int i = 9; i >= 0; --i)
        cubic.emplace_back(i, 0.1 * i * i * i - i, 3);
    GeoPolylineCollection line = lineOf({cubic, {P(20, 0, 8), P(21, 1, 8), P(22, 0, 8), P(23, 1, 8)}});
    ASSERT_TRUE(line.leastSquaresSmoothingXYConstZ(3, 50));
    EXPECT_EQ(line.numberPolylines(), 1);
    const auto points = pointsOf(line);
    ASSERT_GE(points.size(), 6u);
    const std::vector<double> xs {0, 2, 4, 6, 8, 9};
    for (std::size_t k = 0; k < xs.size(); ++k) {
        EXPECT_NEAR(points[k].x(), xs[k], 1e-9);
        EXPECT_NEAR(points[k].y(), 0.1 * xs[k] * xs[k] * xs[k] - xs[k], 1e-6);
        EXPECT_EQ(points[k].z(), 3.0);
    }
    GeoPolylineCollection ends = lineOf({cubic});
    ASSERT_TRUE(ends.leastSquaresSmoothingXYConstZ(3, 0));
    EXPECT_EQ(ends.numberVertices(), 2u);
}

TEST(PolylineSmoothingTest, AFailedFitRestoresTheCollection)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 1, 0), P(2, 0, 0)}});
    const auto before = pointsOf(line);
    EXPECT_FALSE(line.leastSquaresSmoothingXYConstZ(5, 100));
    EXPECT_EQ(pointsOf(line), before);
    EXPECT_EQ(line.numberPolylines(), 1);
}

TEST(PolylineSmoothingTest, AlongANorthSouthDirectionTheLineComesBackInPlace)
{
    // The fitted line is the mean x of the vertices, along the whole length.
    GeoPolylineCollection line = lineOf({{P(100, 0, 1), P(100.5, 50, 1), P(100, 100, 1)}});
    ASSERT_TRUE(line.leastSquaresSmoothingXYConstZ(1, 90.0));
    const auto points = pointsOf(line);
    ASSERT_EQ(points.size(), 2u);
    for (const P& p : points)
        EXPECT_NEAR(p.x(), 100.0 + 0.5 / 3.0, 1e-6);
    EXPECT_NEAR(std::min(points[0].y(), points[1].y()), 0.0, 1e-6);
    EXPECT_NEAR(std::max(points[0].y(), points[1].y()), 100.0, 1e-6);
    GeoPolylineCollection two = lineOf({{P(0, 0, 0), P(1, 0, 0)}});
    EXPECT_FALSE(two.leastSquaresSmoothingXYConstZ(1, 0.0));
}

TEST(PolylineSmoothingTest, CurveFitMakesOneCurvePerPolylineAndLeavesTheLine)
{
    const GeoPolylineCollection empty;
    EXPECT_EQ(empty.curveFit(SplineCurve::CatmullRom, 5)->numberVertices(), 0u);
    const GeoPolylineCollection line
        = lineOf({{P(0, 0, 0), P(1, 1, 0), P(2, 0, 0), P(3, 1, 0)}, {P(0, 5, 0), P(1, 6, 0), P(2, 5, 0), P(3, 6, 0)}});
    const auto curves = line.curveFit(SplineCurve::CatmullRom, 5);
    ASSERT_EQ(curves->numberPolylines(), 2);
    EXPECT_GT(curves->size(0), 4u);
    EXPECT_GT(curves->size(1), 4u);
    EXPECT_EQ(line.numberVertices(), 8u);
}
