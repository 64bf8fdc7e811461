#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

// The keys 5, 2 and 9 with x 3, 1 and 2.
GeoVertexCloud sparseCloud()
{
    GeoVertexCloud cloud;
    cloud.setVertices(std::make_shared<GeoVertexShapeHashMapStorage>());
    cloud.addVertex(5, P(3, 0, 0));
    cloud.addVertex(2, P(1, 0, 0));
    cloud.addVertex(9, P(2, 0, 0));
    return cloud;
}

std::vector<std::uint64_t> keysOf(const GeoVertexShape& shape)
{
    std::vector<std::uint64_t> keys;
    shape.visitVertices([&keys](quint64, quint64 key, const P&) {
        keys.push_back(key);
        return false;
    });
    return keys;
}

} // namespace

TEST(GeoVertexCloudTest, SortsItsKeyListByX)
{
    GeoVertexCloud cloud = sparseCloud();
    cloud.sortByCoordinate(0, true);
    EXPECT_EQ(keysOf(cloud), (std::vector<std::uint64_t> {2, 9, 5}));
    cloud.sortByCoordinate(0, false);
    EXPECT_EQ(keysOf(cloud), (std::vector<std::uint64_t> {5, 9, 2}));
    EXPECT_EQ(cloud.getVertexByKey(9), P(2, 0, 0));
}

TEST(GeoVertexCloudTest, RemovalTakesKeysOffTheListAndKeepsThePoints)
{
    GeoVertexCloud cloud = sparseCloud();
    EXPECT_TRUE(cloud.removeVertexByKey(2));
    EXPECT_FALSE(cloud.removeVertexByKey(2));
    EXPECT_EQ(cloud.numberVertices(), 2u);
    EXPECT_FALSE(cloud.isVertexKey(2));
    EXPECT_EQ(cloud.getCloudVertex(2), P(1, 0, 0));
    EXPECT_EQ(cloud.getBoundingBox().min.x(), 2.0);

    GeoVertexCloud other = sparseCloud();
    EXPECT_TRUE(other.removeVerticesByKey(QSet<quint64> {2, 77}));
    EXPECT_EQ(keysOf(other), (std::vector<std::uint64_t> {5, 9}));
    other.clearVertices();
    EXPECT_TRUE(other.isValid());
    EXPECT_EQ(other.getCloudVertex(5), P::null());
}

TEST(GeoVertexCloudTest, ConvexHullIsCounterClockwiseAtZeroHeight)
{
    GeoVertexCloud cloud;
    for (const P& p : {P(0, 0, 1), P(2, 0, 2), P(2, 2, 3), P(0, 2, 4), P(1, 1, 5)})
        cloud.addVertex(p);
    const auto hull = cloud.convexHull();
    ASSERT_EQ(hull->numberVertices(), 4u);
    double twiceArea = 0;
    for (std::uint64_t i = 0; i < 4; ++i) {
        const P& a = hull->getVertexByIndex(i);
        const P& b = hull->getVertexByIndex((i + 1) % 4);
        EXPECT_EQ(a.z(), 0.0);
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    EXPECT_DOUBLE_EQ(twiceArea, 8.0); // positive: counter-clockwise
    EXPECT_EQ(GeoVertexCloud().convexHull()->numberVertices(), 0u);
}

TEST(GeoVertexCloudTest, AddsAnotherShapesVerticesUnderItsOwnKeys)
{
    GeoVertexCloud cloud;
    for (int i = 0; i < 3; ++i)
        cloud.addVertex(P(i, 0, 0));
    const auto source = std::make_shared<GeoVertexCloud>(sparseCloud());
    source->addVertex(100, P(7, 7, 7));
    EXPECT_EQ(cloud.addVertexShape(source), 7u);
    EXPECT_EQ(keysOf(cloud), (std::vector<std::uint64_t> {0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cloud.getVertexByKey(6), P(7, 7, 7));
}

TEST(GeoVertexCloudTest, GridRotationLeavesTheCloudAsItWas)
{
    GeoVertexCloud cloud;
    for (const P& p : {P(0, 0, 0), P(3, 1, 0), P(2, 4, 0), P(-1, 3, 0)})
        cloud.addVertex(p);
    const BoundingBox<double> before = cloud.getBoundingBox();
    P normal(0, 0, 1);
    const double angle = cloud.optimal_grid_rotation(false, normal, false, nullptr);
    EXPECT_EQ(std::fmod(angle, 5.0), 0.0);
    EXPECT_EQ(cloud.getVertexByKey(1), P(3, 1, 0));
    EXPECT_EQ(cloud.getBoundingBox(), before);
}

TEST(GeoLabelTest, HoldsOneAnchorUnderKeyZero)
{
    GeoLabel label;
    EXPECT_EQ(label.numberVertices(), 0u);
    EXPECT_FALSE(label.isVertexKey(0));
    EXPECT_FALSE(label.getBoundingBox().valid());
    label.setPosition(P(1, 2, 3));
    EXPECT_EQ(label.numberVertices(), 1u);
    EXPECT_EQ(label.position(), P(1, 2, 3));
    label.setPosition(P(4, 5, 6));
    EXPECT_EQ(label.numberVertices(), 1u);
    EXPECT_EQ(label.position(), P(4, 5, 6));
    EXPECT_EQ(label.getBoundingBox().max, P(4, 5, 6));
    EXPECT_EQ(label.addVertex(7, P(0, 0, 0)), 0u);
    EXPECT_FALSE(label.isVertexKey(7));
    EXPECT_FALSE(label.removeVertexByKey(0));
    EXPECT_EQ(label.getVertexByIndex(3), P(0, 0, 0));
    label.clearVertices();
    EXPECT_EQ(label.numberVertices(), 0u);
}
