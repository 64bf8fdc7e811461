#pragma once

#include "import/CellCorner.h"
#include "import/GridIJK.h"
#include "import/GridPoint.h"

#include <cstdint>

namespace nquarex::import {

// One position of a node of a corner-point grid, with the cell that uses it.
// A node is split when the cells that meet at it do not share one position;
// each of its positions then belongs to one or more cells, and the cell that
// defined the node first owns the split. The readers set the cell and the
// primary cell before they read the other fields.
class NodeInfo
{
public:
    NodeInfo() = default;

    // Sets the cell and the corner, and the node address as the corner
    // names it; a corner outside 0 to 7 leaves the node address at the cell.
    void setCell(std::uint64_t i, std::uint64_t j, std::uint64_t k, CellCorner corner);
    void setCell(const GridIJK& cell, CellCorner corner);
    // Sets the primary cell and its corner only.
    void setPrimaryCell(std::uint64_t i, std::uint64_t j, std::uint64_t k, CellCorner corner);
    void setPrimaryCell(const GridIJK& cell, CellCorner corner);

    GridPoint& node() { return m_node; }
    const GridPoint& node() const { return m_node; }
    float& zVal() { return m_node.z; }
    const float& zVal() const { return m_node.z; }

    // Every field equal, the position compared exactly.
    bool operator==(const NodeInfo& other) const;
    bool operator!=(const NodeInfo& other) const { return !(*this == other); }

    CellCorner corner = I0J0K0;
    std::uint64_t node_i = 0;
    std::uint64_t node_j = 0;
    std::uint64_t node_k = 0;
    GridIJK cell;
    GridIJK primary_cell;
    CellCorner primary_corner = I0J0K0;

private:
    GridPoint m_node;
};

} // namespace nquarex::import
