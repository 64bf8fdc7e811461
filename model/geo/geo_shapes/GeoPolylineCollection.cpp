#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

std::uint64_t GeoPolylineCollection::getVertexKeyFromIndex(std::uint64_t index) const
{
    for (const auto& keys : m_polylines) {
        if (index < keys.size())
            return keys[index];
        index -= keys.size();
    }
    return NULL_KEY;
}

std::uint64_t GeoPolylineCollection::addVertex(std::uint64_t key, const Point3<double>& point)
{
    const bool isNew = !isVertexKey(key);
    GeoVertexShape::addVertex(key, point);
    if (isNew) {
        if (m_polylines.empty())
            m_polylines.emplace_back();
        m_polylines.back().push_back(key);
    }
    return key;
}

std::uint64_t GeoPolylineCollection::addVertexEnd(std::uint64_t key, const Point3<double>& point, int polyline)
{
    if (polyline < 0)
        polyline = 0;
    if (int(m_polylines.size()) <= polyline)
        m_polylines.resize(std::size_t(polyline) + 1);
    const bool isNew = !isVertexKey(key);
    GeoVertexShape::addVertex(key, point);
    if (isNew)
        m_polylines[std::size_t(polyline)].push_back(key);
    return key;
}

void GeoPolylineCollection::clearVertices()
{
    GeoVertexShape::clearVertices();
    m_polylines.clear();
}

const std::vector<std::uint64_t>& GeoPolylineCollection::polylineKeys(int i) const
{
    static const std::vector<std::uint64_t> none;
    return i >= 0 && i < int(m_polylines.size()) ? m_polylines[std::size_t(i)] : none;
}

bool GeoPolylineCollection::alongLinePoint(double distance, int& segment, bool& atVertex, double& fraction) const
{
    const std::uint64_t n = numberVertices();
    double before = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const double length = (getVertexByIndex(i + 1) - getVertexByIndex(i)).length();
        const double after = before + length;
        const bool close = std::fabs(after - distance) < 0.005;
        if (after > distance || close) {
            segment = int(i);
            atVertex = close;
            fraction = length > 0.0 ? (distance - before) / length : 0.0;
            return true;
        }
        before = after;
    }
    return false;
}

bool GeoPolylineCollection::alongLinePoint(int segment, double fraction, Point3<double>& point) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || segment < 0 || std::uint64_t(segment) > n - 2)
        return false;
    const Point3<double>& a = getVertexByIndex(std::uint64_t(segment));
    const Point3<double>& b = getVertexByIndex(std::uint64_t(segment) + 1);
    point = a + (b - a) * fraction;
    return true;
}

namespace {

// Within the single-precision 0.1 in both x and y: a crossing this close to
// a line's end vertex touches the line there rather than cutting it.
bool nearInPlane(const Point3<double>& p, const Point3<double>& q)
{
    const double t = double(0.1f);
    return std::fabs(p.x() - q.x()) < t && std::fabs(p.y() - q.y()) < t;
}

// The crossing's height interpolated along the segment by planar distance.
Point3<double> withInterpolatedZ(const Point3<double>& crossing, const Point3<double>& a, const Point3<double>& b)
{
    Point3<double> k(crossing);
    if (a.z() == b.z()) {
        k.setZ(a.z());
        return k;
    }
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double t = length > 0.0 ? std::hypot(k.x() - a.x(), k.y() - a.y()) / length : 0.0;
    k.setZ(a.z() + t * (b.z() - a.z()));
    return k;
}

double segmentDistance2D(const Point3<double>& p, const Point3<double>& a, const Point3<double>& b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x() + t * dx - p.x(), a.y() + t * dy - p.y());
}

bool closeInEachCoordinate(const Point3<double>& p, const Point3<double>& q, double t)
{
    return GeoShapeUtilities::AfnEqual(p, q, t);
}

} // namespace

bool GeoPolylineCollection::removeVertexByKey(std::uint64_t key)
{
    if (!GeoVertexShape::removeVertexByKey(key))
        return false;
    for (auto& keys : m_polylines)
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    return true;
}

