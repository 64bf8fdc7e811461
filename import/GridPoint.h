#pragma once

namespace nquarex::import {

// A node position of the corner-point grid records: three 32-bit floats x,
// y, z, in this order. The records are exchanged between the grid readers,
// the model store and the corner-point volume and its builder; they keep
// positions by value and compare them coordinate by coordinate, exactly
// (so a NaN never equals anything).
struct GridPoint
{
    GridPoint() = default;
    GridPoint(float x, float y, float z)
        : x(x)
        , y(y)
        , z(z)
    {
    }

    bool operator==(const GridPoint& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const GridPoint& other) const { return !(*this == other); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace nquarex::import
