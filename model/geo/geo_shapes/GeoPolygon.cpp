#include "model/geo/geo_shapes/GeoPolygon.h"

#include "base/core/rkUtils.h"
#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/HeightAlongSegment.h"
#include "model/inc/IntersectionPoint.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace nquarex::model::geo::geo_shapes {

namespace {

bool withinOnEachAxis(const Point3<double>& p, const Point3<double>& q, double tolerance)
{
    return std::fabs(p.x() - q.x()) <= tolerance && std::fabs(p.y() - q.y()) <= tolerance
        && std::fabs(p.z() - q.z()) <= tolerance;
}

// The compass bearing of a plan vector in degrees, clockwise from +y.
double bearing(const Point3<double>& v)
{
    double degrees = std::atan2(v.x(), v.y()) * 180.0 / M_PI;
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees;
}

// The stable order of intersection records along a probe: by segment, then
// by distance from the segment's start.
void sortAlongProbe(std::vector<IntersectionPoint*>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const IntersectionPoint* a, const IntersectionPoint* b) {
        return a->segment != b->segment ? a->segment < b->segment : a->distance < b->distance;
    });
}

} // namespace

bool GeoPolygon::isValid() const
{
    return numberVertices() > 2 && GeoPolylineCollection::isValid();
}

double GeoPolygon::area(int ring) const
{
    const auto& keys = polylineKeys(ring);
    if (keys.size() < 3)
        return 0.0;
    double top = -std::numeric_limits<double>::max();
    for (const std::uint64_t key : keys)
        top = std::max(top, getVertexByKey(key).y());
    double total = 0.0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Point3<double>& p = getVertexByKey(keys[i]);
        const Point3<double>& q = getVertexByKey(keys[(i + 1) % keys.size()]);
        const double dx = q.x() - p.x();
        const double piece = std::fabs((top - std::max(p.y(), q.y())) * dx) + std::fabs(dx * (q.y() - p.y())) / 2.0;
        total += q.x() > p.x() ? piece : -piece;
    }
    return std::fabs(total);
}

double GeoPolygon::area() const
{
    // Rings after the first are holes: adding their areas would count the
    // holes as land.
    double total = area(0);
    for (int i = 1; i < numberPolylines(); ++i)
        total -= area(i);
    return std::max(total, 0.0);
}

