#include "model/maths/Matrix3x3.h"

#include "base/core/TripleDouble.h"
#include "housekeeping/ErrorProtocol.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <utility>

namespace nquarex::model {

SolverType Matrix3x3::m_eSolverType = MGC_EIGEN;

namespace {

constexpr double kSingularTolerance = 1e-6;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
constexpr int kMaxSweeps = 32;

// A plane rotation that maps (p, q) onto (∓r, 0): cos = -p/r, sin = q/r.
// Both zero gives the identity rotation.
void planeRotation(double p, double q, double& c, double& s)
{
    const double r = std::hypot(p, q);
    if (r == 0.0) {
        c = 1.0;
        s = 0.0;
        return;
    }
    c = -p / r;
    s = q / r;
}

// Columns j and k of m: c_j ← c·c_j − s·c_k, c_k ← s·c_j + c·c_k.
void rotateColumns(Matrix3x3& m, int j, int k, double c, double s)
{
    for (int i = 0; i < 3; ++i) {
        const double a = m(i, j);
        const double b = m(i, k);
        m(i, j) = c * a - s * b;
        m(i, k) = s * a + c * b;
    }
}

// Rows j and k of m: r_j ← c·r_j − s·r_k, r_k ← s·r_j + c·r_k.
void rotateRows(Matrix3x3& m, int j, int k, double c, double s)
{
    for (int i = 0; i < 3; ++i) {
        const double a = m(j, i);
        const double b = m(k, i);
        m(j, i) = c * a - s * b;
        m(k, i) = s * a + c * b;
    }
}

// The singular value decomposition of the upper-triangular block
// [[f, g], [0, h]] = K·diag(d1, d2)·Jᵀ with K = [[ck, −sk], [sk, ck]] and
// J = [[c, s], [−s, c]]. The right rotation diagonalises BᵀB (symmetric
// Schur step); the left one follows from the first column of B·J. Robust for
// zero entries, where the closed-form tangent formulas divide by zero.
void svdUpperTriangular2x2(
    double f, double g, double h, double& c, double& s, double& ck, double& sk, double& d1, double& d2)
{
    c = 1.0;
    s = 0.0;
    const double fg = f * g;
    if (fg != 0.0) {
        const double tau = (g * g + h * h - f * f) / (2.0 * fg);
        const double t = (tau >= 0.0 ? 1.0 : -1.0) / (std::fabs(tau) + std::sqrt(1.0 + tau * tau));
        c = 1.0 / std::sqrt(1.0 + t * t);
        s = t * c;
    }
    // The columns of B·J are orthogonal; the longer one fixes the left
    // rotation, so that a zero column (a zero singular value) does not.
    const double x1 = c * f - s * g, y1 = -s * h;
    const double x2 = s * f + c * g, y2 = c * h;
    const double r1 = std::hypot(x1, y1);
    const double r2 = std::hypot(x2, y2);
    if (r1 >= r2 && r1 > 0.0) {
        ck = x1 / r1;
        sk = y1 / r1;
    } else if (r2 > 0.0) {
        ck = y2 / r2;
        sk = -x2 / r2;
    } else {
        ck = 1.0;
        sk = 0.0;
    }
    d1 = ck * x1 + sk * y1;
    d2 = -sk * x2 + ck * y2;
}

// Solves one 2x2 block (i, j) of the bidiagonal in closed form and moves the
// rotations into L's columns and RT's rows.
void solveBidiagonalBlock(Matrix3x3& A, Matrix3x3& L, Matrix3x3& RT, int i, int j, double& di, double& dj)
{
    double c, s, ck, sk;
    svdUpperTriangular2x2(A(i, i), A(i, j), A(j, j), c, s, ck, sk, di, dj);
    for (int r = 0; r < 3; ++r) {
        const double li = L(r, i);
        const double lj = L(r, j);
        L(r, i) = ck * li + sk * lj;
        L(r, j) = -sk * li + ck * lj;
    }
    rotateRows(RT, i, j, c, s);
}

// Householder reflection of the vector (x0, x1[, x2]) onto its first axis,
// with the sign of the leading element chosen against cancellation. Returns
// false (no reflection) for a zero vector; v is the unnormalised direction.
bool householder(const double* x, int n, double* v)
{
    double length2 = 0.0;
    for (int i = 0; i < n; ++i)
        length2 += x[i] * x[i];
    const double length = std::sqrt(length2);
    if (length == 0.0)
        return false;
    const double sign = x[0] > 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < n; ++i)
        v[i] = x[i];
    v[0] += sign * length;
    return true;
}

// Applies H = I − 2vvᵀ/(vᵀv) acting on the indices idx[0..n) from the left to
// m's rows (left = true) or from the right to its columns.
void reflect(Matrix3x3& m, const double* v, const int* idx, int n, bool left)
{
    double vv = 0.0;
    for (int i = 0; i < n; ++i)
        vv += v[i] * v[i];
    for (int other = 0; other < 3; ++other) {
        double dot = 0.0;
        for (int i = 0; i < n; ++i)
            dot += v[i] * (left ? m(idx[i], other) : m(other, idx[i]));
        const double f = 2.0 * dot / vv;
        for (int i = 0; i < n; ++i) {
            double& e = left ? m(idx[i], other) : m(other, idx[i]);
            e -= f * v[i];
        }
    }
}

const double kLargest = std::numeric_limits<double>::max();

// A zero on the diagonal of the bidiagonal A stalls the shifted step: the
// off-diagonal term beside it is chased out by plain rotations instead, which
// splits off a zero singular value. Returns whether it acted.
bool deflateZeroDiagonal(Matrix3x3& A, Matrix3x3& L, Matrix3x3& RT)
{
    double scale = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            scale = std::max(scale, std::fabs(A(r, c)));
    const double zero = 1e-15 * scale;
    double c, s;
    if (std::fabs(A(0, 0)) <= zero && A(0, 1) != 0.0) {
        A(0, 0) = 0.0;
        planeRotation(A(1, 1), A(0, 1), c, s);
        rotateRows(A, 1, 0, c, s);
        rotateColumns(L, 1, 0, c, s);
        planeRotation(A(2, 2), A(0, 2), c, s);
        rotateRows(A, 2, 0, c, s);
        rotateColumns(L, 2, 0, c, s);
        A(0, 1) = A(0, 2) = 0.0;
        return true;
    }
    if (std::fabs(A(1, 1)) <= zero && A(1, 2) != 0.0) {
        A(1, 1) = 0.0;
        planeRotation(A(2, 2), A(1, 2), c, s);
        rotateRows(A, 2, 1, c, s);
        rotateColumns(L, 2, 1, c, s);
        A(1, 2) = 0.0;
        return true;
    }
    if (std::fabs(A(2, 2)) <= zero && A(1, 2) != 0.0) {
        A(2, 2) = 0.0;
        planeRotation(A(1, 1), A(1, 2), c, s);
        rotateColumns(A, 1, 2, c, s);
        rotateRows(RT, 1, 2, c, s);
        planeRotation(A(0, 0), A(0, 2), c, s);
        rotateColumns(A, 0, 2, c, s);
        rotateRows(RT, 0, 2, c, s);
        A(1, 2) = A(0, 2) = 0.0;
        return true;
    }
    return false;
}

} // namespace

