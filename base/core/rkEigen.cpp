#include "base/core/rkEigen.h"

#include <Eigen/Dense>

#include <cmath>

namespace rkEigen {

bool decomposeSymmetric3(const double (&m)[3][3], double (&values)[3], double (&vectors)[3][3])
{
    Eigen::Matrix3d a;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (!std::isfinite(m[r][c]))
                return false;
            a(r, c) = m[r][c];
        }
    }

    // The iterative solver rather than computeDirect: the closed form loses
    // precision on the nearly flat point sets that plane fits meet most.
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(a, Eigen::ComputeEigenvectors);
    if (solver.info() != Eigen::Success)
        return false;

    // The solver sorts increasingly; callers want the largest first.
    const Eigen::Vector3d& ev = solver.eigenvalues();
    const Eigen::Matrix3d& vec = solver.eigenvectors();
    for (int c = 0; c < 3; ++c) {
        values[c] = ev(2 - c);
        for (int r = 0; r < 3; ++r)
            vectors[r][c] = vec(r, 2 - c);
    }
    return true;
}

} // namespace rkEigen