bool GeoPolygon::clockwise() const
{
    if (numberPolylines() == 0)
        return true;
    // The extreme vertices, each as (polyline, position); the first wins ties.
    int lowLine = -1;
    int highLine = -1;
    std::size_t lowPos = 0;
    std::size_t highPos = 0;
    for (int i = 0; i < numberPolylines(); ++i) {
        const auto& keys = polylineKeys(i);
        if (keys.size() < 3)
            continue;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            const double y = getVertexByKey(keys[j]).y();
            if (lowLine < 0 || y < getVertexByKey(polylineKeys(lowLine)[lowPos]).y()) {
                lowLine = i;
                lowPos = j;
            }
            if (highLine < 0 || y > getVertexByKey(polylineKeys(highLine)[highPos]).y()) {
                highLine = i;
                highPos = j;
            }
        }
    }
    if (lowLine < 0)
        return true;

    std::set<std::pair<int, std::size_t>> rejected;
    bool allOnOneVertical = true;
    // Settles V at an extreme of its polyline with its neighbours A and B,
    // passing over vertices whose neighbours stand on one vertical with them.
    // False when the ring is closed by an explicit vertex and too short.
    const auto settle = [&](int line, std::size_t o, bool lowest, Point3<double>& a, Point3<double>& v,
                            Point3<double>& b) {
        const auto& keys = polylineKeys(line);
        const std::size_t k = keys.size();
        const bool closed = getVertexByKey(keys.front()) == getVertexByKey(keys.back());
        if (closed && k < 4)
            return false;
        const auto neighbours = [&](std::size_t at) {
            v = getVertexByKey(keys[at]);
            a = getVertexByKey(keys[at > 0 ? at - 1 : (closed ? k - 2 : k - 1)]);
            b = getVertexByKey(keys[at + 1 < k ? at + 1 : (closed ? 1 : 0)]);
        };
        neighbours(o);
        allOnOneVertical = true;
        for (int i = 0; i < numberPolylines() && allOnOneVertical; ++i)
            for (const std::uint64_t key : polylineKeys(i))
                allOnOneVertical = allOnOneVertical && getVertexByKey(key).x() == a.x();
        if (allOnOneVertical)
            return true;
        while (a.x() == v.x() && v.x() == b.x()) {
            rejected.insert({line, o});
            bool found = false;
            std::size_t best = 0;
            for (std::size_t j = 0; j < k; ++j) {
                if (rejected.count({line, j}))
                    continue;
                const double y = getVertexByKey(keys[j]).y();
                const double bestY = found ? getVertexByKey(keys[best]).y() : 0.0;
                if (!found || (lowest ? y < bestY : y > bestY)) {
                    best = j;
                    found = true;
                }
            }
            // Every position passed over: decide with the last one found.
            if (!found)
                break;
            o = best;
            neighbours(o);
        }
        return true;
    };

    Point3<double> a, v, b;
    if (!settle(lowLine, lowPos, true, a, v, b))
        return true;
    if (a.x() < v.x() && v.x() < b.x())
        return true;
    if (a.x() > v.x() && v.x() > b.x())
        return false;
    if (a.x() == v.x())
        return b.x() > v.x() ? a.y() > v.y() : !(a.y() > v.y());
    if (v.x() == b.x())
        return a.x() > v.x() ? !(b.y() > v.y()) : b.y() > v.y();
    Point3<double> u = a - v;
    Point3<double> w = b - v;
    u.normalise(1e-6);
    w.normalise(1e-6);
    if (std::fabs(rkUtils::minimumClockwiseAngleBetween(bearing(u), bearing(w))) > 5.0) {
        if (a.x() < v.x() || b.x() < v.x())
            return !(u.y() > w.y());
        if (a.x() > v.x() || b.x() > v.x())
            return !(w.y() > u.y());
        return true;
    }

    // Two nearly parallel edges at the lowest vertex: look at the highest.
    if (!settle(highLine, highPos, false, a, v, b))
        return true;
    if (a.x() < v.x() && v.x() < b.x())
        return false;
    if (a.x() > v.x() && v.x() > b.x())
        return true;
    if (a.x() == v.x())
        return b.x() > v.x() ? !(a.y() > v.y()) : a.y() > v.y();
    if (v.x() == b.x())
        return a.x() > v.x() ? b.y() > v.y() : !(b.y() > v.y());
    u = a - v;
    w = b - v;
    u.normalise(1e-6);
    w.normalise(1e-6);
    if (a.x() < v.x() || b.x() < v.x())
        return u.y() > w.y();
    if (a.x() > v.x() || b.x() > v.x())
        return w.y() > u.y();
    return true;
}

bool GeoPolygon::calcMidVertex(Point3<double>& out) const
{
    if (numberVertices() == 0)
        return false;
    BoundingBox<double> box;
    for (const std::uint64_t key : polylineKeys(0))
        box.expandBy(getVertexByKey(key));
    out = box.center();
    return true;
}

bool GeoPolygon::createMidPoint(Point3<double>& out) const
{
    const BoundingBox<double>& box = getBoundingBox();
    const double left = box.min.x();
    const double right = box.max.x();
    const double top = box.min.y();
    const double bottom = box.max.y();
    const double w = right - left;
    const double h = bottom - top;
    const std::pair<Point3<double>, Point3<double>> probes[] = {
        {Point3<double>(left + w / 2, top - h, 0), Point3<double>(left + w / 2, bottom + h, 0)},
        {Point3<double>(left - w, top + h / 2, 0), Point3<double>(right + w, top + h / 2, 0)},
        {Point3<double>(left, top, 0), Point3<double>(right, bottom, 0)},
        {Point3<double>(right, top, 0), Point3<double>(left, bottom, 0)},
    };
    std::vector<IntersectionPoint*> records;
    const auto release = [&records]() {
        for (IntersectionPoint* r : records)
            delete r;
        records.clear();
    };
    for (const auto& probe : probes) {
        release();
        createIntersectionArray(probe.first, probe.second, GeoId(), 0, GeoId(), false, records);
        if (records.size() == 2)
            break;
    }
    if (records.size() < 2 || records.size() % 2 == 1) {
        release();
        return false;
    }
    if (records.size() > 2)
        sortAlongProbe(records);
    out = (records[0]->position + records[1]->position) * 0.5;
    release();
    return true;
}

