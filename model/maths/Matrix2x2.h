#pragma once

namespace nquarex::model {

// The 2x2 double matrix under the two-dimensional finite strain tensor, with
// the closed-form symmetric eigen decomposition that gives principal strains
// in a plane. Four elements in row-major order; a plain copyable value.
class Matrix2x2
{
public:
    // The zero matrix when p_zero is true, else the identity.
    explicit Matrix2x2(bool p_zero = true);
    Matrix2x2(double m00, double m01, double m10, double m11);

    double* operator[](int row) { return m_m + 2 * row; }
    const double* operator[](int row) const { return m_m + 2 * row; }

    Matrix2x2 operator+(const Matrix2x2& b) const;
    Matrix2x2 operator-(const Matrix2x2& b) const;
    double Determinant() const;
    // The zero matrix when the absolute determinant is at most 1e-6.
    Matrix2x2 Inverse() const;
    void MakeZero();

    // rot·diag·rotᵀ = M for the symmetric matrix (m00, m01, m11 read); the
    // first column of rot belongs to the smaller eigenvalue.
    void EigenDecomposition(Matrix2x2& rot, Matrix2x2& diag) const;
    // Eigenvalues and unit eigenvectors (x, y), ascending or descending.
    void eigenValuesVectors(double values[2], double vectors[2][2], bool p_ascending) const;

private:
    double m_m[4];
};

} // namespace nquarex::model
