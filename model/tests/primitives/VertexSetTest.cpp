// Gaussian fits of point sets: variances and axes, oriented boxes and
// best-fit lines.
#include "model/geo/geo_shapes/BoundingBoxOriented.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/VertexSet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

// Eigen decomposition of small exact covariances: 1e-9 is far above the
// QL sweeps' rounding.
constexpr double kTol = 1e-9;

void expectAxis(const P& axis, const P& expected)
{
    // Eigenvectors have no sign of their own.
    EXPECT_NEAR(std::fabs(axis.dotProduct(expected)), 1.0, kTol) << axis;
}

} // namespace

TEST(VertexSet, CornersOfABoxGiveItsAxes)
{
    std::vector<P> corners;
    for (double x : {0.0, 4.0})
        for (double y : {0.0, 2.0})
            for (double z : {0.0, 1.0})
                corners.emplace_back(x, y, z);
    const VertexSet set(corners);
    P mean, a0, a1, a2;
    double l0, l1, l2;
    ASSERT_TRUE(set.gaussDistributionPointsFit(mean, l0, l1, l2, a0, a1, a2));
    EXPECT_NEAR((mean - P(2, 1, 0.5)).length(), 0.0, kTol);
    EXPECT_NEAR(l0, 0.25, kTol);
    EXPECT_NEAR(l1, 1.0, kTol);
    EXPECT_NEAR(l2, 4.0, kTol);
    expectAxis(a0, P(0, 0, 1));
    expectAxis(a1, P(0, 1, 0));
    expectAxis(a2, P(1, 0, 0));
    // Right-handed axes.
    EXPECT_NEAR(a0.crossProduct(a1).dotProduct(a2), 1.0, kTol);

    BoundingBoxOriented box;
    ASSERT_TRUE(set.boundingBoxOriented(box));
    EXPECT_NEAR((box.centre() - P(2, 1, 0.5)).length(), 0.0, kTol);
    EXPECT_NEAR(box.xWidth(), 1.0, kTol);
    EXPECT_NEAR(box.yWidth(), 2.0, kTol);
    EXPECT_NEAR(box.zWidth(), 4.0, kTol);
}

TEST(VertexSet, TiltedCloudTurnsOnASmallCovariance)
{
    // A line along (1, 0, 1e-7): its x-z covariance (2e-7) lies below the
    // matrix's usual 1e-6 reflection threshold, which would drop it and
    // return the x axis; the fit's 1e-8 threshold keeps the tilt.
    std::vector<P> points;
    for (int k = -2; k <= 2; ++k)
        points.emplace_back(double(k), 0.0, 1e-7 * k);
    const Ray3D ray = VertexSet(points).straightLineThroughPointSet();
    const P d = ray.getDirection();
    EXPECT_NEAR(d.z() / d.x(), 1e-7, 1e-12);
}

TEST(VertexSet, LinesSinglePointsAndEmptySets)
{
    const VertexSet line({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)});
    P mean, a0, a1, a2;
    double l0, l1, l2;
    ASSERT_TRUE(line.gaussDistributionPointsFit(mean, l0, l1, l2, a0, a1, a2));
    EXPECT_NEAR(l0, 0.0, kTol);
    EXPECT_NEAR(l1, 0.0, kTol);
    EXPECT_NEAR(l2, 2.0 / 3.0, kTol);
    const Ray3D ray = line.straightLineThroughPointSet();
    EXPECT_NEAR((ray.getOrigin() - P(1, 0, 0)).length(), 0.0, kTol);
    expectAxis(ray.getDirection(), P(1, 0, 0));

    BoundingBoxOriented box;
    ASSERT_TRUE(VertexSet({P(3, 4, 5)}).boundingBoxOriented(box));
    EXPECT_EQ(box.centre(), P(3, 4, 5));
    EXPECT_EQ(box.xWidth(), 0.0);

    const VertexSet empty;
    EXPECT_FALSE(empty.gaussDistributionPointsFit(mean, l0, l1, l2, a0, a1, a2));
    EXPECT_FALSE(empty.boundingBoxOriented(box));
    EXPECT_EQ(empty.straightLineThroughPointSet().getOrigin(), P(0, 0, 0));
    EXPECT_EQ(empty.straightLineThroughPointSet().getDirection(), P(1, 0, 0));
}

TEST(VertexSet, ShapeKeysGiveTheOrder)
{
    GeoVertexCloud cloud;
    cloud.addVertex(1, P(1, 1, 1));
    cloud.addVertex(2, P(2, 2, 2));
    const VertexSet set(cloud, {2, 1});
    ASSERT_EQ(set.numberVertices(), 2u);
    EXPECT_EQ(set.getVertices()[0], P(2, 2, 2));
}
