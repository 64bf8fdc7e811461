#include "base/core/QuadrupleInteger.h"

namespace rkx::rkUtils::rkMath {

QuadrupleInteger::QuadrupleInteger(int p, int q, int r, int s, bool increasing)
    : QuadrupleInteger(p, q, r, s)
{
    sort(increasing);
}

void QuadrupleInteger::set(int p, int q, int r, int s)
{
    m_p = p;
    m_q = q;
    m_r = r;
    m_s = s;
}

bool QuadrupleInteger::operator<(const QuadrupleInteger& o) const
{
    return m_p < o.m_p && m_q < o.m_q && m_r < o.m_r && m_s < o.m_s;
}

bool QuadrupleInteger::operator<=(const QuadrupleInteger& o) const
{
    return m_p <= o.m_p && m_q <= o.m_q && m_r <= o.m_r && m_s <= o.m_s;
}

bool QuadrupleInteger::operator>(const QuadrupleInteger& o) const
{
    return m_p > o.m_p && m_q > o.m_q && m_r > o.m_r && m_s > o.m_s;
}

bool QuadrupleInteger::operator>=(const QuadrupleInteger& o) const
{
    return m_p >= o.m_p && m_q >= o.m_q && m_r >= o.m_r && m_s >= o.m_s;
}

bool QuadrupleInteger::isSameSet(const QuadrupleInteger& other) const
{
    QuadrupleInteger mine(*this);
    QuadrupleInteger theirs(other);
    mine.sort(true);
    theirs.sort(true);
    return mine == theirs;
}

bool QuadrupleInteger::isSorted(bool increasing) const
{
    if (increasing)
        return m_p <= m_q && m_q <= m_r && m_r <= m_s;
    return m_p >= m_q && m_q >= m_r && m_r >= m_s;
}

void QuadrupleInteger::sort(bool increasing)
{
    if (isSorted(increasing))
        return;
    if (increasing)
        sortIncreasing(m_p, m_q, m_r, m_s);
    else
        sortDecreasing(m_p, m_q, m_r, m_s);
}

void QuadrupleInteger::sortIncreasing(int& p, int& q, int& r, int& s)
{
    for (int pass = 0; pass < 3; ++pass) {
        if (p > q)
            swap(p, q);
        if (q > r)
            swap(q, r);
        if (r > s)
            swap(r, s);
    }
}

void QuadrupleInteger::sortDecreasing(int& p, int& q, int& r, int& s)
{
    sortIncreasing(p, q, r, s);
    swap(p, s);
    swap(q, r);
}

void QuadrupleInteger::swap(int& a, int& b)
{
    const int t = a;
    a = b;
    b = t;
}

} // namespace rkx::rkUtils::rkMath