std::shared_ptr<GeoPolylineCollection> GeoPolygon::createLine() const
{
    auto line = std::make_shared<GeoPolylineCollection>();
    for (std::uint64_t i = 0; i < numberVertices(); ++i)
        line->addVertexEnd(getVertexByIndex(i));
    line->setClosed(true);
    return line;
}

bool GeoPolygon::allVerticesColinear() const
{
    const std::uint64_t n = numberVertices();
    if (n <= 2)
        return true;
    const Point3<double> p0 = getVertexByIndex(0);
    for (std::uint64_t i = 2; i < n; ++i) {
        const Point3<double>& previous = getVertexByIndex(i - 1);
        const Point3<double>& current = getVertexByIndex(i);
        if (previous == p0 || current == p0 || current == previous)
            continue;
        Point3<double> d1 = previous - p0;
        Point3<double> d2 = current - p0;
        d1.normalise(1e-6);
        d2.normalise(1e-6);
        if (std::fabs(std::fabs(d1.dotProduct(d2)) - 1.0) != 0.0)
            return false;
    }
    return true;
}

bool GeoPolygon::isFlat() const
{
    const std::uint64_t n = numberVertices();
    int sharp = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        const Point3<double>& v = getVertexByIndex(i);
        const Point3<double> d1 = v - getVertexByIndex(i > 0 ? i - 1 : n - 1);
        const Point3<double> d2 = v - getVertexByIndex(i + 1 < n ? i + 1 : 0);
        const double l1 = d1.length();
        const double l2 = d2.length();
        const double degrees = l1 <= 1e-6 || l2 <= 1e-6
            ? 180.0
            : rkUtils::acos(d1.dotProduct(d2) / (l1 * l2)) * 180.0 / M_PI;
        if (degrees < 15.0)
            ++sharp;
    }
    return sharp > 1;
}

bool GeoPolygon::isComplex()
{
    removeDuplicateAdjacentVertices(0.001);
    const std::uint64_t count = numberVertices();
    if (numberPolylines() == 0 || count <= 2)
        return true;
    const std::int64_t n = std::int64_t(count);
    const auto v = [this](std::int64_t i) { return getVertexByIndex(std::uint64_t(i)); };
    const auto meet = [&](std::int64_t i, std::int64_t j) {
        Point3<double> x;
        const Point3<double> a0 = v(i), a1 = v(i + 1), b0 = v(j), b1 = v(j + 1);
        return GeoShapeUtilities::intersect(a0, a1, b0, b1, x) == 1 || a0 == b0 || a0 == b1 || a1 == b0
            || a1 == b1;
    };
    for (std::int64_t i = 0; i <= n - 4; ++i) {
        for (std::int64_t j = i + 2; j <= n - 3; ++j)
            if (meet(i, j))
                return true;
        if (i > 0 && i < n - 3 && meet(i, n - 2))
            return true;
    }
    return false;
}

bool GeoPolygon::containsInternalPolygonVertices(double tolerance) const
{
    for (int i = 0; i < numberPolylines(); ++i) {
        const auto& keys = polylineKeys(i);
        for (std::size_t j = 0; j + 2 < keys.size(); ++j)
            if (withinOnEachAxis(getVertexByKey(keys[j + 2]), getVertexByKey(keys[j]), tolerance))
                return true;
    }
    return false;
}

bool GeoPolygon::isSimple(double tolerance) const
{
    return !containsInternalPolygonVertices(tolerance);
}

bool GeoPolygon::getSelfIntersections(std::vector<Point3<double>>& points, rkBase::AbstractProgress* progress) const
{
    QSet<unsigned long long> keys;
    return getSelfIntersections(points, keys, false, true, progress);
}

bool GeoPolygon::getSelfIntersections(QSet<unsigned long long>& keys, rkBase::AbstractProgress* progress) const
{
    std::vector<Point3<double>> points;
    return getSelfIntersections(points, keys, true, false, progress);
}

