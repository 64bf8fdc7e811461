#include "model/geo/geo_shapes/ModelSnapServices.h"

#include "model/builder/MeshBuilder.h"
#include "model/algorithms/PolygonSurfacePatch.h"
#include "model/builder/PolygonBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/KeyPolyStraightLine.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace nquarex::model::geo::geo_shapes {

namespace {

// The positions of every polyline of the lines, one list per polyline.
std::vector<std::vector<Point3<double>>> polylinePositions(const SnapPolylines& lines)
{
    std::vector<std::vector<Point3<double>>> out;
    for (std::size_t p = 0; p < lines.numberPolylines(); ++p) {
        std::vector<Point3<double>> positions;
        for (SnapPolylines::Key k : lines.polyline(p))
            positions.push_back(lines.getVertexByKey(k));
        if (!positions.empty())
            out.push_back(std::move(positions));
    }
    return out;
}

// The height of the mesh above (x, y): the first triangle that holds the
// point in plan view, its plane interpolated. False off the mesh and over
// triangles that stand vertically.
bool heightAt(const GeoTriangleMesh& mesh, double x, double y, double& z)
{
    constexpr double kInside = -1e-9;
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const auto& t = it->second;
        const Point3<double>& a = mesh.getVertexByKey(t.mV0);
        const Point3<double>& b = mesh.getVertexByKey(t.mV1);
        const Point3<double>& c = mesh.getVertexByKey(t.mV2);
        const double det = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
        if (std::fabs(det) < 1e-15)
            continue;
        const double l1 = ((x - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (y - a.y())) / det;
        const double l2 = ((b.x() - a.x()) * (y - a.y()) - (x - a.x()) * (b.y() - a.y())) / det;
        const double l0 = 1.0 - l1 - l2;
        if (l0 < kInside || l1 < kInside || l2 < kInside)
            continue;
        z = l0 * a.z() + l1 * b.z() + l2 * c.z();
        return true;
    }
    return false;
}

// Where, as fractions strictly between 0 and 1, the plan segment from a to
// b crosses the plan edges of the mesh's triangles, in ascending order
// without repeats: a line draped only at its own vertices would cut
// through the folds of the mesh between them.
std::vector<double> edgeCrossings(const GeoTriangleMesh& mesh, const Point3<double>& a, const Point3<double>& b)
{
    std::vector<double> out;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const std::uint64_t keys[3] = {it->second.mV0, it->second.mV1, it->second.mV2};
        for (int e = 0; e < 3; ++e) {
            const Point3<double>& p = mesh.getVertexByKey(keys[e]);
            const Point3<double>& q = mesh.getVertexByKey(keys[(e + 1) % 3]);
            const double ex = q.x() - p.x();
            const double ey = q.y() - p.y();
            const double det = dx * ey - dy * ex;
            if (std::fabs(det) < 1e-15)
                continue;
            const double f = ((p.x() - a.x()) * ey - (p.y() - a.y()) * ex) / det;
            const double g = ((p.x() - a.x()) * dy - (p.y() - a.y()) * dx) / det;
            if (f > 1e-9 && f < 1 - 1e-9 && g >= -1e-12 && g <= 1 + 1e-12)
                out.push_back(f);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(), [](double x, double y) { return y - x < 1e-9; }), out.end());
    return out;
}

struct Segment
{
    Point3<double> a;
    Point3<double> b;
};

// Where the triangle crosses the plane (n, d): the two points on its edges
// with signed distances of opposite sign. False when it does not cross.
bool crossingOfPlane(const Point3<double> (&t)[3], const Point3<double>& n, double d, double tolerance,
    Point3<double>& first, Point3<double>& second)
{
    double s[3];
    for (int i = 0; i < 3; ++i) {
        s[i] = n.dotProduct(t[i]) - d;
        if (std::fabs(s[i]) < tolerance)
            s[i] = 0;
    }
    if ((s[0] > 0 && s[1] > 0 && s[2] > 0) || (s[0] < 0 && s[1] < 0 && s[2] < 0))
        return false;
    if (s[0] == 0 && s[1] == 0 && s[2] == 0)
        return false; // coplanar triangles give no line
    std::vector<Point3<double>> points;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (s[i] == 0)
            points.push_back(t[i]);
        if ((s[i] < 0 && s[j] > 0) || (s[i] > 0 && s[j] < 0)) {
            const double f = s[i] / (s[i] - s[j]);
            points.push_back(t[i] + (t[j] - t[i]) * f);
        }
    }
    if (points.size() < 2)
        return false;
    first = points[0];
    second = points[1];
    return true;
}

