#include "MeshFixtures.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using meshfixtures::addGrid;

namespace {

GeoTriangleMesh oneTriangle()
{
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(2, 0, 0));
    mesh.addVertex(Point3<double>(0, 1, 0));
    mesh.addTriangle(0, 1, 2);
    mesh.updateAdjacencyData(false);
    return mesh;
}

// Euler characteristic over the vertices that triangles use.
long euler(const GeoTriangleMesh& mesh)
{
    std::set<std::pair<std::uint64_t, std::uint64_t>> edges;
    std::set<std::uint64_t> used;
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const auto& t = it->second;
        for (auto [a, b] : {std::make_pair(t.mV0, t.mV1), std::make_pair(t.mV1, t.mV2), std::make_pair(t.mV2, t.mV0)})
            edges.insert({std::min(a, b), std::max(a, b)});
        used.insert({t.mV0, t.mV1, t.mV2});
    }
    return long(used.size()) - long(edges.size()) + long(mesh.numberMeshTriangles());
}

} // namespace

TEST(GeoTriangleMeshChecksTest, DegenerateTrianglesAreReportedByThreeChecks)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 2, 1, 0, 0);
    mesh.addTriangle(0, 0, 4);
    mesh.updateAdjacencyData(false);
    QSet<quint64> two, dangles, thin;
    EXPECT_TRUE(mesh.containsTwoPointTriangles(two, nullptr));
    EXPECT_EQ(two, QSet<quint64> {4});
    EXPECT_TRUE(mesh.containsDangleTriangles(dangles, 0.0, nullptr));
    EXPECT_TRUE(dangles.contains(4));
    EXPECT_TRUE(mesh.containsLongThinEdgeFaces(thin, 100.0, nullptr));
    EXPECT_EQ(thin, QSet<quint64> {4});
}

TEST(GeoTriangleMeshChecksTest, ASingleTriangle)
{
    GeoTriangleMesh mesh = oneTriangle();
    QSet<quint64> found;
    EXPECT_TRUE(mesh.containsDangleTriangles(found, 1.0, nullptr));
    found.clear();
    EXPECT_FALSE(mesh.containsLongThinEdgeFaces(found, 1.0, nullptr));
    EXPECT_FALSE(mesh.findComplexOrientations(found, nullptr));
    EXPECT_FALSE(mesh.fixComplexOrientations(nullptr));
    EXPECT_EQ(mesh.numberMeshPatches(nullptr), 1);
    // Its own outline is a boundary of three edges.
    EXPECT_TRUE(mesh.fillSimpleHoles(false, 0.0));
    EXPECT_EQ(mesh.numberMeshTriangles(), 2u);
}

TEST(GeoTriangleMeshChecksTest, ShapeRatioIsOneWithoutAStrictlyLongestEdge)
{
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(2, 0, 0));
    mesh.addVertex(Point3<double>(1, 3, 0));
    mesh.addTriangle(0, 1, 2);
    EXPECT_EQ(mesh.triangleAspectRatio(mesh.keyTriangle(0)), 1.0);
    EXPECT_DOUBLE_EQ(oneTriangle().triangleAspectRatio(oneTriangle().keyTriangle(0)), 2.0 / 5.0);
}

TEST(GeoTriangleMeshChecksTest, DuplicatesMultipleEdgesAndUnusedVertices)
{
    GeoTriangleMesh mesh = oneTriangle();
    mesh.addTriangle(0, 2, 1); // the same vertices, wound the other way
    mesh.addVertex(Point3<double>(5, 5, 5));
    mesh.addVertex(Point3<double>(1, -1, 0));
    mesh.addTriangle(0, 1, 4);
    QSet<quint64> found;
    EXPECT_TRUE(mesh.containsDuplicateTriangles(found, nullptr));
    EXPECT_EQ(found.size(), 1);
    found.clear();
    EXPECT_TRUE(mesh.facesWithMultipleEdgeNeighbours(found, nullptr));
    EXPECT_EQ(found, (QSet<quint64> {0, 1, 2}));
    found.clear();
    EXPECT_TRUE(mesh.containsVerticesNotUsedForTriangulation(found, nullptr));
    EXPECT_EQ(found, QSet<quint64> {3});
}

