#include "platform/mba/MBA.h"

#include <algorithm>
#include <stdexcept>

MBA::MBA(std::shared_ptr<std::vector<double>> x, std::shared_ptr<std::vector<double>> y,
    std::shared_ptr<std::vector<double>> z)
    : m_x(std::move(x))
    , m_y(std::move(y))
    , m_z(std::move(z))
{
}

UCBspl::SplineSurface MBA::approximate(const std::vector<double>& values, int m, int n) const
{
    UCBspl::SplineSurface surface(m_umin, m_vmin, m_umax, m_vmax, m, n);
    std::vector<double> delta(std::size_t((m + 3) * (n + 3)), 0.0), omega(delta.size(), 0.0);
    for (std::size_t p = 0; p < values.size(); ++p) {
        int i, j;
        double s, t, bs[4], bt[4];
        surface.locate((*m_x)[p], (*m_y)[p], i, j, s, t);
        UCBspl::SplineSurface::basis(s, bs);
        UCBspl::SplineSurface::basis(t, bt);
        double sum2 = 0.0;
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 4; ++k)
                sum2 += bs[k] * bs[k] * bt[l] * bt[l];
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 4; ++k) {
                const double w = bs[k] * bt[l];
                const double phi = w * values[p] / sum2;
                const std::size_t at = std::size_t((j + l) * (m + 3) + i + k);
                delta[at] += w * w * phi;
                omega[at] += w * w;
            }
    }
    for (int j = -1; j <= n + 1; ++j)
        for (int i = -1; i <= m + 1; ++i) {
            const std::size_t at = std::size_t((j + 1) * (m + 3) + i + 1);
            surface.phi(i, j) = omega[at] > 0.0 ? delta[at] / omega[at] : 0.0;
        }
    return surface;
}

void MBA::MBAalg(int m0, int n0, int h, int smoothingSteps)
{
    const std::size_t count = std::min({m_x->size(), m_y->size(), m_z->size()});
    if (count == 0 || m0 < 1 || n0 < 1 || h < 1)
        throw std::invalid_argument("MBA: no points or no lattice");
    m_umin = *std::min_element(m_x->begin(), m_x->begin() + long(count));
    m_umax = *std::max_element(m_x->begin(), m_x->begin() + long(count));
    m_vmin = *std::min_element(m_y->begin(), m_y->begin() + long(count));
    m_vmax = *std::max_element(m_y->begin(), m_y->begin() + long(count));
    if (!(m_umax > m_umin) || !(m_vmax > m_vmin))
        throw std::invalid_argument("MBA: the points span no area");

    std::vector<double> residual(m_z->begin(), m_z->begin() + long(count));
    UCBspl::SplineSurface total;
    int m = m0, n = n0;
    for (int level = 0; level < h; ++level) {
        const UCBspl::SplineSurface step = approximate(residual, m, n);
        if (level == 0) {
            total = step;
        } else {
            total = total.refined();
            total.add(step);
        }
        for (std::size_t p = 0; p < count; ++p)
            residual[p] -= step.f((*m_x)[p], (*m_y)[p]);
        m *= 2;
        n *= 2;
    }
    // Smoothing: each inner control value moves towards the mean of its
    // four lattice neighbours.
    for (int pass = 0; pass < smoothingSteps; ++pass) {
        UCBspl::SplineSurface smoothed = total;
        for (int j = 0; j <= total.cellsV(); ++j)
            for (int i = 0; i <= total.cellsU(); ++i)
                smoothed.phi(i, j) = 0.5 * total.phi(i, j)
                    + 0.125 * (total.phi(i - 1, j) + total.phi(i + 1, j) + total.phi(i, j - 1) + total.phi(i, j + 1));
        total = smoothed;
    }
    m_surface = total;
}
