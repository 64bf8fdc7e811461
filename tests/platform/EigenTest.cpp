#include <Eigen/Dense>

#include <gtest/gtest.h>

#include <cmath>

TEST(Eigen, SelfAdjointSolverFindsKnownEigenpairs)
{
    // The second-difference matrix: eigenvalues 2 - sqrt 2, 2 and 2 + sqrt 2.
    Eigen::Matrix3d a;
    a << 2, -1, 0, -1, 2, -1, 0, -1, 2;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(a);
    ASSERT_EQ(solver.info(), Eigen::Success);

    const double tolerance = 1e-12; // a few ulps of values near 2
    const Eigen::Vector3d values = solver.eigenvalues(); // ascending
    EXPECT_NEAR(values(0), 2.0 - std::sqrt(2.0), tolerance);
    EXPECT_NEAR(values(1), 2.0, tolerance);
    EXPECT_NEAR(values(2), 2.0 + std::sqrt(2.0), tolerance);

    for (int i = 0; i < 3; ++i) {
        const Eigen::Vector3d v = solver.eigenvectors().col(i);
        EXPECT_NEAR(v.norm(), 1.0, tolerance);
        EXPECT_LT((a * v - values(i) * v).norm(), tolerance);
    }
}
