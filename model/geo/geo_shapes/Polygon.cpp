#include "model/geo/geo_shapes/Polygon.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/PointCollinearity.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {
Point3<double>* vertexPointer(const GeoVertexShape& shape, std::uint64_t key)
{
    return const_cast<Point3<double>*>(&shape.getVertexByKey(key));
}
} // namespace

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

} // namespace nquarex::model::geo::geo_shapes
