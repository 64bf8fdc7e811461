#include "model/geo/geo_shapes/GeoTriangleMeshBackgroundGrid3D.h"

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Ray3D.h"

#include <cmath>
#include <limits>
#include <unordered_set>

namespace nquarex::model::geo::geo_shapes {

namespace {

// Where the line p + t d meets triangle (a, b, c), with t; false for a line
// parallel to the triangle's plane or passing outside it. The edges count
// as inside within a relative 1e-9.
bool lineMeetsTriangle(const Point3<double>& p, const Point3<double>& d, const Point3<double>& a,
    const Point3<double>& b, const Point3<double>& c, double& t)
{
    const Point3<double> e1 = b - a, e2 = c - a;
    const Point3<double> h = d ^ e2;
    const double det = e1 * h;
    if (std::fabs(det) < 1e-20)
        return false;
    const double f = 1.0 / det;
    const Point3<double> s = p - a;
    const double u = f * (s * h);
    constexpr double edge = 1e-9;
    if (u < -edge || u > 1.0 + edge)
        return false;
    const Point3<double> q = s ^ e1;
    const double v = f * (d * q);
    if (v < -edge || u + v > 1.0 + edge)
        return false;
    t = f * (e2 * q);
    return true;
}

} // namespace

GeoTriangleMeshBackgroundGrid3D::GeoTriangleMeshBackgroundGrid3D(std::shared_ptr<const GeoTriangleMesh> mesh)
    : m_shape(std::move(mesh))
{
    if (m_shape && fitToShape(m_shape->getBoundingBox(), double(m_shape->numberVertices()))) {
        generateCells();
        fillCells();
    }
}

GeoTriangleMeshBackgroundGrid3D::GeoTriangleMeshBackgroundGrid3D(std::shared_ptr<const GeoTriangleMesh> mesh, int nI,
    int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth)
    : CellArrayBackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
    , m_shape(std::move(mesh))
{
    generateCells();
    fillCells();
}

GeoTriangleMeshBackgroundGrid3D::~GeoTriangleMeshBackgroundGrid3D() = default;

BoundingBox<double> GeoTriangleMeshBackgroundGrid3D::triangleBoundingBox(const GeoTriangleMesh& mesh, std::uint64_t key)
{
    const auto found = mesh.findTriangleByKey(key);
    if (found == mesh.endTriangles())
        return BoundingBox<double>();
    return mesh.triangleBoundingBox(found->second);
}

bool GeoTriangleMeshBackgroundGrid3D::corners(std::uint64_t key, Point3<double> (&p)[3]) const
{
    const auto found = m_shape->findTriangleByKey(key);
    if (found == m_shape->endTriangles())
        return false;
    p[0] = m_shape->getVertexByKey(found->second.mV0);
    p[1] = m_shape->getVertexByKey(found->second.mV1);
    p[2] = m_shape->getVertexByKey(found->second.mV2);
    return true;
}

bool GeoTriangleMeshBackgroundGrid3D::fillCells()
{
    if (!m_shape)
        return true;
    for (auto it = m_shape->beginTriangles(); it != m_shape->endTriangles(); ++it) {
        const BoundingBox<double> box = m_shape->triangleBoundingBox(it->second);
        for (GeoTriangleMeshBackgroundGridCell3D* cell : cellsOfBox(box))
            cell->addTriangleKeyUnchecked(it->first);
    }
    return true;
}

bool GeoTriangleMeshBackgroundGrid3D::trianglesIntersectedByBBox(
    const BoundingBox<double>& box, std::set<std::uint64_t>& keys, bool exact)
{
    const auto cells = cellsOfBox(box);
    if (cells.empty())
        return false;
    for (const GeoTriangleMeshBackgroundGridCell3D* cell : cells)
        for (const std::uint64_t key : cell->getTriangleKeys())
            if (!exact || triangleBoundingBox(*m_shape, key).intersects(box))
                keys.insert(key);
    return true;
}

void GeoTriangleMeshBackgroundGrid3D::trianglesIntersectedBySegment(
    const Point3<double>& a, const Point3<double>& b, std::vector<Hit>& hits)
{
    std::vector<BackgroundGridCell3D*> cells;
    gridCellsIntersectingSegment(a, b, cells, false);
    std::unordered_set<std::uint64_t> seen;
    const Point3<double> d = b - a;
    for (const BackgroundGridCell3D* cell : cells)
        for (const std::uint64_t key : static_cast<const GeoTriangleMeshBackgroundGridCell3D*>(cell)->getTriangleKeys()) {
            if (seen.count(key))
                continue;
            Point3<double> p[3];
            double t = 0.0;
            if (!corners(key, p) || !lineMeetsTriangle(a, d, p[0], p[1], p[2], t) || t < 0.0 || t > 1.0)
                continue;
            seen.insert(key);
            hits.emplace_back(key, a + d * t);
        }
}

bool GeoTriangleMeshBackgroundGrid3D::trianglesIntersectedByPolyline(
    const std::vector<Point3<double>>& points, std::vector<Hit>& hits)
{
    hits.clear();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        trianglesIntersectedBySegment(points[i], points[i + 1], hits);
    return !hits.empty();
}

void GeoTriangleMeshBackgroundGrid3D::trianglesIntersectedByRay(const Ray3D& ray, std::vector<Hit>& hits)
{
    hits.clear();
    std::vector<BackgroundGridCell3D*> cells;
    gridCellsIntersectingRay(ray, cells);
    std::unordered_set<std::uint64_t> keys;
    for (const BackgroundGridCell3D* cell : cells)
        for (const std::uint64_t key : static_cast<const GeoTriangleMeshBackgroundGridCell3D*>(cell)->getTriangleKeys())
            keys.insert(key);
    for (const std::uint64_t key : keys) {
        Point3<double> p[3];
        double t = 0.0;
        if (corners(key, p) && lineMeetsTriangle(ray.getOrigin(), ray.getDirection(), p[0], p[1], p[2], t))
            hits.emplace_back(key, ray.getOrigin() + ray.getDirection() * t);
    }
}

bool GeoTriangleMeshBackgroundGrid3D::isVertexWithinDistanceOfTrianglePlanes(
    const std::vector<Hit>& entries, const Point3<double>& point, double distance) const
{
    int nearest = -1;
    bool below = false;
    return isVertexWithinDistanceOfTrianglePlanes(entries, point, distance, nearest, below);
}

bool GeoTriangleMeshBackgroundGrid3D::isVertexWithinDistanceOfTrianglePlanes(const std::vector<Hit>& entries,
    const Point3<double>& point, double distance, int& nearest, bool& below) const
{
    double smallest = std::numeric_limits<double>::max();
    nearest = -1;
    below = false;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        Point3<double> p[3];
        if (!corners(entries[n].first, p))
            continue;
        Point3<double> normal = (p[1] - p[0]) ^ (p[2] - p[0]);
        const double length = std::sqrt(normal * normal);
        if (length < 1e-5)
            continue;
        normal = normal * (1.0 / length);
        Plane3D plane;
        plane.setPlane(normal, (p[0] + p[1] + p[2]) * (1.0 / 3.0));
        const double signedDistance = plane.normal(false) * point + plane.getD();
        const double d = std::fabs(signedDistance);
        if (d < smallest) {
            smallest = d;
            nearest = int(n);
            below = signedDistance < 0;
        }
    }
    return distance > smallest;
}

bool GeoTriangleMeshBackgroundGrid3D::nearestIntersection(
    std::vector<Hit> entries, const Point3<double>& point, Point3<double>& nearestPoint) const
{
    if (entries.empty())
        return false;
    double best = double(std::numeric_limits<float>::max());
    std::size_t chosen = 0;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const double d = entries[n].second.distance_between(point);
        if (d < best) {
            best = d;
            chosen = n;
        }
    }
    nearestPoint = entries[chosen].second;
    return true;
}

bool GeoTriangleMeshBackgroundGrid3D::addTriangleKeyToCell(std::uint64_t key, const Point3<double>& p)
{
    GeoTriangleMeshBackgroundGridCell3D* cell = cellOf(p);
    return cell && cell->addTriangleKey(key);
}

std::vector<std::uint64_t> GeoTriangleMeshBackgroundGrid3D::cellTriangleKeys(const Point3<double>& p) const
{
    const GeoTriangleMeshBackgroundGridCell3D* cell = cellOf(p);
    return cell ? cell->getTriangleKeys() : std::vector<std::uint64_t>();
}

} // namespace nquarex::model::geo::geo_shapes
