#include "MeshFixtures.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using meshfixtures::addGrid;

namespace {

using Boundary = GeoTriangleMesh::Boundary;

// The plan-view extent of a boundary's vertices.
void extent(const GeoTriangleMesh& mesh, const Boundary& b, double& minX, double& maxX)
{
    minX = 1e300;
    maxX = -1e300;
    for (std::uint64_t key : b.mLine.getVertexKeys()) {
        minX = std::min(minX, mesh.getVertexByKey(key).x());
        maxX = std::max(maxX, mesh.getVertexByKey(key).x());
    }
}

} // namespace

TEST(GeoTriangleMeshBoundaryTest, ASingleTriangleGivesOneClosedLineOfFourKeys)
{
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(1, 0, 0));
    mesh.addVertex(Point3<double>(0, 1, 0));
    mesh.addTriangle(0, 1, 2);
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    EXPECT_EQ(boundaries[0].mLine.numberVertices(), 4u);
    EXPECT_FALSE(boundaries[0].mLine.isOpen());
    EXPECT_EQ(boundaries[0].mStatus, Boundary::SIMPLE);
    EXPECT_EQ(boundaries[0].mDepth, 0);
    quint64 count = 0;
    boundaries[0].getNumberOfVertices(count);
    EXPECT_EQ(count, 4u);
    EXPECT_NEAR(mesh.boundaryLineLength(), 2.0 + std::sqrt(2.0), 1e-12);
}

TEST(GeoTriangleMeshBoundaryTest, AHoleIsTheChildOfTheOuterBoundary)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 5, 5, 0, 0, [](int i, int j) { return !(i == 2 && j == 2); });
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    const Boundary& outer = boundaries[0];
    EXPECT_EQ(outer.mDepth, 0);
    EXPECT_EQ(outer.mStatus, Boundary::SIMPLE);
    EXPECT_EQ(outer.mLine.numberVertices(), 21u); // 20 boundary vertices and the closing key
    ASSERT_EQ(outer.mChildren.size(), 1u);
    EXPECT_EQ(outer.mChildren[0].mDepth, 1);
    EXPECT_EQ(outer.mChildren[0].mLine.numberVertices(), 5u);
    EXPECT_TRUE(outer.mChildren[0].mChildren.empty());
    EXPECT_NEAR(mesh.boundaryLineLength(), 24.0, 1e-12);
}

TEST(GeoTriangleMeshBoundaryTest, AnIslandInAHoleNestsAtDepthTwo)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 7, 7, 0, 0, [](int i, int j) {
        const bool ring = i >= 2 && i <= 4 && j >= 2 && j <= 4;
        return !ring || (i == 3 && j == 3);
    });
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    ASSERT_EQ(boundaries[0].mChildren.size(), 1u);
    const Boundary& hole = boundaries[0].mChildren[0];
    ASSERT_EQ(hole.mChildren.size(), 1u);
    EXPECT_EQ(hole.mChildren[0].mDepth, 2);
    EXPECT_EQ(hole.mChildren[0].mLine.numberVertices(), 5u);
    double minX, maxX;
    extent(mesh, hole.mChildren[0], minX, maxX);
    EXPECT_EQ(minX, 3.0);
    EXPECT_EQ(maxX, 4.0);
}

TEST(GeoTriangleMeshBoundaryTest, SeparatePatchesAreSeparateTopLevelBoundaries)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 2, 2, 0, 0);
    addGrid(mesh, 1, 3, 5, 0);
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 2u);
    std::set<double> minima;
    for (const Boundary& b : boundaries) {
        EXPECT_EQ(b.mDepth, 0);
        EXPECT_TRUE(b.mChildren.empty());
        double minX, maxX;
        extent(mesh, b, minX, maxX);
        minima.insert(minX);
    }
    EXPECT_EQ(minima, (std::set<double> {0.0, 5.0}));
}

TEST(GeoTriangleMeshBoundaryTest, ANonSimpleOutlineFallsBackToItsHull)
{
    // A strip of triangles that folds back over itself in plan view: its
    // outline 0-1-2-4-3 crosses itself, so the convex hull stands in.
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));  // 0
    mesh.addVertex(Point3<double>(2, 0, 0));  // 1
    mesh.addVertex(Point3<double>(2, 2, 0));  // 2
    mesh.addVertex(Point3<double>(0, 2, 1));  // 3
    mesh.addVertex(Point3<double>(3, 1, 1));  // 4
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(0, 2, 3);
    mesh.addTriangle(2, 3, 4); // its edge 4-3 crosses the edge 1-2 in plan view
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    EXPECT_EQ(boundaries[0].mStatus, Boundary::APPROXIMATED);
}

