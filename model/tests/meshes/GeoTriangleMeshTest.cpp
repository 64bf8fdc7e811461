#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

using Mesh = GeoTriangleMesh;

// Two triangles over the unit square sharing the diagonal 0-2:
//   3 --- 2
//   |   / |
//   | /   |
//   0 --- 1
void makeSquare(Mesh& mesh)
{
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(1, 0, 0));
    mesh.addVertex(Point3<double>(1, 1, 0));
    mesh.addVertex(Point3<double>(0, 1, 0));
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(0, 2, 3);
}

int nullNeighbours(const Mesh::Triangle& t)
{
    return int(t.mT0 == NULL_KEY) + int(t.mT1 == NULL_KEY) + int(t.mT2 == NULL_KEY);
}

} // namespace

TEST(GeoTriangleMeshTest, VerticesWithoutTrianglesMakeAnEmptyMesh)
{
    Mesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    EXPECT_TRUE(mesh.isEmpty());
    EXPECT_FALSE(mesh.isValid());
    mesh.updateAdjacencyData(true);
    EXPECT_FALSE(mesh.containsCorruptEdges());
}

TEST(GeoTriangleMeshTest, AdjacencyLinksNeighboursWhateverTheirWinding)
{
    Mesh mesh;
    makeSquare(mesh);
    // A third triangle that runs the edge 1-2 the same way as triangle 0.
    mesh.addVertex(Point3<double>(2, 0.5, 0));
    mesh.addTriangle(1, 2, 4);
    mesh.updateAdjacencyData(false);
    const Mesh::Triangle& t0 = mesh.keyTriangle(0);
    EXPECT_EQ(t0.mT0, 2u); // across 1-2
    EXPECT_EQ(t0.mT1, 1u); // across 2-0
    EXPECT_EQ(t0.mT2, NULL_KEY);
    EXPECT_EQ(mesh.keyTriangle(2).mT2, 0u); // across its 1-2
    EXPECT_EQ(mesh.keyTriangle(1).mT2, 0u); // across its 0-2
    EXPECT_FALSE(mesh.containsCorruptEdges());
}

TEST(GeoTriangleMeshTest, AnEdgeOfThreeTrianglesLinksTheLowestAndHighestKeys)
{
    Mesh mesh;
    for (int i = 0; i < 5; ++i)
        mesh.addVertex(Point3<double>(i, i * i, 0));
    mesh.addTriangle(4, 0, 1, 2);
    mesh.addTriangle(7, 1, 0, 3);
    mesh.addTriangle(9, 0, 1, 4);
    mesh.updateAdjacencyData(false);
    EXPECT_EQ(mesh.keyTriangle(4).mT2, 9u);
    EXPECT_EQ(mesh.keyTriangle(9).mT2, 4u);
    EXPECT_EQ(mesh.keyTriangle(7).mT2, NULL_KEY);
    EXPECT_TRUE(mesh.containsCorruptEdges());
}

TEST(GeoTriangleMeshTest, VertexKeysBeyond32BitsKeepTheirEdgesApart)
{
    // Packing both keys of an edge into one 64-bit number made edges of such
    // keys collide, linking triangles that share no edge.
    Mesh mesh;
    mesh.setVertices(std::make_shared<GeoVertexShapeHashMapStorage>());
    const std::uint64_t big = 1ull << 32;
    const std::uint64_t keys[] = {0, 1, big, big + 1, 2 * big};
    for (std::size_t i = 0; i < 5; ++i)
        mesh.addVertex(keys[i], Point3<double>(double(i), double(i % 2), 0));
    // Two triangles with only vertex 0 in common. Packed, the edges 0-1 and
    // 0-(big+1) of the first and 0-big and 0-2big of the second fold onto
    // one number each, and each triangle became its own neighbour.
    mesh.addTriangle(0, 1, big + 1);
    mesh.addTriangle(0, big, 2 * big);
    mesh.updateAdjacencyData(true);
    for (std::uint64_t key : {0ull, 1ull}) {
        EXPECT_EQ(nullNeighbours(mesh.keyTriangle(key)), 3) << key;
    }
    EXPECT_FALSE(mesh.containsCorruptEdges());
}

