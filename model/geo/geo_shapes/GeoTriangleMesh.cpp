#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoTriangleMeshVisitor.h"
#include "model/geo/geo_shapes/GeoTriangleMeshVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace nquarex::model::geo::geo_shapes {

namespace {

// An undirected edge as its ordered vertex pair. Keying the edge table by
// the pair itself, not by one number packed from both keys, keeps edges of
// vertex keys at or above 2^32 apart.
struct EdgePairHash
{
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& edge) const
    {
        const std::uint64_t h = edge.first * 0x9E3779B97F4A7C15ull ^ (edge.second + 0x7F4A7C159E3779B9ull);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

std::pair<std::uint64_t, std::uint64_t> edgePair(std::uint64_t a, std::uint64_t b)
{
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

bool sameEdge(std::uint64_t a, std::uint64_t b, const std::pair<std::uint64_t, std::uint64_t>& edge)
{
    return edgePair(a, b) == edge;
}

// Sets the neighbour fields of t across the edge to neighbour; every edge of
// t is tested.
void linkAcross(GeoTriangleMesh::Triangle& t, const std::pair<std::uint64_t, std::uint64_t>& edge,
    std::uint64_t neighbour)
{
    if (sameEdge(t.mV1, t.mV2, edge))
        t.mT0 = neighbour;
    if (sameEdge(t.mV2, t.mV0, edge))
        t.mT1 = neighbour;
    if (sameEdge(t.mV0, t.mV1, edge))
        t.mT2 = neighbour;
}

} // namespace

// --- Triangle record ---------------------------------------------------------

TriangleKeys GeoTriangleMesh::Triangle::adjacentTriangleKeys() const
{
    TriangleKeys keys;
    for (const std::uint64_t t : {mT0, mT1, mT2})
        if (t != NULL_KEY)
            keys.addTriangleKey(t);
    return keys;
}

bool GeoTriangleMesh::Triangle::replaceAdjacentTriangleKey(std::uint64_t oldKey, std::uint64_t newKey)
{
    bool replaced = false;
    for (std::uint64_t* t : {&mT0, &mT1, &mT2})
        if (*t == oldKey) {
            *t = newKey;
            replaced = true;
        }
    return replaced;
}

int GeoTriangleMesh::Triangle::orientedEdgeIndex(std::uint64_t a, std::uint64_t b) const
{
    if (mV0 == a || mV0 == b) {
        if (mV0 == a && mV1 == b)
            return 3;
        if (mV0 == b && mV1 == a)
            return -3;
        if (mV2 == a && mV0 == b)
            return 2;
        if (mV2 == b && mV0 == a)
            return -2;
        return 0;
    }
    if (mV1 == a && mV2 == b)
        return 1;
    if (mV1 == b && mV2 == a)
        return -1;
    return 0;
}

// --- Whole mesh -------------------------------------------------------------

GeoTriangleMesh::GeoTriangleMesh() = default;

GeoTriangleMesh::GeoTriangleMesh(const GeoTriangleMesh& other) = default;

GeoTriangleMesh& GeoTriangleMesh::operator=(const GeoTriangleMesh& other) = default;

GeoTriangleMesh::~GeoTriangleMesh() = default;

AbstractGeoShape* GeoTriangleMesh::clone() const
{
    return new GeoTriangleMesh(*this);
}

void GeoTriangleMesh::clear()
{
    m_triangles.clear();
    m_faceKeys.clear();
    m_nextFaceKey = 0;
    GeoVertexShape::clearVertices();
}

void GeoTriangleMesh::clearVertices()
{
    clear();
}

bool GeoTriangleMesh::isEmpty() const
{
    return m_triangles.empty();
}

bool GeoTriangleMesh::isValid() const
{
    return !isEmpty();
}

// --- Vertices ----------------------------------------------------------------

std::uint64_t GeoTriangleMesh::addVertex(const Point3<double>& point)
{
    return GeoVertexShape::addVertex(point);
}

std::uint64_t GeoTriangleMesh::addVertex(std::uint64_t key, const Point3<double>& point)
{
    return GeoVertexShape::addVertex(key, point);
}

std::uint64_t GeoTriangleMesh::addUniqueVertex(const Point3<double>& point, double tolerance)
{
    const double tolerance2 = tolerance * tolerance;
    for (std::uint64_t i = 0, n = numberVertices(); i < n; ++i) {
        const std::uint64_t key = getVertexKeyFromIndex(i);
        if ((getVertexByKey(key) - point).length2() <= tolerance2)
            return key;
    }
    return addVertex(point);
}

std::uint64_t GeoTriangleMesh::addUniqueVertex(
    const Point3<double>& point, const QSet<quint64>& candidates, double tolerance)
{
    const double tolerance2 = tolerance * tolerance;
    for (const quint64 key : candidates)
        if ((getVertexByKey(key) - point).length2() <= tolerance2)
            return key;
    return addVertex(point);
}

bool GeoTriangleMesh::removeVertexByKey(std::uint64_t key)
{
    for (auto it = m_triangles.begin(); it != m_triangles.end();) {
        const Triangle& t = it->second;
        if (t.mV0 == key || t.mV1 == key || t.mV2 == key)
            it = removeTriangle(it);
        else
            ++it;
    }
    return GeoVertexShape::removeVertexByKey(key);
}

bool GeoTriangleMesh::removeVerticesByKey(const QSet<quint64>& keys)
{
    removeTriangles(getFaceKeysFromVertexKeys(keys, false), false);
    return GeoVertexShape::removeVerticesByKey(keys);
}

bool GeoTriangleMesh::removeVerticesNotUsedForTriangles()
{
    QSet<quint64> unused;
    if (!containsVerticesNotUsedForTriangulation(unused, nullptr))
        return false;
    GeoVertexShape::removeVerticesByKey(unused);
    updateAdjacencyData(true);
    return true;
}

// --- Triangles ---------------------------------------------------------------

std::uint64_t GeoTriangleMesh::addTriangle(std::uint64_t corner0, std::uint64_t corner1, std::uint64_t corner2)
{
    return addTriangle(m_nextFaceKey, corner0, corner1, corner2);
}

std::uint64_t GeoTriangleMesh::addTriangle(
    std::uint64_t key, std::uint64_t corner0, std::uint64_t corner1, std::uint64_t corner2)
{
    Triangle t;
    t.mV0 = corner0;
    t.mV1 = corner1;
    t.mV2 = corner2;
    m_triangles[key] = t;
    m_faceKeys.push_back(key);
    if (key >= m_nextFaceKey)
        m_nextFaceKey = key + 1;
    m_adjacencyInfoDirty = true;
    return key;
}

GeoTriangleMesh::triangle_iterator GeoTriangleMesh::addTriangle(std::uint64_t corner0, std::uint64_t corner1,
    std::uint64_t corner2, std::uint64_t neighbour0, std::uint64_t neighbour1, std::uint64_t neighbour2)
{
    const std::uint64_t key = m_nextFaceKey;
    const auto res = m_triangles.insert({key, Triangle {corner0, corner1, corner2, neighbour0, neighbour1, neighbour2}});
    NQUAREX_CHECK_TEXT(res.second, "res.second");
    m_faceKeys.push_back(key);
    ++m_nextFaceKey;
    return res.first;
}

std::uint64_t GeoTriangleMesh::addTriangle(std::uint64_t key, std::uint64_t corner0, std::uint64_t corner1,
    std::uint64_t corner2, std::uint64_t neighbour0, std::uint64_t neighbour1, std::uint64_t neighbour2)
{
    if (m_triangles.count(key)) {
        NQUAREX_CHECK_TEXT(false, "false");
        return NULL_KEY;
    }
    m_triangles.insert({key, Triangle {corner0, corner1, corner2}});
    m_faceKeys.push_back(key);
    if (key >= m_nextFaceKey)
        m_nextFaceKey = key + 1;

    // Link back each neighbour that runs the same directed edge.
    const std::uint64_t from[3] = {corner1, corner2, corner0};
    const std::uint64_t to[3] = {corner2, corner0, corner1};
    const std::uint64_t neighbours[3] = {neighbour0, neighbour1, neighbour2};
    for (int i = 0; i < 3; ++i) {
        const auto it = m_triangles.find(neighbours[i]);
        if (it == m_triangles.end() || it->first == key)
            continue;
        Triangle& n = it->second;
        if (n.mV0 == from[i] && n.mV1 == to[i])
            n.mT2 = key;
        else if (n.mV1 == from[i] && n.mV2 == to[i])
            n.mT0 = key;
        else if (n.mV2 == from[i] && n.mV0 == to[i])
            n.mT1 = key;
    }
    return key;
}

bool GeoTriangleMesh::removeTriangle(std::uint64_t key)
{
    const auto it = m_triangles.find(key);
    if (it == m_triangles.end())
        return false;
    removeTriangle(it);
    return true;
}

GeoTriangleMesh::triangle_iterator GeoTriangleMesh::removeTriangle(triangle_iterator it)
{
    removeTriangleConnections(it);
    const auto faceIt = std::find(m_faceKeys.begin(), m_faceKeys.end(), it->first);
    if (faceIt != m_faceKeys.end())
        m_faceKeys.erase(faceIt);
    return m_triangles.erase(it);
}

void GeoTriangleMesh::removeTriangleConnections(triangle_iterator it)
{
    if (it == m_triangles.end())
        return;
    const std::uint64_t key = it->first;
    for (const std::uint64_t n : {it->second.mT0, it->second.mT1, it->second.mT2}) {
        if (n == NULL_KEY)
            continue;
        const auto nIt = m_triangles.find(n);
        if (nIt == m_triangles.end())
            continue;
        Triangle& t = nIt->second;
        if (t.mT0 == key)
            t.mT0 = NULL_KEY;
        else if (t.mT1 == key)
            t.mT1 = NULL_KEY;
        else if (t.mT2 == key)
            t.mT2 = NULL_KEY;
    }
}

bool GeoTriangleMesh::removeTriangles(const QSet<quint64>& keys, bool removeUnusedVertices)
{
    for (const quint64 key : keys) {
        const auto it = m_triangles.find(key);
        if (it == m_triangles.end())
            continue;
        removeTriangleConnections(it);
        m_triangles.erase(it);
    }
    removeFaceKeys(keys);
    if (removeUnusedVertices)
        removeVerticesNotUsedForTriangles();
    return true;
}

void GeoTriangleMesh::removeFaceKeys(const QSet<quint64>& keys)
{
    m_faceKeys.erase(std::remove_if(m_faceKeys.begin(), m_faceKeys.end(),
                         [&keys](std::uint64_t key) { return keys.contains(key); }),
        m_faceKeys.end());
}

namespace {

// The answer for a key that names no triangle: every corner the null key.
GeoTriangleMesh::Triangle nullTriangle()
{
    GeoTriangleMesh::Triangle record;
    record.mV0 = record.mV1 = record.mV2 = NULL_KEY;
    return record;
}

} // namespace

GeoTriangleMesh::Triangle& GeoTriangleMesh::keyTriangle(std::uint64_t key)
{
    const auto it = m_triangles.find(key);
    NQUAREX_CHECK_TEXT(it != m_triangles.end(), "it != m_triangles.end()");
    if (it != m_triangles.end())
        return it->second;
    // A scratch record per thread, reset on each miss, so that a caller
    // writing through it changes no triangle of any mesh.
    thread_local Triangle scratch;
    scratch = nullTriangle();
    return scratch;
}

const GeoTriangleMesh::Triangle& GeoTriangleMesh::keyTriangle(std::uint64_t key) const
{
    const auto it = m_triangles.find(key);
    NQUAREX_CHECK_TEXT(it != m_triangles.end(), "it != m_triangles.end()");
    if (it != m_triangles.end())
        return it->second;
    static const Triangle none = nullTriangle();
    return none;
}

Point3<double> GeoTriangleMesh::zScaledTriangleNormal(const Triangle& record, double scale) const
{
    auto scaled = [this, scale](std::uint64_t key) {
        Point3<double> p = getVertexByKey(key);
        p.setZ(p.z() * scale);
        return p;
    };
    return GeoVertexSurface::triangleNormal(scaled(record.mV0), scaled(record.mV1), scaled(record.mV2));
}

std::uint64_t GeoTriangleMesh::getFaceKeyFromIndex(std::uint64_t index) const
{
    NQUAREX_CHECK_TEXT(index < m_faceKeys.size(), "index < mFaceKeys.size()");
    return index < m_faceKeys.size() ? m_faceKeys[index] : NULL_KEY;
}

std::uint64_t GeoTriangleMesh::getFaceIndexFromKey(std::uint64_t key) const
{
    const auto it = m_triangles.find(key);
    NQUAREX_CHECK_TEXT(it != m_triangles.end(), "it != mTriangles.end()");
    return static_cast<std::uint64_t>(std::distance(m_triangles.begin(), m_triangles.lower_bound(key)));
}

void GeoTriangleMesh::triangle(const Triangle& record, geo_shapes::Triangle& out) const
{
    // The stored positions are node values of the vertex store: their
    // addresses stay valid while the vertex is held.
    out = geo_shapes::Triangle(const_cast<Point3<double>*>(&getVertexByKey(record.mV0)),
        const_cast<Point3<double>*>(&getVertexByKey(record.mV1)),
        const_cast<Point3<double>*>(&getVertexByKey(record.mV2)));
}

// --- Adjacency ---------------------------------------------------------------

void GeoTriangleMesh::updateAdjacencyData(bool force)
{
    if (!m_adjacencyInfoDirty && !force)
        return;
    m_adjacencyInfoDirty = false;
    if (m_triangles.empty() || numberVertices() == 0)
        return;
    m_corruptEdges = false;
    NQUAREX_CHECK_TEXT(m_triangles.size() == m_faceKeys.size(), "mTriangles.size() == mFaceKeys.size()");

    using Edge = std::pair<std::uint64_t, std::uint64_t>;
    std::unordered_map<Edge, std::pair<std::uint64_t, std::uint64_t>, EdgePairHash> edges;
    edges.reserve(m_triangles.size() * 2);
    std::uint64_t occurrences = 0;
    for (auto& entry : m_triangles) {
        Triangle& t = entry.second;
        for (const Edge& edge : {edgePair(t.mV0, t.mV1), edgePair(t.mV1, t.mV2), edgePair(t.mV2, t.mV0)}) {
            const auto found = edges.find(edge);
            if (found == edges.end()) {
                edges.emplace(edge, std::make_pair(entry.first, NULL_KEY));
            } else {
                if (found->second.second != NULL_KEY)
                    ++occurrences;
                found->second.second = entry.first;
            }
        }
        t.mT0 = t.mT1 = t.mT2 = NULL_KEY;
    }
    if (occurrences > 0) {
        m_corruptEdges = true;
        housekeeping::ErrorProtocol::const_instance().log_message(
            QString("GeoTriangleMesh::updateAdjacencyData - Match face to edge where 2 faces already exist - %1 "
                    "occurences")
                .arg(occurrences)
                .toStdString());
    }
    for (const auto& entry : edges) {
        const auto [first, second] = entry.second;
        linkAcross(m_triangles.find(first)->second, entry.first, second);
        const auto secondIt = m_triangles.find(second);
        if (secondIt != m_triangles.end())
            linkAcross(secondIt->second, entry.first, first);
    }
}

QSet<quint64> GeoTriangleMesh::getFaceKeysFromVertexKeys(const QSet<quint64>& vertexKeys, bool allCorners) const
{
    QSet<quint64> faces;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        const int in = int(vertexKeys.contains(t.mV0)) + int(vertexKeys.contains(t.mV1))
            + int(vertexKeys.contains(t.mV2));
        if (allCorners ? in == 3 : in > 0)
            faces.insert(entry.first);
    }
    return faces;
}

// --- Merging -----------------------------------------------------------------

void GeoTriangleMesh::addGeoTriangleMesh(const GeoTriangleMesh& other)
{
    std::unordered_map<std::uint64_t, std::uint64_t> vertexMap;
    for (std::uint64_t i = 0, n = other.numberVertices(); i < n; ++i) {
        const std::uint64_t key = other.getVertexKeyFromIndex(i);
        vertexMap[key] = addVertex(other.getVertexByKey(key));
    }
    std::unordered_map<std::uint64_t, std::uint64_t> triangleMap {{NULL_KEY, NULL_KEY}};
    for (const auto& entry : other.m_triangles) {
        const Triangle& t = entry.second;
        triangleMap[entry.first] = addTriangle(vertexMap[t.mV0], vertexMap[t.mV1], vertexMap[t.mV2]);
    }
    // A neighbour outside the source mesh maps to no neighbour.
    const auto image = [&triangleMap](std::uint64_t key) {
        const auto it = triangleMap.find(key);
        return it == triangleMap.end() ? NULL_KEY : it->second;
    };
    for (const auto& entry : other.m_triangles) {
        Triangle& t = m_triangles[triangleMap[entry.first]];
        t.mT0 = image(entry.second.mT0);
        t.mT1 = image(entry.second.mT1);
        t.mT2 = image(entry.second.mT2);
    }
    m_adjacencyInfoDirty = false;
}

// --- Boundary length --------------------------------------------------------

double GeoTriangleMesh::boundaryLineLength() const
{
    double length = 0.0;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        if (t.mT0 == NULL_KEY)
            length += getVertexByKey(t.mV1).distance_between(getVertexByKey(t.mV2));
        if (t.mT1 == NULL_KEY)
            length += getVertexByKey(t.mV0).distance_between(getVertexByKey(t.mV2));
        if (t.mT2 == NULL_KEY)
            length += getVertexByKey(t.mV0).distance_between(getVertexByKey(t.mV1));
    }
    return length;
}

BoundingBox<double> GeoTriangleMesh::updatedBoundingBox() const
{
    return GeoVertexShape::updatedBoundingBox();
}

bool GeoTriangleMesh::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoTriangleMeshVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoTriangleMesh>(this, NullDeleter()), std::move(geo));
    return GeoVertexSurface::accept(visitor, std::move(geo));
}

bool GeoTriangleMesh::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoTriangleMeshVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoTriangleMesh>(this, NullDeleter()), std::move(geo));
    return GeoVertexSurface::accept(visitor, std::move(geo));
}

} // namespace nquarex::model::geo::geo_shapes
