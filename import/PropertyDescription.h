#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace nquarex::import {

// One cell property of a corner-point grid with its values, as the readers
// hand it to the volume builder, which makes a real-valued attribute of it
// from name, text, null value and values. The fields that no builder reads
// are plain data, copied with the record.
struct PropertyDescription
{
    // The property's number in the reader's list.
    std::int32_t index = 0;
    // Unique within one grid.
    std::string name;
    // Kept with the attribute by the builder.
    std::string text;
    std::string thirdText;
    // Values within 1e-8 of it are undefined and not stored; NaN when the
    // reader knows no null value.
    float nullValue = std::numeric_limits<float>::quiet_NaN();
    // Handed to the builder by address, not interpreted.
    std::array<float, 2> rangeValues {};
    std::array<float, 4> furtherValues {};
    std::uint32_t tailValue = 0;
    std::string fourthText;
    // One value per cell, in linear cell order.
    std::vector<float> values;
    std::vector<std::uint64_t> indices;
};

} // namespace nquarex::import
