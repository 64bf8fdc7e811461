#include "model/geo/geo_shapes/CutSurface.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/maths/Rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

namespace {

using P = Point3<double>;
using MIntersection = CutSurface::MIntersection;

// Whether a record joins the reference record of a line end, whose outward
// triangle is k; side 0 or 1 compares only that triangle of an edge record,
// any other value both.
bool joinsAt(const MIntersection& reference, int k, const MIntersection& mI, int side)
{
    const auto edgeTriangles = [&mI, side](const std::function<bool(int)>& test) {
        if (side == 0)
            return test(mI.triangle(0));
        if (side == 1)
            return test(mI.triangle(1));
        return test(mI.triangle(0)) || test(mI.triangle(1));
    };
    if (k >= 0) {
        if (mI.isMulti())
            return mI.triangleList().contains(k);
        return edgeTriangles([k](int t) { return t == k; });
    }
    if (!reference.isMulti())
        return false;
    if (mI.isMulti())
        return reference.triangleList().intersects(mI.triangleList());
    return edgeTriangles([&reference](int t) { return reference.triangleList().contains(t); });
}

double recordDistance(const MIntersection& a, const MIntersection& b)
{
    const P& p = a.point();
    const P& q = b.point();
    if (std::fabs(p.x() - q.x()) <= 1e-6 && std::fabs(p.y() - q.y()) <= 1e-6
        && std::fabs(p.z() - q.z()) <= 1e-6)
        return 0.0;
    return (p - q).length();
}

void logFailed(const char* condition, const char* function, int line)
{
    housekeeping::ErrorProtocol::const_instance().log_assert(condition, function, __FILE__, line);
}

// The point where the segment a-b meets the plane, its ends included within
// tolerance; none for a segment in or parallel to the plane.
bool segmentMeetsPlane(const P& a, const P& b, const Plane3D& plane, double tolerance, P& point)
{
    const double da = plane.value(a);
    const double db = plane.value(b);
    if (std::fabs(da) <= tolerance && std::fabs(db) <= tolerance)
        return false;
    if (std::fabs(da) <= tolerance) {
        point = a;
        return true;
    }
    if (std::fabs(db) <= tolerance) {
        point = b;
        return true;
    }
    if ((da < 0.0) == (db < 0.0))
        return false;
    point = a + (b - a) * (da / (da - db));
    return true;
}

// The twelve edges of a box, bottom face, vertical edges, top face; the
// bottom at z0, the top at z1.
std::vector<std::pair<P, P>> boxEdges(const BoundingBox<double>& box, double z0, double z1)
{
    const double x0 = box.min.x();
    const double y0 = box.min.y();
    const double x1 = box.max.x();
    const double y1 = box.max.y();
    return {{P(x0, y0, z0), P(x1, y0, z0)}, {P(x1, y0, z0), P(x1, y1, z0)}, {P(x1, y1, z0), P(x0, y1, z0)},
        {P(x0, y1, z0), P(x0, y0, z0)}, {P(x1, y0, z0), P(x1, y0, z1)}, {P(x1, y1, z0), P(x1, y1, z1)},
        {P(x0, y1, z0), P(x0, y1, z1)}, {P(x0, y0, z0), P(x0, y0, z1)}, {P(x0, y0, z1), P(x1, y0, z1)},
        {P(x1, y1, z1), P(x1, y0, z1)}, {P(x0, y1, z1), P(x1, y1, z1)}, {P(x0, y1, z1), P(x0, y0, z1)}};
}

bool verticalPlane(const Plane3D& plane)
{
    return almostEqual(plane.getC(), 0.0, 1e-5, 1e-6);
}

} // namespace

bool almostEqual(double a, double b, double relative, double absolute)
{
    if (a == b)
        return true;
    const double difference = std::fabs(a - b);
    if (difference < absolute)
        return true;
    const double divisor = std::fabs(b) > std::fabs(a) ? std::fabs(b) : std::fabs(a);
    const double e = divisor == 0.0 ? 0.0 : difference / divisor;
    return relative >= e;
}

// --- Records and lines ---------------------------------------------------------

bool CutSurface::MIntersection::canJoin(const MIntersection& rhs) const
{
    return m_triangles[0] == rhs.m_triangles[0] || m_triangles[0] == rhs.m_triangles[1]
        || m_triangles[1] == rhs.m_triangles[0] || m_triangles[1] == rhs.m_triangles[1];
}

bool CutSurface::PLineI::canJoinEnd(const MIntersection& mI) const
{
    return canJoinEnd(mI, -1);
}

bool CutSurface::PLineI::canJoinEnd(const MIntersection& mI, int side) const
{
    if (m_intersections.isEmpty())
        return true;
    const MIntersection& last = m_intersections.last();
    return joinsAt(last, last.triangle(1), mI, side);
}

