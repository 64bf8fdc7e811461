#pragma once

#include "import/CellCorner.h"
#include "import/GridIJK.h"
#include "import/GridPoint.h"

#include <cstdint>
#include <vector>

namespace nquarex::import {

// The split node of one layer of a pillar: its positions in the order they
// were added, each with the cell that uses it and that cell's corner (the
// three vectors have one length), and the primary cell and corner of the
// first position added.
struct PillarSplit
{
    std::uint64_t k = 0;
    GridIJK primary_cell;
    CellCorner primary_corner = I0J0K0;
    std::vector<GridPoint> points;
    std::vector<GridIJK> cells;
    std::vector<CellCorner> corners;
};

} // namespace nquarex::import