// The segment along which two triangles meet, when they meet along more
// than a point.
bool triangleIntersection(
    const Point3<double> (&p)[3], const Point3<double> (&q)[3], double tolerance, Segment& out)
{
    Point3<double> np = (p[1] - p[0]).crossProduct(p[2] - p[0]);
    Point3<double> nq = (q[1] - q[0]).crossProduct(q[2] - q[0]);
    const double lp = np.length();
    const double lq = nq.length();
    if (lp < 1e-15 || lq < 1e-15)
        return false;
    np = np / lp;
    nq = nq / lq;
    Point3<double> p1, p2, q1, q2;
    if (!crossingOfPlane(p, nq, nq.dotProduct(q[0]), tolerance, p1, p2))
        return false;
    if (!crossingOfPlane(q, np, np.dotProduct(p[0]), tolerance, q1, q2))
        return false;
    const Point3<double> dir = np.crossProduct(nq);
    if (dir.length() < 1e-12)
        return false;
    double a0 = dir.dotProduct(p1), a1 = dir.dotProduct(p2);
    double b0 = dir.dotProduct(q1), b1 = dir.dotProduct(q2);
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(p1, p2);
    }
    if (b0 > b1) {
        std::swap(b0, b1);
        std::swap(q1, q2);
    }
    const double lo = std::max(a0, b0);
    const double hi = std::min(a1, b1);
    if (hi - lo <= tolerance * dir.length())
        return false;
    out.a = a0 >= b0 ? p1 : q1;
    out.b = a1 <= b1 ? p2 : q2;
    return true;
}

