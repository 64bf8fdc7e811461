#include "base/core/Vector2D.h"

#include "base/core/MathConstantsDouble.h"

#include <algorithm>
#include <cmath>

namespace rkx::rkUtils::rkGeo {

namespace {

constexpr double kMinimumLength = 1e-6;
constexpr double kDegreesPerRadian = 57.29577951;

// Both near zero, or both of one sign.
bool agree(double mine, double theirs)
{
    using rkMath::MathConstantsDouble;
    if (std::fabs(mine) < MathConstantsDouble::TOLERANCE
        && std::fabs(theirs) < MathConstantsDouble::TOLERANCE)
        return true;
    return (mine > 0.0 && theirs > 0.0) || (mine < 0.0 && theirs < 0.0);
}

} // namespace

double Vector2D::length() const
{
    return std::sqrt(m_a * m_a + m_b * m_b);
}

double Vector2D::cosineBetween(const Vector2D& other) const
{
    const double mine = length();
    if (!(mine > kMinimumLength))
        return -1.0;
    const double theirs = other.length();
    if (!(theirs > kMinimumLength))
        return -1.0;
    return dotProduct(other) / (mine * theirs);
}

double Vector2D::angleBetween(const Vector2D& other, const bool& inDegrees) const
{
    // Rounding can push the cosine of nearly parallel vectors just past 1;
    // clamping keeps the angle at 0 (or pi) instead of NaN.
    const double angle = std::acos(std::clamp(cosineBetween(other), -1.0, 1.0));
    return inDegrees ? angle * kDegreesPerRadian : angle;
}

Vector2D Vector2D::average(const Vector2D& u, const Vector2D& v)
{
    return {(u.m_a + v.m_a) * 0.5, (u.m_b + v.m_b) * 0.5};
}

Vector2D Vector2D::average(const Vector2D& u, const Vector2D& v, const Vector2D& w)
{
    return {(u.m_a + v.m_a + w.m_a) / 3.0, (u.m_b + v.m_b + w.m_b) / 3.0};
}

bool Vector2D::sameDirection(const Vector2D& other, double /*tolerance*/) const
{
    return agree(m_a, other.m_a) && agree(m_b, other.m_b);
}

} // namespace rkx::rkUtils::rkGeo
