#include "model/maths/Matrix2x2.h"

#include <cmath>

namespace nquarex::model {

Matrix2x2::Matrix2x2(bool p_zero)
    : m_m {p_zero ? 0.0 : 1.0, 0.0, 0.0, p_zero ? 0.0 : 1.0}
{
}

Matrix2x2::Matrix2x2(double m00, double m01, double m10, double m11)
    : m_m {m00, m01, m10, m11}
{
}

Matrix2x2 Matrix2x2::operator+(const Matrix2x2& b) const
{
    return {m_m[0] + b.m_m[0], m_m[1] + b.m_m[1], m_m[2] + b.m_m[2], m_m[3] + b.m_m[3]};
}

Matrix2x2 Matrix2x2::operator-(const Matrix2x2& b) const
{
    return {m_m[0] - b.m_m[0], m_m[1] - b.m_m[1], m_m[2] - b.m_m[2], m_m[3] - b.m_m[3]};
}

double Matrix2x2::Determinant() const
{
    return m_m[0] * m_m[3] - m_m[1] * m_m[2];
}

Matrix2x2 Matrix2x2::Inverse() const
{
    const double det = Determinant();
    if (!(std::fabs(det) > 1e-6))
        return Matrix2x2(true);
    const double f = 1.0 / det;
    return {m_m[3] * f, -m_m[1] * f, -m_m[2] * f, m_m[0] * f};
}

void Matrix2x2::MakeZero()
{
    m_m[0] = m_m[1] = m_m[2] = m_m[3] = 0.0;
}

void Matrix2x2::EigenDecomposition(Matrix2x2& rot, Matrix2x2& diag) const
{
    const double m00 = m_m[0], m01 = m_m[1], m11 = m_m[3];
    const double trace = m00 + m11;
    const double diff = m00 - m11;
    const double discr = std::sqrt(diff * diff + 4.0 * m01 * m01);
    const double small = 0.5 * (trace - discr);
    const double large = 0.5 * (trace + discr);
    diag = Matrix2x2(small, 0.0, 0.0, large);
    double c, s;
    if (diff >= 0.0) {
        c = m01;
        s = small - m00;
    } else {
        c = small - m11;
        s = m01;
    }
    const double length = std::hypot(c, s);
    if (length > 0.0) {
        c /= length;
        s /= length;
    } else {
        c = 1.0;
        s = 0.0;
    }
    rot = Matrix2x2(c, -s, s, c);
}

void Matrix2x2::eigenValuesVectors(double values[2], double vectors[2][2], bool p_ascending) const
{
    Matrix2x2 rot(true), diag(true);
    EigenDecomposition(rot, diag);
    const int first = p_ascending ? 0 : 1;
    const int second = 1 - first;
    values[0] = diag[first][first];
    values[1] = diag[second][second];
    vectors[0][0] = rot[0][first];
    vectors[0][1] = rot[1][first];
    vectors[1][0] = rot[0][second];
    vectors[1][1] = rot[1][second];
}

} // namespace nquarex::model
