#include "model/geo/geo_shapes/Polygon.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/maths/Rotation.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {
Point3<double>* vertexPointer(const GeoVertexShape& shape, std::uint64_t key)
{
    return const_cast<Point3<double>*>(&shape.getVertexByKey(key));
}
constexpr double kPi = 3.141592653589793;
} // namespace

ProgressiveHandler::~ProgressiveHandler() = default;

void ProgressiveHandler::setSteps(std::uint64_t numberSteps, std::uint64_t currentStep)
{
    m_numberSteps = numberSteps;
    m_currentStep = currentStep;
    if (numberSteps == 0) {
        m_stepMultiplier = 1.0;
        return;
    }
    const double m = double(currentStep) / double(numberSteps);
    m_stepMultiplier = m > 1.0 ? 1.0 : m;
}

Polygon::Polygon(const GeoVertexShape& shape, const std::vector<std::uint64_t>& keys)
{
    for (std::uint64_t k : keys)
        m_points.push_back(vertexPointer(shape, k));
}

Polygon::Polygon(const std::shared_ptr<const GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys)
    : Polygon(*shape, keys)
{
}

Polygon::Polygon(const std::shared_ptr<GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys)
    : Polygon(*shape, keys)
{
}

Polygon::~Polygon() = default;

Plane3D Polygon::getPlane() const
{
    const int n = numberVertices();
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j == i || j == i + 1)
                continue;
            const Point3<double>& a = *m_points[std::size_t(i)];
            const Point3<double>& b = *m_points[std::size_t(i) + 1];
            const Point3<double>& c = *m_points[std::size_t(j)];
            if (!isCollinear(a, b, c, 1e-6))
                return Plane3D(a, b, c, 1e-6);
        }
    }
    return Plane3D();
}

std::vector<Point3<double>> Polygon::localAxes() const
{
    Point3<double> first(0.0, 0.0, 0.0);
    if (m_points.size() >= 2) {
        first = *m_points[1] - *m_points[0];
        first.normalise(1e-6);
    }
    const Point3<double> n = planeNormal(true);
    const Point3<double> second = first.crossProduct(n);
    return {first, second, n};
}

Plane3DWithLocalAxes Polygon::planeAndLocalAxes() const
{
    const std::vector<Point3<double>> axes = localAxes();
    const Point3<double> origin = m_points.empty() ? Point3<double>(0.0, 0.0, 0.0) : *m_points.front();
    return Plane3DWithLocalAxes(getPlane(), origin, axes[0], axes[1]);
}

void Polygon::localVertices(std::vector<Point2D>& out) const
{
    planeAndLocalAxes().planeCoordinates(m_points, out);
}

void Polygon::toPolygon2D(Polygon2D& out) const
{
    std::vector<Point2D> local;
    localVertices(local);
    out.setVertices(local);
}

double Polygon::perimeter() const
{
    double sum = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        if (!m_points[i - 1]->samePoint(*m_points[i], 1e-6))
            sum += (*m_points[i] - *m_points[i - 1]).length();
    }
    return sum;
}

Quadrilateral::Quadrilateral(
    const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, const Point3<double>& s)
    : m_corners {const_cast<Point3<double>*>(&p), const_cast<Point3<double>*>(&q), const_cast<Point3<double>*>(&r),
        const_cast<Point3<double>*>(&s)}
{
}

Quadrilateral::Quadrilateral(
    const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
    : m_corners {vertexPointer(shape, k0), vertexPointer(shape, k1), vertexPointer(shape, k2), vertexPointer(shape, k3)}
{
}

Quadrilateral::Quadrilateral(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
    std::uint64_t k2, std::uint64_t k3)
    : Quadrilateral(*shape, k0, k1, k2, k3)
{
}

Quadrilateral::Quadrilateral(const std::shared_ptr<GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
    std::uint64_t k2, std::uint64_t k3)
    : Quadrilateral(*shape, k0, k1, k2, k3)
{
}

Quadrilateral::~Quadrilateral() = default;

void Quadrilateral::centroid(Point3<double>& out) const
{
    out = (*m_corners[0] + *m_corners[1] + *m_corners[2] + *m_corners[3]) * 0.25;
}

bool Quadrilateral::normal(Point3<double>& out) const
{
    Point3<double> n = (*m_corners[1] - *m_corners[0]).crossProduct(*m_corners[2] - *m_corners[0]);
    if (!(n.length() >= 1e-5)) {
        out.set(0.0, 0.0, 1.0);
        return false;
    }
    n.normalise(1e-6);
    out = n;
    return true;
}

bool Quadrilateral::dipAzimuth(double& dip, double& azimuth) const
{
    Point3<double> n;
    if (!normal(n))
        return false;
    azimuth = n.planeAzimuth();
    dip = n.planeDip();
    return true;
}

void Quadrilateral::edge(int i, StraightLine& out) const
{
    switch (i) {
    case 0:
        out = StraightLine(*m_corners[0], *m_corners[1]);
        break;
    case 1:
        out = StraightLine(*m_corners[1], *m_corners[2]);
        break;
    case 2:
        out = StraightLine(*m_corners[2], *m_corners[3]);
        break;
    default:
        out = StraightLine(*m_corners[3], *m_corners[0]);
        break;
    }
}

double Quadrilateral::edge0Length() const
{
    return (*m_corners[1] - *m_corners[0]).length();
}

double Quadrilateral::edge2Length() const
{
    return (*m_corners[3] - *m_corners[2]).length();
}

double Quadrilateral::edge3Length() const
{
    return (*m_corners[0] - *m_corners[3]).length();
}

void Quadrilateral::makeNull()
{
    for (Point3<double>* c : m_corners)
        *c = Point3<double>::null();
}

bool Quadrilateral::isInsideBbox(const BoundingBox<double>& box, bool onFace) const
{
    for (const Point3<double>* c : m_corners) {
        if (box.valid() && box.contains(*c))
            continue;
        if (onFace && box.isPointOnFace(*c, 1e-6))
            continue;
        return false;
    }
    return true;
}

Rectangle::Rectangle(const Point3<double>& centre, const Point3<double>& normal, double width, double height)
    : m_width(width)
    , m_height(height)
{
    m_plane.setLocalOrigin(centre);
    Rotation r;
    r.setValueFromTo(Point3<double>(0.0, 1.0, 0.0), normal);
    m_plane.setLocalAxisIp(r.multVec(Point3<double>(1.0, 0.0, 0.0)));
    m_plane.setLocalAxisJq(r.multVec(Point3<double>(0.0, 0.0, 1.0)));
    m_plane.plane.setPlane(normal, centre);
}

Rectangle::Rectangle(const Point3<double>& centre, double azimuth, double tilt, double turn, double width, double height)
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
