#include "import/IJKIterator.h"

namespace nquarex::import {

IJKIterator IJKIterator::begin(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk)
{
    IJKIterator iterator;
    iterator.m_ni = ni;
    iterator.m_nj = nj;
    iterator.m_nk = nk;
    return iterator;
}

IJKIterator IJKIterator::end(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk)
{
    IJKIterator iterator = begin(ni, nj, nk);
    iterator.m_i = ni;
    iterator.m_j = nj;
    iterator.m_k = nk;
    iterator.m_index = PastTheEnd;
    return iterator;
}

void IJKIterator::update_index()
{
    m_index = (m_nj * m_k + m_j) * m_ni + m_i;
}

void IJKIterator::increment()
{
    if (m_index == PastTheEnd)
        return;
    if (++m_k == m_nk) {
        m_k = 0;
        if (++m_j == m_nj) {
            m_j = 0;
            if (++m_i >= m_ni) {
                m_index = PastTheEnd;
                return;
            }
        }
    }
    update_index();
}

void IJKIterator::decrement()
{
    if (m_index == 0)
        return;
    if (m_index == PastTheEnd) {
        m_i = m_ni - 1;
        m_j = m_nj - 1;
        m_k = m_nk - 1;
    } else if (m_k > 0) {
        --m_k;
    } else {
        m_k = m_nk - 1;
        if (m_j > 0) {
            --m_j;
        } else {
            m_j = m_nj - 1;
            --m_i;
        }
    }
    update_index();
}

IJKIterator& IJKIterator::operator++()
{
    increment();
    return *this;
}

IJKIterator IJKIterator::operator++(int)
{
    IJKIterator before = *this;
    increment();
    return before;
}

IJKIterator& IJKIterator::operator--()
{
    decrement();
    return *this;
}

IJKIterator IJKIterator::operator--(int)
{
    IJKIterator before = *this;
    decrement();
    return before;
}

IJKIterator& IJKIterator::operator+=(difference_type n)
{
    for (; n > 0 && m_index != PastTheEnd; --n)
        increment();
    for (; n < 0 && m_index != 0; ++n)
        decrement();
    return *this;
}

IJKIterator& IJKIterator::operator-=(difference_type n)
{
    return *this += -n;
}

IJKIterator IJKIterator::operator+(difference_type n) const
{
    IJKIterator moved = *this;
    moved += n;
    return moved;
}

std::uint64_t IJKIterator::operator[](difference_type n) const
{
    return *(*this + n);
}

IJKIterator::difference_type IJKIterator::distance_to(const IJKIterator& other) const
{
    if (m_index == PastTheEnd)
        return -static_cast<difference_type>(m_ni * m_nj * m_nk);
    return static_cast<difference_type>(other.m_index) - static_cast<difference_type>(m_index);
}

} // namespace nquarex::import