TEST(GeoTriangleMeshBoundaryTest, BoundaryPolygonInsideIsStrictAndCopiesOwnTheirPolygon)
{
    Boundary b;
    EXPECT_EQ(b.mStatus, Boundary::INVALID);
    EXPECT_EQ(b.mDepth, -1);
    EXPECT_FALSE(b.inside(0.5, 0.5));
    b.setBoundaryPolygon({Point3<double>(0, 0, 0), Point3<double>(1, 0, 0), Point3<double>(1, 1, 0),
        Point3<double>(0, 1, 0)});
    EXPECT_EQ(b.mStatus, Boundary::SIMPLE);
    EXPECT_TRUE(b.inside(0.5, 0.5));
    EXPECT_FALSE(b.inside(1.0, 0.5)); // on an edge
    EXPECT_FALSE(b.inside(2.0, 0.5));
    {
        Boundary copy(b);
        Boundary assigned;
        assigned = copy;
        EXPECT_NE(copy.mPolygon.get(), b.mPolygon.get());
        EXPECT_TRUE(assigned.inside(0.5, 0.5));
    }
    EXPECT_TRUE(b.inside(0.5, 0.5));
    b.setBoundaryPolygon(nullptr, Boundary::SIMPLE);
    EXPECT_EQ(b.mStatus, Boundary::INVALID);
}

TEST(GeoTriangleMeshBoundaryTest, SelectedBoundaryKeysComeInLineOrder)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 3, 1, 0, 0); // rim nodes 0 1 2 3 / 4 5 6 7
    mesh.updateAdjacencyData(false);
    bool found = false;
    std::vector<quint64> ordered;
    // Find the rim order first, then select a run that crosses its start.
    ASSERT_TRUE(mesh.orderedSelectedBoundaryKeys({0, 1, 2, 3, 4, 5, 6, 7}, ordered, nullptr));
    ASSERT_EQ(ordered.size(), 8u);
    const std::vector<quint64> rim = ordered;
    ordered.clear();
    EXPECT_TRUE(mesh.orderedSelectedBoundaryKeys({rim[7], rim[0], rim[1]}, ordered, nullptr));
    EXPECT_EQ(ordered, (std::vector<quint64> {rim[7], rim[0], rim[1]}));
    ordered.clear();
    found = mesh.orderedSelectedBoundaryKeys({rim[1], rim[4]}, ordered, nullptr);
    EXPECT_FALSE(found);
    EXPECT_TRUE(ordered.empty());
}

TEST(GeoTriangleMeshBoundaryTest, DuplicateBoundaryVerticesStitchTwoSheets)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 1, 1, 0, 0);
    addGrid(mesh, 1, 1, 1, 0);
    mesh.updateAdjacencyData(false);
    ASSERT_EQ(mesh.boundaryLines(false, nullptr).size(), 2u);
    EXPECT_TRUE(mesh.removeDuplicateBoundaryVertices(1e-9, nullptr));
    EXPECT_EQ(mesh.numberVertices(), 6u);
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    EXPECT_EQ(boundaries[0].mLine.numberVertices(), 7u);
    EXPECT_FALSE(mesh.removeDuplicateBoundaryVertices(1e-9, nullptr));
}

TEST(GeoTriangleMeshBoundaryTest, PerPatchRecordsPutTheOuterLineFirst)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 7, 7, 0, 0, [](int i, int j) {
        const bool ring = i >= 2 && i <= 4 && j >= 2 && j <= 4;
        return !ring || (i == 3 && j == 3);
    });
    const auto records = mesh.boundaryLines(false, QSet<quint64>());
    // The main patch with its hole, then the island on its own.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].mLine.numberVertices(), 29u);
    EXPECT_EQ(records[0].mStatus, Boundary::SIMPLE);
    ASSERT_EQ(records[0].mChildren.size(), 1u);
    EXPECT_EQ(records[0].mChildren[0].mDepth, 1);
    EXPECT_TRUE(records[0].inside(0.5, 0.5));
    EXPECT_FALSE(records[0].inside(8, 8));
    EXPECT_TRUE(records[1].mChildren.empty());
    EXPECT_TRUE(records[1].inside(3.5, 3.5));
    // The box is scaled by 1.5 about its centre.
    EXPECT_NEAR(records[1].mBoundingBox.max.x() - records[1].mBoundingBox.min.x(), 1.5, 1e-12);

    // Two cells of the first row: one line, the region's own outline.
    const QSet<quint64> region {0, 1, 2, 3};
    const auto selected = mesh.boundaryLines(true, region);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].mLine.numberVertices(), 7u);
}

