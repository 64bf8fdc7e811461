#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using nquarex::model::Matrix4x4;
using nquarex::model::NULL_KEY;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoGrid;
using nquarex::model::geo::geo_shapes::GridPair;
using nquarex::model::geo::geo_shapes::GridQuadrilateral;
using nquarex::model::geo::geo_shapes::GridTriangle;

namespace {

// Heights and positions here are sums of a few exact products: 1e-9 is far
// below any spacing or height step used.
constexpr double kTol = 1e-9;

// A fully present grid of ni x nj nodes, spacing 10, height h(i, j).
template<class Height>
GeoGrid filledGrid(int ni, int nj, Height h, double spacing = 10.0)
{
    GeoGrid grid(Point3<double>(0, 0, 0), spacing, spacing, ni, nj, 0.0);
    for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i)
            grid.addVertex(i, j, h(i, j));
    return grid;
}

GeoGrid flatGrid(int ni, int nj, double z = 0.0)
{
    return filledGrid(ni, nj, [z](int, int) { return z; });
}

} // namespace

TEST(GeoGridTest, KeysOfNodesAndCellsDecodeBack)
{
    GeoGrid grid(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 2, 0.0);
    EXPECT_EQ(grid.getVertexKeyFromGridPair(GridPair(2, 1)), 5u);
    EXPECT_EQ(grid.getGridPairFromVertexKey(5), GridPair(2, 1));
    grid.addVertex(1, 0, 1.0);
    grid.addVertex(2, 0, 1.0);
    grid.addVertex(1, 1, 1.0);
    grid.addVertex(2, 1, 1.0);
    GridQuadrilateral q;
    ASSERT_TRUE(grid.gridQuadrilateralByKey(1, q));
    EXPECT_EQ(grid.gridQuadrilateralKey(q), 1u);
    EXPECT_FALSE(grid.gridQuadrilateralByKey(0, q)) << "cell (0, 0) misses two corners";
    EXPECT_EQ(grid.gridQuadrilateralKey(GridQuadrilateral()), NULL_KEY);
}

TEST(GeoGridTest, FreshGridHasOnlyMissingNodes)
{
    GeoGrid grid(Point3<double>(0, 0, 0), 1.0, 1.0, 4, 3, 0.0);
    grid.setDefaultZValue(-7.0);
    EXPECT_EQ(grid.numberVertices(), 0u);
    EXPECT_EQ(grid.numberNANs(), 12u);
    EXPECT_FALSE(grid.isEmpty());
    EXPECT_FALSE(grid.isComplete());
    EXPECT_TRUE(grid.beginQuadrilaterals() == grid.endQuadrilaterals());
    EXPECT_EQ(grid.z(1, 1), -7.0) << "a missing node reads as the default height, never the null value";
    double lo = 0, hi = 0;
    grid.zminmax(lo, hi);
    EXPECT_EQ(lo, std::numeric_limits<double>::max());
    EXPECT_EQ(hi, -std::numeric_limits<double>::max());
    EXPECT_TRUE(GeoGrid().isComplete()) << "0 x 0 nodes are all present";
}

TEST(GeoGridTest, NodesOutsideTheLatticeDoNotWrapIntoAnotherRow)
{
    GeoGrid grid = flatGrid(3, 3, 1.0);
    EXPECT_FALSE(grid.isVertex(-1, 1));
    EXPECT_FALSE(grid.isVertex(3, 0));
    EXPECT_FALSE(grid.isVertex(0, 3));
    grid.z(3, 0, 99.0);
    EXPECT_EQ(grid.z(0, 1), 1.0) << "setting an outside node must not touch node (0, 1)";
}

TEST(GeoGridTest, SettingHeightNeverAddsANode)
{
    GeoGrid grid(Point3<double>(0, 0, 0), 1.0, 1.0, 2, 2, 0.0);
    grid.z(0, 0, 5.0);
    EXPECT_FALSE(grid.isVertex(0, 0));
    grid.addVertex(0, 0, 1.0);
    grid.z(0, 0, 5.0);
    EXPECT_EQ(grid.z(0, 0), 5.0);
    EXPECT_EQ(grid.getBoundingBox().max.z(), 5.0);
}