// Chains the segments into polylines through ends that agree within the
// tolerance.
std::vector<std::vector<Point3<double>>> chainSegments(std::vector<Segment> segments, double tolerance)
{
    std::vector<std::vector<Point3<double>>> lines;
    std::vector<bool> used(segments.size(), false);
    auto near = [tolerance](const Point3<double>& a, const Point3<double>& b) {
        return (a - b).length() <= tolerance;
    };
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        std::vector<Point3<double>> line{segments[s].a, segments[s].b};
        bool grown = true;
        while (grown) {
            grown = false;
            for (std::size_t o = 0; o < segments.size(); ++o) {
                if (used[o])
                    continue;
                const Segment& g = segments[o];
                if (near(line.back(), g.a))
                    line.push_back(g.b);
                else if (near(line.back(), g.b))
                    line.push_back(g.a);
                else if (near(line.front(), g.b))
                    line.insert(line.begin(), g.a);
                else if (near(line.front(), g.a))
                    line.insert(line.begin(), g.b);
                else
                    continue;
                used[o] = true;
                grown = true;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void corners(const GeoTriangleMesh& mesh, const GeoTriangleMesh::Triangle& t, Point3<double> (&out)[3])
{
    out[0] = mesh.getVertexByKey(t.mV0);
    out[1] = mesh.getVertexByKey(t.mV1);
    out[2] = mesh.getVertexByKey(t.mV2);
}

BoundingBox<double> boxOf(const Point3<double> (&t)[3], double margin)
{
    BoundingBox<double> box;
    for (const auto& p : t)
        box.expandBy(p);
    box.expandBy(box.min - Point3<double>(margin, margin, margin));
    box.expandBy(box.max + Point3<double>(margin, margin, margin));
    return box;
}

bool overlap(const BoundingBox<double>& a, const BoundingBox<double>& b)
{
    return a.min.x() <= b.max.x() && b.min.x() <= a.max.x() && a.min.y() <= b.max.y() && b.min.y() <= a.max.y()
        && a.min.z() <= b.max.z() && b.min.z() <= a.max.z();
}

// Triangles between two polylines: walks both from their starts, each step
// closing the shorter diagonal; the second line is turned round when its
// end lies nearer the first line's start than its own start.
void stitch(std::vector<Point3<double>> a, std::vector<Point3<double>> b,
    const std::function<std::uint64_t(const Point3<double>&)>& vertex, GeoTriangleMesh& mesh)
{
    if (a.empty() || b.empty() || a.size() + b.size() < 3)
        return;
    if ((b.back() - a.front()).length() < (b.front() - a.front()).length())
        std::reverse(b.begin(), b.end());
    std::size_t i = 0;
    std::size_t j = 0;
    auto add = [&](const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2) {
        const std::uint64_t k0 = vertex(p0);
        const std::uint64_t k1 = vertex(p1);
        const std::uint64_t k2 = vertex(p2);
        if (k0 != k1 && k1 != k2 && k0 != k2)
            mesh.addTriangle(k0, k1, k2);
    };
    while (i + 1 < a.size() || j + 1 < b.size()) {
        const bool advanceA = j + 1 >= b.size()
            || (i + 1 < a.size() && (a[i + 1] - b[j]).length() <= (a[i] - b[j + 1]).length());
        if (advanceA) {
            add(a[i], a[i + 1], b[j]);
            ++i;
        } else {
            add(a[i], b[j + 1], b[j]);
            ++j;
        }
    }
}

} // namespace

// --- Lines ---

ModelSnapPolylines::ModelSnapPolylines(std::shared_ptr<GeoPolylineCollection> shape)
    : m_shape(shape ? std::move(shape) : std::make_shared<GeoPolylineCollection>())
{
}

std::shared_ptr<GeoPolylineCollection> ModelSnapPolylines::collectionOf(const std::shared_ptr<SnapPolylines>& lines)
{
    if (!lines)
        return nullptr;
    if (auto own = std::dynamic_pointer_cast<ModelSnapPolylines>(lines))
        return own->collection();
    auto copy = std::make_shared<GeoPolylineCollection>();
    for (std::size_t p = 0; p < lines->numberPolylines(); ++p) {
        std::vector<std::uint64_t> keys;
        for (SnapPolylines::Key k : lines->polyline(p))
            keys.push_back(copy->addVertex(k, lines->getVertexByKey(k)));
        copy->addPolyline(keys);
    }
    return copy;
}

std::shared_ptr<SnapPolylines> ModelSnapPolylines::createEmpty() const
{
    if (std::dynamic_pointer_cast<GeoPolygon>(m_shape))
        return std::make_shared<ModelSnapPolylines>(std::make_shared<GeoPolygon>());
    return std::make_shared<ModelSnapPolylines>(std::make_shared<GeoPolylineCollection>());
}

std::shared_ptr<SnapPolylines> ModelSnapPolylines::clone() const
{
    std::shared_ptr<GeoPolylineCollection> copy(static_cast<GeoPolylineCollection*>(m_shape->clone()));
    return std::make_shared<ModelSnapPolylines>(copy);
}

std::uint64_t ModelSnapPolylines::numberVertices() const
{
    return m_shape->numberVertices();
}

Point3<double> ModelSnapPolylines::getVertexByKey(Key key) const
{
    return m_shape->getVertexByKey(key);
}

Point3<double> ModelSnapPolylines::getVertexByIndex(std::uint64_t index) const
{
    return m_shape->getVertexByIndex(index);
}

std::vector<SnapPolylines::Key> ModelSnapPolylines::vertexKeys() const
{
    std::vector<Key> keys;
    for (int p = 0; p < m_shape->numberPolylines(); ++p)
        for (std::uint64_t k : m_shape->polylineKeys(p))
            keys.push_back(k);
    return keys;
}

std::size_t ModelSnapPolylines::numberPolylines() const
{
    return std::size_t(m_shape->numberPolylines());
}

std::vector<SnapPolylines::Key> ModelSnapPolylines::polyline(std::size_t index) const
{
    return m_shape->polylineKeys(int(index));
}

SnapPolylines::Key ModelSnapPolylines::addVertex(const Point3<double>& p)
{
    return m_shape->addVertex(p);
}

SnapPolylines::Key ModelSnapPolylines::addVertexEnd(const Point3<double>& p)
{
    return m_shape->addVertexEnd(p);
}

void ModelSnapPolylines::addPolyline()
{
    m_shape->addPolyline(std::vector<std::uint64_t>());
}

SnapPolylines::Key ModelSnapPolylines::addVertexAfter(
    const Point3<double>& p, std::size_t position, std::size_t polyline)
{
    return m_shape->addVertexAfter(p, int(position), int(polyline));
}

void ModelSnapPolylines::clearVertices()
{
    m_shape->clearVertices();
}

void ModelSnapPolylines::removeVerticesByKey(const std::set<Key>& keys)
{
    QSet<quint64> set;
    for (Key k : keys)
        set.insert(k);
    m_shape->removeVerticesByKey(set);
}

void ModelSnapPolylines::removeEmptyPolylines()
{
    std::vector<KeyPolyStraightLine> kept;
    for (int p = 0; p < m_shape->numberPolylines(); ++p)
        if (!m_shape->polylineKeys(p).empty())
            kept.emplace_back(m_shape->polylineKeys(p));
    m_shape->setPolylines(kept);
}

void ModelSnapPolylines::reverse()
{
    std::vector<KeyPolyStraightLine> lines;
    for (int p = 0; p < m_shape->numberPolylines(); ++p) {
        std::vector<std::uint64_t> keys = m_shape->polylineKeys(p);
        std::reverse(keys.begin(), keys.end());
        lines.emplace_back(keys);
    }
    m_shape->setPolylines(lines);
}

void ModelSnapPolylines::joinPolyLines(double distance)
{
    std::vector<std::vector<std::uint64_t>> lines;
    for (int p = 0; p < m_shape->numberPolylines(); ++p)
        lines.push_back(m_shape->polylineKeys(p));
    auto near = [&](std::uint64_t a, std::uint64_t b) {
        return (m_shape->getVertexByKey(a) - m_shape->getVertexByKey(b)).length() <= distance;
    };
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < lines.size() && !joined; ++i) {
            for (std::size_t j = 0; j < lines.size() && !joined; ++j) {
                if (i == j || lines[i].empty() || lines[j].empty())
                    continue;
                std::vector<std::uint64_t>& a = lines[i];
                std::vector<std::uint64_t> b = lines[j];
                if (near(a.back(), b.back()))
                    std::reverse(b.begin(), b.end());
                else if (near(a.front(), b.front())) {
                    std::reverse(a.begin(), a.end());
                }
                if (!near(a.back(), b.front()))
                    continue;
                // A shared end key is kept once.
                const std::size_t skip = a.back() == b.front() ? 1 : 0;
                a.insert(a.end(), b.begin() + long(skip), b.end());
                lines.erase(lines.begin() + long(j));
                joined = true;
            }
        }
    }
    std::vector<KeyPolyStraightLine> out;
    for (const auto& keys : lines)
        out.emplace_back(keys);
    m_shape->setPolylines(out);
}

