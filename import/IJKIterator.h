#pragma once

#include "import/GridIJK.h"

#include <cstdint>
#include <iterator>

namespace nquarex::import {

// A random-access iterator over the cells of an ni x nj x nk grid whose
// value is the cell's linear index i + ni * (j + nj * k). The walk visits the
// cells with k changing fastest, then j, then i (so for a 2 x 2 x 2 grid the
// values come as 0, 4, 2, 6, 1, 5, 3, 7); the corner-point volume's parallel
// passes take their cells this way and their count as end - begin.
//
// Every extent must be at least 1: a caller with an empty grid does not
// iterate. Past the end the index has all bits set.
class IJKIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::uint64_t;
    using difference_type = std::int64_t;
    using pointer = const std::uint64_t*;
    using reference = const std::uint64_t&;

    static constexpr std::uint64_t PastTheEnd = ~std::uint64_t(0);

    IJKIterator() = default;

    // The first cell (0, 0, 0).
    static IJKIterator begin(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk);
    // Past the last cell; its cell reads (ni, nj, nk).
    static IJKIterator end(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk);

    std::uint64_t i() const { return m_i; }
    std::uint64_t j() const { return m_j; }
    std::uint64_t k() const { return m_k; }
    GridIJK ijk() const { return GridIJK(m_i, m_j, m_k); }

    reference operator*() const { return m_index; }
    // The linear index n steps ahead; this iterator stays.
    std::uint64_t operator[](difference_type n) const;

    // One step forward; nothing past the end.
    IJKIterator& operator++();
    IJKIterator operator++(int);
    // One step back; nothing at the first cell, the last cell from past the end.
    IJKIterator& operator--();
    IJKIterator operator--(int);
    // n steps forward (stopping at the end), or -n steps back.
    IJKIterator& operator+=(difference_type n);
    IJKIterator& operator-=(difference_type n);
    IJKIterator operator+(difference_type n) const;

    // From the end iterator: -(ni * nj * nk), whatever other is; otherwise
    // other's linear index minus this one's.
    difference_type distance_to(const IJKIterator& other) const;
    // The end iterator minus another of its grid gives the number of cells.
    difference_type operator-(const IJKIterator& other) const { return -distance_to(other); }

    // Equal when the linear indices are.
    bool operator==(const IJKIterator& other) const { return m_index == other.m_index; }
    bool operator!=(const IJKIterator& other) const { return m_index != other.m_index; }
    bool operator<(const IJKIterator& other) const { return m_index < other.m_index; }

private:
    void increment();
    void decrement();
    void update_index();

    std::uint64_t m_ni = 1;
    std::uint64_t m_nj = 1;
    std::uint64_t m_nk = 1;
    std::uint64_t m_i = 0;
    std::uint64_t m_j = 0;
    std::uint64_t m_k = 0;
    std::uint64_t m_index = 0;
};

} // namespace nquarex::import