bool GeoPolylineCollection::removeVerticesByKey(const QSet<quint64>& keys)
{
    const bool removed = GeoVertexShape::removeVerticesByKey(keys);
    for (auto& line : m_polylines)
        line.erase(std::remove_if(line.begin(), line.end(),
                       [this](std::uint64_t key) { return !isVertexKey(key); }),
            line.end());
    return removed;
}

std::uint64_t GeoPolylineCollection::addVertex(const Point3<double>& point)
{
    return addVertex(unusedKey(), point);
}

std::uint64_t GeoPolylineCollection::addVertexEnd(const Point3<double>& point)
{
    return addVertex(point);
}

std::uint64_t GeoPolylineCollection::addVertexEnd(const Point3<double>& point, int polyline)
{
    return addVertexEnd(unusedKey(), point, polyline);
}

std::uint64_t GeoPolylineCollection::insertVertexAfter(std::int64_t pos, const Point3<double>& point)
{
    const std::uint64_t key = unusedKey();
    GeoVertexShape::addVertex(key, point);
    if (m_polylines.empty())
        m_polylines.emplace_back();
    auto& keys = m_polylines.front();
    const std::size_t at = std::size_t(std::clamp<std::int64_t>(pos + 1, 0, std::int64_t(keys.size())));
    keys.insert(keys.begin() + std::ptrdiff_t(at), key);
    return key;
}

std::uint64_t GeoPolylineCollection::addVertexFront(const Point3<double>& point)
{
    return insertVertexAfter(-1, point);
}

void GeoPolylineCollection::reverse()
{
    for (auto& keys : m_polylines)
        std::reverse(keys.begin(), keys.end());
}

std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>> GeoPolylineCollection::snapshot() const
{
    std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>> lines;
    for (const auto& keys : m_polylines) {
        lines.emplace_back();
        for (const std::uint64_t key : keys)
            lines.back().emplace_back(key, getVertexByKey(key));
    }
    return lines;
}

void GeoPolylineCollection::restore(const std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>>& lines)
{
    const bool closed = m_closed;
    clearVertices();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            m_polylines.resize(std::max(m_polylines.size(), i + 1));
        for (const auto& entry : lines[i])
            addVertexEnd(entry.first, entry.second, int(i));
    }
    m_closed = closed;
}

bool GeoPolylineCollection::removeDuplicateAdjacentVertices(double tolerance)
{
    auto lines = snapshot();
    bool changed = false;
    for (auto& line : lines) {
        std::vector<std::pair<std::uint64_t, Point3<double>>> kept;
        for (const auto& entry : line) {
            if (!kept.empty() && (entry.second - kept.back().second).length() < tolerance) {
                changed = true;
                continue;
            }
            kept.push_back(entry);
        }
        line.swap(kept);
    }
    if (changed)
        restore(lines);
    return changed;
}