bool CutSurface::PLineI::canJoinStart(const MIntersection& mI) const
{
    return canJoinStart(mI, -1);
}

bool CutSurface::PLineI::canJoinStart(const MIntersection& mI, int side) const
{
    if (m_intersections.isEmpty())
        return true;
    const MIntersection& first = m_intersections.first();
    return joinsAt(first, first.triangle(0), mI, side);
}

bool CutSurface::PLineI::canJoin(PLineI& rhs) const
{
    return canJoinStart(rhs.first(), 0) || canJoinStart(rhs.last(), 1) || canJoinEnd(rhs.first(), 0)
        || canJoinEnd(rhs.last(), 1);
}

void CutSurface::PLineI::addEnd(const MIntersection& mI)
{
    if (!canJoinEnd(mI))
        logFailed("canJoinEnd(mI)", __PRETTY_FUNCTION__, __LINE__);
    if (m_intersections.isEmpty()) {
        m_intersections.append(mI);
        return;
    }
    const MIntersection& last = m_intersections.last();
    bool swap = false;
    if (!mI.isMulti())
        swap = last.isMulti() ? last.triangleList().contains(mI.triangle(1))
                              : mI.triangle(1) == last.triangle(1);
    m_intersections.append(mI);
    if (swap)
        m_intersections.last().swapTriangle();
}

void CutSurface::PLineI::addStart(const MIntersection& mI)
{
    if (!canJoinStart(mI))
        logFailed("canJoinStart(mI)", __PRETTY_FUNCTION__, __LINE__);
    if (m_intersections.isEmpty()) {
        m_intersections.append(mI);
        return;
    }
    const MIntersection& first = m_intersections.first();
    bool swap = false;
    if (!mI.isMulti())
        swap = first.isMulti() ? first.triangleList().contains(mI.triangle(0))
                               : mI.triangle(0) == first.triangle(0);
    m_intersections.prepend(mI);
    if (swap)
        m_intersections.first().swapTriangle();
}

void CutSurface::PLineI::reverse()
{
    QList<MIntersection> reversed;
    for (auto it = m_intersections.crbegin(); it != m_intersections.crend(); ++it) {
        MIntersection record = *it;
        if (!record.isMulti())
            record.swapTriangle();
        reversed.append(record);
    }
    m_intersections = reversed;
}

void CutSurface::PLineI::join(PLineI& rhs)
{
    if (!canJoin(rhs)) {
        logFailed("canJoin(rhs)", __PRETTY_FUNCTION__, __LINE__);
        return;
    }
    if (canJoinStart(rhs.first(), 0)) {
        rhs.reverse();
        m_intersections = rhs.m_intersections + m_intersections;
    } else if (canJoinStart(rhs.last(), 1)) {
        m_intersections = rhs.m_intersections + m_intersections;
    } else if (canJoinEnd(rhs.last(), 1)) {
        rhs.reverse();
        m_intersections.append(rhs.m_intersections);
    } else if (canJoinEnd(rhs.first(), 0)) {
        m_intersections.append(rhs.m_intersections);
    }
}

bool CutSurface::PLineI::addToCollection(
    const std::shared_ptr<GeoPolylineCollection>& collection, int index) const
{
    if (m_intersections.size() < 2)
        return false;
    for (const MIntersection& record : m_intersections)
        collection->addVertexEnd(record.point(), index);
    if (m_closed) {
        collection->addVertexEnd(m_intersections.first().point(), index);
        if (index == 0)
            collection->setClosed(true);
    }
    return true;
}

// --- Joining -------------------------------------------------------------------