TEST(GeoGridTest, CellIterationSkipsIncompleteCells)
{
    GeoGrid grid = flatGrid(4, 3);
    grid.removeVertex(GridPair(1, 1));
    // Of the 6 cells the four around node (1, 1) lose a corner: (0,0), (1,0), (0,1), (1,1).
    EXPECT_EQ(grid.numberQuadrilaterals(), 2u);
    GridQuadrilateral q;
    ASSERT_TRUE(grid.gridQuadrilateralByIndex(0, q));
    EXPECT_EQ(q.minimumGridij(), GridPair(2, 0));
    ASSERT_TRUE(grid.gridQuadrilateralByIndex(1, q));
    EXPECT_EQ(q.minimumGridij(), GridPair(2, 1)) << "the last cell (ni-2, nj-2) is visited";
    EXPECT_FALSE(grid.gridQuadrilateralByIndex(2, q));
    EXPECT_EQ(grid.getQuadrilateralKeyFromIndex(1), 2u + 1u * 3u);
    EXPECT_EQ(grid.getQuadrilateralKeyFromIndex(2), NULL_KEY);
    EXPECT_FALSE(grid.gridQuadrilateral(0, 0, q));
    EXPECT_FALSE(grid.isValidQuadrilateral(1, 1));
    EXPECT_TRUE(grid.isValidQuadrilateral(2, 1));

    auto a = grid.beginQuadrilaterals();
    auto b = grid.beginQuadrilaterals();
    b.increment();
    EXPECT_TRUE(a == b) << "iterators before the end compare equal";
    const auto& corners = a.currentQuadrilateral();
    EXPECT_EQ(corners.corner(2), Point3<double>(30, 10, 0));
}

TEST(GeoGridTest, SingleRowOrColumnHasNoCells)
{
    for (auto size : {std::pair<int, int>(1, 4), std::pair<int, int>(4, 1)}) {
        GeoGrid grid = flatGrid(size.first, size.second);
        EXPECT_TRUE(grid.beginQuadrilaterals() == grid.endQuadrilaterals());
        EXPECT_EQ(grid.numberQuadrilaterals(), 0u);
        GridQuadrilateral q;
        EXPECT_FALSE(grid.gridQuadrilateralByKey(0, q));
        EXPECT_EQ(grid.getQuadrilateralKeyFromIndex(0), NULL_KEY);
    }
}

TEST(GeoGridTest, PointsSnapToTheLowerLeftNode)
{
    GeoGrid grid(Point3<double>(0, 0, 0), 10.0, 10.0, 3, 3, 0.0);
    EXPECT_EQ(grid.addVertex(Point3<double>(10.0, 10.0, 4.0)), 4u);
    EXPECT_EQ(grid.addVertex(Point3<double>(19.999, 0.0, 4.0)), 1u);
    EXPECT_EQ(grid.addVertex(Point3<double>(-0.001, 0.0, 4.0)), NULL_KEY);
    EXPECT_EQ(grid.numberVertices(), 2u);
}

TEST(GeoGridTest, DuplicateAddListsTwiceAndRemovalTakesOneEntry)
{
    GeoGrid grid(Point3<double>(0, 0, 0), 1.0, 1.0, 2, 2, 0.0);
    grid.addVertex(0, 0, 1.0);
    grid.addVertex(0, 0, 2.0);
    EXPECT_EQ(grid.numberVertices(), 2u);
    grid.removeVertex(GridPair(0, 0));
    EXPECT_EQ(grid.numberVertices(), 1u);
    EXPECT_FALSE(grid.isVertex(0, 0));
}

TEST(GeoGridTest, ClearedGridStoresNothingUntilReserved)
{
    GeoGrid grid = flatGrid(3, 3);
    grid.clearVertices();
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(grid.numberVertices(), 0u);
    EXPECT_EQ(grid.addVertex(1, 1, 3.0), NULL_KEY);
    EXPECT_EQ(grid.numberVertices(), 0u) << "a node without a slot must not enter the list";
    grid.reserve(3, 3);
    EXPECT_EQ(grid.addVertex(1, 1, 3.0), 4u);
    EXPECT_EQ(grid.z(1, 1), 3.0);
}

TEST(GeoGridTest, RemovingAKeySetKeepsTheOtherNodesInOrder)
{
    GeoGrid grid = filledGrid(3, 2, [](int i, int j) { return i + 10.0 * j; });
    grid.removeVertex(GridPair(0, 1));
    // Key 3 is node (0, 1), already missing; keys 1 and 5 are present.
    grid.removeVerticesByKey(QSet<quint64> {1, 3, 5});
    ASSERT_EQ(grid.numberVertices(), 3u);
    EXPECT_EQ(grid.getGridPairFromVertexIndex(0), GridPair(0, 0));
    EXPECT_EQ(grid.getGridPairFromVertexIndex(1), GridPair(2, 0));
    EXPECT_EQ(grid.getGridPairFromVertexIndex(2), GridPair(1, 1));
}

