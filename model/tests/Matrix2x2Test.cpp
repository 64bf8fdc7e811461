#include "model/maths/Matrix2x2.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::Matrix2x2;

TEST(Matrix2x2, InverseAndSingularMatrices)
{
    const Matrix2x2 m(4, 7, 2, 6);
    const Matrix2x2 inv = m.Inverse();
    EXPECT_DOUBLE_EQ(inv[0][0], 0.6);
    EXPECT_DOUBLE_EQ(inv[0][1], -0.7);
    EXPECT_DOUBLE_EQ(inv[1][0], -0.2);
    EXPECT_DOUBLE_EQ(inv[1][1], 0.4);
    const Matrix2x2 tiny = Matrix2x2(1e-4, 0, 0, 1e-4).Inverse();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tiny[i / 2][i % 2], 0.0);
    EXPECT_EQ((m - m)[1][1], 0.0);
    EXPECT_EQ((m + m)[0][1], 14.0);
}

TEST(Matrix2x2, SymmetricEigenDecomposition)
{
    Matrix2x2 rot, diag;
    Matrix2x2(2, 1, 1, 2).EigenDecomposition(rot, diag);
    EXPECT_DOUBLE_EQ(diag[0][0], 1.0);
    EXPECT_DOUBLE_EQ(diag[1][1], 3.0);
    // The eigenvector of 1 lies along (1, -1)/√2, up to sign.
    EXPECT_NEAR(std::fabs(rot[0][0]), std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(rot[0][0], -rot[1][0], 1e-15);

    Matrix2x2(false).EigenDecomposition(rot, diag);
    EXPECT_EQ(diag[0][0], 1.0);
    EXPECT_EQ(diag[1][1], 1.0);
    EXPECT_EQ(rot[0][0], 1.0);
    EXPECT_EQ(rot[1][0], 0.0);

    // Both orderings give eigen pairs of the matrix, whichever diagonal term
    // is the larger.
    for (const Matrix2x2& m : {Matrix2x2(5, -2, -2, 1), Matrix2x2(1, 0.5, 0.5, 4)}) {
        for (bool ascending : {true, false}) {
            double values[2], vectors[2][2];
            m.eigenValuesVectors(values, vectors, ascending);
            EXPECT_EQ(values[0] < values[1], ascending);
            for (int k = 0; k < 2; ++k) {
                const double x = vectors[k][0], y = vectors[k][1];
                EXPECT_NEAR(std::hypot(x, y), 1.0, 1e-15);
                EXPECT_NEAR(m[0][0] * x + m[0][1] * y, values[k] * x, 1e-14);
                EXPECT_NEAR(m[1][0] * x + m[1][1] * y, values[k] * y, 1e-14);
            }
        }
    }
}
