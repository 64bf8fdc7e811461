#include "model/geo/geo_shapes/ConstraintVertexSurfaces.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/geo/geo_shapes/TriangleRayIntersection.h"
#include "model/inc/NullKey.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

ConstraintVertexGeoTriangleMesh::ConstraintVertexGeoTriangleMesh()
    : m_storage(std::make_shared<GeoVertexShapeVectorStorage>())
{
}

ConstraintVertexGeoTriangleMesh::ConstraintVertexGeoTriangleMesh(const std::shared_ptr<AbstractGeoShape>& shape,
    std::shared_ptr<GeoVertexShapeStorage> storage, std::shared_ptr<GeoTriangleMesh> surface, bool boundaryOnly,
    bool givenTolerance, double tolerance)
    : m_storage(std::move(storage))
    , m_surface(std::move(surface))
    , m_tolerance(1.0)
{
    buildVertexData(givenTolerance, tolerance);
    buildVertexKeyTriangleKeyMap(shape, boundaryOnly);
}

ConstraintVertexGeoTriangleMesh::ConstraintVertexGeoTriangleMesh(const ConstraintVertexGeoTriangleMesh& other)
    : Constraint(other)
    , m_storage(other.m_storage)
    , m_surface(other.m_surface)
    , m_slaveMaster(other.m_slaveMaster)
    , m_tolerance(other.m_tolerance)
    , m_searchSize(other.m_searchSize)
{
}

ConstraintVertexGeoTriangleMesh::~ConstraintVertexGeoTriangleMesh() = default;

void ConstraintVertexGeoTriangleMesh::buildVertexData(bool givenTolerance, double tolerance)
{
    if (!m_surface)
        return;
    double smallest = 0, largest = 0, mean = 0;
    m_surface->faceSizeMinMaxAverage(smallest, largest, mean);
    m_searchSize = 3.0 * largest;
    m_tolerance = givenTolerance ? tolerance : smallest / 100.0;

    fillTree();
    const GeoTriangleMesh& mesh = *m_surface;
    mesh.visitVertices([&](quint64, quint64 key, const Point3<double>&) {
        m_vertexData[key] = VertexData();
        return false;
    });
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const auto& t = it->second;
        Point3<double> normal;
        const bool hasNormal = Triangle(mesh, t.mV0, t.mV1, t.mV2).normal(normal);
        for (const std::uint64_t v : {t.mV0, t.mV1, t.mV2}) {
            VertexData& data = m_vertexData[v];
            data.triangles.insert(it->first);
            if (hasNormal)
                data.normal += normal;
        }
    }
    for (auto& [key, data] : m_vertexData) {
        if (data.triangles.size() > 1)
            data.normal = data.normal / double(data.triangles.size());
        data.normal.normalise(1e-6);
    }
}

std::set<quint64> ConstraintVertexGeoTriangleMesh::candidatesAround(const Point3<double>& p) const
{
    const double half = m_searchSize / 2.0;
    const BoundingBox<double> box(Point3<double>(p.x() - half, p.y() - half, p.z() - half),
        Point3<double>(p.x() + half, p.y() + half, p.z() + half));
    std::set<quint64> keys;
    GeoVertexShape::vertexKeysInsideBBox(m_tree, box, keys);
    return keys;
}

void ConstraintVertexGeoTriangleMesh::buildVertexKeyTriangleKeyMap(
    const std::shared_ptr<AbstractGeoShape>& shape, bool boundaryOnly)
{
    if (!m_storage || !m_surface)
        return;
    std::set<std::uint64_t> boundary;
    if (boundaryOnly)
        getBoundaryVertexKeys(shape, boundary);
    const int count = m_storage->numberVertices();
    for (std::uint64_t i = 0; i < std::uint64_t(std::max(count, 0)); ++i) {
        if (boundaryOnly && !boundary.count(i))
            continue;
        const Point3<double> p = m_storage->getVertexByKey(i);
        bool found = false;
        double bestCorner = std::numeric_limits<double>::max();
        std::uint64_t bestMaster = NULL_KEY;
        for (const quint64 m : candidatesAround(p)) {
            Point3<double> hit;
            double distance = 0, cornerDistance = 0;
            std::uint64_t next = m;
            if (!intersectTrianglesAdjacentToVertex(i, m, hit, distance, next, cornerDistance))
                continue;
            if (!(distance < m_tolerance))
                continue;
            if (!found || cornerDistance < bestCorner) {
                found = true;
                bestCorner = cornerDistance;
                bestMaster = next;
            }
        }
        if (found)
            m_slaveMaster[i] = bestMaster;
    }
}

void ConstraintVertexGeoTriangleMesh::getBoundaryVertexKeys(
    const std::shared_ptr<AbstractGeoShape>& shape, std::set<std::uint64_t>& keys)
{
    keys.clear();
    if (const auto mesh = std::dynamic_pointer_cast<GeoTriangleMesh>(shape)) {
        // The neighbour links are a cache: bring them up to date first.
        mesh->updateAdjacencyData(false);
        for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it) {
            const auto& t = it->second;
            // The neighbour across the edge opposite each corner.
            if (t.mT0 == NULL_KEY)
                keys.insert({t.mV1, t.mV2});
            if (t.mT1 == NULL_KEY)
                keys.insert({t.mV2, t.mV0});
            if (t.mT2 == NULL_KEY)
                keys.insert({t.mV0, t.mV1});
        }
    } else if (const auto volume = std::dynamic_pointer_cast<GeoTetraVolume>(shape)) {
        std::vector<GeoTetraVolume::FaceRecord> faces;
        volume->getOutsideFacesOpt(faces, true);
        for (const auto& face : faces)
            for (int n = 0; n < 3; ++n)
                keys.insert(face.first.key(n));
    }
}