Matrix3x3::Matrix3x3(bool p_zero)
{
    if (p_zero)
        MakeZero();
    else
        MakeIdentity();
}

Matrix3x3::Matrix3x3(
    double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21, double m22)
    : m_m {m00, m01, m02, m10, m11, m12, m20, m21, m22}
{
}

Matrix3x3::Matrix3x3(const double p_values[9], bool p_row_major)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_m[3 * r + c] = p_row_major ? p_values[3 * r + c] : p_values[3 * c + r];
}

Matrix3x3::Matrix3x3(const double p_row0[3], const double p_row1[3], const double p_row2[3])
{
    const double* rows[3] = {p_row0, p_row1, p_row2};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_m[3 * r + c] = rows[r][c];
}

Matrix3x3::Matrix3x3(const Point3<double>& u, const Point3<double>& v, const Point3<double>& w, bool p_columns)
{
    const Point3<double>* p[3] = {&u, &v, &w};
    for (int i = 0; i < 3; ++i) {
        if (p_columns)
            SetColumn(i, *p[i]);
        else
            SetRow(i, *p[i]);
    }
}

Matrix3x3::Matrix3x3(const Point3<double>& u, const Point3<double>& v)
{
    MakeTensorProduct(u, v);
}

Matrix3x3::Matrix3x3(const Point3<double>& p_axis, double p_angle)
{
    FromAxisAngle(p_axis, p_angle);
}

Matrix3x3::Matrix3x3(double d0, double d1, double d2)
{
    MakeDiagonal(d0, d1, d2);
}

Matrix3x3& Matrix3x3::MakeTensorProduct(const Point3<double>& u, const Point3<double>& v)
{
    return MakeTensorProduct(u.x(), u.y(), u.z(), v.x(), v.y(), v.z());
}

Matrix3x3& Matrix3x3::MakeTensorProduct(double ux, double uy, double uz, double wx, double wy, double wz)
{
    const double u[3] = {ux, uy, uz};
    const double w[3] = {wx, wy, wz};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_m[3 * r + c] = u[r] * w[c];
    return *this;
}

Matrix3x3& Matrix3x3::MakeDiagonal(double d0, double d1, double d2)
{
    MakeZero();
    m_m[0] = d0;
    m_m[4] = d1;
    m_m[8] = d2;
    return *this;
}

Matrix3x3& Matrix3x3::MakeZero()
{
    std::fill(m_m, m_m + 9, 0.0);
    return *this;
}

Matrix3x3& Matrix3x3::MakeIdentity()
{
    return MakeDiagonal(1.0, 1.0, 1.0);
}

const Matrix3x3& Matrix3x3::zeroMatrix()
{
    static const Matrix3x3 s_zero(true);
    return s_zero;
}

const Matrix3x3& Matrix3x3::identityMatrix()
{
    static const Matrix3x3 s_identity(false);
    return s_identity;
}

void Matrix3x3::setAllElementsToValue(double p_value)
{
    std::fill(m_m, m_m + 9, p_value);
}

void Matrix3x3::SetRow(int iRow, const Point3<double>& p)
{
    const bool inRange = 0 <= iRow && iRow < 3;
    NQUAREX_CHECK_TEXT(inRange, "0 <= iRow && iRow < 3");
    if (!inRange)
        return;
    m_m[3 * iRow] = p.x();
    m_m[3 * iRow + 1] = p.y();
    m_m[3 * iRow + 2] = p.z();
}

