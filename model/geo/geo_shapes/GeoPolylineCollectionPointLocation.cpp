// Relating single points to a polyline collection: picking, snapping and
// inside tests.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/StraightLine.h"
#include "model/inc/NullKey.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

constexpr double kNoDistance = double(std::numeric_limits<float>::max());

bool inRect(double minX, double maxX, double minY, double maxY, const Point3<double>& tol, const Point3<double>& p)
{
    return p.x() >= minX - tol.x() && p.x() <= maxX + tol.x() && p.y() >= minY - tol.y() && p.y() <= maxY + tol.y();
}

// The planar crossing of segments a-b and c-d, with the parameters allowed
// to run tolerance (model units) beyond either segment's ends; the crossing
// gets the height interpolated along a-b.
bool crossInPlane(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c, const Point3<double>& d,
    double tolerance, Point3<double>& out)
{
    const double rx = b.x() - a.x();
    const double ry = b.y() - a.y();
    const double sx = d.x() - c.x();
    const double sy = d.y() - c.y();
    const double det = rx * sy - ry * sx;
    if (std::fabs(det) < 1e-12)
        return false;
    const double t = ((c.x() - a.x()) * sy - (c.y() - a.y()) * sx) / det;
    const double u = ((c.x() - a.x()) * ry - (c.y() - a.y()) * rx) / det;
    const double lr = std::hypot(rx, ry);
    const double ls = std::hypot(sx, sy);
    const double st = lr > 0.0 ? tolerance / lr : 0.0;
    const double su = ls > 0.0 ? tolerance / ls : 0.0;
    if (t < -st || t > 1.0 + st || u < -su || u > 1.0 + su)
        return false;
    out = a + (b - a) * t;
    return true;
}

// The foot of p on a-b along the perpendicular of a-b, which is as long on
// each side as a-b, or reach when a-b is shorter.
bool footOnSegment(const Point3<double>& a, const Point3<double>& b, const Point3<double>& p, Point3<double>& foot,
    double reach, double tolerance)
{
    double dx = b.x() - a.x();
    double dy = b.y() - a.y();
    const double length = (b - a).length();
    if (!(length > 0.0))
        return false;
    if (reach > length) {
        dx *= reach / length;
        dy *= reach / length;
    }
    const Point3<double> c(p.x() - dy, p.y() + dx, p.z());
    const Point3<double> d(p.x() + dy, p.y() - dx, p.z());
    return crossInPlane(a, b, c, d, tolerance, foot);
}

// The crossing of a-b with the line through p perpendicular to v (planar).
bool footAlongVector(const Point3<double>& a, const Point3<double>& b, const Point3<double>& p,
    const Point3<double>& v, Point3<double>& foot, double tolerance)
{
    const Point3<double> c(p.x() - v.y(), p.y() + v.x(), 0.0);
    const Point3<double> d(p.x() + v.y(), p.y() - v.x(), 0.0);
    return crossInPlane(a, b, c, d, tolerance, foot);
}

} // namespace

bool GeoPolylineCollection::pointInBoundingRect(const Point3<double>& point) const
{
    return pointInBoundingRect(Point3<double>(0.0, 0.0, 0.0), point);
}

bool GeoPolylineCollection::pointInBoundingRect(const Point3<double>& tolerance, const Point3<double>& point) const
{
    const BoundingBox<double>& box = getBoundingBox();
    return inRect(box.min.x(), box.max.x(), box.min.y(), box.max.y(), tolerance, point);
}

bool GeoPolylineCollection::pointInBoundingRect(
    int polyline, const Point3<double>& tolerance, const Point3<double>& point) const
{
    const auto& keys = polylineKeys(polyline);
    if (keys.empty())
        return false;
    BoundingBox<double> box;
    for (const std::uint64_t key : keys)
        box.expandBy(getVertexByKey(key));
    return inRect(box.min.x(), box.max.x(), box.min.y(), box.max.y(), tolerance, point);
}

bool GeoPolylineCollection::pointInBoundingRect(const Point3<double>& tolerance, const Point3<double>& start,
    const Point3<double>& end, const Point3<double>& point) const
{
    return inRect(std::min(start.x(), end.x()), std::max(start.x(), end.x()), std::min(start.y(), end.y()),
        std::max(start.y(), end.y()), tolerance, point);
}

bool GeoPolylineCollection::pointOnCorner(
    const Point3<double>& tolerance, const Point3<double>& corner, const Point3<double>& point, double& distance) const
{
    if (std::fabs(point.x() - corner.x()) > tolerance.x() || std::fabs(point.y() - corner.y()) > tolerance.y())
        return false;
    distance = std::hypot(point.x() - corner.x(), point.y() - corner.y());
    return true;
}

