#pragma once

namespace rkx::rkUtils::rkGeo {

// A direction in space with components x, y, z: the tangents and normals of
// the index geometry. A plain value with no conversion to or from a vertex.
class Vector3D
{
public:
    Vector3D() = default;
    Vector3D(const double& x, const double& y, const double& z)
        : m_x(x)
        , m_y(y)
        , m_z(z)
    {
    }
    Vector3D(const Vector3D&) = default;
    Vector3D& operator=(const Vector3D&) = default;

    // x, y or z for 0, 1 or 2; 0.0 for any other index.
    double operator[](const int& i) const;

    Vector3D operator+(const Vector3D& o) const { return {m_x + o.m_x, m_y + o.m_y, m_z + o.m_z}; }
    Vector3D operator-(const Vector3D& o) const { return {m_x - o.m_x, m_y - o.m_y, m_z - o.m_z}; }
    Vector3D& operator+=(const Vector3D& o);
    Vector3D operator*(double s) const { return {m_x * s, m_y * s, m_z * s}; }
    Vector3D& operator*=(double s);
    // Division by zero is not guarded.
    Vector3D& operator/=(double s);

    double dotProduct(const Vector3D& o) const { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z; }
    Vector3D crossProduct(const Vector3D& o) const;
    double length() const;
    double norm() const { return length(); }

    // Scales to unit length; a vector not longer than tolerance becomes zero.
    void normalise(const double& tolerance);
    // True when the absolute dot product is strictly below tolerance.
    bool isOrthogonal(const Vector3D& other, const double& tolerance) const;

    // As for Vector2D: -1 when either vector is not longer than 1e-6.
    double cosineBetween(const Vector3D& other) const;
    // The unsigned angle in [0, pi] radians, or in degrees.
    double angleBetween(const Vector3D& other, const bool& inDegrees) const;

    static Vector3D average(const Vector3D& u, const Vector3D& v);
    static Vector3D average(const Vector3D& u, const Vector3D& v, const Vector3D& w);

    // True when, for each axis, |this| - |other| of the components is below
    // tolerance. The difference is signed: only components of this vector
    // that are larger in magnitude than the other's can fail the test.
    bool sameAbsoluteVector(const Vector3D& other, const double& tolerance) const;

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

} // namespace rkx::rkUtils::rkGeo
