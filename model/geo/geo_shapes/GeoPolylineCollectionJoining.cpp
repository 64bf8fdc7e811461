// Merging polylines and collections into longer lines.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "housekeeping/ErrorProtocol.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

// The distances between the ends of line A (p0 first, p1 last) and line B
// (q0, q1): A's end to B's start, A's end to B's end, A's start to B's
// start, A's start to B's end.
struct EndDistances
{
    EndDistances(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& q0,
        const Point3<double>& q1)
        : e((q0 - p1).length())
        , l((q1 - p1).length())
        , u((q0 - p0).length())
        , d((q1 - p0).length())
    {
    }
    double e;
    double l;
    double u;
    double d;
};

// How B joins A, ties taken in this order.
enum class Joint
{
    AThenB,
    AThenBReversed,
    BReversedThenA,
    BThenA
};

Joint jointOf(const EndDistances& t)
{
    if (t.e <= t.l && t.e <= t.u && t.e <= t.d)
        return Joint::AThenB;
    if (t.l <= t.e && t.l <= t.u && t.l <= t.d)
        return Joint::AThenBReversed;
    if (t.u <= t.e && t.u <= t.l && t.u <= t.d)
        return Joint::BReversedThenA;
    return Joint::BThenA;
}

// Extends a by b's keys at the joint.
void extendKeys(std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b, Joint joint)
{
    switch (joint) {
    case Joint::AThenB:
        a.insert(a.end(), b.begin(), b.end());
        break;
    case Joint::AThenBReversed:
        a.insert(a.end(), b.rbegin(), b.rend());
        break;
    case Joint::BReversedThenA:
        a.insert(a.begin(), b.rbegin(), b.rend());
        break;
    case Joint::BThenA:
        a.insert(a.begin(), b.begin(), b.end());
        break;
    }
}

} // namespace

void GeoPolylineCollection::addWithClosestCheck(const std::shared_ptr<GeoPolylineCollection>& other)
{
    if (!other || other->numberPolylines() == 0)
        return;
    const auto addOther = [this, &other](bool backward) {
        const int n = other->numberPolylines();
        for (int k = 0; k < n; ++k) {
            const auto& keys = other->polylineKeys(backward ? n - 1 - k : k);
            if (keys.empty())
                continue;
            const int into = numberPolylines();
            if (backward) {
                for (auto it = keys.rbegin(); it != keys.rend(); ++it)
                    addVertexEnd(other->getVertexByKey(*it), into);
            } else {
                for (const std::uint64_t key : keys)
                    addVertexEnd(other->getVertexByKey(key), into);
            }
        }
    };
    if (numberPolylines() == 0) {
        addOther(false);
        return;
    }
    const auto& otherFirst = other->polylineKeys(0);
    const auto& otherLast = other->polylineKeys(other->numberPolylines() - 1);
    const int lastOwn = numberPolylines() - 1;
    if (size(lastOwn) == 0 || size(0) == 0 || otherFirst.empty() || otherLast.empty())
        return;
    const Point3<double> q0 = other->getVertexByKey(otherFirst.front());
    const Point3<double> q1 = other->getVertexByKey(otherLast.back());
    const Point3<double> p0 = firstVertex();
    const Point3<double> p1 = lastVertex();
    const EndDistances t(p0, p1, q0, q1);
    const auto before = [this, &addOther](bool backward) {
        const auto lines = snapshot();
        const bool closed = mClosed;
        clearVertices();
        mClosed = closed;
        addOther(backward);
        for (const auto& line : lines) {
            const int into = numberPolylines();
            for (const auto& entry : line)
                addVertexEnd(entry.second, into);
        }
    };
    if (size(lastOwn) == 1) {
        if (t.u < t.d)
            addOther(false);
        else
            before(false);
    } else if (otherLast.size() == 1) {
        if (t.e < t.u)
            addOther(false);
        else
            before(false);
    } else if (t.e < t.l && t.e < t.u && t.e < t.d) {
        addOther(false);
    } else if (t.e > t.l && t.l < t.u && t.l < t.d) {
        addOther(true);
    } else if (t.e > t.u && t.l > t.u && t.u < t.d) {
        before(true);
    } else {
        before(false);
    }
    boundingBoxInvalid();
}

