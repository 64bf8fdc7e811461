#include "base/core/TripleInteger.h"

#include "base/core/MathException.h"

#include <algorithm>
#include <utility>

namespace rkx::rkUtils::rkMath {

TripleInteger::TripleInteger(const int& p, const int& q, const int& r, bool increasing)
    : Triple<int>(p, q, r)
{
    sort(increasing);
}

TripleInteger::TripleInteger(const TripleInteger& t, bool increasing)
    : Triple<int>(t)
{
    sort(increasing);
}

TripleInteger::TripleInteger(const std::vector<int>& triple)
{
    if (triple.size() != 3)
        throw InvalidArgumentException("TripleInteger.TripleInteger(...,triple,...); triple not of size 3");
    setPQR(triple[0], triple[1], triple[2]);
}

TripleInteger::~TripleInteger() = default;

std::vector<PairInteger> TripleInteger::cyclicPairs() const
{
    return {PairInteger(m_p, m_q), PairInteger(m_q, m_r), PairInteger(m_r, m_p)};
}

bool TripleInteger::isEqualSet(const TripleInteger& other) const
{
    return TripleInteger(*this, true) == TripleInteger(other, true);
}

bool TripleInteger::isSorted(bool increasing) const
{
    if (increasing)
        return m_p <= m_q && m_q <= m_r;
    return m_p >= m_q && m_q >= m_r;
}

int TripleInteger::other(const int& a, const int& b) const
{
    if (!isElement(a) || !isElement(b))
        throw InvalidArgumentException(
            "TripleInteger.other(...,v0,v1,...); v0 or v1 is not an element of this triple");
    if ((a == m_p && b == m_q) || (a == m_q && b == m_p))
        return m_r;
    if ((a == m_p && b == m_r) || (a == m_r && b == m_p))
        return m_q;
    return m_p;
}

std::vector<int> TripleInteger::others(const int& v) const
{
    if (!isElement(v))
        throw InvalidArgumentException("TripleInteger.other(...,v,...); v is not an element of this triple");
    if (v == m_p)
        return {m_q, m_r};
    if (v == m_q)
        return {m_p, m_r};
    return {m_p, m_q};
}

void TripleInteger::reverse()
{
    std::swap(m_p, m_r);
}

bool TripleInteger::sameCyclicSequence(const TripleInteger& other, const bool& bothDirections) const
{
    if (other == *this || other == TripleInteger(m_q, m_r, m_p) || other == TripleInteger(m_r, m_p, m_q))
        return true;
    if (bothDirections)
        return sameCyclicSequence(TripleInteger(other.m_r, other.m_q, other.m_p), false);
    return false;
}

void TripleInteger::sort(bool increasing)
{
    if (isSorted(increasing))
        return;
    if (increasing)
        sortIncreasing(m_p, m_q, m_r);
    else
        sortDecreasing(m_p, m_q, m_r);
}

void TripleInteger::sortIncreasing(int& a, int& b, int& c)
{
    // The arguments may be this triple's own elements: sort copies.
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    setPQR(v[0], v[1], v[2]);
}

void TripleInteger::sortDecreasing(int& a, int& b, int& c)
{
    int v[3] = {a, b, c};
    std::sort(v, v + 3, [](int x, int y) { return x > y; });
    setPQR(v[0], v[1], v[2]);
}

} // namespace rkx::rkUtils::rkMath
