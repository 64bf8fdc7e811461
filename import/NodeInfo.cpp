#include "import/NodeInfo.h"

namespace nquarex::import {

void NodeInfo::setCell(std::uint64_t i, std::uint64_t j, std::uint64_t k, CellCorner cellCorner)
{
    setCell(GridIJK(i, j, k), cellCorner);
}

void NodeInfo::setCell(const GridIJK& cellAddress, CellCorner cellCorner)
{
    cell = cellAddress;
    corner = cellCorner;
    node_i = cell.i_index();
    node_j = cell.j_index();
    node_k = cell.k_index();
    switch (corner) {
    case I0J0K0:
        break;
    case I1J0K0:
        node_i += 1;
        break;
    case I1J1K0:
        node_i += 1;
        node_j += 1;
        break;
    case I0J1K0:
        node_j += 1;
        break;
    case I0J0K1:
        node_k += 1;
        break;
    case I1J0K1:
        node_i += 1;
        node_k += 1;
        break;
    case I1J1K1:
        node_i += 1;
        node_j += 1;
        node_k += 1;
        break;
    case I0J1K1:
        node_j += 1;
        node_k += 1;
        break;
    }
}

void NodeInfo::setPrimaryCell(std::uint64_t i, std::uint64_t j, std::uint64_t k, CellCorner cellCorner)
{
    setPrimaryCell(GridIJK(i, j, k), cellCorner);
}

void NodeInfo::setPrimaryCell(const GridIJK& cellAddress, CellCorner cellCorner)
{
    primary_cell = cellAddress;
    primary_corner = cellCorner;
}

bool NodeInfo::operator==(const NodeInfo& other) const
{
    return corner == other.corner && m_node == other.m_node && node_i == other.node_i
        && node_j == other.node_j && node_k == other.node_k && cell == other.cell
        && primary_cell == other.primary_cell && primary_corner == other.primary_corner;
}

} // namespace nquarex::import
