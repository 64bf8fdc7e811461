#pragma once

#include "model/inc/Point3.h"

#include <iosfwd>

namespace rkx::rkUtils::rkMath {
class TripleDouble;
}

namespace nquarex::model {

// Chooses the eigen solver of Matrix3x3::eigenValuesVectors. Both library
// solvers run Eigen's self-adjoint solver; any other value selects the
// matrix's own Householder/QL decomposition.
enum SolverType
{
    EIGEN_SELF_ADJOINT = 0,
    MGC_EIGEN = 1,
    HOUSEHOLDER_QL = 2
};

// The system's 3x3 double matrix: rotations, strain and stress tensors,
// deformation gradients and covariance matrices. Nine elements in row-major
// order; a matrix acts on a point as a column vector (M·p). Angles are in
// radians. A plain copyable value with no shared state.
//
// The numerical routines keep the tolerances and iteration limits that the
// strain code was tuned with (1e-6 for singular inverses, 32 sweeps for the
// eigen and singular value iterations). Where a routine cannot deliver (a
// singular inverse, a decomposition that did not converge, a division by
// zero) it still fills its result as callers expect, and tells by its return
// value or, for the operators, by a logged consistency check.
class Matrix3x3
{
public:
    static SolverType m_eSolverType;

    // The zero matrix when p_zero is true, else the identity.
    explicit Matrix3x3(bool p_zero = true);
    Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
        double m22);
    // Nine values, row-major when p_row_major is true, else column-major.
    Matrix3x3(const double p_values[9], bool p_row_major);
    Matrix3x3(const double p_row0[3], const double p_row1[3], const double p_row2[3]);
    // u, v, w as the three columns when p_columns is true, else as the rows.
    Matrix3x3(const Point3<double>& u, const Point3<double>& v, const Point3<double>& w, bool p_columns);
    // The tensor product u·vᵀ.
    Matrix3x3(const Point3<double>& u, const Point3<double>& v);
    // The rotation by p_angle (radians) about p_axis.
    Matrix3x3(const Point3<double>& p_axis, double p_angle);
    // diag(d0, d1, d2).
    Matrix3x3(double d0, double d1, double d2);
    Matrix3x3(const Matrix3x3&) = default;
    Matrix3x3& operator=(const Matrix3x3&) = default;

    void set(const Matrix3x3& other) { *this = other; }

    Matrix3x3& MakeTensorProduct(const Point3<double>& u, const Point3<double>& v);
    Matrix3x3& MakeTensorProduct(double ux, double uy, double uz, double wx, double wy, double wz);
    Matrix3x3& MakeDiagonal(double d0, double d1, double d2);
    Matrix3x3& MakeZero();
    Matrix3x3& MakeIdentity();
    static const Matrix3x3& zeroMatrix();
    static const Matrix3x3& identityMatrix();
    void setAllElementsToValue(double p_value);

    // Rows and columns 0 to 2; other indices log a consistency check, write
    // nothing and read (0, 0, 0).
    void SetRow(int iRow, const Point3<double>& p);
    Point3<double> GetRow(int iRow) const;
    void SetColumn(int iCol, const Point3<double>& p);
    Point3<double> GetColumn(int iCol) const;
    void GetColumnMajor(double p_values[9]) const;

    // Row r as an array of three.
    double* operator[](int r) { return m_m + 3 * r; }
    const double* operator[](int r) const { return m_m + 3 * r; }
    double& operator()(int r, int c) { return m_m[3 * r + c]; }
    double operator()(int r, int c) const { return m_m[3 * r + c]; }
    double getValue(int r, int c) const { return m_m[3 * r + c]; }
    // The value comes first.
    void setValue(double p_value, int r, int c) { m_m[3 * r + c] = p_value; }
    const double* data() const { return m_m; }

    // Strain components of a symmetric tensor.
    double exx() const { return m_m[0]; }
    double exy() const { return m_m[1]; }
    double exz() const { return m_m[2]; }
    double eyy() const { return m_m[4]; }
    double eyz() const { return m_m[5]; }
    double ezz() const { return m_m[8]; }

    Matrix3x3 operator+(const Matrix3x3& b) const;
    Matrix3x3 operator-(const Matrix3x3& b) const;
    Matrix3x3 operator-() const;
    Matrix3x3& operator+=(const Matrix3x3& b);
    Matrix3x3& operator-=(const Matrix3x3& b);
    Matrix3x3 operator*(const Matrix3x3& b) const;
    Matrix3x3 operator*(double s) const;
    Matrix3x3& operator*=(double s);
    // Division by exactly zero fills every element with the largest double
    // (callers test for it) and logs a consistency check.
    Matrix3x3 operator/(double s) const;
    Matrix3x3& operator/=(double s);
    Point3<double> operator*(const Point3<double>& p) const;
    void multiply(const Point3<double>& p_in, Point3<double>& p_out) const;

    Matrix3x3 Transpose() const;
    Matrix3x3 TransposeTimes(const Matrix3x3& b) const;
    Matrix3x3 TimesTranspose(const Matrix3x3& b) const;
    Matrix3x3 DiagonalTimes(const Point3<double>& d) const;
    Matrix3x3 TimesDiagonal(const Point3<double>& d) const;
    double QForm(const Point3<double>& u, const Point3<double>& v) const;
    double Determinant() const;
    double trace() const { return m_m[0] + m_m[4] + m_m[8]; }
    Matrix3x3 Adjoint() const;
    // The Frobenius norm, or its square when p_squared is true.
    double norm(bool p_squared = false) const;

