#include "base/core/QuadrupleDouble.h"

namespace rkx::rkUtils::rkMath {

QuadrupleDouble::QuadrupleDouble(double p, double q, double r, double s, bool increasing)
    : QuadrupleDouble(p, q, r, s)
{
    sort(increasing);
}

void QuadrupleDouble::set(double p, double q, double r, double s)
{
    m_p = p;
    m_q = q;
    m_r = r;
    m_s = s;
}

bool QuadrupleDouble::isSorted(bool increasing) const
{
    if (increasing)
        return m_p <= m_q && m_q <= m_r && m_r <= m_s;
    return m_p >= m_q && m_q >= m_r && m_r >= m_s;
}

void QuadrupleDouble::sort(bool increasing)
{
    if (isSorted(increasing))
        return;
    if (increasing)
        sortIncreasing(m_p, m_q, m_r, m_s);
    else
        sortDecreasing(m_p, m_q, m_r, m_s);
}

void QuadrupleDouble::sortIncreasing(double& p, double& q, double& r, double& s)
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

void QuadrupleDouble::sortDecreasing(double& p, double& q, double& r, double& s)
{
    sortIncreasing(p, q, r, s);
    swap(p, s);
    swap(q, r);
}

void QuadrupleDouble::swap(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}

} // namespace rkx::rkUtils::rkMath
