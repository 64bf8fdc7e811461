#pragma once

#include "model/geo/geo_shapes/Point2D.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

class Ray3D;

// The plane a·x + b·y + c·z + d = 0. The normal (a, b, c) is
// kept as given, not normalised; the plane value of p is n·p + d. All zero
// (the default) is the invalid plane.
class Plane3D
{
public:
    Plane3D() = default;
    Plane3D(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, double tol);
    Plane3D(const Point3<double>& normal, const Point3<double>& point);
    Plane3D(const Point3<double>& normal, double d);
    Plane3D(double a, double b, double c, double d);
    Plane3D(const std::vector<Point3<double>>& points, double tol);

    void setPlane(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, double tol);
    void setPlane(const Point3<double>& normal, const Point3<double>& point);

    bool isInvalid() const { return m_a == 0.0 && m_b == 0.0 && m_c == 0.0; }
    Point3<double> normal(bool normalised) const;
    double getA() const { return m_a; }
    double getB() const { return m_b; }
    double getC() const { return m_c; }
    double getD() const { return m_d; }
    double distance() const { return m_d; }
    void setA(double v) { m_a = v; }
    void setB(double v) { m_b = v; }
    void setC(double v) { m_c = v; }
    void setD(double v) { m_d = v; }

    double value(const Point3<double>& p) const { return m_a * p.x() + m_b * p.y() + m_c * p.z() + m_d; }
    bool isPointOnPlane(const Point3<double>& p, double tol) const;
    double getDistanceFromPlane(const Point3<double>& p) const { return value(p); }
    double distanceTo(const Point3<double>& p) const { return value(p); }
    double side(const Point3<double>& p) const { return value(p) < 0.0 ? -1.0 : 1.0; }
    bool sameSide(const Point3<double>& p, const Point3<double>& q) const { return side(p) == side(q); }
    bool closestPoint(const Point3<double>& p, Point3<double>& out) const;
    int parallelToCoordinatePlane(double tol) const;
    bool isParallelToXYPlane(double tol) const { return parallelToCoordinatePlane(tol) == 0; }
    bool isParallelToXZPlane(double tol) const { return parallelToCoordinatePlane(tol) == 1; }
    bool isParallelToYZPlane(double tol) const { return parallelToCoordinatePlane(tol) == 2; }
    bool isHorizontal(double tol) const;
    bool isVertical(double tol) const;
    bool isParallel(const Plane3D& other) const;
    bool intersectBoundingBox(const BoundingBox<double>& box) const;
    bool intersectionCheck(const Point3<double>& p0, const Point3<double>& p1, Point3<double>& out) const;
    bool intersectionCheck(
        const Point3<double>& p, const Point3<double>& dir, Point3<double>& out, double& t) const;
    bool intersectRay(const Ray3D& ray, Point3<double>& out) const;
    bool intersectSegment(
        const Point3<double>& p0, const Point3<double>& p1, Point3<double>& out, double tol) const;
    bool intersectPlane(const Plane3D& other, Ray3D& ray) const;
    Point3<double> projectionOfVectorInPlane(Point3<double>& v) const;
    int globalCoordinates(const Point2D& uv, const Point3<double>& axisI, const Point3<double>& axisJ,
        Point3<double> origin, const double& tol, Point3<double>& out) const;
    int planeCoordinates(const Point3<double>& p, const Point3<double>& origin, const Point3<double>& axisI,
        const Point3<double>& axisJ, const Point3<double>& normal, const double& tol, const bool& check,
        Point2D& out) const;

private:
    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    double m_d = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