TEST(GeoTriangleMeshTest, TriangleKeysGrowAndRestartOnlyAfterClear)
{
    Mesh mesh;
    makeSquare(mesh);
    EXPECT_EQ(mesh.addTriangle(5, 1, 2, 3), 5u);
    EXPECT_EQ(mesh.addTriangle(0, 1, 3), 6u);
    mesh.removeTriangle(6);
    EXPECT_EQ(mesh.addTriangle(0, 1, 3), 7u);
    EXPECT_EQ(mesh.getFaceKeyFromIndex(2), 5u);
    EXPECT_EQ(mesh.getFaceIndexFromKey(7), 3u);
    mesh.clear();
    EXPECT_EQ(mesh.numberVertices(), 0u);
    mesh.addVertex(Point3<double>(0, 0, 0));
    EXPECT_EQ(mesh.addTriangle(0, 0, 0), 0u);
}

TEST(GeoTriangleMeshTest, AddTriangleUnderAKeyInUseChangesNothing)
{
    Mesh mesh;
    makeSquare(mesh);
    EXPECT_EQ(mesh.addTriangle(1, 0, 1, 3, NULL_KEY, NULL_KEY, NULL_KEY), NULL_KEY);
    EXPECT_EQ(mesh.numberMeshTriangles(), 2u);
    EXPECT_EQ(mesh.keyTriangle(1).mV2, 3u);
}

TEST(GeoTriangleMeshTest, AddTriangleWithNeighboursLinksBackAlongTheSameDirectedEdge)
{
    Mesh mesh;
    makeSquare(mesh);
    mesh.removeTriangle(1);
    // Triangle 0 runs 2 -> 0 as its mV2 -> mV0 edge; the new triangle runs
    // it as corner1 -> corner2 (edge opposite corner 0), so 0's mT1 links.
    EXPECT_EQ(mesh.addTriangle(10, 3, 2, 0, 0, NULL_KEY, NULL_KEY), 10u);
    EXPECT_EQ(mesh.keyTriangle(0).mT1, 10u);
    EXPECT_EQ(nullNeighbours(mesh.keyTriangle(10)), 3);
}

TEST(GeoTriangleMeshTest, RemovingTrianglesClearsBackLinksAndKeepsOtherKeys)
{
    Mesh mesh;
    makeSquare(mesh);
    mesh.addVertex(Point3<double>(2, 0.5, 0));
    mesh.addTriangle(1, 4, 2);
    mesh.updateAdjacencyData(false);
    EXPECT_EQ(nullNeighbours(mesh.keyTriangle(0)), 1);
    EXPECT_TRUE(mesh.removeTriangles(QSet<quint64> {1, 42}, false));
    EXPECT_EQ(nullNeighbours(mesh.keyTriangle(0)), 2);
    EXPECT_EQ(mesh.numberMeshTriangles(), 2u);
    EXPECT_EQ(mesh.getFaceKeyFromIndex(0), 0u);
    EXPECT_EQ(mesh.getFaceKeyFromIndex(1), 2u);
    EXPECT_FALSE(mesh.removeTriangle(1));
}

TEST(GeoTriangleMeshTest, RemovingAVertexRemovesItsTrianglesAndUnusedVerticesCanBeDropped)
{
    Mesh mesh;
    makeSquare(mesh);
    mesh.updateAdjacencyData(false);
    EXPECT_TRUE(mesh.removeVertexByKey(3));
    EXPECT_EQ(mesh.numberMeshTriangles(), 1u);
    EXPECT_EQ(nullNeighbours(mesh.keyTriangle(0)), 3);
    EXPECT_FALSE(mesh.isVertexKey(3));
    EXPECT_FALSE(mesh.removeVertexByKey(3));
    EXPECT_FALSE(mesh.removeVerticesNotUsedForTriangles());
    mesh.addVertex(Point3<double>(5, 5, 5));
    EXPECT_TRUE(mesh.removeVerticesNotUsedForTriangles());
    EXPECT_EQ(mesh.numberVertices(), 3u);
    EXPECT_EQ(mesh.getFaceKeysFromVertexKeys(QSet<quint64> {0, 1}, true), QSet<quint64>());
    EXPECT_EQ(mesh.getFaceKeysFromVertexKeys(QSet<quint64> {0, 1, 2}, true), QSet<quint64> {0});
}

