#include "base/core/Vector3D.h"

#include <algorithm>
#include <cmath>

namespace rkx::rkUtils::rkGeo {

namespace {

constexpr double kMinimumLength = 1e-6;
constexpr double kDegreesPerRadian = 57.29577951;

} // namespace

double Vector3D::operator[](const int& i) const
{
    switch (i) {
    case 0:
        return m_x;
    case 1:
        return m_y;
    case 2:
        return m_z;
    default:
        return 0.0;
    }
}

Vector3D& Vector3D::operator+=(const Vector3D& o)
{
    m_x += o.m_x;
    m_y += o.m_y;
    m_z += o.m_z;
    return *this;
}

Vector3D& Vector3D::operator*=(double s)
{
    m_x *= s;
    m_y *= s;
    m_z *= s;
    return *this;
}

Vector3D& Vector3D::operator/=(double s)
{
    m_x /= s;
    m_y /= s;
    m_z /= s;
    return *this;
}

Vector3D Vector3D::crossProduct(const Vector3D& o) const
{
    return {m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x};
}

double Vector3D::length() const
{
    return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z);
}

void Vector3D::normalise(const double& tolerance)
{
    const double len = length();
    if (len > tolerance)
        *this *= 1.0 / len;
    else
        *this = Vector3D();
}

bool Vector3D::isOrthogonal(const Vector3D& other, const double& tolerance) const
{
    return std::fabs(dotProduct(other)) < tolerance;
}

double Vector3D::cosineBetween(const Vector3D& other) const
{
    const double mine = length();
    if (!(mine > kMinimumLength))
        return -1.0;
    const double theirs = other.length();
    if (!(theirs > kMinimumLength))
        return -1.0;
    return dotProduct(other) / (mine * theirs);
}

double Vector3D::angleBetween(const Vector3D& other, const bool& inDegrees) const
{
    // Clamped for the same reason as in Vector2D: no NaN for parallel vectors.
    const double angle = std::acos(std::clamp(cosineBetween(other), -1.0, 1.0));
    return inDegrees ? angle * kDegreesPerRadian : angle;
}

Vector3D Vector3D::average(const Vector3D& u, const Vector3D& v)
{
    return (u + v) * 0.5;
}

Vector3D Vector3D::average(const Vector3D& u, const Vector3D& v, const Vector3D& w)
{
    return {(u.m_x + v.m_x + w.m_x) / 3.0, (u.m_y + v.m_y + w.m_y) / 3.0, (u.m_z + v.m_z + w.m_z) / 3.0};
}

bool Vector3D::sameAbsoluteVector(const Vector3D& other, const double& tolerance) const
{
    return std::fabs(m_x) - std::fabs(other.m_x) < tolerance
        && std::fabs(m_y) - std::fabs(other.m_y) < tolerance
        && std::fabs(m_z) - std::fabs(other.m_z) < tolerance;
}

} // namespace rkx::rkUtils::rkGeo
