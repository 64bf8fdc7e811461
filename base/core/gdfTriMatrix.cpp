#include "base/core/gdfTriMatrix.h"

#include <cmath>
#include <iostream>

namespace {

bool isZeroDivisor(double d)
{
    return -GDF_EXACTNESS_LIMIT <= d && d <= GDF_EXACTNESS_LIMIT;
}

gdfTriMatrix fromRows(double a00, double a01, double a02, double a10, double a11, double a12, double a20,
    double a21, double a22)
{
    return gdfTriMatrix(gdfVertex(a00, a01, a02), gdfVertex(a10, a11, a12), gdfVertex(a20, a21, a22));
}

// The horizontal turn and the tilt that lay a unit vector onto an axis; r is
// the length of its horizontal part. Where r is 0 the vector is vertical and
// the horizontal turn is the identity.
struct AxisTurn
{
    gdfVertex u;
    double r = 0.0;
    bool vertical = false;
    bool zero = false;
};

AxisTurn axisTurn(const gdfVertex& v)
{
    AxisTurn t;
    t.u = v;
    t.u.normalise();
    t.zero = t.u.x() == 0.0 && t.u.y() == 0.0 && t.u.z() == 0.0;
    const double r2 = 1.0 - t.u.z() * t.u.z();
    t.r = r2 > 0.0 ? std::sqrt(r2) : 0.0;
    t.vertical = !(t.r > 0.0);
    return t;
}

} // namespace

void gdfTriMatrix::setTriMatrix(const gdfVertex& r0, const gdfVertex& r1, const gdfVertex& r2)
{
    const gdfVertex* rows[3] = {&r0, &r1, &r2};
    for (int i = 0; i < 3; ++i) {
        m[i][0] = rows[i]->x();
        m[i][1] = rows[i]->y();
        m[i][2] = rows[i]->z();
    }
}

void gdfTriMatrix::setToIdentity()
{
    setToZero();
    m[0][0] = m[1][1] = m[2][2] = 1.0;
}

void gdfTriMatrix::setToZero()
{
    for (auto& row : m)
        for (double& v : row)
            v = 0.0;
}

bool gdfTriMatrix::closeToZero() const
{
    for (const auto& row : m)
        for (double v : row)
            if (!isZeroDivisor(v))
                return false;
    return true;
}

gdfTriMatrix gdfTriMatrix::operator*(const gdfTriMatrix& b) const
{
    gdfTriMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
    return r;
}

gdfTriMatrix gdfTriMatrix::operator*(double f) const
{
    gdfTriMatrix r(*this);
    for (auto& row : r.m)
        for (double& v : row)
            v *= f;
    return r;
}

gdfTriMatrix gdfTriMatrix::operator/(double d) const
{
    if (isZeroDivisor(d)) {
        std::cerr << "Error: division by zero in gdfTriMatrix::operator / (double divisor)" << std::endl;
        return gdfTriMatrix();
    }
    return *this * (1.0 / d);
}

gdfTriMatrix& gdfTriMatrix::operator/=(double d)
{
    if (isZeroDivisor(d)) {
        std::cerr << "Error: division by zero in gdfTriMatrix::operator /= (double divisor)" << std::endl;
        return *this;
    }
    return *this *= 1.0 / d;
}

gdfTriMatrix gdfTriMatrix::operator+(const gdfTriMatrix& b) const
{
    gdfTriMatrix r(*this);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] += b.m[i][j];
    return r;
}

gdfTriMatrix gdfTriMatrix::operator-(const gdfTriMatrix& b) const
{
    gdfTriMatrix r(*this);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] -= b.m[i][j];
    return r;
}

gdfVertex gdfTriMatrix::operator*(const gdfVertex& v) const
{
    return {m[0][0] * v.x() + m[0][1] * v.y() + m[0][2] * v.z(),
        m[1][0] * v.x() + m[1][1] * v.y() + m[1][2] * v.z(),
        m[2][0] * v.x() + m[2][1] * v.y() + m[2][2] * v.z()};
}

gdfVertex gdfTriMatrix::preMult(const gdfVertex& v) const
{
    return {v.x() * m[0][0] + v.y() * m[1][0] + v.z() * m[2][0],
        v.x() * m[0][1] + v.y() * m[1][1] + v.z() * m[2][1],
        v.x() * m[0][2] + v.y() * m[1][2] + v.z() * m[2][2]};
}

double gdfTriMatrix::coffactor(int row, int col) const
{
    const int r1 = (row + 1) % 3;
    const int r2 = (row + 2) % 3;
    const int c1 = (col + 1) % 3;
    const int c2 = (col + 2) % 3;
    return m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
}

double gdfTriMatrix::determinant() const
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

gdfTriMatrix gdfTriMatrix::invert() const
{
    gdfTriMatrix out;
    invert(out);
    return out;
}

double gdfTriMatrix::invert(gdfTriMatrix& out) const
{
    const double det = determinant();
    if (det == 0.0)
        return det;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = coffactor(j, i) / det;
    return det;
}

gdfTriMatrix gdfTriMatrix::transpose() const
{
    gdfTriMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

void gdfTriMatrix::rotateX(double a)
{
    rotateX(std::cos(a), std::sin(a));
}
void gdfTriMatrix::rotateY(double a)
{
    rotateY(std::cos(a), std::sin(a));
}
void gdfTriMatrix::rotateZ(double a)
{
    rotateZ(std::cos(a), std::sin(a));
}

// Rotation matrices for row vectors: (x, y, z)·R rotates the point.
void gdfTriMatrix::rotateX(double c, double s)
{
    *this *= fromRows(1, 0, 0, 0, c, s, 0, -s, c);
}
void gdfTriMatrix::rotateY(double c, double s)
{
    *this *= fromRows(c, 0, -s, 0, 1, 0, s, 0, c);
}
void gdfTriMatrix::rotateZ(double c, double s)
{
    *this *= fromRows(c, s, 0, -s, c, 0, 0, 0, 1);
}

void gdfTriMatrix::rotateToX(const gdfVertex& v)
{
    const AxisTurn t = axisTurn(v);
    if (t.zero)
        return;
    if (!t.vertical)
        rotateZ(t.u.x() / t.r, -t.u.y() / t.r);
    rotateY(t.r, t.u.z());
}

void gdfTriMatrix::rotateToY(const gdfVertex& v)
{
    const AxisTurn t = axisTurn(v);
    if (t.zero)
        return;
    if (!t.vertical)
        rotateZ(t.u.y() / t.r, t.u.x() / t.r);
    rotateX(t.r, -t.u.z());
}

void gdfTriMatrix::rotateToZ(const gdfVertex& v)
{
    const AxisTurn t = axisTurn(v);
    if (t.zero)
        return;
    if (!t.vertical)
        rotateZ(t.u.y() / t.r, t.u.x() / t.r);
    rotateX(t.u.z(), t.r);
}

std::ostream& operator<<(std::ostream& os, const gdfTriMatrix& m)
{
    for (int i = 0; i < 3; ++i)
        os << m(i, 0) << ' ' << m(i, 1) << ' ' << m(i, 2) << std::endl;
    return os;
}

std::istream& operator>>(std::istream& is, gdfTriMatrix& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            is >> m(i, j);
    return is;
}