    // Exact, bit-wise comparison of the nine stored doubles (+0.0 and -0.0
    // differ); the ordering is a storage order with no numeric meaning.
    bool operator==(const Matrix3x3& b) const;
    bool operator!=(const Matrix3x3& b) const;
    bool operator<(const Matrix3x3& b) const;
    bool operator<=(const Matrix3x3& b) const;
    bool operator>(const Matrix3x3& b) const;
    bool operator>=(const Matrix3x3& b) const;

    // Inverses: a matrix whose absolute determinant is at most 1e-6 inverts
    // to the zero matrix. The forms with an output or in place return false
    // for such a matrix.
    Matrix3x3 Inverse() const;
    bool Inverse(Matrix3x3& p_inverse) const;
    bool setToInverse();
    bool isZeroMatrix(const double& tol) const;
    bool isIdentityMatrix(const double& tol) const;
    bool isSingularMatrix(const double& tol) const;

    Matrix3x3& FromAxisAngle(const Point3<double>& p_axis, double p_angle);
    void ToAxisAngle(Point3<double>& p_axis, double& p_angle) const;
    static Matrix3x3 Slerp(double t, const Matrix3x3& R0, const Matrix3x3& R1);
    void Orthonormalize();

    Matrix3x3& FromEulerAnglesXYZ(double a1, double a2, double a3);
    Matrix3x3& FromEulerAnglesXZY(double a1, double a2, double a3);
    Matrix3x3& FromEulerAnglesYXZ(double a1, double a2, double a3);
    Matrix3x3& FromEulerAnglesYZX(double a1, double a2, double a3);
    Matrix3x3& FromEulerAnglesZXY(double a1, double a2, double a3);
    Matrix3x3& FromEulerAnglesZYX(double a1, double a2, double a3);
    // Each returns false at gimbal lock (the middle angle ±π/2), with the
    // third angle 0 and the remaining freedom in the first.
    bool ToEulerAnglesXYZ(double& a1, double& a2, double& a3) const;
    bool ToEulerAnglesXZY(double& a1, double& a2, double& a3) const;
    bool ToEulerAnglesYXZ(double& a1, double& a2, double& a3) const;
    bool ToEulerAnglesYZX(double& a1, double& a2, double& a3) const;
    bool ToEulerAnglesZXY(double& a1, double& a2, double& a3) const;
    bool ToEulerAnglesZYX(double& a1, double& a2, double& a3) const;

    // M = Q·D·U with Q orthogonal, D diagonal, U unit upper triangular.
    void QDUDecomposition(Matrix3x3& Q, Matrix3x3& D, Matrix3x3& U) const;
    // M = L·D·RT. Returns false when the iteration did not converge in 32
    // rounds; D is then zero.
    bool SingularValueDecomposition(Matrix3x3& L, Matrix3x3& D, Matrix3x3& RT) const;
    void SingularValueComposition(const Matrix3x3& L, const Matrix3x3& D, const Matrix3x3& RT);
    // M = R·S with R orthogonal and S symmetric positive semi-definite.
    // Returns false when the underlying decomposition did not converge.
    bool polarDecomposition(Matrix3x3& R, Matrix3x3& S) const;

    // rot·diag·rotᵀ = M for a symmetric M (upper triangle read); eigenvalues
    // ascending, rot right-handed. Returns false when the QL iteration did
    // not converge in 32 sweeps: rot then holds the partial result and diag
    // is left as it was.
    bool EigenDecomposition(Matrix3x3& rot, Matrix3x3& diag) const;
    // The same with the tridiagonalisation's reflection applied when
    // |m02| reaches reflectionThreshold instead of 1e-6 (point-set fits use
    // the base library's zero tolerance, 1e-8, so that nearly diagonal
    // covariances still turn).
    bool EigenDecomposition(Matrix3x3& rot, Matrix3x3& diag, double reflectionThreshold) const;
    // The same into arrays: values[i] with the eigenvector in column i of
    // vectors (vectors[r][i] is its component r).
    bool EigenDecomposition(double vectors[3][3], double values[3], bool p_ascending) const;
    // Eigenvalues and unit eigenvectors of a symmetric matrix, sorted
    // ascending or descending. Returns false when the solver did not converge.
    bool eigenValuesVectors(double values[3], rkx::rkUtils::rkMath::TripleDouble vectors[3], bool p_ascending) const;
    bool eigenValuesVectors(double values[3], Point3<double> vectors[3], bool p_ascending) const;

    // "Matrix3x3", an empty line, "{", the rows, "}".
    void serialise(std::ostream& p_stream, int p_precision, int p_width) const;

    // One implicit-shift Golub–Kahan step on the upper bidiagonal A; the
    // right rotations also go into the rows of R, the left into columns of L.
    static void GolubKahanStep(Matrix3x3& A, Matrix3x3& L, Matrix3x3& R);

private:
    static int CompareArrays(const Matrix3x3& a, const Matrix3x3& b);
    bool Tridiagonalize(double p_diag[3], double p_subd[2], double reflectionThreshold);
    bool QLAlgorithm(double p_diag[3], double p_subd[2]);
    static void Bidiagonalize(Matrix3x3& A, Matrix3x3& L, Matrix3x3& R);

    double m_m[9];
};

Matrix3x3 operator*(double s, const Matrix3x3& m);

} // namespace nquarex::model