bool GeoPolylineCollection::justifyLine(Direction direction, bool removeDuplicates)
{
    if (m_polylines.empty() || numberVertices() <= 1)
        return false;
    bool changed = removeDuplicates && removeDuplicateAdjacentVertices(0.005);
    for (auto& keys : m_polylines) {
        if (keys.size() < 2)
            continue;
        const Point3<double>& f = getVertexByKey(keys.front());
        const Point3<double>& l = getVertexByKey(keys.back());
        const bool flip = (direction == DECREASING_X && l.x() > f.x()) || (direction == INCREASING_X && f.x() > l.x())
            || (direction == INCREASING_Y && f.y() > l.y());
        if (flip) {
            std::reverse(keys.begin(), keys.end());
            changed = true;
        }
    }
    const auto first = [this, direction](const std::vector<std::uint64_t>& keys) {
        if (keys.empty())
            return 0.0;
        const Point3<double>& p = getVertexByKey(keys.front());
        return direction == INCREASING_X ? p.x() : -(direction == DECREASING_X ? p.x() : p.y());
    };
    const auto before = m_polylines;
    std::stable_sort(m_polylines.begin(), m_polylines.end(),
        [&first](const auto& a, const auto& b) { return first(a) < first(b); });
    return changed || before != m_polylines;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::splitLine(std::uint64_t k)
{
    auto rest = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = numberVertices();
    if (k >= n)
        return rest;
    if (!m_closed) {
        for (std::uint64_t i = k; i < n; ++i)
            rest->addVertex(getVertexByIndex(i));
        // Keep vertices 0..k with their keys, in their polylines.
        auto lines = snapshot();
        std::uint64_t index = 0;
        for (auto& line : lines) {
            std::vector<std::pair<std::uint64_t, Point3<double>>> kept;
            for (const auto& entry : line) {
                if (index++ <= k)
                    kept.push_back(entry);
            }
            line.swap(kept);
        }
        restore(lines);
    } else {
        std::vector<Point3<double>> ring;
        for (std::uint64_t i = 0; i <= n; ++i)
            ring.push_back(getVertexByIndex((k + i) % n));
        clearVertices();
        for (const auto& p : ring) {
            addVertex(p);
            rest->addVertex(p);
        }
    }
    m_closed = false;
    rest->m_closed = false;
    boundingBoxInvalid();
    return rest;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::handleIntersection(
    const Point3<double>& a, const Point3<double>& b)
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return {};
    const auto cutAt = [&](std::uint64_t i, const Point3<double>& x) {
        // The crossing lies on segment i-1 .. i: insert it there and cut.
        insertVertexAfter(std::int64_t(i) - 1, withInterpolatedZ(x, getVertexByIndex(i - 1), getVertexByIndex(i)));
        return splitLine(i);
    };
    Point3<double> x;
    if (n == 2) {
        if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(0), getVertexByIndex(1), x, 0.0)
            && !nearInPlane(x, getVertexByIndex(0)) && !nearInPlane(x, getVertexByIndex(1)))
            return cutAt(1, x);
        return {};
    }
    if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(0), getVertexByIndex(1), x, 0.0)
        && !nearInPlane(x, getVertexByIndex(0)))
        return cutAt(1, x);
    for (std::uint64_t i = 2; i + 1 < n; ++i) {
        if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(i - 1), getVertexByIndex(i), x, 0.0))
            return cutAt(i, x);
    }
    if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(n - 2), getVertexByIndex(n - 1), x, 0.0)
        && !nearInPlane(x, getVertexByIndex(n - 1)))
        return cutAt(n - 1, x);
    if (m_closed && getVertexByIndex(0) != getVertexByIndex(n - 1)
        && GeoShapeUtilities::intersect2(a, b, getVertexByIndex(n - 1), getVertexByIndex(0), x, 0.0)) {
        addVertexEnd(withInterpolatedZ(x, getVertexByIndex(n - 1), getVertexByIndex(0)), 0);
        return splitLine(n);
    }
    return {};
}

bool GeoPolylineCollection::copySection(const std::shared_ptr<const GeoPolylineCollection>& source,
    const Point3<double>& p, const Point3<double>& q, int a, int b, const std::shared_ptr<GeoPolylineCollection>&)
{
    if (!source)
        return false;
    const int m = int(source->numberVertices());
    if (a < 0 || b < 0 || a >= m || b >= m)
        return false;
    const std::uint64_t before = numberVertices();
    const auto replaceLastOrAppend = [this](const Point3<double>& point, bool replace) {
        if (replace && numberVertices() > 0)
            setVertexByIndex(numberVertices() - 1, point);
        else
            addVertexEnd(point);
    };
    const auto vertex = [&source](int i) { return source->getVertexByIndex(std::uint64_t(i)); };
    if (a == b) {
        addVertexEnd(p);
        if (q != p)
            addVertexEnd(q);
    } else if (a < b) {
        if (a == 0) {
            addVertexEnd(p);
            a = 1;
        } else if (p != vertex(a)) {
            addVertexEnd(p);
        }
        for (int i = a; i < b; ++i)
            addVertexEnd(vertex(i));
        replaceLastOrAppend(q, closeInEachCoordinate(vertex(b - 1), q, 0.01));
    } else {
        if (p != vertex(a)) {
            addVertexEnd(p);
            --a;
        }
        for (int i = a; i >= b; --i)
            addVertexEnd(vertex(i));
        if (b != 0)
            replaceLastOrAppend(q, closeInEachCoordinate(q, vertex(b), 0.01));
    }
    return numberVertices() > before;
}