Point3<double> Matrix3x3::GetRow(int iRow) const
{
    if (0 <= iRow && iRow < 3)
        return {m_m[3 * iRow], m_m[3 * iRow + 1], m_m[3 * iRow + 2]};
    NQUAREX_CHECK_TEXT(false, "false");
    return {0.0, 0.0, 0.0};
}

void Matrix3x3::SetColumn(int iCol, const Point3<double>& p)
{
    const bool inRange = 0 <= iCol && iCol < 3;
    NQUAREX_CHECK_TEXT(inRange, "0 <= iCol && iCol < 3");
    if (!inRange)
        return;
    m_m[iCol] = p.x();
    m_m[3 + iCol] = p.y();
    m_m[6 + iCol] = p.z();
}

Point3<double> Matrix3x3::GetColumn(int iCol) const
{
    if (0 <= iCol && iCol < 3)
        return {m_m[iCol], m_m[3 + iCol], m_m[6 + iCol]};
    NQUAREX_CHECK_TEXT(false, "false");
    return {0.0, 0.0, 0.0};
}

void Matrix3x3::GetColumnMajor(double p_values[9]) const
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            p_values[3 * c + r] = m_m[3 * r + c];
}

Matrix3x3 Matrix3x3::operator+(const Matrix3x3& b) const
{
    Matrix3x3 m(*this);
    return m += b;
}

Matrix3x3 Matrix3x3::operator-(const Matrix3x3& b) const
{
    Matrix3x3 m(*this);
    return m -= b;
}

Matrix3x3 Matrix3x3::operator-() const
{
    Matrix3x3 m;
    for (int i = 0; i < 9; ++i)
        m.m_m[i] = -m_m[i];
    return m;
}

Matrix3x3& Matrix3x3::operator+=(const Matrix3x3& b)
{
    for (int i = 0; i < 9; ++i)
        m_m[i] += b.m_m[i];
    return *this;
}

Matrix3x3& Matrix3x3::operator-=(const Matrix3x3& b)
{
    for (int i = 0; i < 9; ++i)
        m_m[i] -= b.m_m[i];
    return *this;
}

Matrix3x3 Matrix3x3::operator*(const Matrix3x3& b) const
{
    Matrix3x3 m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = (*this)(r, 0) * b(0, c) + (*this)(r, 1) * b(1, c) + (*this)(r, 2) * b(2, c);
    return m;
}

Matrix3x3 Matrix3x3::operator*(double s) const
{
    Matrix3x3 m(*this);
    return m *= s;
}

Matrix3x3& Matrix3x3::operator*=(double s)
{
    for (double& e : m_m)
        e *= s;
    return *this;
}

Matrix3x3 Matrix3x3::operator/(double s) const
{
    Matrix3x3 m(*this);
    return m /= s;
}

Matrix3x3& Matrix3x3::operator/=(double s)
{
    if (s == 0.0) {
        // Callers of the strain code test for the largest double; the check
        // makes the division visible in the error protocol as well.
        NQUAREX_CHECK_TEXT(false, "division of a matrix by zero");
        setAllElementsToValue(kLargest);
        return *this;
    }
    return *this *= 1.0 / s;
}

Point3<double> Matrix3x3::operator*(const Point3<double>& p) const
{
    return {m_m[0] * p.x() + m_m[1] * p.y() + m_m[2] * p.z(), m_m[3] * p.x() + m_m[4] * p.y() + m_m[5] * p.z(),
        m_m[6] * p.x() + m_m[7] * p.y() + m_m[8] * p.z()};
}

void Matrix3x3::multiply(const Point3<double>& p_in, Point3<double>& p_out) const
{
    p_out = *this * p_in;
}

Matrix3x3 operator*(double s, const Matrix3x3& m)
{
    return m * s;
}

Matrix3x3 Matrix3x3::Transpose() const
{
    return {m_m[0], m_m[3], m_m[6], m_m[1], m_m[4], m_m[7], m_m[2], m_m[5], m_m[8]};
}

Matrix3x3 Matrix3x3::TransposeTimes(const Matrix3x3& b) const
{
    return Transpose() * b;
}

Matrix3x3 Matrix3x3::TimesTranspose(const Matrix3x3& b) const
{
    return *this * b.Transpose();
}

Matrix3x3 Matrix3x3::DiagonalTimes(const Point3<double>& d) const
{
    Matrix3x3 m(*this);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) *= d[r];
    return m;
}

Matrix3x3 Matrix3x3::TimesDiagonal(const Point3<double>& d) const
{
    Matrix3x3 m(*this);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) *= d[c];
    return m;
}

double Matrix3x3::QForm(const Point3<double>& u, const Point3<double>& v) const
{
    return u.dotProduct(*this * v);
}

double Matrix3x3::Determinant() const
{
    return m_m[0] * (m_m[4] * m_m[8] - m_m[5] * m_m[7]) - m_m[1] * (m_m[3] * m_m[8] - m_m[5] * m_m[6])
        + m_m[2] * (m_m[3] * m_m[7] - m_m[4] * m_m[6]);
}