void ModelSnapPolylines::joinAllPolyLines(double distance)
{
    joinPolyLines(distance);
}

void ModelSnapPolylines::transform(const Matrix4x4<double>& matrix)
{
    m_shape->transform(matrix);
}

// --- Meshes ---

ModelSnapMesh::ModelSnapMesh(std::shared_ptr<GeoTriangleMesh> mesh)
    : m_mesh(mesh ? std::move(mesh) : std::make_shared<GeoTriangleMesh>())
{
}

std::shared_ptr<GeoTriangleMesh> ModelSnapMesh::meshOf(const SnapMesh& mesh)
{
    if (const auto* own = dynamic_cast<const ModelSnapMesh*>(&mesh))
        return own->mesh();
    auto copy = std::make_shared<GeoTriangleMesh>();
    std::map<std::uint64_t, std::uint64_t> keys;
    auto key = [&](std::uint64_t k) {
        auto it = keys.find(k);
        if (it == keys.end())
            it = keys.emplace(k, copy->addVertex(mesh.getVertexByKey(k))).first;
        return it->second;
    };
    for (std::uint64_t t : mesh.triangleKeys()) {
        const SnapTriangle tri = mesh.triangle(t);
        copy->addTriangle(key(tri.vertex[0]), key(tri.vertex[1]), key(tri.vertex[2]));
    }
    return copy;
}

std::shared_ptr<SnapMesh> ModelSnapMesh::clone() const
{
    return std::make_shared<ModelSnapMesh>(std::make_shared<GeoTriangleMesh>(*m_mesh));
}

void ModelSnapMesh::transform(const Matrix4x4<double>& matrix)
{
    m_mesh->transform(matrix);
}

std::uint64_t ModelSnapMesh::numberVertices() const
{
    return m_mesh->numberVertices();
}

Point3<double> ModelSnapMesh::getVertexByKey(std::uint64_t key) const
{
    return m_mesh->getVertexByKey(key);
}

std::vector<std::uint64_t> ModelSnapMesh::triangleKeys() const
{
    std::vector<std::uint64_t> keys;
    keys.reserve(m_mesh->numberMeshTriangles());
    for (auto it = m_mesh->beginTriangles(); it != m_mesh->endTriangles(); ++it)
        keys.push_back(it->first);
    return keys;
}

SnapTriangle ModelSnapMesh::triangle(std::uint64_t key) const
{
    // The neighbours are a cache that edits leave out of date.
    m_mesh->updateAdjacencyData(false);
    const GeoTriangleMesh::Triangle& t = m_mesh->keyTriangle(key);
    return SnapTriangle{{t.mV0, t.mV1, t.mV2}, {t.mT0, t.mT1, t.mT2}};
}

