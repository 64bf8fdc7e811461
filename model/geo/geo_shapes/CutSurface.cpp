#include "model/geo/geo_shapes/CutSurface.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoShapeConversions.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/NullDeleter.h"
#include "model/maths/Rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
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


// --- Grid surfaces ----------------------------------------------------------

std::shared_ptr<GeoPolylineCollection> CutSurface::sliceGrid(const GeoGrid* grid, const Plane3D& plane)
{
    m_lines.clear();
    if (!grid)
        return {};
    return verticalPlane(plane) ? sliceGridVertical(grid, plane) : sliceGridNonVertical(grid, plane);
}

std::shared_ptr<GeoPolylineCollection> CutSurface::sliceGridNonVertical(const GeoGrid* grid, const Plane3D& plane)
{
    const std::shared_ptr<const GeoGrid> borrowed(grid, NullDeleter());
    const std::shared_ptr<GeoTriangleMesh> mesh =
        GeoShapeConversions::convertGridToMesh(borrowed, false, BoundingBox<double>(), nullptr);
    if (!mesh)
        return {};
    return sliceMeshNonVertical(mesh.get(), plane, false);
}

namespace {

// One crossing of the trace with a border of the lattice.
struct BorderCrossing
{
    int border;
    bool leaving;
};

bool nearlyZero(double value)
{
    return almostEqual(value, 0.0, 1e-5, 1e-6);
}

} // namespace

std::shared_ptr<GeoPolylineCollection> CutSurface::sliceGridVertical(const GeoGrid* grid, const Plane3D& plane) const
{
    Point3<double> e0, e1;
    if (!calcExtents(plane, grid->getBoundingBox(), e0, e1))
        return {};
    Point3<double> p0 = e0, p1 = e1;
    translatePointIJ(grid, p0);
    translatePointIJ(grid, p1);
    const double dx = p1.x() - p0.x();
    const double dy = p1.y() - p0.y();
    const double width = (grid->getISize() - 1) * grid->getISpacing();
    const double height = (grid->getJSize() - 1) * grid->getJSpacing();

    // Crossings with the four borders by trace parameter; a later crossing
    // at the same parameter replaces an earlier one.
    std::map<double, BorderCrossing> crossings;
    if (dx != 0.0) {
        crossings[(0.0 - p0.x()) / dx] = {0, dx < 0.0};
        crossings[(width - p0.x()) / dx] = {1, dx > 0.0};
    }
    if (dy != 0.0) {
        crossings[(0.0 - p0.y()) / dy] = {2, dy < 0.0};
        crossings[(height - p0.y()) / dy] = {3, dy > 0.0};
    }
    if (crossings.size() < 2)
        return {};
    std::vector<std::pair<double, BorderCrossing>> ordered(crossings.begin(), crossings.end());
    std::pair<double, BorderCrossing> entry = ordered[0];
    std::pair<double, BorderCrossing> exit = ordered[1];
    if (ordered.size() == 4) {
        if (ordered[0].second.leaving || !ordered[3].second.leaving)
            return {};
        entry = ordered[1];
        exit = ordered[2];
    }
    if (entry.second.leaving || !exit.second.leaving)
        return {};

    auto collection = std::make_shared<GeoPolylineCollection>();
    const double tEnd = exit.first + 0.001;
    int n = 0;
    bool open = false;
    const double iSpacing = grid->getISpacing();
    const double jSpacing = grid->getJSpacing();
    const bool noX = nearlyZero(dx);
    const bool noY = nearlyZero(dy);
    if (noX && noY)
        return {};
    if (noX) {
        const double stepJ = std::fabs(jSpacing / dy);
        for (double tJ = ((entry.second.border == 2 ? 0.0 : height) - p0.y()) / dy; tJ <= tEnd; tJ += stepJ)
            addGridLine(grid, collection, p0, p1, tJ, false, n, open);
    } else if (noY) {
        const double stepI = std::fabs(iSpacing / dx);
        for (double tI = ((entry.second.border != 0 ? width : 0.0) - p0.x()) / dx; tI <= tEnd; tI += stepI)
            addGridLine(grid, collection, p0, p1, tI, true, n, open);
    } else {
        const double stepI = std::fabs(iSpacing / dx);
        const double stepJ = std::fabs(jSpacing / dy);
        double tI = 0.0, tJ = 0.0;
        if (entry.second.border <= 1) {
            tI = ((entry.second.border == 0 ? 0.0 : width) - p0.x()) / dx;
            const double y = p0.y() + tI * dy;
            const double k = dy > 0.0 ? std::ceil(y / jSpacing) : std::floor(y / jSpacing);
            tJ = (k * jSpacing - p0.y()) / dy;
        } else {
            tJ = ((entry.second.border == 2 ? 0.0 : height) - p0.y()) / dy;
            const double x = p0.x() + tJ * dx;
            const double k = dx > 0.0 ? std::ceil(x / iSpacing) : std::floor(x / iSpacing);
            tI = (k * iSpacing - p0.x()) / dx;
        }
        while (tI <= tEnd || tJ <= tEnd) {
            if (tI < tJ) {
                addGridLine(grid, collection, p0, p1, tI, true, n, open);
                tI += stepI;
            } else {
                addGridLine(grid, collection, p0, p1, tJ, false, n, open);
                tJ += stepJ;
            }
        }
    }
    return collection;
}

