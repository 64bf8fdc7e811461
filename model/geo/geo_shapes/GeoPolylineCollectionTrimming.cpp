// Shortening a polyline collection in place against lines, bands and strips.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection_Intersection.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

std::shared_ptr<GeoPolylineCollection> twoPointLine(const Point3<double>& a, const Point3<double>& b)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    line->addVertex(a);
    line->addVertex(b);
    return line;
}

} // namespace

bool GeoPolylineCollection::trim(const std::shared_ptr<const GeoPolylineCollection>& cutter, bool keepAfter)
{
    if (!cutter || cutter->numberVertices() == 0)
        return false;
    GeoPolylineCollection_Intersection finder(*cutter, *this);
    finder.setTolerance(0.01);
    if (!finder.findIntersectionPoints())
        return false;
    const Point3<double> origin = cutter->getVertexByIndex(0);
    double best = 1e27;
    const GeoPolylineCollectionIntersectionInfo* chosen = nullptr;
    for (const auto& x : finder.getIntersectionPoints()) {
        const double d = (x.point - origin).length();
        if (d < best) {
            best = d;
            chosen = &x;
        }
    }
    if (!chosen)
        return false;
    const int p = chosen->secondPolyline;
    const int s = chosen->secondSegment;
    if (p < 0 || p >= numberPolylines() || s < 0 || s + 1 >= int(size(p)))
        return false;
    const std::uint64_t key = unusedKey();
    GeoVertexShape::addVertex(key, chosen->point);
    addVertexKeyAfter(key, s, p);

    // The crossed polyline keeps the part before or after the crossing (the
    // crossing included); positions count within that polyline, so the other
    // polylines of the collection stay whole.
    auto lines = snapshot();
    auto& line = lines[std::size_t(p)];
    if (keepAfter)
        line.erase(line.begin(), line.begin() + s + 1);
    else
        line.erase(line.begin() + s + 2, line.end());
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const auto& entry : lines[i])
            addVertexEnd(entry.second, int(i));
    }
    boundingBoxInvalid();
    return true;
}

bool GeoPolylineCollection::trimInZDirection(
    const std::shared_ptr<const GeoPolylineCollection>& reference, const BoundingBox<double>& box)
{
    if (numberPolylines() != 1)
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "mNumberPolylines == 1", __PRETTY_FUNCTION__, __FILE__, __LINE__);
    if (!reference || reference->numberVertices() == 0 || numberVertices() == 0)
        return false;
    const Point3<double> a = reference->getVertexByIndex(0);
    const Point3<double> b = reference->getVertexByIndex(reference->numberVertices() - 1);
    Point3<double> d1 = b - a;
    d1.normalise(1e-6);
    Point3<double> d2 = getVertexByIndex(numberVertices() - 1) - getVertexByIndex(0);
    d2.normalise(1e-6);
    if ((d1 + d2).length() <= 1.0)
        changeDirection();
    const auto l1 = twoPointLine(Point3<double>(a.x(), a.y(), box.max.z()), Point3<double>(a.x(), a.y(), box.min.z()));
    const auto l2 = twoPointLine(Point3<double>(b.x(), b.y(), box.max.z()), Point3<double>(b.x(), b.y(), box.min.z()));
    const bool first = trim(l1, true);
    const bool second = trim(l2, false);
    return first || second;
}

bool GeoPolylineCollection::trimInDirection(
    const std::shared_ptr<const GeoPolylineCollection>& cutter, const Point3<double>& direction, bool& oneSided)
{
    const auto lines = snapshot();
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    oneSided = false;
    int kept = 0;
    for (const auto& source : lines) {
        auto line = std::make_shared<GeoPolylineCollection>();
        for (const auto& entry : source)
            line->addVertex(entry.second);
        bool lineOneSided = false;
        const bool keep = line->trimInDirectionOneLine(cutter, direction, lineOneSided);
        if (lineOneSided)
            oneSided = true;
        if (!keep)
            continue;
        for (std::uint64_t i = 0; i < line->numberVertices(); ++i)
            addVertexEnd(line->getVertexByIndex(i), kept);
        ++kept;
    }
    boundingBoxInvalid();
    return kept > 0;
}

