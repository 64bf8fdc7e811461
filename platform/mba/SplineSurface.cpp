#include "platform/mba/SplineSurface.h"

#include <algorithm>
#include <cmath>

namespace UCBspl {

SplineSurface::SplineSurface(double umin, double vmin, double umax, double vmax, int m, int n)
    : m_umin(umin)
    , m_vmin(vmin)
    , m_umax(umax)
    , m_vmax(vmax)
    , m_m(m)
    , m_n(n)
    , m_phi(std::size_t((m + 3) * (n + 3)), 0.0)
{
}

void SplineSurface::basis(double t, double b[4])
{
    const double t2 = t * t, t3 = t2 * t, s = 1.0 - t;
    b[0] = s * s * s / 6.0;
    b[1] = (3.0 * t3 - 6.0 * t2 + 4.0) / 6.0;
    b[2] = (-3.0 * t3 + 3.0 * t2 + 3.0 * t + 1.0) / 6.0;
    b[3] = t3 / 6.0;
}

void SplineSurface::locate(double u, double v, int& i, int& j, double& s, double& t) const
{
    const double x = (u - m_umin) / (m_umax - m_umin) * m_m;
    const double y = (v - m_vmin) / (m_vmax - m_vmin) * m_n;
    i = std::clamp(int(std::floor(x)), 0, m_m - 1);
    j = std::clamp(int(std::floor(y)), 0, m_n - 1);
    s = x - i;
    t = y - j;
}

double SplineSurface::f(double u, double v) const
{
    if (m_phi.empty())
        return 0.0;
    int i, j;
    double s, t, bs[4], bt[4];
    locate(u, v, i, j, s, t);
    basis(s, bs);
    basis(t, bt);
    double z = 0.0;
    for (int l = 0; l < 4; ++l)
        for (int k = 0; k < 4; ++k)
            z += bs[k] * bt[l] * phi(i + k - 1, j + l - 1);
    return z;
}

SplineSurface SplineSurface::refined() const
{
    // Knot doubling of a uniform cubic B-spline, one direction after the
    // other: even fine points (c[i-1] + 6 c[i] + c[i+1]) / 8, odd ones
    // (c[i] + c[i+1]) / 2.
    SplineSurface alongU(m_umin, m_vmin, m_umax, m_vmax, 2 * m_m, m_n);
    for (int j = -1; j <= m_n + 1; ++j)
        for (int I = -1; I <= 2 * m_m + 1; ++I) {
            const int i = (I >= 0 ? I : I - 1) / 2;
            alongU.phi(I, j) = (I % 2 == 0) ? (phi(i - 1, j) + 6.0 * phi(i, j) + phi(i + 1, j)) / 8.0
                                            : (phi(i, j) + phi(i + 1, j)) / 2.0;
        }
    SplineSurface fine(m_umin, m_vmin, m_umax, m_vmax, 2 * m_m, 2 * m_n);
    for (int J = -1; J <= 2 * m_n + 1; ++J)
        for (int I = -1; I <= 2 * m_m + 1; ++I) {
            const int j = (J >= 0 ? J : J - 1) / 2;
            fine.phi(I, J) = (J % 2 == 0) ? (alongU.phi(I, j - 1) + 6.0 * alongU.phi(I, j) + alongU.phi(I, j + 1)) / 8.0
                                          : (alongU.phi(I, j) + alongU.phi(I, j + 1)) / 2.0;
        }
    return fine;
}

void SplineSurface::add(const SplineSurface& other)
{
    for (std::size_t k = 0; k < m_phi.size() && k < other.m_phi.size(); ++k)
        m_phi[k] += other.m_phi[k];
}

} // namespace UCBspl