Matrix3x3 Matrix3x3::Adjoint() const
{
    const Matrix3x3& a = *this;
    return {a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2),
        a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
        a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
        a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0), a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1),
        a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)};
}

double Matrix3x3::norm(bool p_squared) const
{
    double sum = 0.0;
    for (double e : m_m)
        sum += e * e;
    return p_squared ? sum : std::sqrt(sum);
}

int Matrix3x3::CompareArrays(const Matrix3x3& a, const Matrix3x3& b)
{
    return std::memcmp(a.m_m, b.m_m, sizeof(a.m_m));
}

bool Matrix3x3::operator==(const Matrix3x3& b) const
{
    return CompareArrays(*this, b) == 0;
}
bool Matrix3x3::operator!=(const Matrix3x3& b) const
{
    return CompareArrays(*this, b) != 0;
}
bool Matrix3x3::operator<(const Matrix3x3& b) const
{
    return CompareArrays(*this, b) < 0;
}
bool Matrix3x3::operator<=(const Matrix3x3& b) const
{
    return CompareArrays(*this, b) <= 0;
}
bool Matrix3x3::operator>(const Matrix3x3& b) const
{
    return CompareArrays(*this, b) > 0;
}
bool Matrix3x3::operator>=(const Matrix3x3& b) const
{
    return CompareArrays(*this, b) >= 0;
}

Matrix3x3 Matrix3x3::Inverse() const
{
    Matrix3x3 inverse;
    Inverse(inverse);
    return inverse;
}

bool Matrix3x3::Inverse(Matrix3x3& p_inverse) const
{
    p_inverse = *this;
    return p_inverse.setToInverse();
}

bool Matrix3x3::setToInverse()
{
    const double det = Determinant();
    if (!(std::fabs(det) > kSingularTolerance)) {
        MakeZero();
        return false;
    }
    const Matrix3x3 adj = Adjoint();
    for (int i = 0; i < 9; ++i)
        m_m[i] = adj.m_m[i] / det;
    return true;
}

bool Matrix3x3::isZeroMatrix(const double& tol) const
{
    return std::none_of(m_m, m_m + 9, [tol](double e) { return std::fabs(e) > tol; });
}

bool Matrix3x3::isIdentityMatrix(const double& tol) const
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double e = (*this)(r, c);
            if (r == c) {
                if (e < 0.0 || std::fabs(e - 1.0) > tol)
                    return false;
            } else if (std::fabs(e) > tol) {
                return false;
            }
        }
    }
    return true;
}

bool Matrix3x3::isSingularMatrix(const double& tol) const
{
    return std::fabs(Determinant()) < tol;
}

Matrix3x3& Matrix3x3::FromAxisAngle(const Point3<double>& a, double p_angle)
{
    const double c = std::cos(p_angle);
    const double s = std::sin(p_angle);
    const double t = 1.0 - c;
    const double x = a.x(), y = a.y(), z = a.z();
    m_m[0] = c + x * x * t;
    m_m[1] = x * y * t - z * s;
    m_m[2] = x * z * t + y * s;
    m_m[3] = x * y * t + z * s;
    m_m[4] = c + y * y * t;
    m_m[5] = y * z * t - x * s;
    m_m[6] = x * z * t - y * s;
    m_m[7] = y * z * t + x * s;
    m_m[8] = c + z * z * t;
    return *this;
}

void Matrix3x3::ToAxisAngle(Point3<double>& p_axis, double& p_angle) const
{
    const Matrix3x3& m = *this;
    p_angle = std::acos(0.5 * (trace() - 1.0));
    if (!(p_angle > 0.0)) {
        p_axis.set(1.0, 0.0, 0.0);
        return;
    }
    if (p_angle < kPi) {
        p_axis.set(m(2, 1) - m(1, 2), m(0, 2) - m(2, 0), m(1, 0) - m(0, 1));
        p_axis.normalise(1e-6);
        return;
    }
    double x, y, z;
    if (m(0, 0) >= m(1, 1) && m(0, 0) >= m(2, 2)) {
        x = 0.5 * std::sqrt(m(0, 0) - m(1, 1) - m(2, 2) + 1.0);
        y = m(0, 1) * (0.5 / x);
        z = m(0, 2) * (0.5 / x);
    } else if (m(1, 1) > m(0, 0) && m(1, 1) >= m(2, 2)) {
        y = 0.5 * std::sqrt(m(1, 1) - m(0, 0) - m(2, 2) + 1.0);
        x = m(0, 1) * (0.5 / y);
        z = m(1, 2) * (0.5 / y);
    } else {
        z = 0.5 * std::sqrt(m(2, 2) - m(0, 0) - m(1, 1) + 1.0);
        x = m(0, 2) * (0.5 / z);
        y = m(1, 2) * (0.5 / z);
    }
    p_axis.set(x, y, z);
}

Matrix3x3 Matrix3x3::Slerp(double t, const Matrix3x3& R0, const Matrix3x3& R1)
{
    Point3<double> axis;
    double angle = 0.0;
    R0.TransposeTimes(R1).ToAxisAngle(axis, angle);
    Matrix3x3 m;
    return m.FromAxisAngle(axis, t * angle);
}

