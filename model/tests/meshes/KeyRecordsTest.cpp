#include "model/geo/geo_shapes/KeyPolyStraightLine.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"
#include "model/geo/geo_shapes/TriangleKeys.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace nquarex::model::geo::geo_shapes;

TEST(KeyStraightLineTest, StoresTheSmallerKeyFirstOnlyWhenBuiltFromAPair)
{
    KeyStraightLine edge(7, 3);
    EXPECT_EQ(edge.getP0Key(), 3u);
    EXPECT_EQ(edge.getP1Key(), 7u);
    EXPECT_EQ(edge, KeyStraightLine(3, 7));
    edge.setP0Key(9);
    EXPECT_EQ(edge.getP0Key(), 9u);
    EXPECT_EQ(edge.getP1Key(), 7u);
}

TEST(KeyStraightLineTest, OrdersByFirstThenSecondKeyUnsigned)
{
    EXPECT_TRUE(KeyStraightLine(1, 5) < KeyStraightLine(2, 3));
    EXPECT_TRUE(KeyStraightLine(1, 5) < KeyStraightLine(1, 6));
    // (2, 0) is stored as (0, 2).
    EXPECT_FALSE(KeyStraightLine(1, 5) < KeyStraightLine(2, 0));
    // Keys beyond 32 bits compare as unsigned 64-bit numbers.
    EXPECT_TRUE(KeyStraightLine(1, 1ull << 40) < KeyStraightLine(1, ~0ull - 1));
}

TEST(KeyPolyStraightLineTest, AddEdgeGrowsEitherEndAndClosesTheLine)
{
    KeyPolyStraightLine line(std::vector<std::uint64_t> {1, 2});
    EXPECT_TRUE(line.addEdge(KeyStraightLine(2, 3)));
    EXPECT_TRUE(line.addEdge(KeyStraightLine(0, 1)));
    EXPECT_FALSE(line.addEdge(KeyStraightLine(5, 6)));
    EXPECT_EQ(line.getVertexKeys(), (std::vector<std::uint64_t> {0, 1, 2, 3}));
    EXPECT_TRUE(line.isOpen());
    // An edge joining both ends closes the line; a closed line takes nothing.
    EXPECT_TRUE(line.addEdge(KeyStraightLine(3, 0)));
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(line.addEdge(KeyStraightLine(0, 9)));
    EXPECT_TRUE(line.isSegment(KeyStraightLine(2, 1)));
}

TEST(KeyPolyStraightLineTest, InsertionsByIndexCheckTheirRange)
{
    KeyPolyStraightLine line;
    EXPECT_TRUE(line.addVertexKeyAfter(4, 7)); // any index >= 0 appends to an empty line
    EXPECT_FALSE(line.addVertexKeyAfter(5, -1));
    EXPECT_FALSE(line.addVertexKeyAfter(5, 1));
    EXPECT_TRUE(line.addVertexKeyAfter(5, 0));
    EXPECT_FALSE(line.addVertexKeyBefore(3, 0));
    EXPECT_TRUE(line.addVertexKeyBefore(3, 1));
    EXPECT_EQ(line.getVertexKeys(), (std::vector<std::uint64_t> {4, 3, 5}));
    EXPECT_FALSE(line.setVertexKey(1, 3));
    line.flip();
    EXPECT_EQ(line.getIndex(4), 2);
    EXPECT_EQ(line.getIndex(8), -1);
}

TEST(KeyPolyStraightLineTest, PrintsKeysAsUnsignedNumbers)
{
    std::ostringstream empty;
    KeyPolyStraightLine().print(empty);
    EXPECT_EQ(empty.str(), "KeyPolyStraightLine[]");
    std::ostringstream two;
    KeyPolyStraightLine(std::vector<std::uint64_t> {1, ~0ull}).print(two);
    EXPECT_EQ(two.str(), "KeyPolyStraightLine[1, 18446744073709551615]");
}

TEST(TriangleKeysTest, KeepsInsertionOrderAndRemovesByIndexInRange)
{
    TriangleKeys keys(5);
    keys.addTriangleKey(2);
    keys.addTriangleKeyUnique(5);
    keys.addTriangleKeyUnique(9);
    EXPECT_EQ(keys.getTriangleKeys(), (std::vector<std::uint64_t> {5, 2, 9}));
    EXPECT_FALSE(keys.removeTriangleKeyIndex(3));
    EXPECT_FALSE(keys.removeTriangleKeyIndex(-1));
    EXPECT_TRUE(keys.removeTriangleKeyIndex(0));
    EXPECT_FALSE(keys.removeTriangleKey(5));
    EXPECT_EQ(keys.numberTriangles(), 2u);
}

#include "model/geo/geo_shapes/ConstraintType.h"
#include "model/geo/geo_shapes/GridPair.h"
#include "model/geo/geo_shapes/KeyEdges.h"
#include "model/geo/geo_shapes/KeyVertices.h"
#include "model/geo/geo_shapes/MaterialType.h"
#include "model/geo/geo_shapes/VertexStorageType.h"

TEST(KeyEdgesTest, EdgesAreUndirectedAndUnique)
{
    KeyEdges edges;
    edges.addEdge(KeyStraightLine(4, 1));
    edges.addEdge(KeyStraightLine(1, 4));
    EXPECT_EQ(edges.getEdges().size(), 1u);
    EXPECT_TRUE(edges.isEdge(KeyStraightLine(1, 4)));
    EXPECT_TRUE(edges.removeEdge(KeyStraightLine(4, 1)));
    EXPECT_FALSE(edges.removeEdge(KeyStraightLine(4, 1)));
    KeyVertices vertices;
    vertices.addVertexKey(7);
    EXPECT_TRUE(vertices.removeVertexKey(7));
    EXPECT_FALSE(vertices.removeVertexKey(7));
}

