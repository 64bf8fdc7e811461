#pragma once

#include "import/GridPoint.h"
#include "import/NodeInfo.h"
#include "import/PillarSplit.h"

#include <cstdint>
#include <vector>

namespace nquarex::import {

// One pillar of a corner-point grid (the vertical line of nodes with one
// (i, j) node address) with its split nodes, one record per node layer in
// the order their layers first occurred; no two records share a layer.
// Readers and the volume builder pass pillars as a vector of rows, row j a
// vector whose element i is the pillar (i, j).
//
// The record and position numbers given to the accessors must lie within
// the counts; an index beyond them throws std::out_of_range.
class GridZData
{
public:
    // A stack pillar at (0, 0) without splits.
    GridZData();
    // A pillar at (i, j) meant for split nodes.
    GridZData(std::uint64_t i, std::uint64_t j);
    // A stack pillar from base to top.
    GridZData(const GridPoint& base, const GridPoint& top, std::uint64_t i, std::uint64_t j);
    GridZData(
        const GridPoint& base, bool stack, float xScale, float yScale, std::uint64_t i, std::uint64_t j);
    GridZData(const GridZData& other) = default;
    GridZData& operator=(const GridZData& other) = default;
    virtual ~GridZData();

    GridPoint& base() { return m_base; }
    const GridPoint& base() const { return m_base; }
    GridPoint& top() { return m_top; }
    const GridPoint& top() const { return m_top; }
    float& xScaleFactor() { return m_x_scale; }
    const float& xScaleFactor() const { return m_x_scale; }
    float& yScaleFactor() { return m_y_scale; }
    const float& yScaleFactor() const { return m_y_scale; }
    bool isStack() const { return m_is_stack; }
    void isStack(bool stack) { m_is_stack = stack; }
    bool isSplit() const { return m_is_split; }
    void isSplit(bool split) { m_is_split = split; }
    std::uint64_t i_index() const { return m_i; }
    std::uint64_t j_index() const { return m_j; }

    // Adds a position of the node of info's layer (info.node_k), with
    // info's cell and corner, to the layer's record, which is made (with
    // info's primary cell and corner) when the layer has none yet. The
    // caller picks the pillar of (info.node_i, info.node_j).
    void addSplit(GridPoint& point, NodeInfo& info);
    // The same with info's own position.
    void addSplit(NodeInfo& info);

    std::size_t numSplits() const { return m_splits.size(); }
    std::size_t getNumSplitsAt(std::size_t n) const { return m_splits.at(n).points.size(); }
    std::uint64_t getSplitKAt(std::size_t n) const { return m_splits.at(n).k; }
    GridIJK& getPrimaryCellAt(std::size_t n) { return m_splits.at(n).primary_cell; }
    CellCorner& getPrimaryCornerAt(std::size_t n) { return m_splits.at(n).primary_corner; }
    // Position m of record n with its cell and corner.
    void getSplitInfoAt(
        std::size_t n, std::size_t m, GridPoint& point, GridIJK& cell, CellCorner& corner) const;

private:
    GridPoint m_base;
    GridPoint m_top;
    bool m_is_stack = true;
    bool m_is_split = false;
    float m_x_scale = 0.0f;
    float m_y_scale = 0.0f;
    std::uint64_t m_i = 0;
    std::uint64_t m_j = 0;
    std::vector<PillarSplit> m_splits;
};

} // namespace nquarex::import
