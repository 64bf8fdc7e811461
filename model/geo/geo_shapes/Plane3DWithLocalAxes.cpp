#include "model/geo/geo_shapes/Plane3DWithLocalAxes.h"

namespace nquarex::model::geo::geo_shapes {

Plane3DWithLocalAxes::Plane3DWithLocalAxes(
    const Point3<double>& origin, const Point3<double>& axisIp, const Point3<double>& axisJq)
    : localOrigin(origin)
    , localAxisIp(axisIp)
    , localAxisJq(axisJq)
{
    plane.setPlane(origin, origin + axisIp, origin + axisJq, 1e-6);
}

Plane3DWithLocalAxes::Plane3DWithLocalAxes(const Plane3D& p, const Point3<double>& origin,
    const Point3<double>& axisIp, const Point3<double>& axisJq)
    : plane(p)
    , localOrigin(origin)
    , localAxisIp(axisIp)
    , localAxisJq(axisJq)
{
}

bool Plane3DWithLocalAxes::globalCoordinates(const Point2D& uv, Point3<double>& out) const
{
    return plane.globalCoordinates(uv, localAxisIp, localAxisJq, localOrigin, tolerance, out) != -3;
}

bool Plane3DWithLocalAxes::planeCoordinates(const Point3<double>& p, Point2D& out) const
{
    plane.planeCoordinates(
        p, localOrigin, localAxisIp, localAxisJq, plane.normal(false), tolerance, false, out);
    return true;
}

void Plane3DWithLocalAxes::planeCoordinates(
    const std::vector<Point3<double>*>& points, std::vector<Point2D>& out) const
{
    out.clear();
    for (const Point3<double>* p : points) {
        Point2D uv;
        planeCoordinates(*p, uv);
        out.push_back(uv);
    }
}

void Plane3DWithLocalAxes::planeCoordinates(
    const std::vector<Point3<double>>& points, std::vector<Point2D>& out) const
{
    out.clear();
    for (const Point3<double>& p : points) {
        Point2D uv;
        planeCoordinates(p, uv);
        out.push_back(uv);
    }
}

} // namespace nquarex::model::geo::geo_shapes
