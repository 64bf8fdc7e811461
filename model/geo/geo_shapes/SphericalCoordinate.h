#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// Radius, azimuth (in the x–y plane from +x towards +y) and inclination
// (from +z), angles in radians.
class SphericalCoordinate
{
public:
    SphericalCoordinate() = default;
    // Both angles reduced by fmod(angle, 2π) (a negative angle stays negative).
    SphericalCoordinate(double radius, double azimuth, double inclination);
    explicit SphericalCoordinate(const Point3<double>& point) { copy(point); }
    SphericalCoordinate(const SphericalCoordinate&) = default;
    SphericalCoordinate& operator=(const SphericalCoordinate&) = default;
    SphericalCoordinate& operator=(const Point3<double>& point)
    {
        copy(point);
        return *this;
    }

    double radius() const { return m_radius; }
    double azimuth() const { return m_azimuth; }
    double inclination() const { return m_inclination; }
    void setAzimuth(double a);
    Point3<double> toVertex() const;

protected:
    void copy(const SphericalCoordinate& other);
    void copy(const Point3<double>& point);

private:
    double m_radius = 0.0;
    double m_azimuth = 0.0;
    double m_inclination = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