TEST(GeoTriangleMeshTest, AddUniqueVertexReturnsTheFirstVertexWithinTolerance)
{
    Mesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(0.1, 0, 0));
    mesh.addVertex(Point3<double>(0.05, 0, 0));
    EXPECT_EQ(mesh.addUniqueVertex(Point3<double>(0.06, 0, 0), 0.2), 0u);
    EXPECT_EQ(mesh.addUniqueVertex(Point3<double>(0.1, 0, 0), 0.0), 1u);
    EXPECT_EQ(mesh.addUniqueVertex(Point3<double>(0.06, 0, 0), QSet<quint64> {2}, 0.02), 2u);
    EXPECT_EQ(mesh.addUniqueVertex(Point3<double>(0.3, 0, 0), 0.0), 3u);
    EXPECT_EQ(mesh.numberVertices(), 4u);
}

TEST(GeoTriangleMeshTest, MergingAMeshRenumbersTrianglesAndMapsTheirNeighbours)
{
    Mesh source;
    for (int i = 0; i < 4; ++i)
        source.addVertex(Point3<double>(i % 2, i / 2, 0));
    source.addTriangle(10, 0, 1, 3);
    source.addTriangle(11, 0, 3, 2);
    source.updateAdjacencyData(false);
    ASSERT_EQ(source.keyTriangle(10).mT1, 11u);

    Mesh target;
    target.addGeoTriangleMesh(source);
    EXPECT_EQ(target.numberVertices(), 4u);
    ASSERT_EQ(target.numberMeshTriangles(), 2u);
    EXPECT_EQ(target.keyTriangle(0).mT1, 1u);
    EXPECT_EQ(target.keyTriangle(1).mT2, 0u);
    EXPECT_EQ(target.keyTriangle(0).mT0, NULL_KEY);

    // The links are taken as they are: no rebuild is pending, so triangles
    // added afterwards are the only reason for one.
    target.keyTriangle(0).mT1 = 77;
    target.updateAdjacencyData(false);
    EXPECT_EQ(target.keyTriangle(0).mT1, 77u);
}

TEST(GeoTriangleMeshTest, CopiesAreIndependentAndAreasSumTheTriangles)
{
    Mesh mesh;
    makeSquare(mesh);
    std::unique_ptr<AbstractGeoShape> copy(mesh.clone());
    mesh.removeTriangle(0);
    auto* copied = dynamic_cast<Mesh*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->numberMeshTriangles(), 2u);
    // Unit square: exact up to rounding.
    EXPECT_NEAR(copied->area(), 1.0, 1e-12);
    EXPECT_NEAR(mesh.area(), 0.5, 1e-12);
    // Slivers below an area of 0.001 count as none.
    Mesh sliver;
    sliver.addVertex(Point3<double>(0, 0, 0));
    sliver.addVertex(Point3<double>(1, 0, 0));
    sliver.addVertex(Point3<double>(0, 0.0015, 0));
    sliver.addTriangle(0, 1, 2);
    EXPECT_EQ(sliver.area(), 0.0);
}

TEST(GeoTriangleMeshTest, OrientedEdgeIndexTellsFieldAndDirection)
{
    const Mesh::Triangle t {5, 6, 7};
    struct Case
    {
        std::uint64_t a, b;
        int expected;
    };
    for (const Case& c : {Case {5, 6, 3}, Case {6, 5, -3}, Case {7, 5, 2}, Case {5, 7, -2}, Case {6, 7, 1},
             Case {7, 6, -1}, Case {5, 9, 0}, Case {6, 6, 0}}) {
        EXPECT_EQ(t.orientedEdgeIndex(c.a, c.b), c.expected) << c.a << "-" << c.b;
    }
    Mesh::Triangle r {0, 1, 2, 4, 8, 4};
    EXPECT_TRUE(r.replaceAdjacentTriangleKey(4, 3));
    EXPECT_EQ(r.adjacentTriangleKeys().getTriangleKeys(), (std::vector<std::uint64_t> {3, 8, 3}));
}