TEST(GeoGridTest, CopyAndAssignmentAreIndependent)
{
    GeoGrid source = flatGrid(3, 3, 1.0);
    GeoGrid copy(source);
    GeoGrid assigned;
    assigned = source;
    source.z(1, 1, 50.0);
    EXPECT_EQ(copy.z(1, 1), 1.0);
    EXPECT_EQ(assigned.z(1, 1), 1.0);
    EXPECT_EQ(assigned.numberVertices(), 9u);
    std::unique_ptr<nquarex::model::AbstractGeoShape> clone(source.clone());
    EXPECT_EQ(static_cast<GeoGrid&>(*clone).z(1, 1), 50.0);
    EXPECT_EQ(static_cast<GeoGrid&>(*clone).storage().baseGrid(), static_cast<const void*>(
        static_cast<nquarex::model::geo::geo_shapes::BaseGrid*>(&static_cast<GeoGrid&>(*clone))));
}

TEST(GeoGridTest, VertexAccessGoesThroughTheNodeList)
{
    GeoGrid grid(Point3<double>(100, 200, 0), 10.0, 20.0, 3, 2, 0.0);
    grid.addVertex(2, 1, 7.0);
    grid.addVertex(0, 0, 3.0);
    EXPECT_EQ(grid.getVertexKeyFromIndex(0), 5u);
    EXPECT_EQ(grid.getVertexByIndex(0), Point3<double>(120, 220, 7.0));
    EXPECT_TRUE(grid.isVertexKey(0));
    EXPECT_FALSE(grid.isVertexKey(1));
    EXPECT_EQ(grid.getVertexKeyFromIndex(2), NULL_KEY) << "an index past the list reads nothing";
    const auto box = grid.getBoundingBox();
    EXPECT_EQ(box.min, Point3<double>(100, 200, 3));
    EXPECT_EQ(box.max, Point3<double>(120, 220, 7));
    EXPECT_NEAR(grid.centroid().z(), 5.0, kTol);
}

TEST(GeoGridTest, CellsSplitAlongTheFlatterDiagonal)
{
    GeoGrid grid(Point3<double>(0, 0, 0), 1.0, 1.0, 2, 2, 0.0);
    grid.addVertex(0, 0, 0.0);
    grid.addVertex(1, 0, 0.0);
    grid.addVertex(1, 1, 1.0);
    grid.addVertex(0, 1, 0.0);
    GridTriangle t1, t2;
    ASSERT_EQ(grid.gridTriangles(0, 0, t1, t2), 2);
    EXPECT_EQ(t1.getVertex0(), GridPair(1, 0)) << "|z0 - z2| = 1 > |z1 - z3| = 0: split along c1-c3";
    grid.z(1, 1, 0.0);
    ASSERT_EQ(grid.gridTriangles(0, 0, t1, t2), 2);
    EXPECT_EQ(t1.getVertex0(), GridPair(0, 0)) << "a tie takes c0-c2";
    EXPECT_EQ(t1.getVertex2(), GridPair(1, 1));
    grid.removeVertex(GridPair(1, 0));
    ASSERT_EQ(grid.gridTriangles(0, 0, t1, t2), 1);
    EXPECT_EQ(t1.getVertex1(), GridPair(1, 1));
    grid.removeVertex(GridPair(0, 1));
    EXPECT_EQ(grid.gridTriangles(0, 0, t1, t2), 0);
}