namespace {

void simplifyDP(double tol2, const std::vector<Point3<double>>& v, std::size_t first, std::size_t last,
    std::vector<int>& marks)
{
    if (first + 1 >= last)
        return;
    const Point3<double> u = v[last] - v[first];
    const double cu = u.dotProduct(u);
    double maxDistance2 = 0.0;
    std::size_t maxIndex = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const Point3<double> w = v[i] - v[first];
        const double cw = w.dotProduct(u);
        double d2 = 0.0;
        if (cw <= 0.0)
            d2 = (v[i] - v[first]).length2();
        else if (cu <= cw)
            d2 = (v[i] - v[last]).length2();
        else
            d2 = (v[i] - (v[first] + u * (cw / cu))).length2();
        if (d2 > maxDistance2) {
            maxDistance2 = d2;
            maxIndex = i;
        }
    }
    if (maxDistance2 > tol2) {
        marks[maxIndex] = 1;
        simplifyDP(tol2, v, first, maxIndex, marks);
        simplifyDP(tol2, v, maxIndex, last, marks);
    }
}

std::vector<Point3<double>> polySimplify(const std::vector<Point3<double>>& points, double tol)
{
    // Vertex reduction first: points closer than tol to the last kept point
    // go, except the last point, which always stays.
    const double tol2 = tol * tol;
    std::vector<Point3<double>> reduced {points.front()};
    std::size_t lastKept = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if ((points[i] - points[lastKept]).length2() >= tol2) {
            reduced.push_back(points[i]);
            lastKept = i;
        }
    }
    if (lastKept != points.size() - 1)
        reduced.push_back(points.back());
    std::vector<int> marks(reduced.size(), 0);
    marks.front() = 1;
    marks.back() = 1;
    simplifyDP(tol2, reduced, 0, reduced.size() - 1, marks);
    std::vector<Point3<double>> kept;
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        if (marks[i])
            kept.push_back(reduced[i]);
    }
    return kept;
}

} // namespace

void GeoPolylineCollection::simplify(const double& tol)
{
    const auto lines = snapshot();
    const bool closed = m_closed;
    clearVertices();
    int out = 0;
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        std::vector<Point3<double>> points;
        for (const auto& entry : line)
            points.push_back(entry.second);
        for (const auto& p : polySimplify(points, tol))
            addVertexEnd(p, out);
        ++out;
    }
    m_closed = closed;
}

double GeoPolylineCollection::length() const
{
    double total = 0.0;
    for (const auto& keys : m_polylines) {
        for (std::size_t i = 1; i < keys.size(); ++i)
            total += (getVertexByKey(keys[i]) - getVertexByKey(keys[i - 1])).length();
    }
    return total;
}

double GeoPolylineCollection::getMinimumDistanceToLine(const Point3<double>& point) const
{
    const std::uint64_t n = numberVertices();
    double best = double(std::numeric_limits<float>::max());
    if (n < 2)
        return best;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const double d = segmentDistance2D(point, getVertexByIndex(i), getVertexByIndex(i + 1));
        if (d == 0.0)
            return 0.0;
        best = std::min(best, d);
    }
    return best;
}

bool GeoPolylineCollection::totallWithinSetDistance(
    const std::shared_ptr<const GeoPolylineCollection>& other, double distance) const
{
    if (!other)
        return true;
    for (std::uint64_t i = 0; i < other->numberVertices(); ++i) {
        const double d = getMinimumDistanceToLine(other->getVertexByIndex(i));
        if (d != double(std::numeric_limits<float>::max()) && d > distance)
            return false;
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