bool GeoPolylineCollection::trimInDirectionOneLine(
    const std::shared_ptr<const GeoPolylineCollection>& cutter, const Point3<double>& direction, bool& oneSided)
{
    oneSided = false;
    if (!cutter || cutter->numberVertices() == 0 || numberVertices() == 0)
        return false;
    const Point3<double> a = cutter->getVertexByIndex(0);
    const Point3<double> b = cutter->getVertexByIndex(cutter->numberVertices() - 1);
    const auto l1 = twoPointLine(a - direction * 1e12, a + direction * 1e12);
    const auto l2 = twoPointLine(b - direction * 1e12, b + direction * 1e12);
    Point3<double> crossing;
    int q1 = -1;
    int q2 = -1;
    int p1 = -1;
    int p2 = -1;
    const bool found1 = nearestIntersection(l1, crossing, q1, p1, true);
    const bool found2 = nearestIntersection(l2, crossing, q2, p2, true);
    const int last = int(numberVertices()) - 1;
    const Point3<double> first = getVertexByIndex(0);

    int lo = 0;
    int hi = last;
    if (!found1 && !found2) {
        for (int axis = 0; axis < 3; ++axis) {
            const double span = b[axis] - a[axis];
            if (std::fabs(span) > 5e-9) {
                const double t = (first[axis] - a[axis]) / span;
                return t >= 0.0 && t <= 1.0;
            }
        }
        return false;
    }
    if (!found1 || !found2) {
        oneSided = true;
        const double angle = std::acos(std::clamp((b - a).cosineBetween(getVertexByIndex(std::uint64_t(last)) - first), -1.0, 1.0));
        if (found1) {
            if (angle < 1.0)
                lo = p1;
            else
                hi = p1;
        } else {
            if (angle < 1.0)
                hi = p2;
            else
                lo = p2;
        }
    } else {
        // The second insertion may have shifted the first.
        if (p2 == p1) {
            if (p2 < last)
                ++p2;
        } else if (p2 < p1) {
            if (p1 < last)
                ++p1;
        }
        lo = std::min(p1, p2);
        hi = std::max(p1, p2);
    }
    lo = std::clamp(lo, 0, last);
    hi = std::clamp(hi, 0, last);
    std::vector<Point3<double>> points;
    for (int i = lo; i <= hi; ++i)
        points.push_back(getVertexByIndex(std::uint64_t(i)));
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    for (const auto& p : points)
        addVertex(p);
    boundingBoxInvalid();
    return true;
}

Point3<double> GeoPolylineCollection::trimOnVerticalPlaneIntersection(
    const Point3<double>& p, const Point3<double>& a, const Point3<double>& b) const
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (dx == 0.0 && dy == 0.0)
        return Point3<double>(p.x(), p.y(), a.z());
    const double f = std::fabs(dx) > std::fabs(dy) ? (p.x() - a.x()) / dx : (p.y() - a.y()) / dy;
    return Point3<double>(p.x(), p.y(), a.z() + (b.z() - a.z()) * f);
}

void GeoPolylineCollection::trimOnVerticalPlane(const Point3<double>& p1, const Point3<double>& p2)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    const auto lines = snapshot();
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    boundingBoxInvalid();
    if (dx == 0.0 && dy == 0.0)
        return;
    const bool byY = std::fabs(dy) >= std::fabs(dx);
    const auto measure = [&](const Point3<double>& v) { return byY ? (v.y() - p1.y()) / dy : (v.x() - p1.x()) / dx; };
    const auto inside = [](double t) { return t >= 0.0 && t <= 1.0; };
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Point3<double>& v = line[i].second;
            const double t = measure(v);
            if (i + 1 == line.size()) {
                if (inside(t))
                    addVertexEnd(v, 0);
                break;
            }
            const Point3<double>& w = line[i + 1].second;
            const double u = measure(w);
            if (inside(t)) {
                addVertexEnd(v, 0);
                if (u < 0.0)
                    addVertexEnd(trimOnVerticalPlaneIntersection(p1, v, w), 0);
                else if (u > 1.0)
                    addVertexEnd(trimOnVerticalPlaneIntersection(p2, v, w), 0);
            } else if (t < 0.0) {
                if (u > 0.0)
                    addVertexEnd(trimOnVerticalPlaneIntersection(p1, v, w), 0);
                if (u > 1.0)
                    addVertexEnd(trimOnVerticalPlaneIntersection(p2, v, w), 0);
            } else {
                if (u < 1.0)
                    addVertexEnd(trimOnVerticalPlaneIntersection(p2, v, w), 0);
                if (u < 0.0)
                    addVertexEnd(trimOnVerticalPlaneIntersection(p1, v, w), 0);
            }
        }
    }
}

} // namespace nquarex::model::geo::geo_shapes
