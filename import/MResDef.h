#pragma once

#include <cstdint>
#include <string>

namespace nquarex::import {

// The record of a grid resolution level that model descriptions carry
// along; nothing in the system reads its contents.
struct MResDef
{
    std::string name;
    std::int32_t level = 0;
    std::uint64_t cellCount = 0;
};

} // namespace nquarex::import
