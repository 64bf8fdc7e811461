#include "import/GridZData.h"

namespace nquarex::import {

GridZData::GridZData() = default;

GridZData::GridZData(std::uint64_t i, std::uint64_t j)
    : m_is_stack(false)
    , m_is_split(true)
    , m_i(i)
    , m_j(j)
{
}

GridZData::GridZData(const GridPoint& base, const GridPoint& top, std::uint64_t i, std::uint64_t j)
    : m_base(base)
    , m_top(top)
    , m_i(i)
    , m_j(j)
{
}

GridZData::GridZData(
    const GridPoint& base, bool stack, float xScale, float yScale, std::uint64_t i, std::uint64_t j)
    : m_base(base)
    , m_is_stack(stack)
    , m_x_scale(xScale)
    , m_y_scale(yScale)
    , m_i(i)
    , m_j(j)
{
}

GridZData::~GridZData() = default;

void GridZData::addSplit(GridPoint& point, NodeInfo& info)
{
    m_is_split = true;
    for (PillarSplit& split : m_splits) {
        if (split.k == info.node_k) {
            split.points.push_back(point);
            split.cells.push_back(info.cell);
            split.corners.push_back(info.corner);
            return;
        }
    }
    PillarSplit split;
    split.k = info.node_k;
    split.primary_cell = info.primary_cell;
    split.primary_corner = info.primary_corner;
    split.points.push_back(point);
    split.cells.push_back(info.cell);
    split.corners.push_back(info.corner);
    m_splits.push_back(std::move(split));
}

void GridZData::addSplit(NodeInfo& info)
{
    addSplit(info.node(), info);
}

void GridZData::getSplitInfoAt(
    std::size_t n, std::size_t m, GridPoint& point, GridIJK& cell, CellCorner& corner) const
{
    const PillarSplit& split = m_splits.at(n);
    point = split.points.at(m);
    cell = split.cells.at(m);
    corner = split.corners.at(m);
}

} // namespace nquarex::import
