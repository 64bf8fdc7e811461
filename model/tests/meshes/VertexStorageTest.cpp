#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

TEST(VertexStorageTest, VectorKeysArePositionsAndRemovalKeepsThePoint)
{
    GeoVertexShapeVectorStorage storage;
    EXPECT_EQ(storage.addVertex(5, P(1, 2, 3)), 5u);
    EXPECT_EQ(storage.numberVertices(), 6);
    EXPECT_EQ(storage.getVertexByKey(4), P(0, 0, 0));
    EXPECT_EQ(storage.getVertexByKey(5), P(1, 2, 3));
    EXPECT_EQ(storage.addVertex(P(7, 7, 7)), 6u);
    EXPECT_TRUE(storage.removeVertex(2));
    EXPECT_EQ(storage.numberVertices(), 7);
    EXPECT_FALSE(storage.setVertexZByKey(1.0, 7));
    EXPECT_EQ(storage.vertexStorageType(), VertexStorageType::VECTOR_STORAGE);
}

TEST(VertexStorageTest, VectorBulkOperationsAndTheirNoOpCases)
{
    GeoVertexShapeVectorStorage storage(std::vector<P> {P(1, 1, 1), P(2, 3, 4)});
    storage.translate(P(1, 2, 3));
    EXPECT_EQ(storage.getVertexByKey(1), P(1, 1, 1));
    storage.transform2(P(0, 0, 0));
    EXPECT_EQ(storage.getVertexByKey(1), P(1, 1, 1));
    storage.transform2(P(2, 3, 4));
    EXPECT_EQ(storage.getVertexByKey(1), P(2, 3, 4));
    Matrix4x4<double> zero;
    for (int i = 0; i < 16; ++i)
        zero[i] = 0.0;
    storage.transform(zero);
    EXPECT_EQ(storage.getVertexByKey(1), P(2, 3, 4));
    storage.transform(Matrix4x4<double>::translation(1, 0, 0));
    EXPECT_EQ(storage.getVertexByKey(1), P(3, 3, 4));
    // A quarter turn about (1, 1): (2, 1) goes to (1, 0) in this sense.
    GeoVertexShapeVectorStorage turn(std::vector<P> {P(2, 1, 5)});
    turn.rotate(P(1, 1, 0), M_PI / 2);
    EXPECT_NEAR(turn.getVertexByKey(0).x(), 1.0, 1e-12);
    EXPECT_NEAR(turn.getVertexByKey(0).y(), 0.0, 1e-12);
    EXPECT_EQ(turn.getVertexByKey(0).z(), 5.0);
}

TEST(VertexStorageTest, HashMapKeysOnlyGrowAndRemovalIsReal)
{
    GeoVertexShapeHashMapStorage storage;
    for (int i = 0; i < 3; ++i)
        storage.addVertex(P(i, 0, 0));
    storage.clearVertices();
    EXPECT_EQ(storage.addVertex(P(0, 0, 0)), 3u);
    EXPECT_EQ(storage.addVertex(10, P(1, 1, 1)), 10u);
    EXPECT_EQ(storage.addVertex(P(2, 2, 2)), 11u);
    EXPECT_FALSE(storage.setVertexXByKey(5.0, 4));
    EXPECT_FALSE(storage.isVertexKey(4));
    EXPECT_TRUE(storage.removeVertex(10));
    EXPECT_FALSE(storage.removeVertex(10));
    EXPECT_EQ(storage.numberVertices(), 2);
    std::unique_ptr<GeoVertexShapeStorage> copy(storage.clone());
    EXPECT_EQ(copy->addVertex(P(0, 0, 0)), 12u);
}

TEST(VertexStorageTest, PlaneFitsFindCoordinateVerticalAndInclinedPlanes)
{
    struct Case
    {
        const char* name;
        std::vector<P> points;
        P normal; // up to sign
    };
    const double s = 1.0 / std::sqrt(2.0);
    const std::vector<Case> cases {
        {"horizontal", {P(0, 0, 7), P(1, 0, 7), P(0, 1, 7), P(3, 5, 7)}, P(0, 0, 1)},
        {"constant x", {P(2, 0, 0), P(2, 1, 0), P(2, 0, 1), P(2, 4, 3)}, P(1, 0, 0)},
        {"vertical x = y", {P(0, 0, 0), P(1, 1, 5), P(2, 2, -1), P(3, 3, 2)}, P(-s, s, 0)},
        {"inclined z = x", {P(0, 0, 0), P(1, 0, 1), P(0, 1, 0), P(1, 1, 1), P(2, 3, 2)}, P(-s, 0, s)},
    };
    for (const Case& c : cases) {
        for (const bool orthogonal : {true, false}) {
            GeoVertexShapeVectorStorage storage(c.points);
            P centroid(9, 9, 9), normal(9, 9, 9);
            EXPECT_EQ(storage.lsOrthogonalPlaneFit(orthogonal, centroid, normal), 0.0);
            const double alignment = std::fabs(normal.dotProduct(c.normal));
            // The eigen solver and the normal equations agree to rounding.
            EXPECT_NEAR(alignment, 1.0, 1e-9) << c.name << (orthogonal ? " orthogonal" : " least squares");
        }
    }
    GeoVertexShapeVectorStorage empty;
    P centroid(9, 9, 9), normal(8, 8, 8);
    empty.lsOrthogonalPlaneFit(true, centroid, normal);
    EXPECT_EQ(centroid, P(9, 9, 9));
    EXPECT_EQ(normal, P(8, 8, 8));
}
