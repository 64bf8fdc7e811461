#include "base/core/gdfTransMatrix.h"

#include <cmath>
#include <iostream>

const gdfTransMatrix I_Trans(
    gdfTuple_4(1, 0, 0, 0), gdfTuple_4(0, 1, 0, 0), gdfTuple_4(0, 0, 1, 0), gdfTuple_4(0, 0, 0, 1));

namespace {

bool isZeroDivisor(double d)
{
    return -GDF_EXACTNESS_LIMIT <= d && d <= GDF_EXACTNESS_LIMIT;
}

gdfTransMatrix fromRows(const double (&v)[16])
{
    return gdfTransMatrix(gdfTuple_4(v[0], v[1], v[2], v[3]), gdfTuple_4(v[4], v[5], v[6], v[7]),
        gdfTuple_4(v[8], v[9], v[10], v[11]), gdfTuple_4(v[12], v[13], v[14], v[15]));
}

} // namespace

gdfTransMatrix::gdfTransMatrix(const Rows& values)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = values[i][j];
}

gdfTransMatrix::gdfTransMatrix(const double (*rows)[4])
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = rows[i][j];
}

void gdfTransMatrix::setTransMatrix(
    const gdfTuple_4& r0, const gdfTuple_4& r1, const gdfTuple_4& r2, const gdfTuple_4& r3)
{
    const gdfTuple_4* rows[4] = {&r0, &r1, &r2, &r3};
    for (int i = 0; i < 4; ++i) {
        m[i][0] = rows[i]->a();
        m[i][1] = rows[i]->b();
        m[i][2] = rows[i]->c();
        m[i][3] = rows[i]->d();
    }
}

void gdfTransMatrix::setToIdentity()
{
    setToZero();
    m[0][0] = m[1][1] = m[2][2] = m[3][3] = 1.0;
}

void gdfTransMatrix::setToZero()
{
    for (auto& row : m)
        for (double& v : row)
            v = 0.0;
}

void gdfTransMatrix::setRotateX90()
{
    *this = fromRows({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1});
}

void gdfTransMatrix::setRotateX_90()
{
    *this = fromRows({1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1});
}

bool gdfTransMatrix::valid() const
{
    for (const auto& row : m)
        for (double v : row)
            if (!std::isfinite(v))
                return false;
    return true;
}

bool gdfTransMatrix::isIdentity() const
{
    return *this == I_Trans;
}

bool gdfTransMatrix::operator==(const gdfTransMatrix& o) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!(m[i][j] == o.m[i][j]))
                return false;
    return true;
}

gdfTransMatrix gdfTransMatrix::operator*(const gdfTransMatrix& b) const
{
    gdfTransMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j] + m[i][3] * b.m[3][j];
    return r;
}

gdfTransMatrix gdfTransMatrix::operator*(double f) const
{
    gdfTransMatrix r(*this);
    for (auto& row : r.m)
        for (double& v : row)
            v *= f;
    return r;
}

gdfTransMatrix gdfTransMatrix::operator/(double d) const
{
    if (isZeroDivisor(d)) {
        std::cerr << "Error: division by zero in gdfTransMatrix::operator / (double divisor)" << std::endl;
        return gdfTransMatrix();
    }
    return *this * (1.0 / d);
}

gdfTransMatrix& gdfTransMatrix::operator/=(double d)
{
    if (isZeroDivisor(d)) {
        std::cerr << "Error: division by zero in gdfTransMatrix::operator /= (double divisor)" << std::endl;
        return *this;
    }
    return *this *= 1.0 / d;
}

gdfTransMatrix gdfTransMatrix::operator+(const gdfTransMatrix& b) const
{
    gdfTransMatrix r(*this);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] += b.m[i][j];
    return r;
}

gdfTransMatrix gdfTransMatrix::operator-(const gdfTransMatrix& b) const
{
    gdfTransMatrix r(*this);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] -= b.m[i][j];
    return r;
}

gdfTransMatrix gdfTransMatrix::operator+(const gdfVertex& t) const
{
    gdfTransMatrix r(*this);
    return r += t;
}

gdfTransMatrix gdfTransMatrix::operator-(const gdfVertex& t) const
{
    gdfTransMatrix r(*this);
    return r -= t;
}

gdfTransMatrix& gdfTransMatrix::operator+=(const gdfVertex& t)
{
    m[3][0] += t.x();
    m[3][1] += t.y();
    m[3][2] += t.z();
    return *this;
}

gdfTransMatrix& gdfTransMatrix::operator-=(const gdfVertex& t)
{
    m[3][0] -= t.x();
    m[3][1] -= t.y();
    m[3][2] -= t.z();
    return *this;
}

void gdfTransMatrix::transpose()
{
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            std::swap(m[i][j], m[j][i]);
}

gdfVertex gdfTransMatrix::preMult(const gdfVertex& v) const
{
    const double x = v.x(), y = v.y(), z = v.z();
    return {x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0],
        x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1], x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2]};
}

gdfVertex gdfTransMatrix::preMultd(const gdfVertex& v) const
{
    const double w = v.x() * m[0][3] + v.y() * m[1][3] + v.z() * m[2][3] + m[3][3];
    return preMult(v) / w;
}

void gdfTransMatrix::qPreMult(double& x, double& y, double& z) const
{
    const gdfVertex r = preMult(gdfVertex(x, y, z));
    x = r.x();
    y = r.y();
    z = r.z();
}

