#include "model/geo/geo_shapes/CurvatureSurface.h"

#include "base/core/rkUtils.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <map>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

CurvatureSurface CurvatureSurface::fromArrays(
    const std::vector<Point3<double>>& points, const std::vector<std::array<std::uint64_t, 3>>& triangles)
{
    CurvatureSurface s;
    s.points = points;
    s.present.assign(points.size(), true);
    s.triangles.reserve(triangles.size());
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::pair<std::size_t, int>>> edges;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        Triangle tri;
        tri.key = t;
        tri.v = triangles[t];
        tri.neighbour = {{NULL_KEY, NULL_KEY, NULL_KEY}};
        s.triangles.push_back(tri);
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = tri.v[(k + 1) % 3];
            const std::uint64_t b = tri.v[(k + 2) % 3];
            edges[std::minmax(a, b)].emplace_back(t, k);
        }
    }
    for (const auto& edge : edges) {
        const auto& sides = edge.second;
        if (sides.size() < 2)
            continue;
        s.triangles[sides[0].first].neighbour[sides[0].second] = s.triangles[sides[1].first].key;
        s.triangles[sides[1].first].neighbour[sides[1].second] = s.triangles[sides[0].first].key;
    }
    return s;
}

CurvatureSurface CurvatureSurface::fromMesh(GeoTriangleMesh& mesh)
{
    mesh.updateAdjacencyData(false);
    CurvatureSurface s;
    mesh.visitVertices([&s](quint64, quint64 key, const Point3<double>& point) {
        if (key >= s.points.size()) {
            s.points.resize(std::size_t(key) + 1);
            s.present.resize(std::size_t(key) + 1, false);
        }
        s.points[std::size_t(key)] = point;
        s.present[std::size_t(key)] = true;
        return false;
    });
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const GeoTriangleMesh::Triangle& record = it->second;
        Triangle t;
        t.key = it->first;
        t.v = {{record.mV0, record.mV1, record.mV2}};
        t.neighbour = {{record.mT0, record.mT1, record.mT2}};
        s.triangles.push_back(t);
    }
    return s;
}

std::uint64_t CurvatureSurface::largestVertexKey() const
{
    std::uint64_t k = 0;
    for (const Triangle& t : triangles)
        k = std::max({k, t.v[0], t.v[1], t.v[2]});
    return k;
}

const CurvatureSurface::Triangle* CurvatureSurface::triangleByKey(std::uint64_t key) const
{
    const auto it = std::lower_bound(triangles.begin(), triangles.end(), key,
        [](const Triangle& t, std::uint64_t k) { return t.key < k; });
    return it != triangles.end() && it->key == key ? &*it : nullptr;
}

Point3<double> CurvatureSurface::triangleNormal(const Triangle& t) const
{
    Point3<double> n = (points[t.v[1]] - points[t.v[0]]).crossProduct(points[t.v[2]] - points[t.v[0]]);
    const double l = n.length();
    if (l > 0.0)
        n = n * (1.0 / l);
    return n;
}

double CurvatureSurface::area(const Triangle& t) const
{
    return 0.5 * (points[t.v[1]] - points[t.v[0]]).crossProduct(points[t.v[2]] - points[t.v[0]]).length();
}

Point3<double> CurvatureSurface::triangleCentroid(const Triangle& t) const
{
    return (points[t.v[0]] + points[t.v[1]] + points[t.v[2]]) * (1.0 / 3.0);
}

double CurvatureSurface::angleSubtendedBy(const Triangle& t, std::uint64_t vertexKey) const
{
    std::uint64_t a = t.v[0];
    std::uint64_t b = t.v[1];
    if (vertexKey == t.v[0]) {
        a = t.v[1];
        b = t.v[2];
    } else if (vertexKey == t.v[1]) {
        a = t.v[0];
        b = t.v[2];
    } else {
        NQUAREX_CHECK_TEXT(t.v[2] == vertexKey, "triangle.mV2 == vertexKey");
    }
    const Point3<double>& p = points[vertexKey];
    return rkUtils::acos((points[a] - p).cosineBetween(points[b] - p));
}

std::uint64_t thirdVertexKey(const CurvatureSurface::Triangle& t, std::uint64_t a, std::uint64_t b)
{
    for (std::uint64_t v : t.v) {
        if (v != a && v != b)
            return v;
    }
    return NULL_KEY;
}

} // namespace nquarex::model::geo::geo_shapes
