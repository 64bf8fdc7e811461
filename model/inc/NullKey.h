#pragma once

#include <cstdint>

namespace nquarex::model {

// The null vertex or item key: all 64 bits set. No vertex, triangle, cell or
// table row has it; key lists carry it for vertices without a source vertex,
// such as the crossing points made by a split.
constexpr std::uint64_t NULL_KEY = ~std::uint64_t(0);

} // namespace nquarex::model
