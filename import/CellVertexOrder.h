#pragma once

#include <cstdint>

namespace nquarex::import {

// The winding of a grid's cells, as the corner-point volume and its builder
// keep it. The XML model format writes "clockwise" and "counterclockwise";
// any other text reads as unknown.
enum CellVertexOrder : std::int32_t
{
    VertexOrderUnknown = 0,
    VertexOrderClockwise = 1,
    VertexOrderCounterClockwise = 2
};

} // namespace nquarex::import
