#pragma once

#include "base/core/MathException.h"
#include "model/inc/Point3.h"

#include <cmath>

namespace nquarex::model {

// A 4x4 affine transformation of the model, row-major: element (r, c) lies
// at r * 4 + c. Points are column vectors, so the translation is the last
// column; the last row is carried but not used when a point is transformed
// (no perspective division). A default-constructed matrix is the identity.
template<class T>
class Matrix4x4
{
public:
    Matrix4x4() = default;
    explicit Matrix4x4(const T (&values)[16])
    {
        for (int i = 0; i < 16; ++i)
            m_m[i] = values[i];
    }

    // The linear index of (row, col); throws the invalid-argument exception
    // of the base maths outside 0..3.
    static int I(int row, int col)
    {
        if (row < 0 || row > 3 || col < 0 || col > 3)
            throw rkx::rkUtils::rkMath::InvalidArgumentException(
                "Matrix4x4.I(...,iRow,iCol,...); invalid indexing");
        return row * 4 + col;
    }

    T operator()(int row, int col) const { return m_m[I(row, col)]; }
    T& operator()(int row, int col) { return m_m[I(row, col)]; }
    // Linear access without a check (0 to 15).
    T operator[](int i) const { return m_m[i]; }
    T& operator[](int i) { return m_m[i]; }
    const T* data() const { return m_m; }

    bool operator==(const Matrix4x4& other) const
    {
        for (int i = 0; i < 16; ++i) {
            if (m_m[i] != other.m_m[i])
                return false;
        }
        return true;
    }
    bool operator!=(const Matrix4x4& other) const { return !(*this == other); }

    // this x other
    Matrix4x4 operator*(const Matrix4x4& other) const
    {
        Matrix4x4 result;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                T sum = T(0);
                for (int k = 0; k < 4; ++k)
                    sum += m_m[r * 4 + k] * other.m_m[k * 4 + c];
                result.m_m[r * 4 + c] = sum;
            }
        }
        return result;
    }

    template<class P>
    Point3<P> transform(const Point3<P>& p) const
    {
        const double x = p.x();
        const double y = p.y();
        const double z = p.z();
        return Point3<P>(P(m_m[0] * x + m_m[1] * y + m_m[2] * z + m_m[3]),
            P(m_m[4] * x + m_m[5] * y + m_m[6] * z + m_m[7]),
            P(m_m[8] * x + m_m[9] * y + m_m[10] * z + m_m[11]));
    }

    // Right-handed (counter-clockwise seen from the axis tip) rotations by
    // a radians.
    static Matrix4x4 rotationAboutX(double a)
    {
        Matrix4x4 m;
        const T c = T(std::cos(a));
        const T s = T(std::sin(a));
        m.m_m[5] = c;
        m.m_m[6] = -s;
        m.m_m[9] = s;
        m.m_m[10] = c;
        return m;
    }
    static Matrix4x4 rotationAboutY(double a)
    {
        Matrix4x4 m;
        const T c = T(std::cos(a));
        const T s = T(std::sin(a));
        m.m_m[0] = c;
        m.m_m[2] = s;
        m.m_m[8] = -s;
        m.m_m[10] = c;
        return m;
    }
    static Matrix4x4 rotationAboutZ(double a)
    {
        Matrix4x4 m;
        const T c = T(std::cos(a));
        const T s = T(std::sin(a));
        m.m_m[0] = c;
        m.m_m[1] = -s;
        m.m_m[4] = s;
        m.m_m[5] = c;
        return m;
    }
    static Matrix4x4 translation(T x, T y, T z)
    {
        Matrix4x4 m;
        m.m_m[3] = x;
        m.m_m[7] = y;
        m.m_m[11] = z;
        return m;
    }

    // In every row, columns 0 and 1 (r0, r1) become
    // (r0 cos - r1 sin, r0 sin + r1 cos): a clockwise turn about z.
    void rotateZ(double a)
    {
        const double c = std::cos(a);
        const double s = std::sin(a);
        for (int r = 0; r < 4; ++r) {
            const double r0 = m_m[r * 4];
            const double r1 = m_m[r * 4 + 1];
            m_m[r * 4] = T(r0 * c - r1 * s);
            m_m[r * 4 + 1] = T(r0 * s + r1 * c);
        }
    }
    // In every row, columns 0 and 2 (r0, r2) become
    // (r2 sin + r0 cos, r2 cos - r0 sin).
    void rotateY(double a)
    {
        const double c = std::cos(a);
        const double s = std::sin(a);
        for (int r = 0; r < 4; ++r) {
            const double r0 = m_m[r * 4];
            const double r2 = m_m[r * 4 + 2];
            m_m[r * 4] = T(r2 * s + r0 * c);
            m_m[r * 4 + 2] = T(r2 * c - r0 * s);
        }
    }
    // Makes this the rotation by -a about the axis through the origin
    // (clockwise by a seen from the axis tip), unlike rotationAboutX/Y/Z.
    void setRotation(const Point3<double>& axis, double a)
    {
        *this = Matrix4x4();
        const double phi = std::atan2(axis.y(), axis.x());
        const double theta = std::atan2(std::sqrt(axis.x() * axis.x() + axis.y() * axis.y()), axis.z());
        rotateZ(-phi);
        rotateY(-theta);
        rotateZ(a);
        rotateY(theta);
        rotateZ(phi);
    }
    // Applies the setRotation turn after this transformation: this = R x this.
    void rotate(const Point3<double>& axis, double a)
    {
        Matrix4x4 r;
        r.setRotation(axis, a);
        *this = r * *this;
    }

private:
    T m_m[16]
        = {T(1), T(0), T(0), T(0), T(0), T(1), T(0), T(0), T(0), T(0), T(1), T(0), T(0), T(0), T(0), T(1)};
};

} // namespace nquarex::model