TEST(GeoTriangleMeshChecksTest, OrientationRepairs)
{
    // A grid with one triangle wound the other way.
    GeoTriangleMesh mesh;
    addGrid(mesh, 2, 2, 0, 0);
    auto& odd = mesh.keyTriangle(3);
    std::swap(odd.mV1, odd.mV2);
    mesh.updateAdjacencyData(false);
    EXPECT_TRUE(mesh.isOverturned(nullptr));
    QSet<quint64> found;
    // The last triangle walked faces up: nothing is reported.
    EXPECT_FALSE(mesh.findComplexOrientations(found, nullptr));
    EXPECT_TRUE(mesh.fixComplexOrientations(nullptr));
    EXPECT_FALSE(mesh.isOverturned(nullptr));
    EXPECT_GT(mesh.triangleNormal(3).z(), 0.0);

    // Everything facing down ends facing up.
    mesh.flipNormalOrientation(nullptr);
    EXPECT_LT(mesh.averageNormal().z(), 0.0);
    EXPECT_TRUE(mesh.fixComplexOrientations(nullptr));
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it)
        EXPECT_GT(mesh.triangleNormal(it->second).z(), 0.0) << it->first;
    // Links stay valid through re-winding: a rebuild changes none.
    GeoTriangleMesh rebuilt(mesh);
    rebuilt.updateAdjacencyData(true);
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const auto& r = rebuilt.keyTriangle(it->first);
        EXPECT_EQ(it->second.mT0, r.mT0);
        EXPECT_EQ(it->second.mT1, r.mT1);
        EXPECT_EQ(it->second.mT2, r.mT2);
    }
}

TEST(GeoTriangleMeshChecksTest, FlippingTheDiagonalRelinksTheOuterNeighbours)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 2, 1, 0, 0); // triangles 0, 1 in the left cell, 2, 3 in the right
    mesh.updateAdjacencyData(false);
    // 0 = (0, 1, 4) and 1 = (0, 4, 3) share the diagonal 0-4.
    EXPECT_TRUE(mesh.flipTriangulation(0, 1));
    EXPECT_EQ(mesh.vertexPairAdjacentTriangleKeys(0, 4, false).numberTriangles(), 0u);
    EXPECT_EQ(mesh.vertexPairAdjacentTriangleKeys(1, 3, false).getTriangleKeys(), (std::vector<std::uint64_t> {0, 1}));
    // The links agree with a rebuild from scratch.
    GeoTriangleMesh rebuilt(mesh);
    rebuilt.updateAdjacencyData(true);
    for (std::uint64_t key = 0; key < 4; ++key) {
        EXPECT_EQ(mesh.keyTriangle(key).adjacentTriangleKeys().numberTriangles(),
            rebuilt.keyTriangle(key).adjacentTriangleKeys().numberTriangles())
            << key;
        EXPECT_EQ(mesh.triangleNormal(key).z(), 1.0);
    }
    // 1 = (0, 1, 3) and 2 = (1, 2, 5) now share a vertex only.
    EXPECT_FALSE(mesh.flipTriangulation(1, 2));
}

TEST(GeoTriangleMeshChecksTest, MergingDuplicateVerticesStitchesTwoPatches)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 1, 1, 0, 0);
    addGrid(mesh, 1, 1, 1, 0); // shares two positions with the first square
    mesh.updateAdjacencyData(false);
    EXPECT_EQ(mesh.numberMeshPatches(nullptr), 2);
    EXPECT_TRUE(mesh.removeDuplicateVertices(1e-9, nullptr));
    EXPECT_EQ(mesh.numberVertices(), 6u);
    mesh.updateAdjacencyData(false);
    EXPECT_EQ(mesh.numberMeshPatches(nullptr), 1);
    EXPECT_NEAR(mesh.area(), 2.0, 1e-12);
}

