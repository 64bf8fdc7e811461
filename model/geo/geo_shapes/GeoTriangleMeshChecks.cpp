// Checks that find broken triangles and vertices of a triangle mesh, and
// the repairs: orientation, diagonal flips, merging duplicate vertices and
// filling holes.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace nquarex::model::geo::geo_shapes {

namespace {

bool cancelled(rkBase::AbstractProgress* progress)
{
    return progress && progress->is_cancelled();
}

void report(rkBase::AbstractProgress* progress, std::uint64_t done, std::uint64_t total)
{
    if (progress && total)
        progress->set_progress(int(double(done) / double(total) * 100.0));
}

bool degenerate(const GeoTriangleMesh::Triangle& t)
{
    return t.mV0 == t.mV1 || t.mV0 == t.mV2 || t.mV1 == t.mV2;
}

int neighbourCount(const GeoTriangleMesh::Triangle& t)
{
    return int(t.mT0 != NULL_KEY) + int(t.mT1 != NULL_KEY) + int(t.mT2 != NULL_KEY);
}

// Swaps the winding; the neighbour fields follow the corners opposite them.
void flipWinding(GeoTriangleMesh::Triangle& t)
{
    std::swap(t.mV1, t.mV2);
    std::swap(t.mT1, t.mT2);
}

std::uint64_t& corner(GeoTriangleMesh::Triangle& t, int k)
{
    k %= 3;
    return k == 0 ? t.mV0 : (k == 1 ? t.mV1 : t.mV2);
}

std::uint64_t& neighbour(GeoTriangleMesh::Triangle& t, int k)
{
    k %= 3;
    return k == 0 ? t.mT0 : (k == 1 ? t.mT1 : t.mT2);
}

double cross(const std::pair<double, double>& o, const std::pair<double, double>& a, const std::pair<double, double>& b)
{
    return (a.first - o.first) * (b.second - o.second) - (b.first - o.first) * (a.second - o.second);
}

// Splits a counter-clockwise simple polygon into triangles by clipping ears.
// Vertices on a straight stretch are never ear tips, and an ear that holds
// another vertex inside or on its sides is refused, so no triangle is flat
// and no vertex ends up on another triangle's side. Empty when no ear is
// left before the polygon is used up.
std::vector<std::array<std::size_t, 3>> earClip(const std::vector<std::pair<double, double>>& points)
{
    std::vector<std::array<std::size_t, 3>> triangles;
    std::vector<std::size_t> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    double scale = 0.0;
    for (const auto& p : points)
        scale = std::max({scale, std::fabs(p.first), std::fabs(p.second)});
    const double eps = 1e-12 * std::max(1.0, scale * scale);
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t k = 0; k < ring.size() && !clipped; ++k) {
            const std::size_t a = ring[(k + ring.size() - 1) % ring.size()], b = ring[k], c = ring[(k + 1) % ring.size()];
            if (cross(points[a], points[b], points[c]) <= eps)
                continue;
            bool empty = true;
            for (const std::size_t o : ring) {
                if (o == a || o == b || o == c)
                    continue;
                if (cross(points[a], points[b], points[o]) >= -eps && cross(points[b], points[c], points[o]) >= -eps
                    && cross(points[c], points[a], points[o]) >= -eps) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + long(k));
            clipped = true;
        }
        if (!clipped)
            return {};
    }
    if (ring.size() == 3 && cross(points[ring[0]], points[ring[1]], points[ring[2]]) > eps)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

bool consistentRecord(const GeoTriangleMesh::Triangle& a)
{
    return (a.mV0 != NULL_KEY && a.mV1 != NULL_KEY && a.mV2 != NULL_KEY)
        && (a.mT0 == NULL_KEY || (a.mT0 != a.mT1 && a.mT0 != a.mT2))
        && (a.mT1 == NULL_KEY || (a.mT1 != a.mT0 && a.mT1 != a.mT2))
        && (a.mT2 == NULL_KEY || (a.mT2 != a.mT1 && a.mT2 != a.mT0));
}

} // namespace

// --- Checks ------------------------------------------------------------------