bool ConstraintVertexGeoTriangleMesh::triangleRayIntersect(
    const Triangle& triangle, const Ray3D& ray, Point3<double>& point)
{
    Point3<double> corners[3];
    Triangle enlarged(&corners[0], &corners[1], &corners[2]);
    triangle.scaledTriangleAboutCentroid(1.05, 1.05, 1.05, enlarged);
    TriangleRayIntersection forward(enlarged, ray);
    if (forward.test()) {
        point = forward.point();
        return true;
    }
    const Ray3D back(ray.getOrigin(), ray.getDirection() * -1.0);
    TriangleRayIntersection backward(enlarged, back);
    if (backward.test()) {
        point = backward.point();
        return true;
    }
    return false;
}

bool ConstraintVertexGeoTriangleMesh::intersectTrianglesAdjacentToVertex(std::uint64_t slave, std::uint64_t master,
    Point3<double>& hit, double& distance, std::uint64_t& nextMaster, double& cornerDistance) const
{
    const auto data = m_vertexData.find(master);
    if (data == m_vertexData.end())
        return false;
    const Point3<double> vertex = m_storage->getVertexByKey(slave);
    const Ray3D ray(vertex, data->second.normal);
    distance = std::numeric_limits<double>::max();
    cornerDistance = std::numeric_limits<double>::max();
    hit = Point3<double>(0, 0, 0);
    bool any = false;
    const GeoTriangleMesh& mesh = *m_surface;
    for (const std::uint64_t key : data->second.triangles) {
        const auto& record = mesh.keyTriangle(key);
        const Triangle triangle(mesh, record.mV0, record.mV1, record.mV2);
        Point3<double> p;
        if (!triangleRayIntersect(triangle, ray, p))
            continue;
        any = true;
        const double u = p.distance_between(vertex);
        if (!(u < distance))
            continue;
        distance = u;
        hit = p;
        double d = 0;
        const int corner = triangle.closestVertex(hit, d);
        if (corner < 0 || corner > 2) {
            NQUAREX_CHECK_TEXT(false, "false");
            continue;
        }
        if (d < cornerDistance) {
            cornerDistance = d;
            const std::uint64_t corners[3] = {record.mV0, record.mV1, record.mV2};
            nextMaster = corners[corner];
        }
    }
    return any;
}

void ConstraintVertexGeoTriangleMesh::fillTree()
{
    if (m_surface)
        m_surface->geoShapeKDTree(m_tree);
    else
        m_tree.clear();
}

void ConstraintVertexGeoTriangleMesh::rebuildKDTree()
{
    fillTree();
    m_treeBuilt = true;
}

ConstrainedVertexList ConstraintVertexGeoTriangleMesh::getConstrainedVertices()
{
    ConstrainedVertexList pairs;
    if (!m_storage || !m_surface)
        return pairs;
    if (!m_treeBuilt)
        rebuildKDTree();
    for (auto& [slave, master] : m_slaveMaster) {
        Point3<double>* vertex = &m_storage->getVertexByKey(slave);
        Point3<double> hit;
        double distance = 0, cornerDistance = 0;
        std::uint64_t next = master;
        if (intersectTrianglesAdjacentToVertex(slave, master, hit, distance, next, cornerDistance)) {
            master = next;
            pairs.emplace_back(vertex, hit);
            continue;
        }
        // The vertex has left its triangles: search around it again. Every
        // candidate that meets the mesh adds a pair; the last one counts.
        for (const quint64 m : candidatesAround(*vertex)) {
            next = m;
            if (intersectTrianglesAdjacentToVertex(slave, m, hit, distance, next, cornerDistance)) {
                master = next;
                pairs.emplace_back(vertex, hit);
            }
        }
    }
    return pairs;
}

bool ConstraintVertexGeoTriangleMesh::enforceConstraint()
{
    ConstrainedVertexList pairs = getConstrainedVertices();
    if (pairs.empty())
        return false;
    return enforceConstrainedVertices(pairs);
}

ConstraintVertexPlane3D::ConstraintVertexPlane3D()
    : m_storage(std::make_shared<GeoVertexShapeVectorStorage>())
{
}

ConstraintVertexPlane3D::ConstraintVertexPlane3D(
    std::shared_ptr<GeoVertexShapeStorage> storage, const Plane3D& plane, const double& tolerance)
    : m_plane(plane)
    , m_storage(std::move(storage))
{
    if (!m_storage)
        return;
    const int count = m_storage->numberVertices();
    for (std::uint64_t i = 0; i < std::uint64_t(std::max(count, 0)); ++i) {
        const Point3<double>& p = m_storage->getVertexByKey(i);
        Point3<double> foot;
        if (m_plane.closestPoint(p, foot) && foot.distance_between(p) < tolerance)
            m_keys.push_back(i);
    }
}

ConstrainedVertexList ConstraintVertexPlane3D::getConstrainedVertices()
{
    ConstrainedVertexList pairs;
    for (const std::uint64_t key : m_keys) {
        Point3<double>& vertex = m_storage->getVertexByKey(key);
        Point3<double> foot;
        if (m_plane.closestPoint(vertex, foot))
            pairs.emplace_back(&vertex, foot);
    }
    return pairs;
}

bool ConstraintVertexPlane3D::enforceConstraint()
{
    ConstrainedVertexList pairs = getConstrainedVertices();
    return enforceConstrainedVertices(pairs);
}

} // namespace nquarex::model::geo::geo_shapes
