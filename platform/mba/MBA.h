#pragma once

#include "platform/mba/SplineSurface.h"

#include <memory>
#include <vector>

// Multilevel B-spline approximation of scattered points (x, y, z) by a
// bicubic spline surface z = f(x, y): a coarse control lattice fitted to
// the points, then finer lattices fitted to what is left, each level
// refined into the next, so the result is one lattice of the finest level.
class MBA
{
public:
    MBA(std::shared_ptr<std::vector<double>> x, std::shared_ptr<std::vector<double>> y,
        std::shared_ptr<std::vector<double>> z);

    // Runs h levels from m0 by n0 cells, doubling each level, with the
    // given number of smoothing passes over the final lattice. Throws
    // std::invalid_argument without points or with a flat domain.
    void MBAalg(int m0, int n0, int h, int smoothingSteps = 0);
    const UCBspl::SplineSurface& getSplineSurface() const { return m_surface; }

private:
    // The one-level approximation of the values over an m by n lattice.
    UCBspl::SplineSurface approximate(const std::vector<double>& values, int m, int n) const;

    std::shared_ptr<std::vector<double>> m_x, m_y, m_z;
    double m_umin = 0, m_vmin = 0, m_umax = 1, m_vmax = 1;
    UCBspl::SplineSurface m_surface;
};