double GeoTriangleMesh::triangleAspectRatio(const Triangle& record) const
{
    const Point3<double>& p0 = getVertexByKey(record.mV0);
    const Point3<double>& p1 = getVertexByKey(record.mV1);
    const Point3<double>& p2 = getVertexByKey(record.mV2);
    std::array<double, 3> l = {(p1 - p0).length(), (p2 - p1).length(), (p0 - p2).length()};
    std::sort(l.begin(), l.end());
    if (!(l[2] > l[1]))
        return 1.0;
    return 2.0 * area(record) / (l[2] * l[2]);
}

bool GeoTriangleMesh::containsTwoPointTriangles(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const
{
    for (const auto& entry : m_triangles) {
        if (cancelled(progress)) {
            triangles.clear();
            return false;
        }
        if (degenerate(entry.second))
            triangles.insert(entry.first);
    }
    return !triangles.isEmpty();
}

bool GeoTriangleMesh::containsDangleTriangles(
    QSet<quint64>& triangles, double maxShapeRatio, rkBase::AbstractProgress* progress) const
{
    for (const auto& entry : m_triangles) {
        if (cancelled(progress)) {
            triangles.clear();
            return false;
        }
        const Triangle& t = entry.second;
        if (degenerate(t)) {
            triangles.insert(entry.first);
            continue;
        }
        const int count = neighbourCount(t);
        if (count > 1 || triangleAspectRatio(t) > maxShapeRatio)
            continue;
        if (count == 0) {
            triangles.insert(entry.first);
            continue;
        }
        const auto length2 = [this](std::uint64_t a, std::uint64_t b) {
            return (getVertexByKey(a) - getVertexByKey(b)).length2();
        };
        const double e0 = length2(t.mV1, t.mV2), e1 = length2(t.mV0, t.mV2), e2 = length2(t.mV0, t.mV1);
        const double shared = t.mT0 != NULL_KEY ? e0 : (t.mT1 != NULL_KEY ? e1 : e2);
        const double other1 = t.mT0 != NULL_KEY ? e1 : e0;
        const double other2 = t.mT2 != NULL_KEY ? e1 : e2;
        if (shared < other1 || shared < other2)
            triangles.insert(entry.first);
    }
    return !triangles.isEmpty();
}

bool GeoTriangleMesh::containsDuplicateTriangles(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const
{
    std::vector<std::pair<std::array<std::uint64_t, 3>, std::uint64_t>> records;
    records.reserve(m_triangles.size());
    for (const auto& entry : m_triangles) {
        if (cancelled(progress)) {
            triangles.clear();
            return false;
        }
        std::array<std::uint64_t, 3> keys = {entry.second.mV0, entry.second.mV1, entry.second.mV2};
        std::sort(keys.begin(), keys.end());
        records.emplace_back(keys, entry.first);
    }
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < records.size() && !cancelled(progress); ++i)
        if (records[i].first == records[i - 1].first)
            triangles.insert(records[i].second);
    return !triangles.isEmpty();
}

bool GeoTriangleMesh::containsLongThinEdgeFaces(
    QSet<quint64>& triangles, double factor, rkBase::AbstractProgress* progress) const
{
    NQUAREX_CHECK_TEXT(!m_adjacencyInfoDirty, "!mAdjacencyInfoDirty");
    if (m_triangles.empty())
        return false;
    const auto length2 = [this](std::uint64_t a, std::uint64_t b) {
        return (getVertexByKey(a) - getVertexByKey(b)).length2();
    };
    double sum = 0.0;
    std::uint64_t count = 0;
    for (const auto& entry : m_triangles) {
        if (cancelled(progress)) {
            triangles.clear();
            return false;
        }
        const Triangle& t = entry.second;
        if (t.mT0 != NULL_KEY) {
            sum += length2(t.mV1, t.mV2);
            ++count;
        }
        if (t.mT1 != NULL_KEY) {
            sum += length2(t.mV0, t.mV2);
            ++count;
        }
        if (t.mT2 != NULL_KEY) {
            sum += length2(t.mV0, t.mV1);
            ++count;
        }
    }
    if (count == 0)
        return false;
    const double mean = sum / double(count);
    const double limit = factor * std::sqrt(mean);
    for (const auto& entry : m_triangles) {
        if (cancelled(progress)) {
            triangles.clear();
            return false;
        }
        const Triangle& t = entry.second;
        if (degenerate(t)) {
            triangles.insert(entry.first);
            continue;
        }
        const auto longEdge = [&](std::uint64_t a, std::uint64_t b) {
            const double l2 = length2(a, b);
            return l2 > mean && std::sqrt(l2) > limit;
        };
        if ((t.mT0 == NULL_KEY && longEdge(t.mV1, t.mV2)) || (t.mT1 == NULL_KEY && longEdge(t.mV0, t.mV2))
            || (t.mT2 == NULL_KEY && longEdge(t.mV0, t.mV1)))
            triangles.insert(entry.first);
    }
    return !triangles.isEmpty();
}

bool GeoTriangleMesh::containsVerticesNotUsedForTriangulation(
    QSet<quint64>& vertices, rkBase::AbstractProgress* progress) const
{
    std::unordered_set<std::uint64_t> used;
    for (const auto& entry : m_triangles) {
        if (cancelled(progress))
            return false;
        used.insert({entry.second.mV0, entry.second.mV1, entry.second.mV2});
    }
    if (used.size() == numberVertices())
        return false;
    for (std::uint64_t i = 0, n = numberVertices(); i < n; ++i) {
        if (cancelled(progress))
            return false;
        const std::uint64_t key = getVertexKeyFromIndex(i);
        if (!used.count(key))
            vertices.insert(key);
    }
    return true;
}

bool GeoTriangleMesh::facesWithMultipleEdgeNeighbours(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const
{
    if (m_triangles.empty() || numberVertices() == 0)
        return false;
    // Edges keyed by their ordered vertex pair, so that keys of any size
    // stay apart.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::uint64_t>> edges;
    for (const auto& entry : m_triangles) {
        if (cancelled(progress))
            return !triangles.isEmpty();
        const Triangle& t = entry.second;
        for (const auto& [a, b] : {std::make_pair(t.mV1, t.mV2), std::make_pair(t.mV0, t.mV2), std::make_pair(t.mV0, t.mV1)}) {
            auto& faces = edges[{std::min(a, b), std::max(a, b)}];
            if (std::find(faces.begin(), faces.end(), entry.first) == faces.end())
                faces.push_back(entry.first);
        }
    }
    for (const auto& edge : edges) {
        if (cancelled(progress))
            break;
        if (edge.second.size() > 2)
            for (const std::uint64_t key : edge.second)
                triangles.insert(key);
    }
    return !triangles.isEmpty();
}

double GeoTriangleMesh::orientationWalk(
    const std::function<void(std::uint64_t, std::uint64_t, bool)>& visit, rkBase::AbstractProgress* progress) const
{
    std::unordered_set<std::uint64_t> visited;
    std::deque<std::uint64_t> stack;
    auto nextSeed = m_triangles.begin();
    double z = 0.0;
    std::uint64_t processed = 0;
    const std::uint64_t total = m_triangles.size();
    while (true) {
        std::uint64_t key;
        if (stack.empty()) {
            while (nextSeed != m_triangles.end() && visited.count(nextSeed->first))
                ++nextSeed;
            if (nextSeed == m_triangles.end())
                break;
            key = nextSeed->first;
            visited.insert(key);
        } else {
            key = stack.back();
            stack.pop_back();
        }
        // The record is read afresh: the visitor may have re-wound it.
        const Triangle& t = m_triangles.find(key)->second;
        const std::uint64_t edges[3][3] = {{t.mT0, t.mV1, t.mV2}, {t.mT1, t.mV2, t.mV0}, {t.mT2, t.mV0, t.mV1}};
        for (const auto& edge : edges) {
            const auto it = m_triangles.find(edge[0]);
            if (edge[0] == NULL_KEY || it == m_triangles.end() || visited.count(edge[0]))
                continue;
            const Triangle& n = it->second;
            const std::uint64_t corners[3] = {n.mV0, n.mV1, n.mV2};
            const int i = int(std::find(corners, corners + 3, edge[1]) - corners);
            const int j = int(std::find(corners, corners + 3, edge[2]) - corners);
            visit(key, edge[0], i == (j + 1) % 3);
            visited.insert(edge[0]);
            stack.push_back(edge[0]);
        }
        z = triangleNormal(m_triangles.find(key)->second).z();
        report(progress, processed++, total);
    }
    return z;
}

bool GeoTriangleMesh::findComplexOrientations(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const
{
    if (m_triangles.size() < 2)
        return false;
    const double z = orientationWalk(
        [&triangles](std::uint64_t, std::uint64_t found, bool consistent) {
            if (!consistent)
                triangles.insert(found);
        },
        progress);
    if (z >= 0) {
        triangles.clear();
        return false;
    }
    return !triangles.isEmpty();
}

bool GeoTriangleMesh::isOverturned(rkBase::AbstractProgress* progress) const
{
    bool up = false, down = false;
    for (const auto& entry : m_triangles) {
        if (cancelled(progress))
            return false;
        (triangleNormal(entry.second).z() > 0 ? up : down) = true;
        if (up && down)
            return true;
    }
    return false;
}

bool GeoTriangleMesh::normalsPointingOutwards() const
{
    const Point3<double> o = getBoundingBox().center();
    double sum = 0.0;
    for (const auto& entry : m_triangles) {
        Point3<double> d = triangleCentroid(entry.second) - o;
        const double length = d.length();
        if (length <= 1e-6) {
            d = Point3<double>(0, 0, 0);
        } else {
            d = d / length;
            d.cleanNormal();
        }
        sum += area(entry.second) * triangleNormal(entry.second).dotProduct(d);
    }
    return sum > 0.0;
}

int GeoTriangleMesh::numberMeshPatches(rkBase::AbstractProgress* progress) const
{
    std::unordered_set<std::uint64_t> visited;
    int patches = 0;
    for (const auto& seed : m_triangles) {
        if (cancelled(progress))
            return 0;
        if (visited.count(seed.first))
            continue;
        ++patches;
        std::vector<std::uint64_t> stack {seed.first};
        while (!stack.empty()) {
            const std::uint64_t key = stack.back();
            stack.pop_back();
            if (!visited.insert(key).second)
                continue;
            const auto it = m_triangles.find(key);
            if (it == m_triangles.end())
                continue;
            for (const std::uint64_t n : {it->second.mT0, it->second.mT1, it->second.mT2})
                if (n != NULL_KEY)
                    stack.push_back(n);
        }
    }
    return patches;
}

// --- Repairs -----------------------------------------------------------------

bool GeoTriangleMesh::fixComplexOrientations(rkBase::AbstractProgress* progress)
{
    if (m_triangles.size() < 2)
        return false;
    updateAdjacencyData(false);
    for (auto& entry : m_triangles)
        if (triangleNormal(entry.second).z() < 0)
            flipWinding(entry.second);
    const double z = orientationWalk(
        [this](std::uint64_t, std::uint64_t found, bool consistent) {
            if (!consistent)
                flipWinding(m_triangles.find(found)->second);
        },
        progress);
    if (z < 0)
        flipNormalOrientation(progress);
    return true;
}

void GeoTriangleMesh::flipNormalOrientation(rkBase::AbstractProgress* progress)
{
    std::uint64_t i = 0;
    for (auto& entry : m_triangles) {
        flipWinding(entry.second);
        report(progress, i++, m_triangles.size());
    }
}

bool GeoTriangleMesh::flipTriangulation(std::uint64_t a, std::uint64_t b)
{
    const auto itA = m_triangles.find(a);
    const auto itB = m_triangles.find(b);
    int i = -1, j = -1;
    if (itA != m_triangles.end() && itB != m_triangles.end())
        for (int k = 0; k < 3; ++k) {
            if (neighbour(itA->second, k) == b && i < 0)
                i = k;
            if (neighbour(itB->second, k) == a && j < 0)
                j = k;
        }
    if (i < 0 || j < 0) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
    Triangle& A = itA->second;
    Triangle& B = itB->second;
    const std::uint64_t p = corner(A, i), q = corner(B, j);
    const std::uint64_t e = neighbour(A, i + 1), f = neighbour(B, j + 1);
    corner(A, i + 2) = q;
    corner(B, j + 2) = p;
    neighbour(A, i) = f;
    neighbour(B, j) = e;
    neighbour(A, i + 1) = b;
    neighbour(B, j + 1) = a;
    if (e != NULL_KEY) {
        const auto it = m_triangles.find(e);
        if (it != m_triangles.end())
            it->second.replaceAdjacentTriangleKey(a, b);
    }
    if (f != NULL_KEY) {
        const auto it = m_triangles.find(f);
        if (it != m_triangles.end())
            it->second.replaceAdjacentTriangleKey(b, a);
    }
    NQUAREX_CHECK_TEXT(consistentRecord(A),
        "(a.mV0 != model::NULL_KEY && a.mV1 != model::NULL_KEY && a.mV2 != model::NULL_KEY) && (a.mT0 == "
        "model::NULL_KEY || (a.mT0 != a.mT1 && a.mT0 != a.mT2)) && (a.mT1 == model::NULL_KEY || (a.mT1 != a.mT0 && "
        "a.mT1 != a.mT2)) && (a.mT2 == model::NULL_KEY || (a.mT2 != a.mT1 && a.mT2 != a.mT0))");
    NQUAREX_CHECK_TEXT(consistentRecord(B),
        "(b.mV0 != model::NULL_KEY && b.mV1 != model::NULL_KEY && b.mV2 != model::NULL_KEY) && (b.mT0 == "
        "model::NULL_KEY || (b.mT0 != b.mT1 && b.mT0 != b.mT2)) && (b.mT1 == model::NULL_KEY || (b.mT1 != b.mT0 && "
        "b.mT1 != b.mT2)) && (b.mT2 == model::NULL_KEY || (b.mT2 != b.mT1 && b.mT2 != b.mT0))");
    return true;
}

std::uint64_t GeoTriangleMesh::reTriangulateDanglingTriangles()
{
    std::uint64_t flips = 0;
    for (int pass = 0; pass < 5; ++pass) {
        flips = 0;
        for (auto& entry : m_triangles) {
            const Triangle& t = entry.second;
            if (neighbourCount(t) != 3)
                continue;
            for (const std::uint64_t n : {t.mT0, t.mT1, t.mT2}) {
                const auto it = m_triangles.find(n);
                if (it != m_triangles.end() && neighbourCount(it->second) == 1) {
                    if (flipTriangulation(entry.first, n))
                        ++flips;
                    break;
                }
            }
        }
        if (flips == 0)
            break;
    }
    return flips;
}

bool GeoTriangleMesh::removeDuplicateVertices(double tolerance, rkBase::AbstractProgress* progress)
{
    const std::uint64_t before = numberVertices();
    const std::uint64_t total = m_triangles.size() + 3 * before;
    if (progress)
        progress->set_caption("Removing Duplicate Vertices");
    if (before == 0)
        return false;
    QSet<quint64> duplicates;
    std::map<quint64, quint64> replacements;
    if (!containsDuplicateVertices(tolerance, duplicates, replacements, progress))
        return false;
    const auto mapped = [&replacements](std::uint64_t key) {
        const auto it = replacements.find(key);
        return it == replacements.end() ? key : it->second;
    };
    QSet<quint64> collapsed;
    std::uint64_t i = 0;
    for (auto& entry : m_triangles) {
        Triangle& t = entry.second;
        t.mV0 = mapped(t.mV0);
        t.mV1 = mapped(t.mV1);
        t.mV2 = mapped(t.mV2);
        if (degenerate(t))
            collapsed.insert(entry.first);
        report(progress, i++, total);
    }
    GeoVertexShape::removeVerticesByKey(duplicates);
    if (!collapsed.isEmpty())
        removeTriangles(collapsed, true);
    if (progress)
        progress->set_progress(100);
    if (numberVertices() == before)
        return false;
    m_adjacencyInfoDirty = true;
    boundingBoxInvalid();
    return true;
}

std::vector<KeyPolyStraightLine> GeoTriangleMesh::allBoundaryLines() const
{
    const_cast<GeoTriangleMesh*>(this)->updateAdjacencyData(false);
    bool wasCancelled = false;
    std::vector<KeyPolyStraightLine> lines;
    for (auto& patch : patchBoundaryLines(nullptr, wasCancelled))
        lines.insert(lines.end(), patch.begin(), patch.end());
    return lines;
}

void GeoTriangleMesh::fillHole(const KeyPolyStraightLine& line)
{
    if (line.isOpen() || line.numberVertices() < 4)
        return;
    std::vector<std::uint64_t> loop(line.getVertexKeys().begin(), line.getVertexKeys().end() - 1);
    // The new triangles run every hole edge against the triangle beside it.
    for (const auto& entry : m_triangles)
        if (entry.second.orientedEdgeIndex(loop[0], loop[1]) > 0) {
            std::reverse(loop.begin(), loop.end());
            break;
        }
    // The loop's plane by Newell's method, and axes in it.
    Point3<double> normal(0, 0, 0);
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const Point3<double>& a = getVertexByKey(loop[k]);
        const Point3<double>& b = getVertexByKey(loop[(k + 1) % loop.size()]);
        normal += Point3<double>((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
            (a.x() - b.x()) * (a.y() + b.y()));
    }
    if (normal.length() <= 1e-12)
        return;
    normal = normal / normal.length();
    const Point3<double> helper = std::fabs(normal.z()) < 0.9 ? Point3<double>(0, 0, 1) : Point3<double>(1, 0, 0);
    Point3<double> u = helper ^ normal;
    u = u / u.length();
    const Point3<double> v = normal ^ u;
    std::vector<std::pair<double, double>> plan;
    for (const std::uint64_t key : loop) {
        const Point3<double>& p = getVertexByKey(key);
        plan.emplace_back(p.dotProduct(u), p.dotProduct(v));
    }
    // Newell's normal makes the loop run counter-clockwise in (u, v).
    for (const auto& [a, b, c] : earClip(plan))
        addTriangle(loop[a], loop[b], loop[c]);
}

bool GeoTriangleMesh::removeVerticesByKeyAndFillHole(const QSet<quint64>& vertices)
{
    std::vector<std::vector<std::uint64_t>> chains;
    QSet<quint64> marked;
    std::vector<KeyStraightLine> rim;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        const bool in[3] = {vertices.contains(t.mV0), vertices.contains(t.mV1), vertices.contains(t.mV2)};
        const int count = int(in[0]) + int(in[1]) + int(in[2]);
        if (count == 0)
            continue;
        marked.insert(entry.first);
        if (count == 1)
            rim.push_back(in[0] ? KeyStraightLine(t.mV1, t.mV2)
                                : (in[1] ? KeyStraightLine(t.mV0, t.mV2) : KeyStraightLine(t.mV0, t.mV1)));
    }
    // Chain the rim edges into lines as the boundary walk does.
    std::vector<KeyPolyStraightLine> lines;
    for (const KeyStraightLine& edge : rim) {
        bool added = false;
        for (KeyPolyStraightLine& line : lines)
            if (line.addEdge(edge)) {
                added = true;
                break;
            }
        if (!added)
            lines.emplace_back(std::vector<std::uint64_t> {edge.getP0Key(), edge.getP1Key()});
    }
    // Join lines that meet end to end.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < lines.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < lines.size() && !joined; ++j) {
                if (!lines[i].isOpen() || !lines[j].isOpen())
                    continue;
                std::vector<std::uint64_t> a = lines[i].getVertexKeys(), b = lines[j].getVertexKeys();
                if (a.back() != b.front() && a.back() != b.back()) {
                    std::reverse(a.begin(), a.end());
                    if (a.back() != b.front() && a.back() != b.back())
                        continue;
                }
                if (a.back() != b.front())
                    std::reverse(b.begin(), b.end());
                a.insert(a.end(), b.begin() + 1, b.end());
                lines[i].setVertexKeys(a);
                lines.erase(lines.begin() + long(j));
                joined = true;
            }
    }
    removeTriangles(marked, false);
    GeoVertexShape::removeVerticesByKey(vertices);
    for (const KeyPolyStraightLine& line : lines)
        fillHole(line);
    boundingBoxInvalid();
    return true;
}

bool GeoTriangleMesh::fillSimpleHoles(bool limitPerimeter, double maxPerimeter)
{
    bool added = false;
    for (const KeyPolyStraightLine& line : allBoundaryLines()) {
        if (line.numberVertices() != 4 || line.isOpen())
            continue;
        const std::uint64_t k0 = line.vertexKey(0), k1 = line.vertexKey(1), k2 = line.vertexKey(2);
        const double perimeter = getVertexByKey(k0).distance_between(getVertexByKey(k1))
            + getVertexByKey(k1).distance_between(getVertexByKey(k2))
            + getVertexByKey(k2).distance_between(getVertexByKey(k0));
        if (limitPerimeter && perimeter > maxPerimeter)
            continue;
        addTriangle(k0, k1, k2);
        added = true;
    }
    return added;
}

} // namespace nquarex::model::geo::geo_shapes