bool GeoPolylineCollection::pointOnLine(const Point3<double>& t, const Point3<double>& a, const Point3<double>& b,
    const Point3<double>& point) const
{
    if (!pointInBoundingRect(t, a, b, point))
        return false;
    double dx = b.x() - a.x();
    double dy = b.y() - a.y();
    double f = point.x() - a.x();
    double e = point.y() - a.y();
    if (dx < 0.0) {
        dx = -dx;
        f = -f;
    }
    if (dy < 0.0) {
        dy = -dy;
        e = -e;
    }
    if (dx == 0.0)
        return -t.x() <= f && f <= t.x();
    const double g = dy / dx;
    if (g == 0.0)
        return -t.x() <= e && e <= t.x();
    if (g <= 1.0)
        return e - t.x() < f * g && f * g < e + t.x();
    return f - t.x() < e / g && e / g < f + t.x();
}

GeoPolylineCollection::Position GeoPolylineCollection::pointOnItem(const Point3<double>& t, const Point3<double>& p,
    int& first, int& second, int& polyline, Point3<double>& found, bool testClosingSegment, bool nearerEndFirst) const
{
    if (numberVertices() < 2)
        return eNoCrossing;
    second = int(std::uint32_t(NULL_KEY & 0xffffffffu));
    first = 0;
    polyline = 0;
    if (numberPolylines() >= 2 && !pointInBoundingRect(t, p))
        return eNoCrossing;
    for (int i = 0; i < numberPolylines(); ++i) {
        if (!pointInBoundingRect(i, t, p))
            continue;
        const auto& keys = polylineKeys(i);
        double best = kNoDistance;
        bool atVertex = false;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            double d = 0.0;
            const Point3<double>& v = getVertexByKey(keys[j]);
            if (pointOnCorner(t, v, p, d) && d < best) {
                best = d;
                found = v;
                first = int(j);
                polyline = i;
                atVertex = true;
            }
        }
        if (atVertex)
            return eAtVertex;
        for (std::size_t j = 0; j + 1 < keys.size(); ++j) {
            const Point3<double>& a = getVertexByKey(keys[j]);
            const Point3<double>& b = getVertexByKey(keys[j + 1]);
            if (!pointOnLine(t, a, b, p))
                continue;
            found = p;
            polyline = i;
            first = int(j);
            second = int(j) + 1;
            if (nearerEndFirst
                && !(std::hypot(p.x() - b.x(), p.y() - b.y()) > std::hypot(p.x() - a.x(), p.y() - a.y()))) {
                first = int(j) + 1;
                second = int(j);
            }
            return eBetweenVertices;
        }
        if (testClosingSegment && keys.size() >= 2
            && pointOnLine(t, getVertexByKey(keys.back()), getVertexByKey(keys.front()), p)) {
            found = p;
            polyline = i;
            first = int(keys.size()) - 2;
            return eBetweenVertices;
        }
    }
    return eNoCrossing;
}

bool GeoPolylineCollection::pointInOrOut(const Point3<double>& p, double& winding, bool skipBoxTest) const
{
    if (!skipBoxTest) {
        const BoundingBox<double>& box = getBoundingBox();
        if (box.max < box.min)
            return false;
        for (int a = 0; a < 3; ++a) {
            if (p[a] < box.min[a] || p[a] > box.max[a])
                return false;
        }
    }
    winding = 0.0;
    const std::uint64_t n = numberVertices();
    for (std::uint64_t i = 0; i < n; ++i) {
        const Point3<double>& v = getVertexByIndex(i);
        const Point3<double>& w = getVertexByIndex(i + 1 < n ? i + 1 : 0);
        if (std::fabs(p.x() - v.x()) + std::fabs(p.y() - v.y()) < 1e-12
            || std::fabs(p.x() - w.x()) + std::fabs(p.y() - w.y()) < 1e-12)
            return true;
        double turn = std::atan2(w.x() - p.x(), w.y() - p.y()) - std::atan2(v.x() - p.x(), v.y() - p.y());
        if (turn > M_PI)
            turn -= 2.0 * M_PI;
        else if (turn < -M_PI)
            turn += 2.0 * M_PI;
        winding += turn;
    }
    return winding > 6.0 || winding < -6.0;
}

bool GeoPolylineCollection::pointInOrOut(const Point3<double>& point, bool skipBoxTest) const
{
    double winding = 0.0;
    return pointInOrOut(point, winding, skipBoxTest);
}

