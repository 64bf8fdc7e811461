#include "model/geo/geo_shapes/SphericalCoordinate.h"

#include "base/core/MathConstantsDouble.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::MathConstantsDouble;

SphericalCoordinate::SphericalCoordinate(double radius, double azimuth, double inclination)
    : m_radius(radius)
    , m_azimuth(std::fmod(azimuth, 2.0 * MathConstantsDouble::PI))
    , m_inclination(std::fmod(inclination, 2.0 * MathConstantsDouble::PI))
{
}

void SphericalCoordinate::setAzimuth(double a)
{
    m_azimuth = std::fmod(a, 2.0 * MathConstantsDouble::PI);
}

Point3<double> SphericalCoordinate::toVertex() const
{
    return Point3<double>(m_radius * std::sin(m_inclination) * std::cos(m_azimuth),
        m_radius * std::sin(m_inclination) * std::sin(m_azimuth), m_radius * std::cos(m_inclination));
}

void SphericalCoordinate::copy(const SphericalCoordinate& other)
{
    m_radius = other.m_radius;
    m_azimuth = other.m_azimuth;
    m_inclination = other.m_inclination;
}

void SphericalCoordinate::copy(const Point3<double>& point)
{
    auto nearZero = [](double v) { return v == 0.0 || std::fabs(v) < 1e-6; };
    const double pi = MathConstantsDouble::PI;
    const double x = point.x();
    const double y = point.y();
    const double z = point.z();
    m_radius = point.length();
    if (nearZero(x))
        m_azimuth = y >= 0.0 ? pi / 2.0 : 3.0 * pi / 2.0;
    else if (nearZero(y))
        m_azimuth = x >= 0.0 ? 0.0 : pi;
    else if (x >= 0.0 && y >= 0.0)
        m_azimuth = std::atan(y / x);
    else if (x >= 0.0)
        m_azimuth = std::atan(-x / y) + 3.0 * pi / 2.0;
    else if (y >= 0.0)
        m_azimuth = std::atan(-x / y) + pi / 2.0;
    else
        m_azimuth = std::atan(y / x) + pi;
    if (nearZero(m_radius)) {
        m_inclination = 0.0;
    } else {
        const double k = z / m_radius;
        if (k <= -1.0)
            m_inclination = pi;
        else if (k >= 1.0)
            m_inclination = 0.0;
        else
            m_inclination = std::acos(k);
    }
}

} // namespace nquarex::model::geo::geo_shapes