void Matrix3x3::Orthonormalize()
{
    Point3<double> q0 = GetColumn(0);
    q0 = q0 / q0.length();
    const Point3<double> c1 = GetColumn(1);
    Point3<double> q1 = c1 - q0 * q0.dotProduct(c1);
    q1 = q1 / q1.length();
    const Point3<double> c2 = GetColumn(2);
    Point3<double> q2 = c2 - q0 * q0.dotProduct(c2) - q1 * q1.dotProduct(c2);
    q2 = q2 / q2.length();
    SetColumn(0, q0);
    SetColumn(1, q1);
    SetColumn(2, q2);
}

namespace {

Matrix3x3 rotationX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {1, 0, 0, 0, c, -s, 0, s, c};
}
Matrix3x3 rotationY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {c, 0, s, 0, 1, 0, -s, 0, c};
}
Matrix3x3 rotationZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {c, -s, 0, s, c, 0, 0, 0, 1};
}

} // namespace

Matrix3x3& Matrix3x3::FromEulerAnglesXYZ(double a1, double a2, double a3)
{
    return *this = rotationX(a1) * (rotationY(a2) * rotationZ(a3));
}
Matrix3x3& Matrix3x3::FromEulerAnglesXZY(double a1, double a2, double a3)
{
    return *this = rotationX(a1) * (rotationZ(a2) * rotationY(a3));
}
Matrix3x3& Matrix3x3::FromEulerAnglesYXZ(double a1, double a2, double a3)
{
    return *this = rotationY(a1) * (rotationX(a2) * rotationZ(a3));
}
Matrix3x3& Matrix3x3::FromEulerAnglesYZX(double a1, double a2, double a3)
{
    return *this = rotationY(a1) * (rotationZ(a2) * rotationX(a3));
}
Matrix3x3& Matrix3x3::FromEulerAnglesZXY(double a1, double a2, double a3)
{
    return *this = rotationZ(a1) * (rotationX(a2) * rotationY(a3));
}
Matrix3x3& Matrix3x3::FromEulerAnglesZYX(double a1, double a2, double a3)
{
    return *this = rotationZ(a1) * (rotationY(a2) * rotationX(a3));
}

bool Matrix3x3::ToEulerAnglesXYZ(double& a1, double& a2, double& a3) const
{
    const Matrix3x3& m = *this;
    const double k = m(0, 2);
    if (k > -1.0 && k < 1.0) {
        a1 = std::atan2(-m(1, 2), m(2, 2));
        a2 = std::asin(k);
        a3 = std::atan2(-m(0, 1), m(0, 0));
        return true;
    }
    a3 = 0.0;
    if (k <= -1.0) {
        a1 = -std::atan2(m(1, 0), m(1, 1));
        a2 = -kHalfPi;
    } else {
        a1 = std::atan2(m(1, 0), m(1, 1));
        a2 = kHalfPi;
    }
    return false;
}

bool Matrix3x3::ToEulerAnglesXZY(double& a1, double& a2, double& a3) const
{
    const Matrix3x3& m = *this;
    const double k = m(0, 1);
    if (k > -1.0 && k < 1.0) {
        a1 = std::atan2(m(2, 1), m(1, 1));
        a2 = std::asin(-k);
        a3 = std::atan2(m(0, 2), m(0, 0));
        return true;
    }
    a3 = 0.0;
    if (k <= -1.0) {
        a1 = std::atan2(m(2, 0), m(2, 2));
        a2 = kHalfPi;
    } else {
        a1 = std::atan2(-m(2, 0), m(2, 2));
        a2 = -kHalfPi;
    }
    return false;
}

bool Matrix3x3::ToEulerAnglesYXZ(double& a1, double& a2, double& a3) const
{
    const Matrix3x3& m = *this;
    const double k = m(1, 2);
    if (k > -1.0 && k < 1.0) {
        a1 = std::atan2(m(0, 2), m(2, 2));
        a2 = std::asin(-k);
        a3 = std::atan2(m(1, 0), m(1, 1));
        return true;
    }
    a3 = 0.0;
    if (k <= -1.0) {
        a1 = std::atan2(m(0, 1), m(0, 0));
        a2 = kHalfPi;
    } else {
        a1 = std::atan2(-m(0, 1), m(0, 0));
        a2 = -kHalfPi;
    }
    return false;
}

bool Matrix3x3::ToEulerAnglesYZX(double& a1, double& a2, double& a3) const
{
    const Matrix3x3& m = *this;
    const double k = m(1, 0);
    if (k > -1.0 && k < 1.0) {
        a1 = std::atan2(-m(2, 0), m(0, 0));
        a2 = std::asin(k);
        a3 = std::atan2(-m(1, 2), m(1, 1));
        return true;
    }
    a3 = 0.0;
    if (k <= -1.0) {
        a1 = -std::atan2(m(2, 1), m(2, 2));
        a2 = -kHalfPi;
    } else {
        a1 = std::atan2(m(2, 1), m(2, 2));
        a2 = kHalfPi;
    }
    return false;
}

bool Matrix3x3::ToEulerAnglesZXY(double& a1, double& a2, double& a3) const
{
    const Matrix3x3& m = *this;
    const double k = m(2, 1);
    if (k > -1.0 && k < 1.0) {
        a1 = std::atan2(-m(0, 1), m(1, 1));
        a2 = std::asin(k);
        a3 = std::atan2(-m(2, 0), m(2, 2));
        return true;
    }
    a3 = 0.0;
    if (k <= -1.0) {
        a1 = -std::atan2(m(0, 2), m(0, 0));
        a2 = -kHalfPi;
    } else {
        a1 = std::atan2(m(0, 2), m(0, 0));
        a2 = kHalfPi;
    }
    return false;
}