Point3<double> ModelSnapMesh::averageNormal() const
{
    return m_mesh->averageNormal();
}

Point3<double> ModelSnapMesh::centroid() const
{
    return m_mesh->centroid();
}

BoundingBox<double> ModelSnapMesh::getBoundingBox() const
{
    return m_mesh->getBoundingBox();
}

std::vector<std::vector<std::uint64_t>> ModelSnapMesh::boundaryRings() const
{
    GeoPolylineCollection lines;
    m_mesh->boundaryLines(lines, true, false);
    std::vector<std::vector<std::uint64_t>> rings;
    for (int p = 0; p < lines.numberPolylines(); ++p)
        rings.push_back(lines.polylineKeys(p));
    return rings;
}

namespace {
SnapBoundary toSnapBoundary(const GeoTriangleMesh::Boundary& boundary)
{
    SnapBoundary out;
    out.loop = boundary.mLine.getVertexKeys();
    out.depth = boundary.mDepth;
    for (const auto& child : boundary.mChildren)
        out.children.push_back(toSnapBoundary(child));
    return out;
}
} // namespace

std::vector<SnapBoundary> ModelSnapMesh::boundaryTree() const
{
    std::vector<SnapBoundary> tree;
    for (const auto& boundary : m_mesh->boundaryLines(false, nullptr))
        tree.push_back(toSnapBoundary(boundary));
    return tree;
}

void ModelSnapMesh::fixComplexOrientations()
{
    m_mesh->fixComplexOrientations(nullptr);
}

// --- Geos ---

ModelSnapGeo::ModelSnapGeo(std::shared_ptr<Geo> geo)
    : m_geo(std::move(geo))
{
}

std::shared_ptr<SnapGeo> ModelSnapGeo::wrap(std::shared_ptr<Geo> geo)
{
    if (!geo)
        return nullptr;
    return std::make_shared<ModelSnapGeo>(std::move(geo));
}

GeoId ModelSnapGeo::id() const
{
    return m_geo->id();
}

BoundingBox<double> ModelSnapGeo::bounding_box() const
{
    return m_geo->bounding_box();
}

std::shared_ptr<SnapMesh> ModelSnapGeo::mesh() const
{
    auto mesh = m_geo->typedShape<GeoTriangleMesh>();
    return mesh ? std::make_shared<ModelSnapMesh>(mesh) : nullptr;
}

std::shared_ptr<SnapPolylines> ModelSnapGeo::lines() const
{
    auto lines = m_geo->typedShape<GeoPolylineCollection>();
    return lines ? std::make_shared<ModelSnapPolylines>(lines) : nullptr;
}

void ModelSnapGeo::setOwner(Model* model)
{
    m_geo->setOwner(model);
}

// --- Builders ---

ModelSnapPolylineBuilder::ModelSnapPolylineBuilder(std::shared_ptr<builder::PolylineBuilder> builder)
    : m_builder(std::move(builder))
{
}

void ModelSnapPolylineBuilder::start(GeoId id)
{
    // A builder starts only from the unstarted state; restarting discards.
    m_builder->clear();
    m_builder->start(id);
}

bool ModelSnapPolylineBuilder::started() const
{
    return m_builder->is_started();
}

std::uint64_t ModelSnapPolylineBuilder::numberVertices() const
{
    return m_builder->polylineShape() ? m_builder->numberVertices() : 0;
}

std::shared_ptr<SnapGeo> ModelSnapPolylineBuilder::finish_unattached()
{
    if (!m_builder->is_started())
        return nullptr;
    return ModelSnapGeo::wrap(m_builder->finish_unattached());
}

void ModelSnapPolylineBuilder::clear()
{
    m_builder->clear();
}

void ModelSnapPolylineBuilder::newLine()
{
    if (!m_builder->is_started())
        start(GeoId::null());
    m_builder->newLine();
}

std::uint64_t ModelSnapPolylineBuilder::insert_vertex(double x, double y, double z)
{
    if (!m_builder->is_started())
        start(GeoId::null());
    return m_builder->insert_vertex(x, y, z);
}

std::shared_ptr<SnapPolylines> ModelSnapPolylineBuilder::polylineShape() const
{
    auto shape = m_builder->polylineShape();
    return shape ? std::make_shared<ModelSnapPolylines>(shape) : nullptr;
}

