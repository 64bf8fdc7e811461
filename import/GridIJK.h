#pragma once

#include <cstdint>

namespace nquarex::import {

// The address of a cell or a node of a corner-point grid, counted from 0
// along i and j (the horizontal axes) and k (the layers). Ordered by k
// first, then j, then i.
class GridIJK
{
public:
    GridIJK() = default;
    GridIJK(std::uint64_t i, std::uint64_t j, std::uint64_t k);

    void setIJK(std::uint64_t i, std::uint64_t j, std::uint64_t k);

    std::uint64_t& i_index() { return m_i; }
    std::uint64_t& j_index() { return m_j; }
    std::uint64_t& k_index() { return m_k; }
    const std::uint64_t& i_index() const { return m_i; }
    const std::uint64_t& j_index() const { return m_j; }
    const std::uint64_t& k_index() const { return m_k; }

    bool operator==(const GridIJK& other) const;
    bool operator!=(const GridIJK& other) const;
    bool operator<(const GridIJK& other) const;
    bool operator>(const GridIJK& other) const;

private:
    std::uint64_t m_i = 0;
    std::uint64_t m_j = 0;
    std::uint64_t m_k = 0;
};

} // namespace nquarex::import
