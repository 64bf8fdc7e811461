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
