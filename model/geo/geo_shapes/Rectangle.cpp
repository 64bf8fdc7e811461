#include "model/geo/geo_shapes/Rectangle.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/maths/Rotation.h"

namespace nquarex::model::geo::geo_shapes {

namespace {
constexpr double kPi = 3.141592653589793;
}

Rectangle::Rectangle(const Point3<double>& centre, const Point3<double>& normal, double width, double height)
    : m_width(width)
    , m_height(height)
{
    m_plane.setLocalOrigin(centre);
    Rotation r;
    r.setValue(Point3<double>(0.0, 1.0, 0.0), normal);
    m_plane.setLocalAxisIp(r.multVec(Point3<double>(1.0, 0.0, 0.0)));
    m_plane.setLocalAxisJq(r.multVec(Point3<double>(0.0, 0.0, 1.0)));
    m_plane.plane.setPlane(normal, centre);
}

Rectangle::Rectangle(
    const Point3<double>& centre, double azimuth, double tilt, double turn, double width, double height)
    : m_width(width)
    , m_height(height)
{
    m_plane.setLocalOrigin(centre);
    const Point3<double> zAxis(0.0, 0.0, 1.0);
    const Point3<double> xAxis(1.0, 0.0, 0.0);
    Rotation r(zAxis, -turn * kPi / 180.0);
    r *= Rotation(xAxis, -tilt * kPi / 180.0);
    r *= Rotation(zAxis, -azimuth * kPi / 180.0);
    const Point3<double> first = r.multVec(Point3<double>(1.0, 0.0, 0.0));
    const Point3<double> second = r.multVec(Point3<double>(0.0, 0.0, 1.0));
    m_plane.setLocalAxisIp(first);
    m_plane.setLocalAxisJq(second);
    m_plane.plane.setPlane(centre, centre + first, centre + second, m_plane.getTolerance());
}

std::vector<Point3<double>> Rectangle::corners() const
{
    const Point3<double>& c = m_plane.getLocalOrigin();
    const Point3<double> w = m_plane.getLocalAxisIp() * (m_width / 2.0);
    const Point3<double> h = m_plane.getLocalAxisJq() * (m_height / 2.0);
    return {c - w - h, c - w + h, c + w + h, c + w - h};
}

void Rectangle::buildPolygon(GeoPolygon& polygon) const
{
    polygon.clearVertices();
    for (const Point3<double>& p : corners())
        polygon.addVertex(p);
}

void Rectangle::buildPolyline(GeoPolylineCollection& polylines) const
{
    polylines.clearVertices();
    const std::vector<Point3<double>> c = corners();
    for (const Point3<double>& p : c)
        polylines.addVertex(p);
    polylines.addVertex(c.front());
}

} // namespace nquarex::model::geo::geo_shapes
