// The records of corner-point grids: addresses, the cell walk, split nodes
// of pillars and the descriptions of whole models.

#include "import/CellVertexOrder.h"
#include "import/GeoVolModelInfo.h"
#include "import/GridZData.h"
#include "import/IJKIterator.h"
#include "import/LGRDef.h"
#include "import/MResDef.h"
#include "import/RegionId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace nquarex::import;

namespace {

TEST(GridIJK, OrdersByLayerThenRowThenColumn)
{
    EXPECT_TRUE(GridIJK(0, 5, 1) < GridIJK(9, 0, 2));
    EXPECT_TRUE(GridIJK(3, 1, 1) < GridIJK(2, 2, 1));
    EXPECT_TRUE(GridIJK(1, 1, 1) < GridIJK(2, 1, 1));
    EXPECT_FALSE(GridIJK(1, 1, 1) < GridIJK(1, 1, 1));
    EXPECT_TRUE(GridIJK(9, 0, 2) > GridIJK(0, 5, 1));
    EXPECT_EQ(GridIJK(1, 2, 3), GridIJK(1, 2, 3));
    EXPECT_NE(GridIJK(1, 2, 3), GridIJK(1, 2, 4));
    GridIJK cell;
    EXPECT_EQ(cell, GridIJK(0, 0, 0));
    cell.setIJK(4, 5, 6);
    cell.k_index() = 7;
    EXPECT_EQ(cell, GridIJK(4, 5, 7));
}

std::vector<std::uint64_t> walk(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk)
{
    std::vector<std::uint64_t> values;
    for (auto it = IJKIterator::begin(ni, nj, nk); it != IJKIterator::end(ni, nj, nk); ++it) {
        values.push_back(*it);
        if (values.size() > ni * nj * nk)
            break;
    }
    return values;
}

TEST(IJKIterator, WalksLayersFastestAndCountsColumnsFastest)
{
    EXPECT_EQ(walk(2, 2, 2), (std::vector<std::uint64_t> {0, 4, 2, 6, 1, 5, 3, 7}));
    EXPECT_EQ(walk(1, 1, 1), std::vector<std::uint64_t> {0});
    std::vector<std::uint64_t> all = walk(3, 4, 5);
    ASSERT_EQ(all.size(), 60u);
    std::sort(all.begin(), all.end());
    for (std::uint64_t n = 0; n < 60; ++n)
        EXPECT_EQ(all[n], n) << "every cell once";

    auto it = IJKIterator::begin(2, 2, 2);
    for (int step = 0; step < 7; ++step)
        ++it;
    EXPECT_EQ(it.ijk(), GridIJK(1, 1, 1)) << "the last cell";
    ++it;
    EXPECT_EQ(it, IJKIterator::end(2, 2, 2));
    ++it;
    EXPECT_EQ(it, IJKIterator::end(2, 2, 2)) << "nothing happens past the end";
}

TEST(IJKIterator, CountsTheCellsFromTheEnd)
{
    EXPECT_EQ(IJKIterator::end(3, 4, 5) - IJKIterator::begin(3, 4, 5), 60);
    EXPECT_EQ(IJKIterator::end(1, 1, 1) - IJKIterator::begin(1, 1, 1), 1);
    EXPECT_EQ(IJKIterator::end(3, 4, 5).distance_to(IJKIterator::begin(3, 4, 5)), -60);
    auto it = IJKIterator::begin(3, 4, 5);
    EXPECT_EQ(it.distance_to(it + 1), 12) << "the next cell is one layer up: 3 x 4 cells further";
}

TEST(IJKIterator, StepsBackAndJumpsForward)
{
    auto end = IJKIterator::end(2, 3, 4);
    --end;
    EXPECT_EQ(end.ijk(), GridIJK(1, 2, 3));
    EXPECT_EQ(*end, 23u); // 1 + 2 x (2 + 3 x 3)
    auto begin = IJKIterator::begin(2, 3, 4);
    --begin;
    EXPECT_EQ(begin, IJKIterator::begin(2, 3, 4));

    // Back over a row and over a column.
    auto it = IJKIterator::begin(2, 2, 2);
    it += 2; // (0, 1, 0)
    EXPECT_EQ(it.ijk(), GridIJK(0, 1, 0));
    const auto before = it--;
    EXPECT_EQ(before.ijk(), GridIJK(0, 1, 0));
    EXPECT_EQ(it.ijk(), GridIJK(0, 0, 1));
    it += 3; // (1, 0, 0)
    --it;
    EXPECT_EQ(it.ijk(), GridIJK(0, 1, 1));

    const auto start = IJKIterator::begin(2, 2, 2);
    EXPECT_EQ(start[3], 6u);
    EXPECT_EQ(*start, 0u) << "[] leaves the iterator";
    EXPECT_EQ(start + 100, IJKIterator::end(2, 2, 2)) << "stops at the end";
    auto back = IJKIterator::end(2, 2, 2);
    back -= 2;
    EXPECT_EQ(*back, 3u);
}

TEST(NodeInfo, TakesItsNodeAddressFromTheCorner)
{
    struct Case
    {
        CellCorner corner;
        GridIJK node;
    };
    const std::vector<Case> cases {{I0J0K0, {4, 7, 2}}, {I1J0K0, {5, 7, 2}}, {I1J1K0, {5, 8, 2}},
        {I0J1K0, {4, 8, 2}}, {I0J0K1, {4, 7, 3}}, {I1J0K1, {5, 7, 3}}, {I1J1K1, {5, 8, 3}},
        {I0J1K1, {4, 8, 3}}, {static_cast<CellCorner>(8), {4, 7, 2}}};
    for (const Case& entry : cases) {
        NodeInfo info;
        info.setCell(4, 7, 2, entry.corner);
        EXPECT_EQ(GridIJK(info.node_i, info.node_j, info.node_k), entry.node) << "corner " << entry.corner;
        EXPECT_EQ(info.cell, GridIJK(4, 7, 2));
        EXPECT_EQ(info.corner, entry.corner);
    }
    NodeInfo info;
    info.setPrimaryCell(GridIJK(1, 2, 3), I1J1K1);
    EXPECT_EQ(info.primary_cell, GridIJK(1, 2, 3));
    EXPECT_EQ(info.primary_corner, I1J1K1);
    EXPECT_EQ(GridIJK(info.node_i, info.node_j, info.node_k), GridIJK(0, 0, 0)) << "the primary cell only";
}

TEST(NodeInfo, ComparesEveryFieldAndPositionsExactly)
{
    NodeInfo first;
    first.setCell(1, 1, 1, I1J0K0);
    first.setPrimaryCell(0, 1, 1, I1J0K0);
    first.node() = GridPoint(1.0f, 2.0f, 3.0f);
    NodeInfo second = first;
    EXPECT_EQ(first, second);
    second.zVal() = std::nextafter(3.0f, 4.0f);
    EXPECT_NE(first, second);
    second = first;
    second.setPrimaryCell(0, 1, 1, I0J0K0);
    EXPECT_NE(first, second);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    first.node().y = nan;
    second = first;
    EXPECT_NE(first, second) << "NaN equals nothing, not even itself";
}

NodeInfo splitAt(std::uint64_t k, std::uint64_t cellI, CellCorner corner, float z)
{
    NodeInfo info;
    info.setCell(cellI, 0, k, corner);
    info.setPrimaryCell(0, 0, k, I1J0K0);
    info.node() = GridPoint(1.0f, 0.0f, z);
    return info;
}

TEST(GridZData, GathersThePositionsOfASplitNodeByLayer)
{
    GridZData pillar(1, 0);
    EXPECT_TRUE(pillar.isSplit());
    EXPECT_FALSE(pillar.isStack());
    EXPECT_EQ(pillar.numSplits(), 0u);

    // Cells (0, 0, 3) and (1, 0, 3) meet at node (1, 0, 3) in two positions.
    NodeInfo a = splitAt(3, 0, I1J0K0, 10.0f);
    NodeInfo b = splitAt(3, 1, I0J0K0, 12.0f);
    NodeInfo c = splitAt(3, 0, I1J0K1, 20.0f); // the node above: layer 4
    pillar.addSplit(a);
    pillar.addSplit(b);
    pillar.addSplit(c);
    ASSERT_EQ(pillar.numSplits(), 2u);
    EXPECT_EQ(pillar.getSplitKAt(0), 3u);
    EXPECT_EQ(pillar.getSplitKAt(1), 4u);
    EXPECT_EQ(pillar.getNumSplitsAt(0), 2u);
    EXPECT_EQ(pillar.getNumSplitsAt(1), 1u);
    EXPECT_EQ(pillar.getPrimaryCellAt(0), GridIJK(0, 0, 3));
    EXPECT_EQ(pillar.getPrimaryCornerAt(0), I1J0K0);

    GridPoint point;
    GridIJK cell;
    CellCorner corner = I0J0K0;
    pillar.getSplitInfoAt(0, 1, point, cell, corner);
    EXPECT_EQ(point, GridPoint(1.0f, 0.0f, 12.0f));
    EXPECT_EQ(cell, GridIJK(1, 0, 3));
    EXPECT_EQ(corner, I0J0K0);
    EXPECT_THROW(pillar.getSplitInfoAt(0, 2, point, cell, corner), std::out_of_range);
    EXPECT_THROW(pillar.getNumSplitsAt(2), std::out_of_range);

    // A position given apart from the record's own.
    GridPoint elsewhere(5.0f, 5.0f, 5.0f);
    pillar.addSplit(elsewhere, a);
    pillar.getSplitInfoAt(0, 2, point, cell, corner);
    EXPECT_EQ(point, elsewhere);

    GridZData stack;
    EXPECT_FALSE(stack.isSplit());
    stack.addSplit(a);
    EXPECT_TRUE(stack.isSplit()) << "adding a split marks any pillar split";
}

TEST(GridZData, IsBuiltAndCopiedWithItsSplits)
{
    const GridZData plain;
    EXPECT_TRUE(plain.isStack());
    EXPECT_EQ(plain.i_index(), 0u);

    const GridZData line(GridPoint(0, 0, 0), GridPoint(0, 0, 9), 2, 3);
    EXPECT_TRUE(line.isStack());
    EXPECT_FALSE(line.isSplit());
    EXPECT_EQ(line.top(), GridPoint(0, 0, 9));
    EXPECT_EQ(line.j_index(), 3u);

    GridZData scaled(GridPoint(1, 2, 3), false, 0.5f, 2.0f, 4, 5);
    EXPECT_FALSE(scaled.isStack());
    EXPECT_EQ(scaled.base(), GridPoint(1, 2, 3));
    EXPECT_EQ(scaled.top(), GridPoint());
    EXPECT_EQ(scaled.xScaleFactor(), 0.5f);
    EXPECT_EQ(scaled.yScaleFactor(), 2.0f);

    NodeInfo a = splitAt(1, 4, I0J0K0, 7.0f);
    scaled.addSplit(a);
    GridZData copy(scaled);
    GridZData assigned;
    assigned = scaled;
    scaled.addSplit(a);
    for (const GridZData* other : {&copy, &assigned}) {
        EXPECT_EQ(other->numSplits(), 1u);
        EXPECT_EQ(other->getNumSplitsAt(0), 1u) << "the copy holds its own splits";
        EXPECT_EQ(other->i_index(), 4u);
        EXPECT_TRUE(other->isSplit());
    }
}

TEST(ModelDescriptions, CopyEveryField)
{
    GeoVolModelInfo info;
    info.name = "Grid";
    info.xyUnits = "metres";
    info.zUnits = "feet";
    info.fileName = "grid.xml";
    info.rotation = 12.5f;
    info.nKCells = 7;
    info.nSplitNodes = 3;
    const GeoVolModelInfo copy = info;
    EXPECT_EQ(copy.name, "Grid");
    EXPECT_EQ(copy.xyUnits, "metres");
    EXPECT_EQ(copy.zUnits, "feet");
    EXPECT_EQ(copy.fileName, "grid.xml");
    EXPECT_EQ(copy.rotation, 12.5f);
    EXPECT_EQ(copy.nKCells, 7u);
    EXPECT_EQ(copy.nSplitNodes, 3u);

    PropertyDescription property;
    property.values = {1.0f, 2.0f};
    property.indices = {4, 5};
    EXPECT_TRUE(std::isnan(property.nullValue));
    PropertyDescription propertyCopy = property;
    property.values[0] = 9.0f;
    property.indices.push_back(6);
    EXPECT_EQ(propertyCopy.values, (std::vector<float> {1.0f, 2.0f}));
    EXPECT_EQ(propertyCopy.indices, (std::vector<std::uint64_t> {4, 5}));

    const MResDef resolution;
    EXPECT_EQ(MResDef(resolution).level, 0);
}

TEST(ModelDescriptions, CompareRegionsByNameNumberAndCells)
{
    const RegionId fresh;
    EXPECT_EQ(fresh.number, -1);
    EXPECT_EQ(fresh.cells.size(), 0u);

    RegionId a;
    a.name = "Block";
    a.number = 2;
    a.cells.resize(40);
    a.cells.set(33);
    RegionId b = a;
    EXPECT_EQ(a, b);
    b.cells.resize(41);
    EXPECT_NE(a, b) << "a different bit count";
    b = a;
    b.name = "Other";
    EXPECT_NE(a, b);
    b = a;
    b.cells.reset(33);
    EXPECT_NE(a, b);
    b = a;
    b.number = 0;
    EXPECT_NE(a, b);
}

TEST(ModelDescriptions, CopyARefinementWithItsPillarsAndSharedOwner)
{
    LGRDef refinement;
    refinement.parent = "Grid";
    refinement.kind = "RAD";
    refinement.owner = std::make_shared<int>(5);
    refinement.pillars.resize(1);
    refinement.pillars[0].emplace_back(0, 0);
    NodeInfo info = splitAt(2, 0, I0J0K0, 3.0f);
    refinement.pillars[0][0].addSplit(info);
    refinement.properties.resize(1);
    refinement.modelInfo.type = "LGR";

    const LGRDef copy = refinement;
    refinement.pillars[0][0].addSplit(info);
    EXPECT_EQ(copy.owner, refinement.owner) << "the owner is shared";
    EXPECT_EQ(refinement.owner.use_count(), 2);
    ASSERT_EQ(copy.pillars.size(), 1u);
    EXPECT_EQ(copy.pillars[0][0].getNumSplitsAt(0), 1u) << "the pillars are copied with their splits";
    EXPECT_EQ(copy.parent, "Grid");
    EXPECT_EQ(copy.kind, "RAD");
    EXPECT_EQ(copy.modelInfo.type, "LGR");
    EXPECT_EQ(copy.properties.size(), 1u);
    EXPECT_FALSE(copy.given);
    EXPECT_EQ(VertexOrderCounterClockwise, 2);
}

} // namespace
