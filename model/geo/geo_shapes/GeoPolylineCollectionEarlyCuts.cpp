// Cutting lines and rings at crossings, and the polygon measures that the
// splitting code uses.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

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

bool closeInEachCoordinate(const Point3<double>& p, const Point3<double>& q, double t)
{
    return GeoShapeUtilities::AfnEqual(p, q, t);
}

} // namespace

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::splitLine(std::uint64_t k)
{
    auto rest = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = numberVertices();
    if (k >= n)
        return rest;
    if (!mClosed) {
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
    mClosed = false;
    rest->mClosed = false;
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
    if (mClosed && getVertexByIndex(0) != getVertexByIndex(n - 1)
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

bool GeoPolygon::removeDuplicateAdjacentVertices(double tolerance)
{
    bool changed = GeoPolylineCollection::removeDuplicateAdjacentVertices(tolerance);
    auto lines = snapshot();
    bool closing = false;
    for (auto& line : lines) {
        while (line.size() > 1 && (line.back().second - line.front().second).length() < tolerance) {
            line.pop_back();
            closing = true;
        }
    }
    if (closing)
        restore(lines);
    return changed || closing;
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
            insertVertexAfter(std::int64_t(i) - 1, withInterpolatedZ(x, prev, w));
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
            x = withInterpolatedZ(x, prev, w);
            if (count == n)
                addVertexEnd(x, 0);
            else
                insertVertexAfter(std::int64_t(count) - 1, x);
            return splitLine(count);
        }
    }
    return {};
}

namespace {

double ringSignedArea(const GeoPolylineCollection& shape, int ring)
{
    const auto& keys = shape.polylineKeys(ring);
    double sum = 0.0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Point3<double>& p = shape.getVertexByKey(keys[i]);
        const Point3<double>& q = shape.getVertexByKey(keys[(i + 1) % keys.size()]);
        sum += p.x() * q.y() - q.x() * p.y();
    }
    return sum / 2.0;
}

} // namespace

bool GeoPolygon::clockwise() const
{
    return ringSignedArea(*this, 0) < 0.0;
}

double GeoPolygon::area() const
{
    double a = std::fabs(ringSignedArea(*this, 0));
    for (int r = 1; r < numberPolylines(); ++r)
        a -= std::fabs(ringSignedArea(*this, r));
    return std::max(a, 0.0);
}

} // namespace nquarex::model::geo::geo_shapes
