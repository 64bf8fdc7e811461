#pragma once

#include <boost/dynamic_bitset.hpp>

#include <cstdint>
#include <string>

namespace nquarex::import {

// A named set of cells of a corner-point grid: bit n of cells is set when
// the cell with linear index n (i fastest) belongs to the region. A
// corner-point volume that receives one moves the membership into its
// cells' region flags.
struct RegionId
{
    // Equal when names, numbers, bit counts and bits are.
    bool operator==(const RegionId& other) const
    {
        return name == other.name && number == other.number && cells == other.cells;
    }
    bool operator!=(const RegionId& other) const { return !(*this == other); }

    std::string name;
    // -1 when not given; 0 for a region that the volume makes from a name alone.
    std::int32_t number = -1;
    boost::dynamic_bitset<std::uint32_t> cells;
};

} // namespace nquarex::import