bool Matrix3x3::ToEulerAnglesZYX(double& a1, double& a2, double& a3) const
{
    const Matrix3x3& m = *this;
    const double k = m(2, 0);
    if (k > -1.0 && k < 1.0) {
        a1 = std::atan2(m(1, 0), m(0, 0));
        a2 = std::asin(-k);
        a3 = std::atan2(m(2, 1), m(2, 2));
        return true;
    }
    a3 = 0.0;
    if (k <= -1.0) {
        a1 = -std::atan2(m(0, 1), m(0, 2));
        a2 = kHalfPi;
    } else {
        a1 = std::atan2(-m(0, 1), -m(0, 2));
        a2 = -kHalfPi;
    }
    return false;
}

void Matrix3x3::QDUDecomposition(Matrix3x3& Q, Matrix3x3& D, Matrix3x3& U) const
{
    const Point3<double> m0 = GetColumn(0), m1 = GetColumn(1), m2 = GetColumn(2);
    Point3<double> q0 = m0 / m0.length();
    Point3<double> q1 = m1 - q0 * q0.dotProduct(m1);
    q1 = q1 / q1.length();
    Point3<double> q2 = m2 - q0 * q0.dotProduct(m2) - q1 * q1.dotProduct(m2);
    q2 = q2 / q2.length();
    Q = Matrix3x3(q0, q1, q2, true);
    if (Q.Determinant() < 0.0) {
        Q = -Q;
        q0 = Q.GetColumn(0);
        q1 = Q.GetColumn(1);
        q2 = Q.GetColumn(2);
    }
    const double r00 = q0.dotProduct(m0), r01 = q0.dotProduct(m1), r02 = q0.dotProduct(m2);
    const double r11 = q1.dotProduct(m1), r12 = q1.dotProduct(m2);
    const double r22 = q2.dotProduct(m2);
    D.MakeDiagonal(r00, r11, r22);
    U = Matrix3x3(1.0, r01 / r00, r02 / r00, 0.0, 1.0, r12 / r11, 0.0, 0.0, 1.0);
}

void Matrix3x3::Bidiagonalize(Matrix3x3& A, Matrix3x3& L, Matrix3x3& R)
{
    L.MakeIdentity();
    R.MakeIdentity();
    double v[3];
    {
        const double x[3] = {A(0, 0), A(1, 0), A(2, 0)};
        const int idx[3] = {0, 1, 2};
        if (householder(x, 3, v)) {
            reflect(A, v, idx, 3, true);
            reflect(L, v, idx, 3, false);
        }
    }
    {
        const double x[2] = {A(0, 1), A(0, 2)};
        const int idx[2] = {1, 2};
        if (householder(x, 2, v)) {
            reflect(A, v, idx, 2, false);
            reflect(R, v, idx, 2, true);
        }
    }
    {
        const double x[2] = {A(1, 1), A(2, 1)};
        const int idx[2] = {1, 2};
        if (householder(x, 2, v)) {
            reflect(A, v, idx, 2, true);
            reflect(L, v, idx, 2, false);
        }
    }
    // What the reflections left below the bidiagonal is rounding noise; the
    // rotations of the iteration combine whole rows and columns, so it is
    // cleared rather than carried along.
    A(1, 0) = A(2, 0) = A(2, 1) = A(0, 2) = 0.0;
}

void Matrix3x3::GolubKahanStep(Matrix3x3& A, Matrix3x3& L, Matrix3x3& R)
{
    // The Wilkinson shift from the trailing 2x2 block of AᵀA.
    const double t11 = A(0, 1) * A(0, 1) + A(1, 1) * A(1, 1);
    const double t22 = A(1, 2) * A(1, 2) + A(2, 2) * A(2, 2);
    const double t12 = A(1, 1) * A(1, 2);
    const double trace = t11 + t22;
    const double diff = t11 - t22;
    const double discr = std::sqrt(diff * diff + 4.0 * t12 * t12);
    const double root1 = 0.5 * (trace + discr);
    const double root2 = 0.5 * (trace - discr);
    const double shift = std::fabs(root1 - t22) <= std::fabs(root2 - t22) ? root1 : root2;

    // The first rotation acts on the first column of AᵀA − shift·I.
    double c, s;
    planeRotation(A(0, 0) * A(0, 0) - shift, A(0, 0) * A(0, 1), c, s);
    rotateColumns(A, 0, 1, c, s);
    rotateRows(R, 0, 1, c, s);

    planeRotation(A(0, 0), A(1, 0), c, s);
    rotateRows(A, 0, 1, c, s);
    rotateColumns(L, 0, 1, c, s);

    planeRotation(A(0, 1), A(0, 2), c, s);
    rotateColumns(A, 1, 2, c, s);
    rotateRows(R, 1, 2, c, s);

    planeRotation(A(1, 1), A(2, 1), c, s);
    rotateRows(A, 1, 2, c, s);
    rotateColumns(L, 1, 2, c, s);

    A(1, 0) = A(0, 2) = A(2, 1) = 0.0;
}