void CutSurface::addGridLine(const GeoGrid* grid, const std::shared_ptr<GeoPolylineCollection>& collection,
    const Point3<double>& p0, const Point3<double>& p1, double t, bool alongI, int& n, bool& open) const
{
    Point3<double> p(p0.x() + t * (p1.x() - p0.x()), p0.y() + t * (p1.y() - p0.y()), 0.0);
    const double fi = p.x() / grid->getISpacing();
    const double fj = p.y() / grid->getJSpacing();

    // A crossing next to a node takes the node's height, when the node has a
    // present neighbour to continue the line through.
    const auto atNode = [&](int u, int v) {
        if (isGridVertex(grid, u, v)
            && (isGridVertex(grid, u - 1, v) || isGridVertex(grid, u + 1, v) || isGridVertex(grid, u, v - 1)
                || isGridVertex(grid, u, v + 1))) {
            p.setZ(grid->z(u, v));
            translatePointXY(grid, p);
            collection->addVertexEnd(p, n);
            open = true;
        } else {
            blankGridPoint(n, open);
        }
    };
    // Between the nodes a and b of the grid line at fraction e.
    const auto between = [&](int ai, int aj, int bi, int bj, double e, int ci, int cj) {
        const bool valid = isGridCell(grid, ci, cj);
        if (!valid && !open)
            return;
        const bool aBlank = grid->isNAN(ai, aj);
        const bool bBlank = grid->isNAN(bi, bj);
        bool point = true;
        double z = 0.0;
        if (!aBlank && !bBlank)
            z = grid->z(ai, aj) + (grid->z(bi, bj) - grid->z(ai, aj)) * e;
        else if (!aBlank)
            z = grid->z(ai, aj);
        else if (!bBlank)
            z = grid->z(bi, bj);
        else
            point = false;
        if (point) {
            p.setZ(z);
            translatePointXY(grid, p);
            collection->addVertexEnd(p, n);
        }
        open = valid;
        if (!valid)
            ++n;
    };

    if (alongI) {
        const int i = int(std::floor(fi + 0.5));
        const double e = fj - std::floor(fj);
        const int j = int(fj);
        if (e < 1e-4)
            atNode(i, j);
        else if (e > 0.9999)
            atNode(i, j + 1);
        else
            between(i, j, i, j + 1, e, p1.x() > p0.x() ? i : i - 1, j);
    } else {
        const int j = int(std::floor(fj + 0.5));
        const double e = fi - std::floor(fi);
        const int i = int(fi);
        if (e < 1e-4)
            atNode(i, j);
        else if (e > 0.9999)
            atNode(i + 1, j);
        else
            between(i, j, i + 1, j, e, i, p1.y() > p0.y() ? j : j - 1);
    }
}

void CutSurface::blankGridPoint(int& n, bool& open) const
{
    if (open) {
        ++n;
        open = false;
    }
}

bool CutSurface::isGridCell(const GeoGrid* grid, int i, int j) const
{
    return i >= 0 && j >= 0 && i < grid->getISize() - 1 && j < grid->getJSize() - 1 && isGridVertex(grid, i, j)
        && isGridVertex(grid, i + 1, j) && isGridVertex(grid, i, j + 1) && isGridVertex(grid, i + 1, j + 1);
}

bool CutSurface::isGridVertex(const GeoGrid* grid, int i, int j) const
{
    return i >= 0 && j >= 0 && i < grid->getISize() && j < grid->getJSize() && grid->isVertex(i, j);
}

// The grid's frame: u along I and v along J, as the lattice places its nodes
// (I along (cos a, -sin a), J along (sin a, cos a)).
void CutSurface::translatePointIJ(const GeoGrid* grid, Point3<double>& p) const
{
    const double a = grid->getOrientation();
    const double dx = p.x() - grid->getOrigin().x();
    const double dy = p.y() - grid->getOrigin().y();
    p.setX(dx * std::cos(a) - dy * std::sin(a));
    p.setY(dx * std::sin(a) + dy * std::cos(a));
}

void CutSurface::translatePointXY(const GeoGrid* grid, Point3<double>& p) const
{
    const double a = grid->getOrientation();
    const double u = p.x();
    const double v = p.y();
    p.setX(u * std::cos(a) + v * std::sin(a) + grid->getOrigin().x());
    p.setY(-u * std::sin(a) + v * std::cos(a) + grid->getOrigin().y());
}

} // namespace nquarex::model::geo::geo_shapes