TEST(GeoGridTest, HeightBelowAPoint)
{
    GeoGrid grid = filledGrid(3, 3, [](int i, int j) { return double(i + 3 * j); });
    Point3<double> p(10, 10, -1);
    ASSERT_TRUE(grid.intersectionZ(p));
    EXPECT_NEAR(p.z(), 4.0, kTol);
    p.set(5, 5, 0);
    ASSERT_TRUE(grid.intersectionZ(p));
    EXPECT_NEAR(p.z(), (0 + 1 + 3 + 4) / 4.0, kTol) << "the centre of a cell is the mean of its corners";

    GeoGrid edge(Point3<double>(0, 0, 0), 10.0, 10.0, 2, 2, 0.0);
    edge.addVertex(0, 0, 4.0);
    edge.addVertex(1, 0, 8.0);
    p.set(2.5, 3.0, 0);
    ASSERT_TRUE(edge.intersectionZ(p));
    EXPECT_NEAR(p.z(), 0.75 * 4.0 + 0.25 * 8.0, kTol);

    GeoGrid diagonal(Point3<double>(0, 0, 0), 10.0, 10.0, 2, 2, 0.0);
    diagonal.addVertex(0, 0, 4.0);
    diagonal.addVertex(1, 1, 8.0);
    p.set(5, 5, -3);
    EXPECT_FALSE(diagonal.intersectionZ(p));
    EXPECT_EQ(p.z(), -3.0) << "no answer leaves z alone";

    GeoGrid three = filledGrid(2, 2, [](int i, int j) { return double(i + j); });
    three.removeVertex(GridPair(1, 1));
    p.set(2, 3, 0);
    ASSERT_TRUE(three.intersectionZ(p));
    EXPECT_NEAR(p.z(), 0.5, 1e-9) << "on the plane z = (x + y) / 10 of the three corners";
    p.set(8, 8, 0);
    EXPECT_FALSE(three.intersectionZ(p)) << "outside the triangle of the three corners";

    // Beyond the first or last column only that column's edge answers;
    // a node of another row (the wrapped key) would give another height.
    p.set(-1, 5, 0);
    ASSERT_TRUE(grid.intersectionZ(p));
    EXPECT_NEAR(p.z(), 0.5 * 0 + 0.5 * 3, kTol);
    p.set(21, 5, 0);
    ASSERT_TRUE(grid.intersectionZ(p));
    EXPECT_NEAR(p.z(), 0.5 * 2 + 0.5 * 5, kTol);
    p.set(-11, 5, 0);
    EXPECT_FALSE(grid.intersectionZ(p));
}

TEST(GeoGridTest, AreaCountsCompleteCells)
{
    GeoGrid grid = flatGrid(3, 3);
    EXPECT_NEAR(grid.area(), 400.0, kTol);
    grid.removeVertex(GridPair(0, 0));
    EXPECT_NEAR(grid.area(), 300.0, kTol);
    EXPECT_EQ(GeoGrid().area(), 0.0);
}

TEST(GeoGridTest, OutlineEdgesRunAroundCompleteCells)
{
    std::vector<nquarex::model::geo::geo_shapes::GridEdge> edges;
    flatGrid(3, 3).boundaryEdges(edges);
    EXPECT_EQ(edges.size(), 8u);
    GeoGrid holed = flatGrid(5, 5);
    holed.removeVertex(GridPair(2, 2));
    EXPECT_EQ(holed.numberQuadrilaterals(), 12u);
    holed.boundaryEdges(edges);
    EXPECT_EQ(edges.size(), 16u + 8u);
}

TEST(GeoGridTest, NormalsOfFlatAndIsolatedNodes)
{
    GeoGrid grid = flatGrid(3, 3);
    const Point3<double> n = grid.vertexNormal(GridPair(1, 1));
    EXPECT_NEAR(n.z(), -1.0, kTol);
    GeoGrid lone(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 3, 0.0);
    lone.addVertex(1, 1, 2.0);
    EXPECT_EQ(lone.vertexNormal(GridPair(1, 1)), Point3<double>(0, 0, 1));
}

TEST(GeoGridTest, ResamplingOnTheSameLatticeKeepsHeightsWhereCellsExist)
{
    GeoGrid grid = filledGrid(3, 3, [](int i, int j) { return double(i * 7 + j); });
    GeoGrid out;
    grid.resampledGrid(10.0, 10.0, out);
    EXPECT_EQ(out.getISize(), 3);
    EXPECT_EQ(out.getJSize(), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 2 && j == 2) {
                EXPECT_FALSE(out.isVertex(i, j)) << "only itself lies below the far corner";
                continue;
            }
            ASSERT_TRUE(out.isVertex(i, j)) << i << "," << j;
            EXPECT_NEAR(out.z(i, j), grid.z(i, j), kTol);
        }
}

TEST(GeoGridTest, TranslationMovesOriginAndHeights)
{
    GeoGrid grid = filledGrid(3, 2, [](int i, int j) { return double(i + j); });
    grid.transform(Matrix4x4<double>::translation(1, 2, 3));
    EXPECT_NEAR(grid.getOrigin().x(), 1.0, kTol);
    EXPECT_NEAR(grid.getOrigin().y(), 2.0, kTol);
    EXPECT_NEAR(grid.getOrigin().z(), 3.0, kTol);
    EXPECT_NEAR(grid.getISpacing(), 10.0, kTol);
    EXPECT_NEAR(grid.getOrientation(), 6.283185307179586, kTol);
    EXPECT_NEAR(grid.z(2, 1), 6.0, kTol);
    EXPECT_NEAR(grid.x(2, 1), 21.0, 1e-6);
    EXPECT_NEAR(grid.y(2, 1), 12.0, 1e-6);
}