bool Matrix3x3::SingularValueDecomposition(Matrix3x3& L, Matrix3x3& D, Matrix3x3& RT) const
{
    Matrix3x3 A(*this);
    Bidiagonalize(A, L, RT);
    D.MakeZero();
    constexpr double kEpsilon = 1e-4;
    bool converged = false;
    for (int round = 0; round < kMaxSweeps && !converged; ++round) {
        const bool test1 = std::fabs(A(0, 1)) <= kEpsilon * (std::fabs(A(0, 0)) + std::fabs(A(1, 1)));
        const bool test2 = std::fabs(A(1, 2)) <= kEpsilon * (std::fabs(A(1, 1)) + std::fabs(A(2, 2)));
        if (test1 && test2) {
            D.MakeDiagonal(A(0, 0), A(1, 1), A(2, 2));
            converged = true;
        } else if (test1) {
            double d1, d2;
            solveBidiagonalBlock(A, L, RT, 1, 2, d1, d2);
            D.MakeDiagonal(A(0, 0), d1, d2);
            converged = true;
        } else if (test2) {
            double d0, d1;
            solveBidiagonalBlock(A, L, RT, 0, 1, d0, d1);
            D.MakeDiagonal(d0, d1, A(2, 2));
            converged = true;
        } else if (!deflateZeroDiagonal(A, L, RT)) {
            GolubKahanStep(A, L, RT);
        }
    }
    if (!converged)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (D(i, i) < 0.0) {
            D(i, i) = -D(i, i);
            for (int c = 0; c < 3; ++c)
                RT(i, c) = -RT(i, c);
        }
    }
    return true;
}

void Matrix3x3::SingularValueComposition(const Matrix3x3& L, const Matrix3x3& D, const Matrix3x3& RT)
{
    *this = L * (D * RT);
}

bool Matrix3x3::polarDecomposition(Matrix3x3& R, Matrix3x3& S) const
{
    Matrix3x3 L, D, RT;
    const bool ok = SingularValueDecomposition(L, D, RT);
    R = L * RT;
    S = RT.TransposeTimes(D * RT);
    for (int r = 0; r < 3; ++r) {
        for (int c = r + 1; c < 3; ++c) {
            const double mean = 0.5 * (S(r, c) + S(c, r));
            S(r, c) = S(c, r) = mean;
        }
    }
    return ok;
}

bool Matrix3x3::Tridiagonalize(double p_diag[3], double p_subd[2], double reflectionThreshold)
{
    const double m00 = m_m[0], m01 = m_m[1], m02 = m_m[2], m11 = m_m[4], m12 = m_m[5], m22 = m_m[8];
    p_diag[0] = m00;
    if (std::fabs(m02) >= reflectionThreshold) {
        const double s = std::sqrt(m01 * m01 + m02 * m02);
        const double a = m01 / s;
        const double b = m02 / s;
        const double q = 2.0 * a * m12 + b * (m22 - m11);
        p_diag[1] = m11 + b * q;
        p_diag[2] = m22 - b * q;
        p_subd[0] = s;
        p_subd[1] = m12 - a * q;
        *this = Matrix3x3(1, 0, 0, 0, a, b, 0, b, -a);
        return true;
    }
    p_diag[1] = m11;
    p_diag[2] = m22;
    p_subd[0] = m01;
    p_subd[1] = m12;
    MakeIdentity();
    return false;
}

bool Matrix3x3::QLAlgorithm(double p_diag[3], double p_subd[2])
{
    // The 2x2 block (i, j) with off-diagonal term s, solved in closed form.
    auto solveBlock = [this, p_diag, p_subd](int i, int j, double s) {
        const double di = p_diag[i], dj = p_diag[j];
        const double sum = di + dj;
        const double diff = di - dj;
        const double discr = std::sqrt(diff * diff + 4.0 * s * s);
        const double small = 0.5 * (sum - discr);
        const double large = 0.5 * (sum + discr);
        double c, sn;
        if (diff >= 0.0) {
            c = s;
            sn = di - small;
        } else {
            c = dj - small;
            sn = s;
        }
        const double length = std::hypot(c, sn);
        if (length > 0.0) {
            c /= length;
            sn /= length;
        } else {
            c = 1.0;
            sn = 0.0;
        }
        for (int r = 0; r < 3; ++r) {
            const double ci = (*this)(r, i), cj = (*this)(r, j);
            (*this)(r, i) = c * ci - sn * cj;
            (*this)(r, j) = sn * ci + c * cj;
        }
        p_diag[i] = small;
        p_diag[j] = large;
        p_subd[0] = p_subd[1] = 0.0;
    };

    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        double sum = std::fabs(p_diag[0]) + std::fabs(p_diag[1]);
        if (std::fabs(p_subd[0]) + sum == sum) {
            solveBlock(1, 2, p_subd[1]);
            return true;
        }
        sum = std::fabs(p_diag[1]) + std::fabs(p_diag[2]);
        if (std::fabs(p_subd[1]) + sum == sum) {
            solveBlock(0, 1, p_subd[0]);
            return true;
        }

        // One implicit QL step with Wilkinson's shift, chasing from the
        // bottom of the tridiagonal to the top.
        double e[3] = {p_subd[0], p_subd[1], 0.0};
        double* d = p_diag;
        double g = (d[1] - d[0]) / (2.0 * e[0]);
        double r = std::hypot(g, 1.0);
        g = d[2] - d[0] + e[0] / (g >= 0.0 ? g + r : g - r);
        double s = 1.0, c = 1.0, p = 0.0;
        bool early = false;
        for (int i = 1; i >= 0; --i) {
            const double f = s * e[i];
            const double b = c * e[i];
            r = std::hypot(f, g);
            e[i + 1] = r;
            if (r == 0.0) {
                d[i + 1] -= p;
                e[2] = 0.0;
                early = true;
                break;
            }
            s = f / r;
            c = g / r;
            g = d[i + 1] - p;
            r = (d[i] - g) * s + 2.0 * c * b;
            p = s * r;
            d[i + 1] = g + p;
            g = c * r - b;
            for (int k = 0; k < 3; ++k) {
                const double zk = (*this)(k, i + 1);
                (*this)(k, i + 1) = s * (*this)(k, i) + c * zk;
                (*this)(k, i) = c * (*this)(k, i) - s * zk;
            }
        }
        if (!early) {
            d[0] -= p;
            e[0] = g;
            e[2] = 0.0;
        }
        p_subd[0] = e[0];
        p_subd[1] = e[1];
    }
    return false;
}