TEST(GridPairTest, OrderValidityHashAndText)
{
    EXPECT_FALSE(GridPair().isValidGridPoint());
    EXPECT_TRUE(GridPair(2, 3).isValidGridPoint(3, 4));
    EXPECT_FALSE(GridPair(3, 3).isValidGridPoint(3, 4));
    EXPECT_TRUE(GridPair(1, 9) < GridPair(2, 0));
    EXPECT_TRUE(GridPair(-1, 5) < GridPair(0, 0));
    EXPECT_EQ(GridPair(2, 3).hashCode(100, 10), 23);
    EXPECT_EQ(GridPair::hashCodePair(23, 100, 10), GridPair(2, 3));
    std::ostringstream text;
    GridPair(2, -1).serialise(text);
    EXPECT_EQ(text.str(), "GridPair(2,-1)");
}

TEST(TypeCodesTest, PredicatesAndValidRanges)
{
    EXPECT_FALSE(VertexStorageType().isValidStorageType());
    for (int t : {0, 1, 2, 3, 6, 7})
        EXPECT_TRUE(VertexStorageType::isValidStorageType(t)) << t;
    for (int t : {-1, 4, 5, 8})
        EXPECT_FALSE(VertexStorageType::isValidStorageType(t)) << t;
    EXPECT_TRUE(ConstraintType(ConstraintType::SHAPE_SPLINE_PROGRESSIVE).isShapeSplineConstraint());
    EXPECT_TRUE(ConstraintType(ConstraintType::SHAPE_GRID_PROGRESSIVE).isShapeConstructionGrid2DConstraint());
    EXPECT_TRUE(ConstraintType(ConstraintType::MASS3_TO_EDGE).isMass3Constraint());
    EXPECT_FALSE(ConstraintType::isValidConstraintType(13));
    EXPECT_EQ(ConstraintType().getConstraintType(), -1);
    EXPECT_TRUE(MaterialType(2).isAnisotropicLinearElasticSpringMaterial());
    EXPECT_FALSE(MaterialType::isValidMaterialType(3));
}

#include "model/geo/geo_shapes/GridQuadrilateral.h"
#include "model/geo/geo_shapes/GridTriangle.h"
#include "model/geo/geo_shapes/KeyTetrahedron.h"

TEST(KeyQuadrilateralTest, ThirtyTwoBitKeysSortedAndCompared)
{
    EXPECT_EQ(KeyTetrahedron(1ull << 32, 1, 2, 3).getV0Key(), 0u);
    EXPECT_EQ(KeyTetrahedron(4294967295ull, 1, 2, 3).getV0Key(), ~0ull);
    EXPECT_EQ(KeyQuadrilateral().getV2Key(), ~0ull);
    const KeyQuadrilateral up(4, 1, 3, 2, true);
    EXPECT_EQ(up.getV0Key(), 1u);
    EXPECT_EQ(up.getV3Key(), 4u);
    EXPECT_EQ(KeyQuadrilateral(4, 1, 3, 2, false).getV0Key(), 4u);
    EXPECT_TRUE(up.isEqual(KeyQuadrilateral(2, 4, 1, 3), true));
    EXPECT_FALSE(up.isEqual(KeyQuadrilateral(2, 4, 1, 3), false));
    KeyStraightLine e;
    up.edge(7, e);
    EXPECT_EQ(e, KeyStraightLine(1, 4));
    std::vector<KeyStraightLine> edges;
    KeyTetrahedron(0, 1, 2, 3).getEdges(edges);
    ASSERT_EQ(edges.size(), 6u);
    EXPECT_EQ(edges[2], KeyStraightLine(2, 0));
}

TEST(GridCellTest, EdgesValiditySenseAndSharedEdges)
{
    EXPECT_FALSE(GridEdge(GridPair(0, 0), GridPair(1, 1)).isValid());
    EXPECT_FALSE(GridEdge(GridPair(2, 2), GridPair(2, 2)).isValid());
    EXPECT_TRUE(GridEdge(GridPair(0, 0), GridPair(0, 5)).isValid());
    EXPECT_TRUE(GridEdge(GridPair(0, 0), GridPair(2, 1)).isValid());
    EXPECT_EQ(GridEdge(GridPair(3, 1), GridPair(1, 1)).sense(), -1);
    EXPECT_EQ(GridEdge(GridPair(1, 1), GridPair(1, 4)).sense(), 1);

    const GridQuadrilateral a(GridPair(0, 0), GridPair(1, 0), GridPair(1, 1), GridPair(0, 1));
    const GridQuadrilateral b(GridPair(1, 0), GridPair(2, 0), GridPair(2, 1), GridPair(1, 1));
    GridEdge common;
    ASSERT_TRUE(a.commonGridEdge(b, common));
    EXPECT_TRUE(common.isSameGridEdge(GridEdge(GridPair(1, 0), GridPair(1, 1)), false));
    std::vector<GridEdge> rest;
    EXPECT_TRUE(a.nonCommonGridEdges(b, rest));
    ASSERT_EQ(rest.size(), 3u);
    GridEdge e0, e2, e3;
    a.edge(0, e0);
    a.edge(2, e2);
    a.edge(3, e3);
    EXPECT_TRUE(rest[0].isSameGridEdge(e0, false));
    EXPECT_TRUE(rest[1].isSameGridEdge(e2, false));
    EXPECT_TRUE(rest[2].isSameGridEdge(e3, false));
    EXPECT_EQ(b.minimumGridij(), GridPair(1, 0));
    EXPECT_FALSE(GridTriangle().isValid());
    EXPECT_FALSE(GridTriangle(GridPair(0, 0), GridPair(1, 0), GridPair(3, 1)).hasValidGridPoints(3, 3));
}