TEST(GeoGridTest, OutlinePolylinesRingTheCompleteCellsOverTheGridNodes)
{
    using nquarex::model::geo::geo_shapes::GeoPolylineCollection;
    GeoGrid grid = flatGrid(3, 3, 2.0);
    GeoPolylineCollection outline;
    outline.addVertexEnd(Point3<double>(7, 7, 7), 0);
    ASSERT_TRUE(grid.boundaryLines(outline, false, false));
    ASSERT_EQ(outline.numberPolylines(), 1);
    // The old vertex is gone; the ring runs round the 8 rim nodes and closes
    // on its first key, so that the last edge is drawn too.
    EXPECT_EQ(outline.polylineKeys(0).size(), 9u);
    EXPECT_EQ(outline.polylineKeys(0).front(), outline.polylineKeys(0).back());
    EXPECT_FALSE(outline.getPolyline(0).isOpen());
    EXPECT_EQ(outline.getVertices(), grid.getVertices()) << "the outline shares the grid's nodes";
    grid.z(0, 0, 5.0);
    EXPECT_EQ(outline.getVertexByKey(0).z(), 5.0);
    ASSERT_TRUE(grid.boundaryLines(outline, false, false)) << "a second call must not wipe the shared nodes";
    EXPECT_EQ(grid.numberVertices(), 9u);
    EXPECT_EQ(grid.z(1, 1), 2.0);

    GeoGrid holed = flatGrid(5, 5);
    holed.removeVertex(GridPair(2, 2));
    GeoPolylineCollection rings;
    ASSERT_TRUE(holed.boundaryLines(rings, false, false));
    ASSERT_EQ(rings.numberPolylines(), 2);
    std::vector<std::size_t> sizes {rings.polylineKeys(0).size(), rings.polylineKeys(1).size()};
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t> {9u, 17u})) << "two closed rings of 8 and 16 edges";

    int count = -1;
    double cellArea = -1;
    GeoPolylineCollection untouched;
    untouched.addVertexEnd(Point3<double>(1, 1, 1), 0);
    GeoGrid sparse(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 3, 0.0);
    sparse.addVertex(0, 0, 1.0);
    EXPECT_FALSE(sparse.properties(count, cellArea, untouched));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cellArea, 0.0);
    EXPECT_EQ(untouched.numberVertices(), 1u);
    GeoPolylineCollection edge;
    ASSERT_TRUE(holed.properties(count, cellArea, edge));
    EXPECT_EQ(count, 12);
    EXPECT_NEAR(cellArea, 1200.0, kTol);
}

TEST(GeoGridTest, VertexWalksKeepTheirOwnPointsAndWriteHeightsOnly)
{
    // Nodes listed out of lattice order: the walk follows the list.
    GeoGrid grid(Point3<double>(0, 0, 0), 10.0, 10.0, 3, 2, 0.0);
    grid.addVertex(2, 1, 5.0);
    grid.addVertex(0, 0, 1.0);
    grid.addVertex(1, 0, 2.0);

    std::vector<std::uint64_t> keys;
    auto a = grid.beginVertices();
    auto b = grid.beginVertices();
    ++b;
    // Two walks at once: reading one never changes the other's vertex.
    const Point3<double>& first = *a;
    const Point3<double>& second = *b;
    EXPECT_DOUBLE_EQ(first.z(), 5.0);
    EXPECT_DOUBLE_EQ(second.z(), 1.0);
    EXPECT_DOUBLE_EQ(first.x(), 20.0);
    for (auto it = grid.beginVertices(); it != grid.endVertices(); ++it)
        keys.push_back(it.currentKey());
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{5, 0, 1}));

    // Writing through the walk moves the height, never the node.
    auto w = grid.beginVertices();
    w.setCurrentVertex(Point3<double>(999, 999, 7.5));
    EXPECT_DOUBLE_EQ(grid.z(2, 1), 7.5);
    EXPECT_DOUBLE_EQ(grid.xyz(2, 1).x(), 20.0);
    EXPECT_DOUBLE_EQ(grid.getBoundingBox().max.z(), 7.5);

    // The index follows a jump, and the base's key look-ups use the walk.
    auto j = grid.beginVertices();
    j.advance(2);
    EXPECT_EQ(j.currentIndex(), 2u);
    EXPECT_EQ(j.currentKey(), 1u);
    EXPECT_EQ(grid.getVertexIndexFromKey(QSet<quint64>{0, 5}), (QSet<quint64>{0, 1}));
}