bool Matrix3x3::EigenDecomposition(Matrix3x3& rot, Matrix3x3& diag) const
{
    return EigenDecomposition(rot, diag, kSingularTolerance);
}

bool Matrix3x3::EigenDecomposition(Matrix3x3& rot, Matrix3x3& diag, double reflectionThreshold) const
{
    double d[3];
    double subd[2];
    rot = *this;
    // Only the upper triangle is read.
    rot(1, 0) = rot(0, 1);
    rot(2, 0) = rot(0, 2);
    rot(2, 1) = rot(1, 2);
    bool reflection = rot.Tridiagonalize(d, subd, reflectionThreshold);
    if (!rot.QLAlgorithm(d, subd))
        return false;

    auto order = [&](int i, int j) {
        if (d[i] > d[j]) {
            std::swap(d[i], d[j]);
            for (int r = 0; r < 3; ++r)
                std::swap(rot(r, i), rot(r, j));
            reflection = !reflection;
        }
    };
    order(0, 1);
    order(1, 2);
    order(0, 1);

    diag.MakeDiagonal(d[0], d[1], d[2]);
    if (reflection) {
        for (int r = 0; r < 3; ++r)
            rot(r, 2) = -rot(r, 2);
    }
    return true;
}

bool Matrix3x3::EigenDecomposition(double vectors[3][3], double values[3], bool p_ascending) const
{
    Point3<double> e[3];
    const bool ok = eigenValuesVectors(values, e, p_ascending);
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 3; ++r)
            vectors[r][i] = e[i][r];
    return ok;
}

bool Matrix3x3::eigenValuesVectors(
    double values[3], rkx::rkUtils::rkMath::TripleDouble vectors[3], bool p_ascending) const
{
    Point3<double> e[3];
    const bool ok = eigenValuesVectors(values, e, p_ascending);
    for (int i = 0; i < 3; ++i)
        vectors[i] = rkx::rkUtils::rkMath::TripleDouble(e[i].x(), e[i].y(), e[i].z());
    return ok;
}

bool Matrix3x3::eigenValuesVectors(double values[3], Point3<double> vectors[3], bool p_ascending) const
{
    if (m_eSolverType == EIGEN_SELF_ADJOINT || m_eSolverType == MGC_EIGEN) {
        // The upper triangle of this matrix, mirrored into the lower one that
        // the self-adjoint solver reads.
        Eigen::Matrix3d m;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m(r, c) = r <= c ? (*this)(r, c) : (*this)(c, r);
        Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(m, Eigen::ComputeEigenvectors);
        const bool ok = solver.info() == Eigen::Success;
        // Eigen gives the values in ascending order.
        for (int i = 0; i < 3; ++i) {
            const int k = p_ascending ? i : 2 - i;
            values[i] = ok ? solver.eigenvalues()(k) : 0.0;
            const Eigen::Vector3d v = solver.eigenvectors().col(k);
            vectors[i] = ok ? Point3<double>(v(0), v(1), v(2)) : Point3<double>(0.0, 0.0, 0.0);
        }
        return ok;
    }

    Matrix3x3 rot(true), diag(true);
    const bool ok = EigenDecomposition(rot, diag);
    for (int i = 0; i < 3; ++i) {
        const int k = p_ascending ? i : 2 - i;
        values[i] = diag(k, k);
        vectors[i] = rot.GetColumn(k);
    }
    return ok;
}

void Matrix3x3::serialise(std::ostream& p_stream, int p_precision, int p_width) const
{
    p_stream << "Matrix3x3" << std::endl << std::endl << "{" << std::endl;
    const std::streamsize precision = p_stream.precision();
    const std::streamsize width = p_stream.width();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            p_stream.width(p_width);
            p_stream.precision(p_precision);
            p_stream << (*this)(r, c);
        }
        p_stream << std::endl;
    }
    p_stream.precision(precision);
    p_stream.width(width);
    p_stream << "}" << std::endl;
}

} // namespace nquarex::model