std::shared_ptr<GeoPolylineCollection> CutSurface::joinIntersections(
    QMap<QPair<int, int>, MIntersection>& intersections, double tolerance)
{
    // Along the trace; of equal positions the record met later comes first.
    QMultiMap<double, MIntersection> ordered;
    for (auto it = intersections.cbegin(); it != intersections.cend(); ++it)
        ordered.insert(it.value().t(), it.value());

    QList<MIntersection> records;
    for (auto it = ordered.cbegin(); it != ordered.cend(); ++it) {
        const MIntersection& r = it.value();
        if (!records.isEmpty() && records.last().isMulti() && r.isMulti()
            && recordDistance(records.last(), r) < tolerance) {
            records.last().triangleList().unite(r.triangleList());
            continue;
        }
        records.append(r);
    }

    // A record close behind another is folded into it, which then stands
    // for a vertex of the cut.
    for (int i = 0; i < records.size();) {
        const int held = i++;
        while (i < records.size() && recordDistance(records[i], records[held]) < tolerance) {
            if (records[i].triangle(0) >= 0)
                records[held].triangleList().insert(records[i].triangle(0));
            if (records[i].triangle(1) >= 0)
                records[held].triangleList().insert(records[i].triangle(1));
            records.removeAt(i);
        }
        MIntersection& p = records[held];
        if (p.isMulti()) {
            for (int side : {0, 1})
                if (p.triangle(side) >= 0) {
                    p.triangleList().insert(p.triangle(side));
                    p.setTriangle(side, -1);
                }
        }
    }

    QList<PLineI> lines;
    for (const MIntersection& m : records) {
        bool taken = false;
        for (PLineI& line : lines) {
            if (line.isClosed())
                continue;
            if (line.canJoinEnd(m)) {
                line.addEnd(m);
                taken = true;
                break;
            }
            if (line.canJoinStart(m)) {
                line.addStart(m);
                taken = true;
                break;
            }
        }
        if (!taken) {
            PLineI line;
            line.addEnd(m);
            lines.append(line);
        }
    }

    if (lines.size() >= 2) {
        for (int i = 0; i < lines.size() - 1; ++i)
            for (int j = i + 1; j < lines.size();) {
                if (lines[i].canJoin(lines[j])) {
                    lines[i].join(lines[j]);
                    lines.removeAt(j);
                    j = i + 1;
                } else {
                    ++j;
                }
            }
    }

    if (lines.isEmpty())
        return {};
    auto collection = std::make_shared<GeoPolylineCollection>();
    int index = 0;
    for (PLineI& line : lines) {
        if (line.canJoinStart(line.last()))
            line.setClosed(true);
        if (line.addToCollection(collection, index))
            ++index;
    }
    m_lines = lines;
    return collection;
}

// --- Geometry --------------------------------------------------------------------

double CutSurface::calcTolerance(const BoundingBox<double>& box) const
{
    const double dx = std::fabs(box.max.x() - box.min.x());
    const double dy = std::fabs(box.max.y() - box.min.y());
    const double dz = std::fabs(box.max.z() - box.min.z());
    return std::max(std::min({dx, dy, dz}) * 1e-5, 0.001);
}

bool CutSurface::isBounded(const Point3<double>& p, const BoundingBox<double>& box) const
{
    return p.x() >= box.min.x() && p.x() <= box.max.x() && p.y() >= box.min.y() && p.y() <= box.max.y()
        && p.z() >= box.min.z() && p.z() <= box.max.z();
}

bool CutSurface::calcExtents(
    const Plane3D& plane, const BoundingBox<double>& box, Point3<double>& first, Point3<double>& second) const
{
    std::vector<P> points;
    for (const auto& edge : boxEdges(box, box.min.z(), box.max.z())) {
        P point;
        if (segmentMeetsPlane(edge.first, edge.second, plane, 1e-5, point))
            points.push_back(point);
    }
    if (points.size() < 2)
        return false;
    double best = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double d = points[i].distance_between(points[j]);
            if (d > best) {
                best = d;
                first = points[i];
                second = points[j];
            }
        }
    return true;
}

bool CutSurface::calcBB3Points(const Plane3D& plane, const BoundingBox<double>& box, Point3<double>& p0,
    Point3<double>& p1, Point3<double>& p2) const
{
    double bottom = box.min.z();
    if (std::fabs(box.min.z() - box.max.z()) < 5e-9)
        bottom = box.min.z() + 0.02 * (box.max.x() - box.min.x());
    std::vector<P> points;
    for (const auto& edge : boxEdges(box, bottom, box.max.z())) {
        P point;
        if (segmentMeetsPlane(edge.first, edge.second, plane, 1e-5, point))
            points.push_back(point);
    }
    if (points.size() < 3)
        return false;
    double best = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            for (std::size_t k = j + 1; k < points.size(); ++k) {
                const double area = 0.5 * ((points[j] - points[i]) ^ (points[k] - points[i])).length();
                // A triangle whose squared area is below 1e-6 counts as flat.
                if (area * area < 1e-6)
                    continue;
                if (area > best) {
                    best = area;
                    p0 = points[i];
                    p1 = points[j];
                    p2 = points[k];
                }
            }
    return best > 0.0;
}

int CutSurface::intersectLine(const Point3<double>& a, const Point3<double>& b, const Point3<double>& l0,
    const Point3<double>& l1, Point3<double>& point, double squaredTolerance, double& s) const
{
    const double ux = b.x() - a.x();
    const double uy = b.y() - a.y();
    const double vx = l1.x() - l0.x();
    const double vy = l1.y() - l0.y();
    const double cross = vy * ux - uy * vx;
    if (almostEqual(cross, 0.0, 1e-5, 1e-6))
        return -1;
    s = ((l0.x() - a.x()) * uy - (l0.y() - a.y()) * ux) / cross;
    const double r = ((l0.x() - a.x()) * vy - (l0.y() - a.y()) * vx) / cross;
    point = a + (b - a) * r;
    if (a.distance_squared_between(point) < squaredTolerance)
        return 1;
    if (b.distance_squared_between(point) < squaredTolerance)
        return 2;
    if (r >= 0.0 && r < 1.0)
        return 0;
    return -1;
}