void GeoPolylineCollection::concat(int i, int j)
{
    const int n = numberPolylines();
    if (i < 0 || j < 0 || i >= n || j >= n || i == j)
        return;
    auto a = polylineKeys(i);
    const auto& b = polylineKeys(j);
    if (a.empty() || b.empty())
        return;
    const EndDistances t(getVertexByKey(a.front()), getVertexByKey(a.back()), getVertexByKey(b.front()),
        getVertexByKey(b.back()));
    extendKeys(a, b, jointOf(t));
    getPolyline(i).setVertexKeys(a);
    removePolyline(j);
}

void GeoPolylineCollection::concat(const std::shared_ptr<const GeoPolylineCollection>& other)
{
    std::vector<std::uint64_t> oldKeys;
    std::vector<std::uint64_t> newKeys;
    concat(other, oldKeys, newKeys);
}

void GeoPolylineCollection::concat(const std::shared_ptr<const GeoPolylineCollection>& other,
    std::vector<std::uint64_t>& oldKeys, std::vector<std::uint64_t>& newKeys)
{
    if (!other || other->numberPolylines() == 0)
        return;
    std::vector<std::uint64_t> source;
    for (int i = 0; i < other->numberPolylines(); ++i) {
        const auto& keys = other->polylineKeys(i);
        source.insert(source.end(), keys.begin(), keys.end());
    }
    if (source.empty())
        return;
    if (numberPolylines() == 0 || numberVertices() == 0) {
        for (const std::uint64_t key : source) {
            newKeys.push_back(addVertex(other->getVertexByKey(key)));
            oldKeys.push_back(key);
        }
        return;
    }
    if (size(numberPolylines() - 1) == 0 || size(0) == 0)
        return;
    const EndDistances t(firstVertex(), lastVertex(),
        other->getVertexByKey(source.front()), other->getVertexByKey(source.back()));
    const Joint joint = jointOf(t);
    const std::size_t n = source.size();
    for (std::size_t k = 0; k < n; ++k) {
        const bool forward = joint == Joint::AThenB || joint == Joint::BReversedThenA;
        const std::uint64_t from = source[forward ? k : n - 1 - k];
        const Point3<double> p = other->getVertexByKey(from);
        std::uint64_t key = 0;
        if (joint == Joint::AThenB || joint == Joint::AThenBReversed) {
            key = addVertexEnd(p, numberPolylines() - 1);
        } else {
            key = unusedKey();
            GeoVertexShape::addVertex(key, p);
            getPolyline(0).addVertexKeyFront(key);
        }
        newKeys.push_back(key);
        oldKeys.push_back(from);
    }
    boundingBoxInvalid();
}

bool GeoPolylineCollection::joinPolyLines(int i, int j)
{
    const int n = numberPolylines();
    if (i < 0 || j < 0 || i >= n || j >= n)
        return false;
    auto a = polylineKeys(i);
    if (a.empty())
        return false;
    if (i == j) {
        if (getPolyline(i).isOpen()) {
            getPolyline(i).addVertexKeyEnd(a.front());
            boundingBoxInvalid();
        }
        return true;
    }
    const auto& b = polylineKeys(j);
    if (b.empty())
        return false;
    if (a.front() == b.front())
        a.insert(a.begin(), b.rbegin(), b.rend() - 1);
    else if (a.back() == b.back())
        a.insert(a.end(), b.rbegin() + 1, b.rend());
    else if (a.front() == b.back())
        a.insert(a.begin(), b.begin(), b.end() - 1);
    else if (a.back() == b.front())
        a.insert(a.end(), b.begin() + 1, b.end());
    else
        return false;
    getPolyline(i).setVertexKeys(a);
    removePolyline(j);
    return true;
}

