// Reading a construction grid back as a surface: its crossings with lines
// and with triangle meshes. Each cell (i, j) is the two triangles
// (v(i, j), v(i, j + 1), v(i + 1, j)) and (v(i, j + 1), v(i + 1, j), v(i + 1, j + 1)).
#include "model/geo/geo_shapes/ConstructionGrid2D.h"

#include "base/core/gdfVertex.h"
#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

using P = Point3<double>;
using Corners = std::array<P, 3>;

// Where the straight line through a and b meets the triangle: the plane
// crossing, when its barycentric coordinates are all at least -tolerance.
bool lineMeetsTriangle(const P& a, const P& b, const Corners& t, double tolerance, P& hit)
{
    const P d = b - a;
    const P e1 = t[1] - t[0];
    const P e2 = t[2] - t[0];
    const P n = e1 ^ e2;
    const double denominator = n * d;
    if (std::fabs(denominator) <= 1e-12 * std::max(1.0, n.length() * d.length()))
        return false;
    const double s = (n * (t[0] - a)) / denominator;
    const P p = a + d * s;
    // Barycentric coordinates from the sub-triangle areas.
    const double area2 = n * n;
    if (area2 <= 0.0)
        return false;
    const double u = (n * ((t[1] - p) ^ (t[2] - p))) / area2;
    const double v = (n * ((t[2] - p) ^ (t[0] - p))) / area2;
    const double w = 1.0 - u - v;
    if (u < -tolerance || v < -tolerance || w < -tolerance)
        return false;
    hit = p;
    return true;
}

// The points where a triangle meets a plane (signed distances given): its
// vertices on the plane and its edges crossing it.
std::vector<P> planeCrossing(const Corners& t, const std::array<double, 3>& d)
{
    std::vector<P> points;
    for (int k = 0; k < 3; ++k)
        if (d[std::size_t(k)] == 0.0)
            points.push_back(t[std::size_t(k)]);
    for (int k = 0; k < 3; ++k) {
        const int l = (k + 1) % 3;
        const double dk = d[std::size_t(k)];
        const double dl = d[std::size_t(l)];
        if ((dk < 0.0 && dl > 0.0) || (dk > 0.0 && dl < 0.0))
            points.push_back(t[std::size_t(k)] + (t[std::size_t(l)] - t[std::size_t(k)]) * (dk / (dk - dl)));
    }
    return points;
}

// The segment in which two triangles cross; false when they do not, or
// when they lie in one plane.
bool triangleCrossing(const Corners& a, const Corners& b, P& from, P& to)
{
    const P na = (a[1] - a[0]) ^ (a[2] - a[0]);
    const P nb = (b[1] - b[0]) ^ (b[2] - b[0]);
    std::array<double, 3> da {};
    std::array<double, 3> db {};
    for (std::size_t k = 0; k < 3; ++k) {
        da[k] = nb * (a[k] - b[0]);
        db[k] = na * (b[k] - a[0]);
    }
    const auto oneSide = [](const std::array<double, 3>& d) {
        return (d[0] > 0.0 && d[1] > 0.0 && d[2] > 0.0) || (d[0] < 0.0 && d[1] < 0.0 && d[2] < 0.0);
    };
    if (oneSide(da) || oneSide(db))
        return false;
    const P direction = na ^ nb;
    if (direction.length() <= 1e-12)
        return false;
    const std::vector<P> onA = planeCrossing(a, da);
    const std::vector<P> onB = planeCrossing(b, db);
    if (onA.empty() || onB.empty())
        return false;
    const auto span = [&direction](const std::vector<P>& points, P& low, P& high) {
        low = high = points.front();
        for (const P& p : points) {
            if (p * direction < low * direction)
                low = p;
            if (p * direction > high * direction)
                high = p;
        }
    };
    P lowA, highA, lowB, highB;
    span(onA, lowA, highA);
    span(onB, lowB, highB);
    from = lowA * direction >= lowB * direction ? lowA : lowB;
    to = highA * direction <= highB * direction ? highA : highB;
    return from * direction <= to * direction;
}

bool near(const P& a, const P& b, double tolerance)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance
        && std::fabs(a.z() - b.z()) <= tolerance;
}

struct Segment
{
    P start;
    P end;
};