bool GeoPolygon::getSelfIntersections(std::vector<Point3<double>>& points, QSet<unsigned long long>& keys,
    bool collectKeys, bool collectPoints, rkBase::AbstractProgress* progress) const
{
    const std::int64_t n = std::int64_t(numberVertices());
    bool cancelled = false;
    if (n >= 3) {
        const auto v = [this](std::int64_t i) { return getVertexByIndex(std::uint64_t(i)); };
        const auto key = [this](std::int64_t i) { return getVertexKeyFromIndex(std::uint64_t(i)); };
        const auto test = [&](std::int64_t m, std::int64_t t) {
            const Point3<double> a0 = v(m), a1 = v(m + 1), b0 = v(t), b1 = v(t + 1);
            Point3<double> x;
            if (GeoShapeUtilities::intersect(a0, a1, b0, b1, x) == 1) {
                if (collectKeys)
                    for (const std::int64_t k : {t + 1, t, m + 1, m})
                        keys.insert(key(k));
                if (collectPoints)
                    points.push_back(x);
            }
            if (b0.samePoint(a0, 1e-6) || b0.samePoint(a1, 1e-6) || b1.samePoint(a0, 1e-6)
                || b1.samePoint(a1, 1e-6)) {
                if (collectKeys)
                    keys.insert(key(m));
                if (collectPoints)
                    points.push_back(a0);
            }
        };
        for (std::int64_t m = 0; m < n - 2 && !cancelled; ++m) {
            for (std::int64_t t = m + 2; t < n - 2; ++t) {
                if (progress && progress->is_cancelled()) {
                    cancelled = true;
                    break;
                }
                test(m, t);
            }
            if (!cancelled && m > 0 && m < n - 3) {
                if (progress && progress->is_cancelled())
                    cancelled = true;
                else
                    test(m, n - 2);
            }
        }
    }
    if (cancelled || (collectPoints && points.empty()) || (collectKeys && keys.isEmpty()))
        return false;
    return true;
}

bool GeoPolygon::findFirstVertexDuplicates(
    bool stopAtFirst, QSet<unsigned long long>& keys, rkBase::AbstractProgress* progress) const
{
    for (int i = 0; i < numberPolylines(); ++i) {
        if (progress && progress->is_cancelled())
            break;
        const auto& line = polylineKeys(i);
        if (line.empty())
            continue;
        const Point3<double>& first = getVertexByKey(line.front());
        for (std::size_t j = 1; j < line.size(); ++j) {
            if (!withinOnEachAxis(getVertexByKey(line[j]), first, 1e-6))
                continue;
            if (stopAtFirst)
                return true;
            keys.insert(line[j]);
        }
    }
    return !keys.isEmpty();
}

bool GeoPolygon::hasFirstVertexDuplicate(rkBase::AbstractProgress* progress) const
{
    QSet<unsigned long long> keys;
    return findFirstVertexDuplicates(false, keys, progress);
}

bool GeoPolygon::removeFirstVertexDuplicate()
{
    QSet<unsigned long long> keys;
    if (!findFirstVertexDuplicates(false, keys, nullptr))
        return false;
    QSet<quint64> remove;
    for (const unsigned long long key : keys)
        remove.insert(quint64(key));
    return removeVerticesByKey(remove);
}

bool GeoPolygon::removeDuplicateAdjacentVertices(double tolerance)
{
    const bool closed = isClosed();
    setClosed(false);
    const bool changed = GeoPolylineCollection::removeDuplicateAdjacentVertices(tolerance);
    setClosed(closed);
    if (numberVertices() < 2 || numberPolylines() == 0)
        return changed;
    const auto& ring = polylineKeys(0);
    if (ring.size() < 2 || getVertexByKey(ring.back()) == getVertexByKey(ring.front()))
        return changed;
    addVertexEnd(Point3<double>(getVertexByKey(ring.front())), 0);
    return true;
}

bool GeoPolygon::removeLoops()
{
    if (numberVertices() <= 2)
        return false;
    bool removed = false;
    const auto v = [this](std::uint64_t i) { return getVertexByIndex(i); };
    const auto removeRange = [this](std::uint64_t from, std::uint64_t to) {
        QSet<quint64> keys;
        for (std::uint64_t i = from; i <= to; ++i)
            keys.insert(getVertexKeyFromIndex(i));
        removeVerticesByKey(keys);
    };
    for (std::uint64_t i = 2; i < numberVertices(); ++i) {
        const std::uint64_t n = numberVertices();
        for (std::uint64_t a = i; a + 1 < n; ++a) {
            Point3<double> x;
            if (GeoShapeUtilities::intersect2(v(i - 2), v(i - 1), v(a), v(a + 1), x, 0.0) != 1)
                continue;
            const std::uint64_t inside = a - i + 1;
            if (n - inside > inside) {
                removeRange(i, a + 1);
            } else {
                // The loop is the larger part: keep it.
                removeRange(0, i - 2);
                const std::uint64_t from = a - i + 4;
                const std::uint64_t count = numberVertices();
                if (from < count)
                    removeRange(from, count - 1);
            }
            removed = true;
            break;
        }
    }
    return removed;
}