int GeoPolylineCollection::addEdgeAndJoinPolylines(const KeyStraightLine& edge)
{
    const std::uint64_t k1 = edge.getP0Key();
    const std::uint64_t k2 = edge.getP1Key();
    int attached = -1;
    for (int idx = 0; idx < numberPolylines(); ++idx) {
        const KeyPolyStraightLine& keys = getPolyline(idx);
        // Empty polylines have no end an edge could meet.
        if (keys.isEmpty() || !keys.isOpen())
            continue;
        const std::uint64_t f = keys.getFrontVertexKey();
        const std::uint64_t b = keys.getBackVertexKey();
        if (f == k1 || f == k2) {
            if (attached >= 0) {
                joinPolyLines(attached, idx);
                return -1;
            }
            getPolyline(idx).addVertexKeyFront(f == k1 ? k2 : k1);
            attached = idx;
        }
        if (b == k1 || b == k2) {
            if (attached >= 0) {
                joinPolyLines(attached, idx);
                return -1;
            }
            getPolyline(idx).addVertexKeyEnd(b == k1 ? k2 : k1);
            attached = idx;
        }
    }
    if (attached >= 0) {
        boundingBoxInvalid();
        return -1;
    }
    addPolyline(std::vector<std::uint64_t> {k1, k2});
    return numberPolylines() - 1;
}

void GeoPolylineCollection::joinPolyLines(double tolerance)
{
    bool joined = true;
    while (joined && numberPolylines() > 1) {
        joined = false;
        for (int i = 0; i + 1 < numberPolylines(); ++i) {
            if (closeTogether(i, i + 1, tolerance)) {
                concat(i, i + 1);
                joined = true;
                break;
            }
        }
    }
    removeDuplicateAdjacentVertices(tolerance);
}

void GeoPolylineCollection::joinAllPolyLines(double tolerance)
{
    // An empty polyline has no ends to join; left in place it would stop the
    // joining from making progress.
    if (numberPolylines() > 1)
        removeEmptyPolylines();
    while (numberPolylines() > 1) {
        auto a = polylineKeys(0);
        const auto& b = polylineKeys(1);
        const EndDistances t(getVertexByKey(a.front()), getVertexByKey(a.back()), getVertexByKey(b.front()),
            getVertexByKey(b.back()));
        extendKeys(a, b, jointOf(t));
        getPolyline(0).setVertexKeys(a);
        removePolyline(1);
    }
    boundingBoxInvalid();
    removeDuplicateAdjacentVertices(tolerance);
}

void GeoPolylineCollection::joinAllPolyLines(std::shared_ptr<GeoPolylineCollection>& out) const
{
    out = std::make_shared<GeoPolylineCollection>();
    for (int i = 0; i < numberPolylines(); ++i) {
        auto line = std::make_shared<GeoPolylineCollection>();
        for (const std::uint64_t key : polylineKeys(i))
            line->addVertex(getVertexByKey(key));
        std::vector<std::uint64_t> oldKeys;
        std::vector<std::uint64_t> newKeys;
        out->concat(line, oldKeys, newKeys);
    }
}

void GeoPolylineCollection::rotateOrder(double angle)
{
    const bool closedRing = isGeometricallyClosed();
    if (!(closedRing && numberPolylines() == 1))
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "isGeometricallyClosed() && numberPolylines() == 1", __PRETTY_FUNCTION__, __FILE__, __LINE__);
    if (numberPolylines() == 0)
        return;
    if (closedRing)
        mClosed = true;
    auto keys = polylineKeys(0);
    if (!isClockwiseOrder()) {
        std::reverse(keys.begin(), keys.end());
        getPolyline(0).setVertexKeys(keys);
        boundingBoxInvalid();
    }
    const BoundingBox<double> box = updatedBoundingBox();
    const Point3<double> m = box.center();
    const double r = std::hypot(box.max.x() - box.min.x(), box.max.y() - box.min.y());
    const Point3<double> end(m.x() + r * std::cos(angle), m.y() + r * std::sin(angle), m.z());
    Point3<double> crossing = m;
    int segment = -1;
    double distance = 0.0;
    nearestIntersection(m, end, crossing, segment, distance);
    if (segment > 0 && segment < int(keys.size())) {
        std::rotate(keys.begin(), keys.begin() + segment, keys.end());
        getPolyline(0).setVertexKeys(keys);
        boundingBoxInvalid();
    }
    removeDuplicateAdjacentVertices(0.005);
}

} // namespace nquarex::model::geo::geo_shapes