// Orients, de-duplicates and chains the crossing segments into polylines
// (tolerance t), closing a polyline where a left-over segment joins its
// ends.
std::vector<std::vector<P>> chainSegments(std::vector<Segment> segments, double t)
{
    for (Segment& s : segments)
        if (s.end < s.start)
            std::swap(s.start, s.end);
    std::stable_sort(segments.begin(), segments.end(),
        [](const Segment& a, const Segment& b) { return a.start < b.start; });

    std::vector<bool> removed(segments.size(), false);
    for (std::size_t k = 0; k < segments.size(); ++k)
        if (near(segments[k].start, segments[k].end, t))
            removed[k] = true;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (removed[k])
            continue;
        const Segment& s = segments[k];
        for (std::size_t q = k + 1; q < segments.size(); ++q) {
            if (removed[q])
                continue;
            const Segment& o = segments[q];
            if (near(o.start, s.start, t) && near(o.end, s.end, t))
                removed[q] = true;
            else if (near(o.end, s.start, t) && near(o.start, s.end, t))
                removed[q] = true;
            else if (!near(o.start, s.start, t) && !near(o.end, s.start, t))
                break;
        }
    }
    std::vector<Segment> kept;
    for (std::size_t k = 0; k < segments.size(); ++k)
        if (!removed[k])
            kept.push_back(segments[k]);

    std::vector<std::vector<P>> lines;
    std::vector<bool> taken(kept.size(), false);
    for (std::size_t first = 0; first < kept.size(); ++first) {
        if (taken[first])
            continue;
        taken[first] = true;
        std::vector<P> line {kept[first].start, kept[first].end};
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t k = 0; k < kept.size() && !grown; ++k) {
                if (taken[k])
                    continue;
                const Segment& s = kept[k];
                const P front = line.front();
                const P back = line.back();
                const auto farther = [&s](const P& from) {
                    return s.start.distance_squared_between(from) >= s.end.distance_squared_between(from)
                        ? s.start
                        : s.end;
                };
                if (near(front, s.start, t)) {
                    if (!near(front, s.end, t))
                        line.insert(line.begin(), farther(front));
                } else if (near(back, s.start, t)) {
                    if (!near(back, s.end, t))
                        line.push_back(farther(back));
                } else if (near(front, s.end, t)) {
                    line.insert(line.begin(), s.start);
                } else if (near(back, s.end, t)) {
                    line.push_back(s.start);
                } else {
                    continue;
                }
                taken[k] = true;
                grown = true;
            }
        }
        lines.push_back(line);
    }

    std::vector<std::vector<P>> result;
    for (std::vector<P>& line : lines) {
        if (line.size() < 2)
            continue;
        if (line.size() > 2 && !near(line.front(), line.back(), 1e-6)) {
            for (const Segment& s : kept)
                if ((near(s.start, line.back(), 1e-6) && near(s.end, line.front(), 1e-6))
                    || (near(s.end, line.back(), 1e-6) && near(s.start, line.front(), 1e-6))) {
                    line.push_back(line.front());
                    break;
                }
        }
        result.push_back(std::move(line));
    }
    return result;
}

} // namespace

bool ConstructionGrid2D::intersect(const std::shared_ptr<const GeoPolylineCollection>& lines,
    std::vector<std::pair<Point3<double>, std::uint64_t>>& out, rkBase::AbstractProgress* progress) const
{
    const auto cancelled = [progress] { return progress && progress->is_cancelled(); };
    if (!lines || cancelled())
        return false;
    const BoundingBox<double>& grid = getBoundingBox();
    const BoundingBox<double>& other = lines->getBoundingBox();
    if (grid.max.x() < other.min.x() || other.max.x() < grid.min.x() || grid.max.y() < other.min.y()
        || other.max.y() < grid.min.y() || grid.max.z() < other.min.z() || other.max.z() < grid.min.z())
        return false;

    const int ni = getISize();
    const int nj = getJSize();
    bool appended = false;
    std::uint64_t segment = 0;
    for (int l = 0; l < lines->numberPolylines(); ++l) {
        if (cancelled())
            return appended;
        const auto& keys = lines->polylineKeys(l);
        for (std::size_t k = 0; k + 1 < keys.size(); ++k, ++segment) {
            if (cancelled())
                return appended;
            const P a = lines->getVertexByKey(keys[k]);
            const P b = lines->getVertexByKey(keys[k + 1]);
            const double zlo = std::min(a.z(), b.z());
            const double zhi = std::max(a.z(), b.z());
            if (zlo > grid.max.z() || zhi < grid.min.z())
                continue;
            const GridPair ca = gridIJFromXY(a.x(), a.y(), true, true);
            const GridPair cb = gridIJFromXY(b.x(), b.y(), true, true);
            const int iEnd = std::min(std::max(ca.i, cb.i) + 1, ni - 1);
            const int jEnd = std::min(std::max(ca.j, cb.j) + 1, nj - 1);
            for (int i = std::max(std::min(ca.i, cb.i), 0); i < iEnd; ++i) {
                if (cancelled())
                    return appended;
                for (int j = std::max(std::min(ca.j, cb.j), 0); j < jEnd; ++j) {
                    if (cancelled())
                        return appended;
                    const double corners[4] = {z(i, j), z(i + 1, j), z(i, j + 1), z(i + 1, j + 1)};
                    if (zlo > *std::max_element(corners, corners + 4)
                        || zhi < *std::min_element(corners, corners + 4))
                        continue;
                    const Corners first {v(i, j), v(i, j + 1), v(i + 1, j)};
                    const Corners second {v(i, j + 1), v(i + 1, j), v(i + 1, j + 1)};
                    P hit;
                    for (const Corners* t : {&first, &second})
                        if (lineMeetsTriangle(a, b, *t, 0.001, hit)) {
                            out.emplace_back(hit, segment);
                            appended = true;
                        }
                }
            }
        }
    }
    return appended;
}

