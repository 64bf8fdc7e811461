#pragma once

#include <cstdint>
#include <limits>

// What loading traces into a cube met: the smallest and largest true value
// stored in a float cube, and how many values of a byte cube lay outside the
// value range and were clipped to it.
struct SegyCubeLoad
{
    float min = std::numeric_limits<float>::max();
    float max = -std::numeric_limits<float>::max();
    std::uint64_t clipped = 0;
    std::uint64_t values = 0;
};