void ModelSnapPolylineBuilder::setShape(const std::shared_ptr<SnapPolylines>& shape)
{
    if (!m_builder->is_started())
        start(GeoId::null());
    m_builder->setShape(ModelSnapPolylines::collectionOf(shape));
}

ModelSnapMeshBuilder::ModelSnapMeshBuilder(std::shared_ptr<builder::MeshBuilder> builder)
    : m_builder(std::move(builder))
{
}

void ModelSnapMeshBuilder::start(GeoId id)
{
    m_builder->clear();
    m_builder->start(id);
}

bool ModelSnapMeshBuilder::started() const
{
    return m_builder->is_started();
}

std::uint64_t ModelSnapMeshBuilder::numberVertices() const
{
    return m_builder->triangleMeshShape() ? m_builder->triangleMeshShape()->numberVertices() : 0;
}

std::shared_ptr<SnapGeo> ModelSnapMeshBuilder::finish_unattached()
{
    if (!m_builder->is_started())
        return nullptr;
    return ModelSnapGeo::wrap(m_builder->finish_unattached());
}

std::shared_ptr<SnapMesh> ModelSnapMeshBuilder::triangleMeshShape() const
{
    auto mesh = m_builder->triangleMeshShape();
    return mesh ? std::make_shared<ModelSnapMesh>(mesh) : nullptr;
}

void ModelSnapMeshBuilder::setShape(const std::shared_ptr<SnapMesh>& shape)
{
    if (!m_builder->is_started())
        start(GeoId::null());
    m_builder->setShape(shape ? ModelSnapMesh::meshOf(*shape) : std::make_shared<GeoTriangleMesh>());
}

ModelSnapPolygonBuilder::ModelSnapPolygonBuilder(std::shared_ptr<builder::PolygonBuilder> builder)
    : m_builder(std::move(builder))
{
}

void ModelSnapPolygonBuilder::start(GeoId id)
{
    m_builder->clear();
    m_builder->start(id);
}

bool ModelSnapPolygonBuilder::started() const
{
    return m_builder->is_started();
}

std::uint64_t ModelSnapPolygonBuilder::numberVertices() const
{
    return m_builder->polygonShape() ? m_builder->numberVertices() : 0;
}

std::shared_ptr<SnapGeo> ModelSnapPolygonBuilder::finish_unattached()
{
    if (!m_builder->is_started())
        return nullptr;
    return ModelSnapGeo::wrap(m_builder->finish_unattached());
}

void ModelSnapPolygonBuilder::newPolygon()
{
    if (!m_builder->is_started())
        start(GeoId::null());
    m_builder->newPolygon();
}

std::uint64_t ModelSnapPolygonBuilder::insert_vertex(double x, double y, double z)
{
    if (!m_builder->is_started())
        start(GeoId::null());
    return m_builder->insert_vertex(x, y, z);
}

std::shared_ptr<SnapPolylines> ModelSnapPolygonBuilder::polygonShape() const
{
    auto shape = m_builder->polygonShape();
    return shape ? std::make_shared<ModelSnapPolylines>(shape) : nullptr;
}

void ModelSnapPolygonBuilder::setShape(const std::shared_ptr<SnapPolylines>& shape)
{
    if (!m_builder->is_started())
        start(GeoId::null());
    auto collection = ModelSnapPolylines::collectionOf(shape);
    if (auto polygon = std::dynamic_pointer_cast<GeoPolygon>(collection)) {
        m_builder->setShape(polygon);
        return;
    }
    auto polygon = std::make_shared<GeoPolygon>();
    if (collection) {
        for (int p = 0; p < collection->numberPolylines(); ++p) {
            std::vector<std::uint64_t> keys;
            for (std::uint64_t k : collection->polylineKeys(p))
                keys.push_back(polygon->addVertex(k, collection->getVertexByKey(k)));
            polygon->addPolyline(keys);
        }
    }
    m_builder->setShape(polygon);
}

// --- Services ---

ModelSnapServices::ModelSnapServices(Model* model)
    : m_model(model)
{
}

std::shared_ptr<SnapServices> ModelSnapServices::forModel(Model* model)
{
    return std::make_shared<ModelSnapServices>(model);
}

std::shared_ptr<SnapPolylineBuilder> ModelSnapServices::createPolylineBuilder()
{
    if (!m_model)
        return nullptr;
    return std::make_shared<ModelSnapPolylineBuilder>(builder::PolylineBuilder::create(m_model));
}

