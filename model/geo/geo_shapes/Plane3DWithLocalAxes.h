#pragma once

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Point2D.h"
#include "model/inc/Point3.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A plane with a local origin, two in-plane axes (stored as given,
// normalised when used) and a tolerance, converting between model points and
// plane coordinates (u, v).
class Plane3DWithLocalAxes
{
public:
    Plane3DWithLocalAxes() = default;
    Plane3DWithLocalAxes(
        const Point3<double>& origin, const Point3<double>& axisIp, const Point3<double>& axisJq);
    Plane3DWithLocalAxes(const Plane3D& plane, const Point3<double>& origin, const Point3<double>& axisIp,
        const Point3<double>& axisJq);

    const Plane3D& getPlane() const { return plane; }
    // False only when the computed point is off the plane (-3).
    bool globalCoordinates(const Point2D& uv, Point3<double>& out) const;
    bool planeCoordinates(const Point3<double>& p, Point2D& out) const;
    void planeCoordinates(const std::vector<Point3<double>*>& points, std::vector<Point2D>& out) const;
    void planeCoordinates(const std::vector<Point3<double>>& points, std::vector<Point2D>& out) const;

    const Point3<double>& getLocalOrigin() const { return localOrigin; }
    Point3<double>& getLocalOrigin() { return localOrigin; }
    const Point3<double>& getLocalAxisIp() const { return localAxisIp; }
    Point3<double>& getLocalAxisIp() { return localAxisIp; }
    const Point3<double>& getLocalAxisJq() const { return localAxisJq; }
    Point3<double>& getLocalAxisJq() { return localAxisJq; }
    void setLocalOrigin(const Point3<double>& p)
    {
        if (&p != &localOrigin)
            localOrigin = p;
    }
    void setLocalAxisIp(const Point3<double>& p)
    {
        if (&p != &localAxisIp)
            localAxisIp = p;
    }
    void setLocalAxisJq(const Point3<double>& p)
    {
        if (&p != &localAxisJq)
            localAxisJq = p;
    }
    double getTolerance() { return tolerance; }
    void setTolerance(double t) { tolerance = t; }

    Plane3D plane;
    Point3<double> localOrigin {0.0, 0.0, 0.0};
    Point3<double> localAxisIp {0.0, 0.0, 0.0};
    Point3<double> localAxisJq {0.0, 0.0, 0.0};
    double tolerance = 1e-6;
};

} // namespace nquarex::model::geo::geo_shapes
