#include "MeshFixtures.h"

#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using meshfixtures::addGrid;

namespace {

// A 3 by 2 grid of cells: triangle keys 0 to 11, vertices 0 to 11 with
// vertex (i, j) = j * 4 + i; cell (i, j) holds triangles 2(j*3+i) and +1.
class NeighboursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addGrid(mesh, 3, 2, 0, 0);
        mesh.updateAdjacencyData(false);
    }
    GeoTriangleMesh mesh;
};

// Switches the application's multithreading setting for one test.
class MultiThreading
{
public:
    explicit MultiThreading(bool on)
        : m_before(nquarex::housekeeping::ApplicationManager::instance().useMultiThreading())
    {
        nquarex::housekeeping::ApplicationManager::instance().setUseMultiThreading(on);
    }
    ~MultiThreading() { nquarex::housekeeping::ApplicationManager::instance().setUseMultiThreading(m_before); }

private:
    bool m_before;
};

} // namespace

TEST_F(NeighboursTest, CountsNeighboursAndBoundaryEdges)
{
    // Triangle 0 (0, 1, 5) lies in a corner cell: its edge 0-1 is on the rim.
    EXPECT_EQ(mesh.numberAdjacentTriangles(0), 2);
    EXPECT_EQ(mesh.numberBoundaryEdges(0), 1);
    // Triangle 8 (5, 6, 10) of the middle cell of the top row is inside.
    EXPECT_EQ(mesh.numberAdjacentTriangles(8), 3);
    EXPECT_EQ(mesh.edgeAdjacentTriangleKeys(1).getTriangleKeys(), (std::vector<std::uint64_t> {6, 0}));
}

TEST_F(NeighboursTest, TrianglesAroundAVertexAgreeSeriallyAndInParallel)
{
    // Interior vertex 5 = (1, 1) touches six triangles.
    const std::vector<std::uint64_t> expected {0, 1, 3, 6, 8, 9};
    EXPECT_EQ(mesh.vertexAdjacentTriangleKeys(5, false).getTriangleKeys(), expected);
    for (const bool on : {false, true}) {
        MultiThreading setting(on);
        std::vector<std::uint64_t> parallel = mesh.vertexAdjacentTriangleKeys(5, true).getTriangleKeys();
        std::sort(parallel.begin(), parallel.end());
        EXPECT_EQ(parallel, expected) << on;
    }
    GeoTriangleMesh loose;
    loose.addVertex(Point3<double>(0, 0, 0));
    EXPECT_TRUE(loose.vertexAdjacentTriangleKeys(0, true).isEmpty());
}

TEST_F(NeighboursTest, TrianglesAtAnEdgeStopEarly)
{
    EXPECT_EQ(mesh.vertexPairAdjacentTriangleKeys(0, 5, true).getTriangleKeys(), (std::vector<std::uint64_t> {0}));
    EXPECT_EQ(mesh.vertexPairAdjacentTriangleKeys(0, 5, false).getTriangleKeys(), (std::vector<std::uint64_t> {0, 1}));
    EXPECT_TRUE(mesh.vertexPairAdjacentTriangleKeys(0, 11, false).isEmpty());
}

TEST_F(NeighboursTest, ConnectedTrianglesRespectTheDepth)
{
    QSet<quint64> keys, indices;
    mesh.getConnectedTriangles(0, keys, indices, 0, 0);
    EXPECT_TRUE(keys.isEmpty());
    mesh.getConnectedTriangles(0, keys, indices, 0, 1);
    EXPECT_EQ(keys, QSet<quint64> {0});
    keys.clear();
    mesh.getConnectedTriangles(0, keys, indices, 0, 100);
    EXPECT_EQ(keys.size(), 12);
    EXPECT_EQ(indices.size(), 12);
}

TEST_F(NeighboursTest, EdgeToFaceMapAccumulatesOverCalls)
{
    std::map<std::pair<quint64, quint64>, std::pair<quint64, quint64>> map;
    mesh.getEdgeToFaceMap(map);
    // Edges: 3*3 + 4*2 on the grid lines and 6 diagonals.
    EXPECT_EQ(map.size(), 23u);
    EXPECT_EQ(map.at({0, 5}), std::make_pair(quint64(0), quint64(1)));
    EXPECT_EQ(map.at({0, 1}).second, NULL_KEY);
    mesh.getEdgeToFaceMap(map);
    EXPECT_EQ(map.at({0, 5}), std::make_pair(quint64(0), quint64(1)));
    EXPECT_EQ(map.at({0, 1}), std::make_pair(quint64(0), quint64(0)));
}

TEST_F(NeighboursTest, CornerGeometryOfSingleTriangles)
{
    EXPECT_EQ(mesh.triangleNormal(0), Point3<double>(0, 0, 1));
    EXPECT_EQ(mesh.getVertexKeysFromFaceKeys(QSet<quint64> {0, 99}), (QSet<quint64> {0, 1, 5}));
    const Point3<double> c = mesh.triangleCentroid(0);
    EXPECT_NEAR(c.x(), 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(c.y(), 1.0 / 3.0, 1e-15);
    const BoundingBox<double> box = mesh.triangleBoundingBox(0);
    EXPECT_EQ(box.min, Point3<double>(0, 0, 0));
    EXPECT_EQ(box.max, Point3<double>(1, 1, 0));
    // A degenerate triangle faces up.
    GeoTriangleMesh flat;
    for (int i = 0; i < 3; ++i)
        flat.addVertex(Point3<double>(i, i, 0));
    flat.addTriangle(0, 1, 2);
    EXPECT_EQ(flat.triangleNormal(0), Point3<double>(0, 0, 1));
}

TEST(GeoVertexSurfaceTest, TriangleNormalFollowsTheWindingAndFacesUpWhenDegenerate)
{
    using P = Point3<double>;
    struct Case
    {
        P a, b, c, normal;
    };
    for (const Case& k : {Case {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)},
             Case {P(0, 0, 0), P(0, 1, 0), P(1, 0, 0), P(0, 0, -1)},
             Case {P(0, 0, 0), P(1, 1, 1), P(2, 2, 2), P(0, 0, 1)},
             Case {P(0, 0, 0), P(0, 0, 2), P(0, 2, 0), P(-1, 0, 0)}}) {
        EXPECT_EQ(GeoVertexSurface::triangleNormal(k.a, k.b, k.c), k.normal);
    }
}