std::shared_ptr<SnapMeshBuilder> ModelSnapServices::createMeshBuilder()
{
    if (!m_model)
        return nullptr;
    return std::make_shared<ModelSnapMeshBuilder>(builder::MeshBuilder::create(m_model));
}

std::shared_ptr<SnapPolygonBuilder> ModelSnapServices::createPolygonBuilder()
{
    if (!m_model)
        return nullptr;
    auto polygon = std::make_shared<builder::PolygonBuilder>(m_model);
    return std::make_shared<ModelSnapPolygonBuilder>(polygon);
}

BoundingBox<double> ModelSnapServices::modelBoundingBox()
{
    return m_model ? m_model->bounding_box() : BoundingBox<double>();
}

std::pair<std::shared_ptr<SnapPolylineBuilder>, std::vector<std::shared_ptr<SnapMeshBuilder>>>
ModelSnapServices::cut_surface_with_surface(const std::shared_ptr<SnapGeo>&, const SnapMesh&, double)
{
    // No cutting engine: the surface stays whole, as if the mesh missed it.
    return {};
}

std::shared_ptr<SnapPolylineBuilder> ModelSnapServices::intersect_surface_with_surface(
    const SnapMesh& first, const SnapMesh& second, double tolerance)
{
    const std::shared_ptr<GeoTriangleMesh> a = ModelSnapMesh::meshOf(first);
    const std::shared_ptr<GeoTriangleMesh> b = ModelSnapMesh::meshOf(second);
    const Point3<double> boxA[3] = {a->getBoundingBox().min, a->getBoundingBox().max, a->getBoundingBox().max};
    const Point3<double> boxB[3] = {b->getBoundingBox().min, b->getBoundingBox().max, b->getBoundingBox().max};
    if (a->numberMeshTriangles() == 0 || b->numberMeshTriangles() == 0
        || !overlap(boxOf(boxA, tolerance), boxOf(boxB, tolerance)))
        return nullptr;
    std::vector<std::pair<BoundingBox<double>, const GeoTriangleMesh::Triangle*>> others;
    for (auto it = b->beginTriangles(); it != b->endTriangles(); ++it) {
        Point3<double> q[3];
        corners(*b, it->second, q);
        others.emplace_back(boxOf(q, tolerance), &it->second);
    }
    std::vector<Segment> segments;
    for (auto it = a->beginTriangles(); it != a->endTriangles(); ++it) {
        Point3<double> p[3];
        corners(*a, it->second, p);
        const BoundingBox<double> box = boxOf(p, tolerance);
        for (const auto& [otherBox, other] : others) {
            if (!overlap(box, otherBox))
                continue;
            Point3<double> q[3];
            corners(*b, *other, q);
            Segment s;
            if (triangleIntersection(p, q, tolerance, s))
                segments.push_back(s);
        }
    }
    if (segments.empty())
        return nullptr;
    std::shared_ptr<SnapPolylineBuilder> builder = createPolylineBuilder();
    if (!builder)
        return nullptr;
    builder->start(GeoId::null());
    // Chaining uses a tolerance a little wider than the cut's, so that the
    // ends that two neighbouring triangles give for one edge crossing meet.
    for (const auto& line : chainSegments(std::move(segments), std::max(tolerance, 1e-9) * 10)) {
        builder->newLine();
        for (const auto& point : line)
            builder->insert_vertex(point.x(), point.y(), point.z());
    }
    return builder;
}

std::shared_ptr<SnapPolylineBuilder> ModelSnapServices::project_line_to_surface(
    const std::shared_ptr<SnapGeo>& line, const SnapMesh& mesh, double)
{
    const std::shared_ptr<SnapPolylines> lines = line ? line->lines() : nullptr;
    if (!lines)
        return nullptr;
    const std::shared_ptr<GeoTriangleMesh> target = ModelSnapMesh::meshOf(mesh);
    std::vector<std::vector<Point3<double>>> draped;
    for (const auto& positions : polylinePositions(*lines)) {
        std::vector<Point3<double>> onMesh;
        auto drape = [&](double x, double y) {
            double z = 0;
            if (heightAt(*target, x, y, z))
                onMesh.emplace_back(x, y, z);
        };
        for (std::size_t i = 0; i < positions.size(); ++i) {
            drape(positions[i].x(), positions[i].y());
            if (i + 1 < positions.size())
                for (double f : edgeCrossings(*target, positions[i], positions[i + 1]))
                    drape(positions[i].x() + f * (positions[i + 1].x() - positions[i].x()),
                        positions[i].y() + f * (positions[i + 1].y() - positions[i].y()));
        }
        if (!onMesh.empty())
            draped.push_back(std::move(onMesh));
    }
    if (draped.empty())
        return nullptr;
    std::shared_ptr<SnapPolylineBuilder> builder = createPolylineBuilder();
    if (!builder)
        return nullptr;
    builder->start(GeoId::null());
    for (const auto& positions : draped) {
        builder->newLine();
        for (const auto& p : positions)
            builder->insert_vertex(p.x(), p.y(), p.z());
    }
    return builder;
}

