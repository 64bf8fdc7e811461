#include "import/GridIJK.h"

#include <tuple>

namespace nquarex::import {

GridIJK::GridIJK(std::uint64_t i, std::uint64_t j, std::uint64_t k)
    : m_i(i)
    , m_j(j)
    , m_k(k)
{
}

void GridIJK::setIJK(std::uint64_t i, std::uint64_t j, std::uint64_t k)
{
    m_i = i;
    m_j = j;
    m_k = k;
}

bool GridIJK::operator==(const GridIJK& other) const
{
    return m_i == other.m_i && m_j == other.m_j && m_k == other.m_k;
}

bool GridIJK::operator!=(const GridIJK& other) const
{
    return !(*this == other);
}

bool GridIJK::operator<(const GridIJK& other) const
{
    return std::tie(m_k, m_j, m_i) < std::tie(other.m_k, other.m_j, other.m_i);
}

bool GridIJK::operator>(const GridIJK& other) const
{
    return other < *this;
}

} // namespace nquarex::import