bool ConstructionGrid2D::intersect(
    const std::shared_ptr<const GeoTriangleMesh>& mesh, std::vector<std::vector<Point3<double>>>& out) const
{
    const int ni = getISize();
    const int nj = getJSize();
    const double lowest = -double(std::numeric_limits<float>::max());
    std::vector<Segment> segments;
    for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it) {
        const GeoTriangleMesh::Triangle& record = it->second;
        const Corners t {mesh->getVertexByKey(record.mV0), mesh->getVertexByKey(record.mV1),
            mesh->getVertexByKey(record.mV2)};

        int iLow = std::numeric_limits<int>::max();
        int iHigh = std::numeric_limits<int>::min();
        int jLow = iLow;
        int jHigh = iHigh;
        for (const P& p : t) {
            int i = 0;
            int j = 0;
            if (getOrientation() == 0.0) {
                i = int((p.x() - getOrigin().x()) / getISpacing());
                j = int((p.y() - getOrigin().y()) / getJSpacing());
            } else {
                const GridPair cell = gridIJFromXY(p.x(), p.y(), true, true);
                i = cell.i;
                j = cell.j;
            }
            iLow = std::min(iLow, i);
            iHigh = std::max(iHigh, i);
            jLow = std::min(jLow, j);
            jHigh = std::max(jHigh, j);
        }
        iLow = std::max(iLow, 0);
        jLow = std::max(jLow, 0);
        iHigh = std::min(iHigh + 1, ni - 1);
        jHigh = std::min(jHigh + 1, nj - 1);

        // Nodes of the range with a weight give the grid's height range.
        double gmin = -lowest;
        double gmax = lowest;
        for (int i = iLow; i <= iHigh; ++i)
            for (int j = jLow; j <= jHigh; ++j) {
                const float weight = w(i, j);
                if (weight >= -GDF_EXACTNESS_LIMIT && weight <= GDF_EXACTNESS_LIMIT)
                    continue;
                gmin = std::min(gmin, z(i, j));
                gmax = std::max(gmax, z(i, j));
            }
        double tlo = std::min({t[0].z(), t[1].z(), t[2].z()});
        double thi = std::max({t[0].z(), t[1].z(), t[2].z()});
        tlo = tlo - 0.02 * (thi - tlo);
        thi = thi + 0.02 * (thi - tlo);
        if (gmin > thi || tlo > gmax)
            continue;

        for (int i = iLow; i < iHigh; ++i)
            for (int j = jLow; j < jHigh; ++j) {
                const Corners first {v(i, j), v(i, j + 1), v(i + 1, j)};
                const Corners second {v(i, j + 1), v(i + 1, j), v(i + 1, j + 1)};
                for (const Corners* cell : {&first, &second}) {
                    P from;
                    P to;
                    if (triangleCrossing(t, *cell, from, to) && !near(from, to, 1e-6))
                        segments.push_back({from, to});
                }
            }
    }
    if (segments.empty())
        return false;
    for (auto& line : chainSegments(std::move(segments), 0.001))
        out.push_back(std::move(line));
    return !out.empty();
}

} // namespace nquarex::model::geo::geo_shapes