std::shared_ptr<SnapMeshBuilder> ModelSnapServices::build_mesh_surface_from_lines(
    const std::vector<std::shared_ptr<const SnapPolylines>>& lines, double, bool, bool uniqueVertices,
    double tolerance)
{
    std::vector<std::vector<Point3<double>>> chains;
    for (const auto& line : lines) {
        if (!line)
            continue;
        std::vector<Point3<double>> chain;
        for (const auto& positions : polylinePositions(*line))
            chain.insert(chain.end(), positions.begin(), positions.end());
        if (!chain.empty())
            chains.push_back(std::move(chain));
    }
    if (chains.size() < 2)
        return nullptr;
    auto mesh = std::make_shared<GeoTriangleMesh>();
    auto vertex = [&](const Point3<double>& p) {
        return uniqueVertices ? mesh->addUniqueVertex(p, tolerance) : mesh->addVertex(p);
    };
    for (std::size_t i = 0; i + 1 < chains.size(); ++i)
        stitch(chains[i], chains[i + 1], vertex, *mesh);
    if (mesh->numberMeshTriangles() == 0)
        return nullptr;
    std::shared_ptr<SnapMeshBuilder> builder = createMeshBuilder();
    if (!builder)
        return nullptr;
    builder->start(GeoId::null());
    builder->setShape(std::make_shared<ModelSnapMesh>(mesh));
    return builder;
}

std::shared_ptr<SnapMeshBuilder> ModelSnapServices::mergeMeshes(
    const std::vector<std::shared_ptr<SnapGeo>>& meshes, bool mergeVertices)
{
    auto merged = std::make_shared<GeoTriangleMesh>();
    for (const auto& geo : meshes) {
        const std::shared_ptr<SnapMesh> mesh = geo ? geo->mesh() : nullptr;
        if (mesh)
            merged->addGeoTriangleMesh(*ModelSnapMesh::meshOf(*mesh));
    }
    if (merged->numberMeshTriangles() == 0)
        return nullptr;
    if (mergeVertices)
        merged->removeDuplicateVertices(1e-6, nullptr);
    std::shared_ptr<SnapMeshBuilder> builder = createMeshBuilder();
    if (!builder)
        return nullptr;
    builder->start(GeoId::null());
    builder->setShape(std::make_shared<ModelSnapMesh>(merged));
    return builder;
}

std::shared_ptr<SnapMeshBuilder> ModelSnapServices::project_polygon_to_surfaces(
    const std::shared_ptr<SnapGeo>& polygon, const std::vector<std::shared_ptr<SnapGeo>>& surfaces, bool)
{
    const std::shared_ptr<SnapPolylines> lines = polygon ? polygon->lines() : nullptr;
    const auto outline = lines ? std::dynamic_pointer_cast<GeoPolygon>(ModelSnapPolylines::collectionOf(lines)) : nullptr;
    if (!outline)
        return nullptr;
    std::vector<std::shared_ptr<const GeoVertexSurface>> targets;
    for (const auto& surface : surfaces) {
        if (const std::shared_ptr<SnapMesh> mesh = surface ? surface->mesh() : nullptr)
            targets.push_back(ModelSnapMesh::meshOf(*mesh));
    }
    const auto patch = algorithms::polygonPatchOnSurfaces(*outline, targets, nullptr);
    if (!patch)
        return nullptr;
    std::shared_ptr<SnapMeshBuilder> builder = createMeshBuilder();
    if (!builder)
        return nullptr;
    builder->start(GeoId::null());
    builder->setShape(std::make_shared<ModelSnapMesh>(patch));
    return builder;
}

std::shared_ptr<SnapMeshBuilder> ModelSnapServices::extendSurfaceToBBox(
    const std::shared_ptr<SnapGeo>&, const BoundingBox<double>&)
{
    // No surface extension engine: the extension is reported as failed.
    return nullptr;
}

} // namespace nquarex::model::geo::geo_shapes