bool GeoPolygon::simplifyPolygon()
{
    for (int round = 0; round < 10; ++round) {
        if (!isComplex())
            return true;
        removeLoops();
        removeDuplicateAdjacentVertices(0.005);
    }
    return false;
}

void GeoPolygon::removeInternalPolygonVertices(double tolerance)
{
    std::vector<std::vector<Point3<double>>> rings;
    for (int i = 0; i < numberPolylines(); ++i) {
        rings.emplace_back();
        for (const std::uint64_t key : polylineKeys(i))
            rings.back().push_back(getVertexByKey(key));
    }
    // The same clean-up as on a plain line: close neighbours within 0.1
    // first, then the loops.
    GeoPolylineCollection copy;
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (const auto& p : rings[i])
            copy.addVertexEnd(p, int(i));
    copy.GeoPolylineCollection::removeDuplicateAdjacentVertices(0.1);
    // The loop cutting walks the vertex chain by index and puts crossings
    // into the first polyline, so it only suits a polygon of one ring.
    if (copy.numberPolylines() == 1) {
        std::vector<bool> flags(copy.numberVertices(), false);
        copy.removeLoops(flags);
    }
    rings.clear();
    for (int i = 0; i < copy.numberPolylines(); ++i) {
        rings.emplace_back();
        for (const std::uint64_t key : copy.polylineKeys(i))
            rings.back().push_back(copy.getVertexByKey(key));
    }

    const bool closed = isClosed();
    clearVertices();
    setClosed(closed);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const auto& ring = rings[i];
        if (ring.empty())
            continue;
        addVertexEnd(ring.front(), int(i));
        for (std::size_t j = 0; j + 2 < ring.size(); ++j)
            if (!withinOnEachAxis(ring[j + 2], ring[j], tolerance))
                addVertexEnd(ring[j + 1], int(i));
        if (ring.size() > 1)
            addVertexEnd(ring.back(), int(i));
    }
    GeoPolylineCollection::removeDuplicateAdjacentVertices(tolerance);
}

std::shared_ptr<GeoPolylineCollection> GeoPolygon::handleIntersection(const Point3<double>& a, const Point3<double>& b)
{
    const std::uint64_t n = numberVertices();
    if (n <= 2)
        return {};
    const std::uint64_t count = getVertexByIndex(0) == getVertexByIndex(n - 1) ? n - 1 : n;
    if (count <= 2)
        return {};
    const auto isEnd = [&](const Point3<double>& p) { return p == a || p == b; };
    const auto endNear = [&](const Point3<double>& p) {
        return a.samePoint(p, 1e-6) || b.samePoint(p, 1e-6);
    };
    Point3<double> prev = getVertexByIndex(0);
    Point3<double> x;
    for (std::uint64_t i = 1; i < count; ++i) {
        const Point3<double> w = getVertexByIndex(i);
        // Edges that merely touch the cutting segment at a shared end do not
        // cut the ring.
        if (isEnd(prev)) {
            if (isEnd(w))
                continue;
            const Point3<double> q = getVertexByIndex(i < 2 ? count - 1 : i - 2);
            if (endNear(q))
                continue;
        }
        if (isEnd(w) && i < count - 1 && endNear(getVertexByIndex(i + 1)))
            continue;
        if (GeoShapeUtilities::intersect2(a, b, prev, w, x, 0.0)) {
            insertVertexAfter(std::int64_t(i) - 1, heightAlong(x, prev, w));
            return splitLine(i);
        }
        prev = w;
    }
    const Point3<double> w = getVertexByIndex(0);
    if (isEnd(w) && endNear(getVertexByIndex(1)))
        return {};
    if (!(isEnd(prev) && (isEnd(w) || endNear(getVertexByIndex(count - 2))))
        && GeoShapeUtilities::intersect2(a, b, prev, w, x, 0.0)) {
        const double t = double(0.1f);
        if (std::fabs(x.x() - w.x()) > t || std::fabs(x.y() - w.y()) > t) {
            x = heightAlong(x, prev, w);
            if (count == n)
                addVertexEnd(x, 0);
            else
                insertVertexAfter(std::int64_t(count) - 1, x);
            return splitLine(count);
        }
    }
    return {};
}

} // namespace nquarex::model::geo::geo_shapes