bool GeoPolylineCollection::pointInObject(const Point3<double>& t, const Point3<double>& p, bool notOnlyOnLine,
    bool onlyOnLine, bool bothSides, bool onLineCounts) const
{
    if (!pointInBoundingRect(t, p))
        return false;
    if (onLineCounts) {
        int first = 0;
        int second = 0;
        int polyline = 0;
        Point3<double> found;
        if (pointOnItem(t, p, first, second, polyline, found, false, false) != eNoCrossing)
            return true;
    }
    if (onlyOnLine && !notOnlyOnLine)
        return false;
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n < 2)
        return false;
    if (pointOnLine(t, getVertexByIndex(n - 1), getVertexByIndex(0), p))
        return true;
    const BoundingBox<double>& box = getBoundingBox();
    const double height = box.max.y() - box.min.y();
    if (getNumberIntersections(Point3<double>(p.x(), box.min.y() - height, 0.0), p) % 2 == 0)
        return false;
    if (!bothSides)
        return true;
    return getNumberIntersections(Point3<double>(p.x(), box.max.y() + height, 0.0), p) % 2 == 1;
}

bool GeoPolylineCollection::nearestPointOnLine(const Point3<double>& point, Point3<double>& nearest) const
{
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (int i = 0; i < numberPolylines(); ++i) {
        for (const std::uint64_t key : polylineKeys(i)) {
            const Point3<double>& v = getVertexByKey(key);
            const double d = (v - point).length2();
            if (!found || d < best) {
                best = d;
                nearest = v;
                found = true;
            }
        }
    }
    return found;
}

bool GeoPolylineCollection::nearestPointOnLine(
    const Point3<double>& point, Point3<double>& foot, int& segment, double reach) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return false;
    double best = kNoDistance;
    bool found = false;
    const auto weigh = [&](const Point3<double>& a, const Point3<double>& b, int index) {
        Point3<double> f;
        if (!footOnSegment(a, b, point, f, reach, 0.01))
            return;
        const double d = f.samePoint(point, 1e-6) ? 0.0 : (f - point).length();
        if (d < best) {
            best = d;
            foot = f;
            segment = index;
            found = true;
        }
    };
    for (std::uint64_t i = 1; i < n; ++i)
        weigh(getVertexByIndex(i - 1), getVertexByIndex(i), int(i) - 1);
    if (mClosed)
        weigh(getVertexByIndex(0), getVertexByIndex(n - 1), int(n) - 1);
    return found;
}

bool GeoPolylineCollection::nearestPointOnLineUsingVector(const Point3<double>& point, const Point3<double>& vector,
    Point3<double>& foot, int& segment, double) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return false;
    double best = kNoDistance;
    bool found = false;
    const auto weigh = [&](const Point3<double>& a, const Point3<double>& b, int index) {
        Point3<double> f;
        if (!footAlongVector(a, b, point, vector, f, 0.01))
            return;
        const double d = f.samePoint(point, 1e-6) ? 0.0 : (f - point).length();
        if (d < best) {
            best = d;
            foot = f;
            segment = index;
            found = true;
        }
    };
    for (std::uint64_t i = 1; i < n; ++i)
        weigh(getVertexByIndex(i - 1), getVertexByIndex(i), int(i) - 1);
    if (mClosed)
        weigh(getVertexByIndex(0), getVertexByIndex(n - 1), int(n) - 1);
    return found;
}

bool GeoPolylineCollection::whichSegment(int a, int p, const Point3<double>& point, int& segment) const
{
    if (a == -1)
        return false;
    segment = 0;
    // Positions are read within polyline p throughout, so that collections
    // of several polylines are answered for the polyline asked about.
    const auto& keys = polylineKeys(p);
    const int count = int(keys.size());
    if (count == 1 || count == 2)
        return true;
    if (a == count - 1)
        a = count - 3;
    else if (a > 0)
        a -= 1;
    else
        a = 0;
    if (a < 0 || a + 2 >= count)
        return false;
    const Point3<double>& v0 = getVertexByKey(keys[std::size_t(a)]);
    const Point3<double>& v1 = getVertexByKey(keys[std::size_t(a) + 1]);
    const Point3<double>& v2 = getVertexByKey(keys[std::size_t(a) + 2]);
    if (StraightLine(v1, v2).isPointOnCurve(point, 0.5)) {
        segment = a + 1;
        return true;
    }
    if (StraightLine(v1, v0).isPointOnCurve(point, 0.5)) {
        segment = a;
        return true;
    }
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