TEST(GeoTriangleMeshChecksTest, FillSimpleHolesHonoursThePerimeterLimit)
{
    // A triangular hole of perimeter 10 (sides 3, 3, 4) inside a square.
    for (const auto& [limit, filled] : {std::make_pair(10.0, true), std::make_pair(9.9, false)}) {
        GeoTriangleMesh mesh;
        const Point3<double> outer[4] = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};
        const Point3<double> hole[3] = {{-2, 0, 0}, {2, 0, 0}, {0, std::sqrt(5.0), 0}};
        for (const auto& p : outer)
            mesh.addVertex(p);
        for (const auto& p : hole)
            mesh.addVertex(p);
        // Fan the ring between the square (0-3) and the hole (4-6).
        const std::uint64_t ring[][3] = {{0, 1, 4}, {1, 5, 4}, {1, 2, 5}, {2, 6, 5}, {2, 3, 6}, {3, 4, 6}, {3, 0, 4}};
        for (const auto& t : ring)
            mesh.addTriangle(t[0], t[1], t[2]);
        EXPECT_EQ(mesh.fillSimpleHoles(true, limit), filled) << limit;
        mesh.updateAdjacencyData(false);
        EXPECT_EQ(mesh.boundaryLines(true, nullptr)[0].mChildren.size(), filled ? 0u : 1u) << limit;
    }
}

TEST(GeoTriangleMeshChecksTest, RemovingAnInteriorVertexRefillsItsHole)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 4, 4, 0, 0);
    // 25 nodes and 32 triangles; node 12 is the centre.
    const std::uint64_t centre = 12;
    EXPECT_TRUE(mesh.removeVerticesByKeyAndFillHole(QSet<quint64> {centre}));
    EXPECT_FALSE(mesh.isVertexKey(centre));
    // Six triangles went, a hexagon's four came back.
    EXPECT_EQ(mesh.numberMeshTriangles(), 30u);
    EXPECT_NEAR(mesh.area(), 16.0, 1e-12);
    mesh.updateAdjacencyData(false);
    EXPECT_FALSE(mesh.containsCorruptEdges());
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    EXPECT_TRUE(boundaries[0].mChildren.empty());
    EXPECT_EQ(euler(mesh), 1);
    EXPECT_FALSE(mesh.isOverturned(nullptr));
}

TEST(GeoTriangleMeshChecksTest, DanglingTrianglesAreFlippedIn)
{
    // Triangle 1 hangs off triangle 0 alone; 0 has three neighbours.
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));  // 0
    mesh.addVertex(Point3<double>(4, 0, 0));  // 1
    mesh.addVertex(Point3<double>(2, 3, 0));  // 2
    mesh.addVertex(Point3<double>(2, -1, 0)); // 3 below edge 0-1
    mesh.addVertex(Point3<double>(4, 3, 0));  // 4 right of edge 1-2
    mesh.addVertex(Point3<double>(0, 3, 0));  // 5 left of edge 2-0
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(0, 3, 1);
    mesh.addTriangle(1, 4, 2);
    mesh.addTriangle(2, 5, 0);
    mesh.updateAdjacencyData(false);
    // The first pass flips 0 with its first hanging neighbour (2, across
    // 1-2); 0 then has two neighbours and the second pass flips nothing.
    EXPECT_EQ(mesh.reTriangulateDanglingTriangles(), 0u);
    EXPECT_EQ(mesh.numberMeshTriangles(), 4u);
    EXPECT_EQ(mesh.vertexPairAdjacentTriangleKeys(1, 2, false).numberTriangles(), 0u);
    EXPECT_EQ(mesh.vertexPairAdjacentTriangleKeys(0, 4, false).getTriangleKeys(), (std::vector<std::uint64_t> {0, 2}));
    EXPECT_NEAR(mesh.area(), 6.0 + 2.0 + 3.0 + 3.0, 1e-12);
}
