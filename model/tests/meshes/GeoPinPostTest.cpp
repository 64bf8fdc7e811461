#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPost.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

TEST(GeoPostTest, SettersBringThePostToTwoVertices)
{
    GeoPost post;
    EXPECT_EQ(post.ZMin(), 0.0);
    post.ZMax(10);
    ASSERT_EQ(post.numberVertices(), 2u);
    EXPECT_EQ(post.getVertexByIndex(0), P(0, 0, 0));
    EXPECT_EQ(post.getVertexByIndex(1), P(0, 0, 10));
    post.X(5);
    EXPECT_EQ(post.getVertexByIndex(0), P(5, 0, 0));
    EXPECT_EQ(post.getVertexByIndex(1), P(5, 0, 10));
    post.configure(1, 2, -100, 50);
    EXPECT_EQ(post.getVertexByIndex(0), P(1, 2, -100));
    EXPECT_EQ(post.getVertexByIndex(1), P(1, 2, 50));
    EXPECT_EQ(post.getBoundingBox().min.z(), -100.0);
}

TEST(GeoPostTest, ExtraVerticesGiveWayToTheFirstAndLast)
{
    GeoPost post;
    for (int i = 0; i < 4; ++i)
        post.addVertex(P(i, i, i));
    EXPECT_EQ(post.ZMax(), 3.0);
    post.Y(7);
    ASSERT_EQ(post.numberVertices(), 2u);
    EXPECT_EQ(post.getVertexByIndex(0), P(0, 7, 0));
    EXPECT_EQ(post.getVertexByIndex(1), P(3, 7, 3));

    GeoPost single;
    single.addVertex(P(1, 1, 4));
    EXPECT_EQ(single.ZMax(), 4.0);
}

TEST(GeoPinTest, UpdateReplacesBothEnds)
{
    GeoPin pin;
    pin.update(P(0, 0, 0), P(1, 0, 0), 4.0);
    ASSERT_EQ(pin.numberVertices(), 2u);
    EXPECT_EQ(pin.getVertexByIndex(0), P(2, 0, 0));
    EXPECT_EQ(pin.getVertexByIndex(1), P(-2, 0, 0));
    pin.update(P(1, 1, 1), P(2, 2, 2));
    ASSERT_EQ(pin.numberVertices(), 2u);
    EXPECT_EQ(pin.getVertexByIndex(0), P(1, 1, 1));
    EXPECT_EQ(pin.getVertexByIndex(1), P(2, 2, 2));
}
