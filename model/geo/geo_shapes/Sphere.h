#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// A sphere by centre and radius, fitted through four points, giving the
// latitude and longitude of points.
class Sphere
{
public:
    Sphere() = default;
    Sphere(const Point3<double>& centre, double radius)
        : m_centre(centre)
        , m_radius(radius)
    {
    }
    // Through four points; four coplanar points (a singular system) give the
    // centre (0, 0, 0) and the radius |p1|.
    Sphere(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, const Point3<double>& p4);
    Sphere(const Sphere&) = default;
    Sphere& operator=(const Sphere&) = default;

    // Centres exactly equal, radii within MathConstantsDouble::TOLERANCE.
    bool operator==(const Sphere& other) const;
    bool operator!=(const Sphere& other) const { return !(*this == other); }

    const Point3<double>& centre() const { return m_centre; }
    double radius() const { return m_radius; }

    double latitude(const Point3<double>& p, bool degrees) const;
    // In [0, 360) or [0, 2π).
    double longitude(const Point3<double>& p, bool degrees) const;

protected:
    void PhiAndThetaFromPoint(const Point3<double>& p, double& phi, double& theta, bool degrees) const;

private:
    Point3<double> m_centre {0.0, 0.0, 0.0};
    double m_radius = 1.0;
};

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
