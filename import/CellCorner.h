#pragma once

#include <cstdint>

namespace nquarex::import {

// The eight corners of cell (i, j, k), by the node each one is. Corners 0 to
// 3 run around the face at the cell's own layer k, corners 4 to 7 around the
// face at k + 1, each starting at the cell's own (i, j) and going along i
// first.
enum CellCorner : std::int32_t
{
    I0J0K0 = 0, // node (i, j, k)
    I1J0K0 = 1, // node (i + 1, j, k)
    I1J1K0 = 2, // node (i + 1, j + 1, k)
    I0J1K0 = 3, // node (i, j + 1, k)
    I0J0K1 = 4, // node (i, j, k + 1)
    I1J0K1 = 5, // node (i + 1, j, k + 1)
    I1J1K1 = 6, // node (i + 1, j + 1, k + 1)
    I0J1K1 = 7 // node (i, j + 1, k + 1)
};

} // namespace nquarex::import
