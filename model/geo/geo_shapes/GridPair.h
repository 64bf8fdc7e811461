#pragma once

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// A node of a regular grid by its indices, i along the grid's I axis first;
// (-1, -1) marks the absence of a node.
struct GridPair
{
    GridPair() = default;
    GridPair(std::int32_t iIndex, std::int32_t jIndex)
        : i(iIndex)
        , j(jIndex)
    {
    }

    static GridPair invalid() { return GridPair(-1, -1); }
    bool isValid() const { return i >= 0 && j >= 0; }

    bool operator==(const GridPair& other) const { return i == other.i && j == other.j; }
    bool operator!=(const GridPair& other) const { return !(*this == other); }
    bool operator<(const GridPair& other) const { return j < other.j || (j == other.j && i < other.i); }

    std::int32_t i = -1;
    std::int32_t j = -1;
};

} // namespace nquarex::model::geo::geo_shapes