TEST(GeoTriangleMeshBoundaryTest, ExteriorBoundaryIsTheFirstLineOfTheWalk)
{
    GeoTriangleMesh mesh;
    KeyPolyStraightLine line;
    EXPECT_FALSE(mesh.exteriorBoundary(line));
    addGrid(mesh, 3, 3, 0.0, 0.0);
    ASSERT_TRUE(mesh.exteriorBoundary(line));
    // The closed outline of 3 x 3 cells: 12 edges, the first key repeated.
    EXPECT_EQ(line.numberVertices(), 13u);
    EXPECT_EQ(line.getVertexKeys().front(), line.getVertexKeys().back());
}

TEST(GeoTriangleMeshBoundaryTest, TrianglesCrossedByLinesGoUnlessMoreThanHalfWould)
{
    // 4 x 4 cells, 32 triangles. A vertical line at x = 0.5 crosses the
    // eight triangles of the first column of cells.
    GeoTriangleMesh mesh;
    addGrid(mesh, 4, 4, 0.0, 0.0);
    const std::vector<std::vector<gdfVertex>> column {{gdfVertex(0.5, -1.0), gdfVertex(0.5, 5.0)}};
    EXPECT_TRUE(mesh.filterTrianglesUsingBoundaryLines(column));
    EXPECT_EQ(mesh.numberMeshTriangles(), 24u);
    // The five vertices of the left edge lost all their triangles.
    EXPECT_EQ(mesh.numberVertices(), 20u);

    // Lines at x = 1.5, 2.5 and 3.5 would take all 24 that are left.
    GeoTriangleMesh full;
    addGrid(full, 4, 4, 0.0, 0.0);
    std::vector<std::vector<gdfVertex>> many;
    for (double x : {0.5, 1.5, 2.5})
        many.push_back({gdfVertex(x, -1.0), gdfVertex(x, 5.0)});
    EXPECT_FALSE(full.filterTrianglesUsingBoundaryLines(many));
    EXPECT_EQ(full.numberMeshTriangles(), 32u);

    // A line beside the mesh marks nothing.
    const std::vector<std::vector<gdfVertex>> beside {{gdfVertex(10, -1.0), gdfVertex(10, 5.0)}};
    EXPECT_FALSE(full.filterTrianglesUsingBoundaryLines(beside));
    EXPECT_EQ(full.numberMeshTriangles(), 32u);
}

TEST(GeoTriangleMeshBoundaryTest, BoundaryLinesAsKeyListsWithTheOutlineFirstOnRequest)
{
    // 5 x 5 cells with the middle cell left out: an outline and a hole.
    GeoTriangleMesh mesh;
    addGrid(mesh, 5, 5, 0.0, 0.0, [](int i, int j) { return !(i == 2 && j == 2); });
    GeoPolylineCollection lines;
    ASSERT_TRUE(mesh.boundaryLines(lines, true, false));
    ASSERT_EQ(lines.numberPolylines(), 2);
    // The outline of 20 edges comes first, closed; then the hole of 4.
    EXPECT_EQ(lines.polylineKeys(0).size(), 21u);
    EXPECT_EQ(lines.polylineKeys(1).size(), 5u);

    GeoPolylineCollection holes;
    ASSERT_TRUE(mesh.interiorBoundaries(holes));
    EXPECT_EQ(holes.numberPolylines(), 1);

    GeoTriangleMesh plain;
    addGrid(plain, 2, 2, 0.0, 0.0);
    EXPECT_FALSE(plain.interiorBoundaries(holes));
    EXPECT_EQ(holes.numberPolylines(), 0);
    GeoTriangleMesh empty;
    EXPECT_FALSE(empty.boundaryLines(lines, false, false));
    EXPECT_EQ(lines.numberPolylines(), 0);
}

TEST(GeoTriangleMeshBoundaryTest, TheBoundaryOfARegionOfTriangles)
{
    // 4 x 4 cells; the region is the 2 x 2 cells in the lower left corner
    // (triangles are added two per cell, row by row).
    GeoTriangleMesh mesh;
    addGrid(mesh, 4, 4, 0.0, 0.0);
    QSet<quint64> region;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            region.insert(quint64(2 * (j * 4 + i)));
            region.insert(quint64(2 * (j * 4 + i) + 1));
        }
    GeoPolylineCollection lines;
    ASSERT_TRUE(mesh.boundaryLines(lines, region));
    ASSERT_EQ(lines.numberPolylines(), 1);
    // The square of side 2: 8 edges, closed.
    EXPECT_EQ(lines.polylineKeys(0).size(), 9u);

    GeoPolylineCollection untouched;
    untouched.addPolyline({1, 2});
    EXPECT_FALSE(mesh.boundaryLines(untouched, QSet<quint64>()));
    EXPECT_EQ(untouched.numberPolylines(), 1);
}
