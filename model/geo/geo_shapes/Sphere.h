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
    Sphere(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3,
        const Point3<double>& p4);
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

} // namespace nquarex::model::geo::geo_shapes
