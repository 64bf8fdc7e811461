// Read-only queries that walk a triangle mesh's topology, and the corner
// geometry of single triangles.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "housekeeping/ApplicationManager.h"

#include <QtConcurrent/QtConcurrentMap>

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// The key of a triangle entry when the vertex is one of its corners.
struct TriangleConstainsVertexStruct
{
    using result_type = TriangleKeys;

    explicit TriangleConstainsVertexStruct(std::uint64_t vertexKey)
        : m_vertexKey(vertexKey)
    {
    }
    TriangleKeys operator()(const std::pair<const std::uint64_t, GeoTriangleMesh::Triangle>& entry) const
    {
        const GeoTriangleMesh::Triangle& t = entry.second;
        if (t.mV0 == m_vertexKey || t.mV1 == m_vertexKey || t.mV2 == m_vertexKey)
            return TriangleKeys(entry.first);
        return TriangleKeys();
    }

    std::uint64_t m_vertexKey;
};

TriangleKeys GeoTriangleMesh::edgeAdjacentTriangleKeys(std::uint64_t key) const
{
    return keyTriangle(key).adjacentTriangleKeys();
}

int GeoTriangleMesh::numberAdjacentTriangles(std::uint64_t key) const
{
    return int(edgeAdjacentTriangleKeys(key).numberTriangles());
}

int GeoTriangleMesh::numberBoundaryEdges(std::uint64_t key) const
{
    return 3 - numberAdjacentTriangles(key);
}

TriangleKeys GeoTriangleMesh::vertexAdjacentTriangleKeys(std::uint64_t vertexKey, bool parallel) const
{
    const TriangleConstainsVertexStruct contains(vertexKey);
    TriangleKeys result;
    if (parallel && housekeeping::ApplicationManager::const_instance().useMultiThreading()) {
        // The pool threads only read the triangles; the caller waits.
        const std::vector<std::pair<const std::uint64_t, Triangle>> entries(m_triangles.begin(), m_triangles.end());
        return QtConcurrent::blockingMappedReduced<TriangleKeys>(
            entries, contains,
            [](TriangleKeys& sum, const TriangleKeys& part) {
                if (part.numberTriangles() == 1)
                    sum.addTriangleKey(part.getTriangleKey(0));
            },
            QtConcurrent::UnorderedReduce | QtConcurrent::SequentialReduce);
    }
    for (const auto& entry : m_triangles) {
        const TriangleKeys part = contains(entry);
        if (part.numberTriangles() == 1)
            result.addTriangleKey(part.getTriangleKey(0));
    }
    return result;
}

TriangleKeys GeoTriangleMesh::vertexPairAdjacentTriangleKeys(std::uint64_t a, std::uint64_t b, bool firstOnly) const
{
    const std::uint64_t wanted = firstOnly ? 1 : 2;
    TriangleKeys result;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        const bool hasA = t.mV0 == a || t.mV1 == a || t.mV2 == a;
        const bool hasB = t.mV0 == b || t.mV1 == b || t.mV2 == b;
        if (hasA && hasB) {
            result.addTriangleKey(entry.first);
            if (result.numberTriangles() == wanted)
                break;
        }
    }
    return result;
}

void GeoTriangleMesh::getConnectedTriangles(std::uint64_t key, QSet<quint64>& keys, QSet<quint64>& faceIndices,
    std::uint64_t depth, std::uint64_t maxDepth) const
{
    // An explicit stack in the order of the recursive walk: the neighbours
    // of a triangle are visited first to last, each fully before the next.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> stack {{key, depth}};
    while (!stack.empty()) {
        const auto [current, level] = stack.back();
        stack.pop_back();
        if (keys.contains(current) || level >= maxDepth)
            continue;
        keys.insert(current);
        faceIndices.insert(getFaceIndexFromKey(current));
        const TriangleKeys neighbours = edgeAdjacentTriangleKeys(current);
        const std::vector<std::uint64_t>& next = neighbours.getTriangleKeys();
        for (auto it = next.rbegin(); it != next.rend(); ++it)
            stack.emplace_back(*it, level + 1);
    }
}

void GeoTriangleMesh::getEdgeToFaceMap(std::map<std::pair<quint64, quint64>, std::pair<quint64, quint64>>& map) const
{
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        for (const auto& [a, b] : {std::make_pair(t.mV0, t.mV1), std::make_pair(t.mV1, t.mV2), std::make_pair(t.mV2, t.mV0)}) {
            const std::pair<quint64, quint64> edge(std::min(a, b), std::max(a, b));
            const auto found = map.find(edge);
            if (found == map.end())
                map.emplace(edge, std::make_pair(quint64(entry.first), quint64(NULL_KEY)));
            else
                found->second.second = entry.first;
        }
    }
}

QSet<quint64> GeoTriangleMesh::getVertexKeysFromFaceKeys(const QSet<quint64>& faceKeys) const
{
    QSet<quint64> vertices;
    for (const quint64 key : faceKeys) {
        const auto it = m_triangles.find(key);
        if (it != m_triangles.end())
            vertices << it->second.mV0 << it->second.mV1 << it->second.mV2;
    }
    return vertices;
}

Point3<double> GeoTriangleMesh::triangleNormal(const Triangle& record) const
{
    return GeoVertexSurface::triangleNormal(
        getVertexByKey(record.mV0), getVertexByKey(record.mV1), getVertexByKey(record.mV2));
}

Point3<double> GeoTriangleMesh::triangleCentroid(const Triangle& record) const
{
    const Point3<double>& p0 = getVertexByKey(record.mV0);
    const Point3<double>& p1 = getVertexByKey(record.mV1);
    const Point3<double>& p2 = getVertexByKey(record.mV2);
    return Point3<double>((p0.x() + p1.x() + p2.x()) / 3.0, (p0.y() + p1.y() + p2.y()) / 3.0,
        (p0.z() + p1.z() + p2.z()) / 3.0);
}

BoundingBox<double> GeoTriangleMesh::triangleBoundingBox(const Triangle& record) const
{
    BoundingBox<double> box;
    box.expandBy(getVertexByKey(record.mV0));
    box.expandBy(getVertexByKey(record.mV1));
    box.expandBy(getVertexByKey(record.mV2));
    return box;
}

} // namespace nquarex::model::geo::geo_shapes
