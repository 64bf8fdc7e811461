#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoSegySlice.h"
#include "model/geo/geo_shapes/GeoSegyVolume.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::BoundingBox;
using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoSegySlice;
using nquarex::model::geo::geo_shapes::GeoSegyVolume;

namespace {

GeoSegySlice verticalSlice()
{
    return GeoSegySlice(
        Point3<double>(0, 0, 10), Point3<double>(100, 0, 10), Point3<double>(0, 0, -50), Point3<double>(100, 0, -50));
}

} // namespace

TEST(GeoSegySliceTest, VerticesRunRoundTheQuadrilateral)
{
    GeoSegySlice slice = verticalSlice();
    EXPECT_EQ(slice.getVertexByIndex(0), Point3<double>(0, 0, -50));
    EXPECT_EQ(slice.getVertexByIndex(1), Point3<double>(100, 0, -50));
    EXPECT_EQ(slice.getVertexByIndex(2), Point3<double>(100, 0, 10));
    EXPECT_EQ(slice.getVertexByIndex(3), Point3<double>(0, 0, 10));
    EXPECT_EQ(slice.getVertexByIndex(9), Point3<double>(0, 0, -50));
    EXPECT_EQ(slice.z_max(), 10.0);
    EXPECT_EQ(slice.z_min(), -50.0);
    EXPECT_EQ(slice.topWidth(), 100.0);
    EXPECT_EQ(slice.topHeight(), 60.0);
    EXPECT_EQ(slice.getBoundingBox().min, Point3<double>(0, 0, -50));
    EXPECT_EQ(slice.getBoundingBox().max, Point3<double>(100, 0, 10));
    EXPECT_EQ(slice.point(7, 2), Point3<double>(100, 0, 10)) << "not a brick: vertex corner";
    slice.setType(GeoSegySlice::brickSlice);
    EXPECT_EQ(slice.point(3, 1), Point3<double>(0, 0, -50)) << "3 + 1 wraps to vertex 0, bottom height";
    EXPECT_EQ(slice.point(3, 3), Point3<double>(0, 0, 10));
}

TEST(GeoSegySliceTest, LinesFallBackToTheTopEdge)
{
    GeoSegySlice slice = verticalSlice();
    EXPECT_FALSE(slice.traceLine());
    slice.createPositionLine(rkBase::SegyInfo());
    ASSERT_TRUE(slice.traceLine());
    EXPECT_EQ(slice.traceLine()->numberVertices(), 2u);
    EXPECT_EQ(slice.traceLine()->getVertexByIndex(1), Point3<double>(100, 0, 0));
    GeoSegySlice copy(slice);
    EXPECT_NE(copy.positionLine(), slice.positionLine());
    slice.transform(Matrix4x4<double>::translation(1, 0, 0));
    EXPECT_EQ(slice.getVertexByIndex(3), Point3<double>(1, 0, 10));
}

TEST(GeoSegyVolumeTest, DefaultAndBoxClippingMatrices)
{
    GeoSegyVolume empty;
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(empty.clippingMatrix()[k], 0.0);
    GeoSegyVolume volume(BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(10, 20, 30)));
    EXPECT_EQ(volume.clippingMatrix()(0, 3), 0.5);
    EXPECT_EQ(volume.clippingMatrix()(0, 0), 1.0);
    EXPECT_EQ(volume.getBoundingBox().max, Point3<double>(10, 20, 30));
    EXPECT_EQ(volume.transformable(), nquarex::housekeeping::AbstractModel::eNotTransformable);
}

TEST(GeoSegyVolumeTest, TurnedVolumeKeepsTheWholeCubeInsideItsBox)
{
    GeoSegyVolume volume(BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(10, 20, 30)));
    volume.transform(Matrix4x4<double>::rotationAboutZ(M_PI / 4));
    // The turned cube reaches x = -14.1421 (corner (0, 20)) and 7.0711
    // (corner (10, 0)); two corners alone would stop at -7.0711 and 0.
    const auto& box = volume.location();
    EXPECT_NEAR(box.min.x(), -14.142135623730951, 1e-9);
    EXPECT_NEAR(box.max.x(), 7.0710678118654755, 1e-9);
    EXPECT_NEAR(box.max.y(), 21.213203435596427, 1e-9);
    EXPECT_NEAR(box.max.z(), 30.0, 1e-9);
    EXPECT_EQ(volume.clippingMatrix()(0, 3), 0.5) << "the clipping matrix stays";
}
