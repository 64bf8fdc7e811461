#include "model/geo/geo_shapes/Quadrilateral.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

namespace {
Point3<double>* vertexPointer(const GeoVertexShape& shape, std::uint64_t key)
{
    return const_cast<Point3<double>*>(&shape.getVertexByKey(key));
}
} // namespace

Quadrilateral::Quadrilateral(
    const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, const Point3<double>& s)
    : m_corners {const_cast<Point3<double>*>(&p), const_cast<Point3<double>*>(&q),
        const_cast<Point3<double>*>(&r), const_cast<Point3<double>*>(&s)}
{
}

Quadrilateral::Quadrilateral(
    const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
    : m_corners {vertexPointer(shape, k0), vertexPointer(shape, k1), vertexPointer(shape, k2),
        vertexPointer(shape, k3)}
{
}

Quadrilateral::Quadrilateral(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0,
    std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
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

} // namespace nquarex::model::geo::geo_shapes