// --- Cuts ----------------------------------------------------------------------

std::shared_ptr<GeoPolylineCollection> CutSurface::sliceMesh(
    const GeoTriangleMesh* mesh, const Plane3D& plane, bool flag)
{
    m_lines.clear();
    if (!mesh)
        return {};
    return verticalPlane(plane) ? sliceMeshVertical(mesh, plane, flag)
                                : sliceMeshNonVertical(mesh, plane, flag);
}

std::shared_ptr<GeoPolylineCollection> CutSurface::sliceMeshVertical(
    const GeoTriangleMesh* mesh, const Plane3D& plane, bool)
{
    const BoundingBox<double> box = mesh->getBoundingBox();
    P e0(0.0, 0.0, 0.0);
    P e1(0.0, 0.0, 0.0);
    if (!calcExtents(plane, box, e0, e1))
        return {};
    const double tolerance = calcTolerance(box);
    const double squaredTolerance = tolerance * tolerance;

    QMap<QPair<int, int>, MIntersection> edges;
    QMap<int, QPair<int, int>> vertices;
    const auto position = [mesh](int key) { return mesh->getVertexByKey(std::uint64_t(std::int64_t(key))); };
    for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it) {
        const int t = int(it->first);
        const int va = int(it->second.mV0);
        const int vb = int(it->second.mV1);
        const int vc = int(it->second.mV2);
        for (int v : {va, vb, vc})
            if (vertices.contains(v))
                edges[vertices[v]].triangleList().insert(t);

        std::vector<std::pair<int, int>> chosen;
        const bool ina = vertices.contains(va);
        const bool inb = vertices.contains(vb);
        const bool inc = vertices.contains(vc);
        const int held = int(ina) + int(inb) + int(inc);
        if (held == 0)
            chosen = {{va, vb}, {vb, vc}, {vc, va}};
        else if (held == 1)
            chosen = {inc ? std::make_pair(va, vb) : inb ? std::make_pair(va, vc) : std::make_pair(vb, vc)};
        for (auto& edge : chosen)
            if (edge.second < edge.first)
                std::swap(edge.first, edge.second);

        for (const auto& edge : chosen) {
            const QPair<int, int> key(edge.first, edge.second);
            const auto found = edges.find(key);
            if (found != edges.end()) {
                found->setTriangle(1, t);
                continue;
            }
            MIntersection record;
            record.setEdge(edge.first, edge.second);
            P point;
            double s = 0.0;
            const int r = intersectLine(
                position(edge.first), position(edge.second), e0, e1, point, squaredTolerance, s);
            if (r < 0)
                continue;
            record.setPoint(point);
            record.setT(s);
            if (r == 0) {
                if (isBounded(point, box)) {
                    record.setTriangle(0, t);
                    edges.insert(key, record);
                }
                continue;
            }
            const int vertex = r == 1 ? edge.first : edge.second;
            if (vertices.contains(vertex)) {
                edges[vertices[vertex]].triangleList().insert(t);
                continue;
            }
            edges.insert(key, record);
            vertices.insert(vertex, key);
            edges[key].triangleList().insert(t);
        }
    }
    if (edges.isEmpty())
        return {};
    return joinIntersections(edges, tolerance);
}

std::shared_ptr<GeoPolylineCollection> CutSurface::sliceMeshNonVertical(
    const GeoTriangleMesh* mesh, const Plane3D& plane, bool flag)
{
    P p0;
    P p1;
    P p2;
    if (!calcBB3Points(plane, mesh->getBoundingBox(), p0, p1, p2))
        return {};
    // The turn that takes the plane's normal onto x makes the plane vertical.
    Rotation turn;
    turn.setValue(plane.normal(true), P(1.0, 0.0, 0.0));
    const Rotation back = turn.inverse();
    const Plane3D turned(turn.multVec(p0), turn.multVec(p1), turn.multVec(p2), 1e-5);
    if (!verticalPlane(turned))
        return {};

    // The cut runs on a turned copy, so the mesh itself is never changed.
    GeoTriangleMesh copy(*mesh);
    for (std::uint64_t i = 0, n = copy.numberVertices(); i < n; ++i)
        copy.setVertexByIndex(i, turn.multVec(copy.getVertexByIndex(i)));
    std::shared_ptr<GeoPolylineCollection> result = sliceMeshVertical(&copy, turned, flag);
    if (result)
        for (std::uint64_t i = 0, n = result->numberVertices(); i < n; ++i)
            result->setVertexByIndex(i, back.multVec(result->getVertexByIndex(i)));
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