void gdfTransMatrix::transform(std::vector<gdfVertex>& vertices) const
{
    for (gdfVertex& v : vertices)
        qPreMult(v);
}

gdfVertex gdfTransMatrix::operator%(const gdfVertex& v) const
{
    const double x = v.x(), y = v.y(), z = v.z();
    return {m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3],
        m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3], m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3]};
}

gdfVertex gdfTransMatrix::operator*(const gdfVertex& v) const
{
    const double w = m[3][0] * v.x() + m[3][1] * v.y() + m[3][2] * v.z() + m[3][3];
    return (*this % v) / w;
}

gdfTuple_4 gdfTransMatrix::operator*(const gdfTuple_4& t) const
{
    const double v[4] = {t.a(), t.b(), t.c(), t.d()};
    double r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3] * v[3];
    return {r[0], r[1], r[2], r[3]};
}

gdfTuple_4 gdfTransMatrix::preMult(const gdfTuple_4& t) const
{
    const double v[4] = {t.a(), t.b(), t.c(), t.d()};
    double r[4];
    for (int j = 0; j < 4; ++j)
        r[j] = v[0] * m[0][j] + v[1] * m[1][j] + v[2] * m[2][j] + v[3] * m[3][j];
    return {r[0], r[1], r[2], r[3]};
}

// Rotation matrices for row vectors: (x, y, z, 1)·R rotates the point.
void gdfTransMatrix::rotateX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    *this *= fromRows({1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1});
}

void gdfTransMatrix::rotateY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    *this *= fromRows({c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1});
}

void gdfTransMatrix::rotateZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    *this *= fromRows({c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

void gdfTransMatrix::rotate(const gdfVertex& axis, double a)
{
    const double phi = std::atan2(axis.y(), axis.x());
    const double theta = std::atan2(axis.mapLength(), axis.z());
    rotateZ(-phi);
    rotateY(-theta);
    rotateZ(a);
    rotateY(theta);
    rotateZ(phi);
}

void gdfTransMatrix::scaleX(double s)
{
    for (auto& row : m)
        row[0] *= s;
}

void gdfTransMatrix::scaleY(double s)
{
    for (auto& row : m)
        row[1] *= s;
}

void gdfTransMatrix::scaleZ(double s)
{
    for (auto& row : m)
        row[2] *= s;
}

void gdfTransMatrix::scaleXYZ(double s)
{
    scale(gdfVertex(s, s, s));
}

void gdfTransMatrix::scale(const gdfVertex& f)
{
    scaleX(f.x());
    scaleY(f.y());
    scaleZ(f.z());
}

void gdfTransMatrix::scale(const gdfVertex&, double, const gdfVertex&)
{
    std::cerr << "gdfTransMatrix::scale is not implemented" << std::endl;
}

namespace {
template<typename Step>
gdfTransMatrix appended(gdfTransMatrix m, Step step)
{
    step(m);
    return m;
}
} // namespace

gdfTransMatrix gdfTransMatrix::rX(double a) const
{
    return appended(*this, [a](auto& m) { m.rotateX(a); });
}
gdfTransMatrix gdfTransMatrix::rY(double a) const
{
    return appended(*this, [a](auto& m) { m.rotateY(a); });
}
gdfTransMatrix gdfTransMatrix::rZ(double a) const
{
    return appended(*this, [a](auto& m) { m.rotateZ(a); });
}
gdfTransMatrix gdfTransMatrix::sX(double s) const
{
    return appended(*this, [s](auto& m) { m.scaleX(s); });
}
gdfTransMatrix gdfTransMatrix::sY(double s) const
{
    return appended(*this, [s](auto& m) { m.scaleY(s); });
}
gdfTransMatrix gdfTransMatrix::sZ(double s) const
{
    return appended(*this, [s](auto& m) { m.scaleZ(s); });
}
gdfTransMatrix gdfTransMatrix::sXYZ(double s) const
{
    return appended(*this, [s](auto& m) { m.scaleXYZ(s); });
}
gdfTransMatrix gdfTransMatrix::sXYZ(const gdfVertex& f) const
{
    return appended(*this, [&f](auto& m) { m.scale(f); });
}
gdfTransMatrix gdfTransMatrix::tXYZ(const gdfVertex& t) const
{
    return *this + t;
}

gdfTriMatrix gdfTransMatrix::coMatrix(int row, int col) const
{
    gdfTriMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r(i, j) = m[(row + 1 + i) % 4][(col + 1 + j) % 4];
    return r;
}

double gdfTransMatrix::coffactor(int row, int col) const
{
    return coMatrix(row, col).determinant();
}

double gdfTransMatrix::determinant() const
{
    return m[0][0] * coffactor(0, 0) - m[0][1] * coffactor(0, 1) + m[0][2] * coffactor(0, 2)
        - m[0][3] * coffactor(0, 3);
}

gdfTransMatrix gdfTransMatrix::invert() const
{
    const double det = determinant();
    gdfTransMatrix r;
    if (det == 0.0)
        return r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = ((i + j) % 2 == 0 ? 1.0 : -1.0) * coffactor(j, i) / det;
    return r;
}

std::ostream& operator<<(std::ostream& os, const gdfTransMatrix& m)
{
    for (int i = 0; i < 4; ++i)
        os << m(i, 0) << ' ' << m(i, 1) << ' ' << m(i, 2) << ' ' << m(i, 3) << std::endl;
    return os;
}

std::istream& operator>>(std::istream& is, gdfTransMatrix& m)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            is >> m(i, j);
    return is;
}
