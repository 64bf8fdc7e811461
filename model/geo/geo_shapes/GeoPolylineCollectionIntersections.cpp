// Where a polyline collection meets planes, segments and other collections.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolylineCollection_Intersection.h"
#include "model/geo/geo_shapes/HeightAlongSegment.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

constexpr double kNoDistance = double(std::numeric_limits<float>::max());
// A crossing this close to a vertex in x and y lies at the vertex.
const double kAtVertex = double(0.1f);

bool farFromInPlane(const Point3<double>& p, const Point3<double>& q)
{
    return std::fabs(p.x() - q.x()) > kAtVertex || std::fabs(p.y() - q.y()) > kAtVertex;
}

} // namespace

bool GeoPolylineCollection::firstIntersection(const Plane3D& plane, Point3<double>& crossing) const
{
    for (int i = 0; i < numberPolylines(); ++i) {
        const auto& keys = polylineKeys(i);
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
            if (plane.intersectSegment(getVertexByKey(keys[k]), getVertexByKey(keys[k + 1]), crossing, 0.0))
                return true;
        }
    }
    return false;
}

bool GeoPolylineCollection::firstExtendedIntersection(
    const Plane3D& plane, Point3<double>& crossing, double extension) const
{
    if (firstIntersection(plane, crossing))
        return true;
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return false;
    const Point3<double> first = getVertexByIndex(0);
    Point3<double> out = first - getVertexByIndex(1);
    out.normalise(1e-6);
    if (plane.intersectSegment(first, first + out * extension, crossing, 0.0))
        return true;
    const Point3<double> last = getVertexByIndex(n - 1);
    out = last - getVertexByIndex(n - 2);
    out.normalise(1e-6);
    return plane.intersectSegment(last, last + out * extension, crossing, 0.0);
}

bool GeoPolylineCollection::nearFarIntersections(const Plane3D& plane, const Point3<double>& reference,
    Point3<double>& nearest, Point3<double>& farthest, int& nearestSegment, int& farthestSegment) const
{
    bool found = false;
    double near = std::numeric_limits<double>::max();
    double far = -1.0;
    for (int i = 0; i < numberPolylines(); ++i) {
        const auto& keys = polylineKeys(i);
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
            Point3<double> x;
            if (!plane.intersectSegment(getVertexByKey(keys[k]), getVertexByKey(keys[k + 1]), x, 0.0))
                continue;
            const double d = (x - reference).length2();
            if (d < near) {
                near = d;
                nearest = x;
                nearestSegment = int(k);
            }
            if (d > far) {
                far = d;
                farthest = x;
                farthestSegment = int(k);
            }
            found = true;
        }
    }
    return found;
}

int GeoPolylineCollection::getNumberIntersections(const Point3<double>& p0, const Point3<double>& p1) const
{
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n < 2)
        return 0;
    int count = 0;
    Point3<double> previous;
    const auto consider = [&](const Point3<double>& a, const Point3<double>& b) {
        Point3<double> k;
        if (!GeoShapeUtilities::intersect2(p0, p1, a, b, k, 0.0))
            return;
        // A crossing at a shared vertex is found by both of its segments.
        if (count == 0 || k != previous) {
            ++count;
            previous = k;
        }
    };
    for (std::uint64_t i = 1; i < n; ++i)
        consider(getVertexByIndex(i - 1), getVertexByIndex(i));
    if (mClosed)
        consider(getVertexByIndex(n - 1), getVertexByIndex(0));
    return count;
}

bool GeoPolylineCollection::fastIntersectionCheck(const Point3<double>& p0, const Point3<double>& p1) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return false;
    int count = 0;
    Point3<double> previous(0.0, 0.0, 0.0);
    for (std::uint64_t i = 1; i < n; ++i) {
        const Point3<double>& a = getVertexByIndex(i - 1);
        const Point3<double>& b = getVertexByIndex(i);
        if (b.x() < a.x())
            continue;
        Point3<double> k;
        if (GeoShapeUtilities::intersect2(p0, p1, a, b, k, 0.0) && !GeoShapeUtilities::AfnEqual(k, previous, 0.001)) {
            ++count;
            previous = k;
        }
    }
    Point3<double> k;
    if (mClosed && GeoShapeUtilities::intersect2(p0, p1, getVertexByIndex(0), getVertexByIndex(n - 1), k, 0.0))
        ++count;
    return count % 2 == 1;
}

GeoPolylineCollection::Position GeoPolylineCollection::nearestIntersection(const Point3<double>& p0,
    const Point3<double>& p1, Point3<double>& crossing, int& segment, double& distance) const
{
    distance = kNoDistance;
    segment = -1;
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n < 2)
        return eNoCrossing;
    const double rx = crossing.x();
    const double ry = crossing.y();
    double best = kNoDistance;
    Position position = eNoCrossing;
    for (std::uint64_t i = 1; i < n; ++i) {
        const Point3<double>& a = getVertexByIndex(i - 1);
        const Point3<double>& b = getVertexByIndex(i);
        Point3<double> k;
        if (!GeoShapeUtilities::intersect2(p0, p1, a, b, k, 0.0))
            continue;
        const double d = (k.x() - rx) * (k.x() - rx) + (k.y() - ry) * (k.y() - ry);
        if (!(d < best))
            continue;
        best = d;
        crossing = heightAlong(k, a, b);
        segment = int(i);
        if (GeoShapeUtilities::IsAlmostEqual(a, k, kAtVertex)) {
            segment = int(i) - 1;
            position = eAtVertex;
        } else {
            position = GeoShapeUtilities::IsAlmostEqual(b, k, kAtVertex) ? eAtVertex : eBetweenVertices;
        }
    }
    if (position != eNoCrossing)
        distance = std::sqrt(best);
    return position;
}

namespace {

// The crossing of other (first) with the line (second) nearest to other's
// first vertex, tolerance 0.01; null when they do not cross.
bool nearestCrossingWith(const GeoPolylineCollection& line, const GeoPolylineCollection& other,
    GeoPolylineCollectionIntersectionInfo& chosen)
{
    GeoPolylineCollection_Intersection finder(other, line);
    finder.setTolerance(0.01);
    if (!finder.findIntersectionPoints())
        return false;
    const Point3<double> origin = other.getVertexByIndex(0);
    double best = 1e27;
    bool found = false;
    for (const auto& x : finder.getIntersectionPoints()) {
        const double d = (x.point - origin).length();
        if (d < best) {
            best = d;
            chosen = x;
            found = true;
        }
    }
    return found;
}

} // namespace

bool GeoPolylineCollection::nearestIntersection(
    const std::shared_ptr<const GeoPolylineCollection>& other, Point3<double>& crossing, int& polyline) const
{
    GeoPolylineCollectionIntersectionInfo chosen;
    if (!other || !nearestCrossingWith(*this, *other, chosen))
        return false;
    crossing = chosen.point;
    polyline = chosen.secondPolyline;
    return true;
}

bool GeoPolylineCollection::nearestIntersection(const std::shared_ptr<const GeoPolylineCollection>& other,
    Point3<double>& crossing, int& polyline, int& vertex, bool insert)
{
    GeoPolylineCollectionIntersectionInfo chosen;
    if (!other || !nearestCrossingWith(*this, *other, chosen))
        return false;
    crossing = chosen.point;
    polyline = chosen.secondPolyline;
    if (insert) {
        vertex = chosen.secondSegment;
        if (polyline >= 0 && polyline < numberPolylines()) {
            auto& keys = getPolyline(polyline);
            const std::uint64_t key = unusedKey();
            GeoVertexShape::addVertex(key, crossing);
            const int at = std::clamp(vertex + 1, 0, int(keys.numberVertices()));
            if (at == 0)
                keys.addVertexKeyFront(key);
            else
                keys.addVertexKeyAfter(key, at - 1);
            boundingBoxInvalid();
        }
        ++vertex;
    }
    return true;
}

int GeoPolylineCollection::handleIntersection1(
    const Point3<double>& p0, const Point3<double>& p1, Point3<double>& crossing, bool insert)
{
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n < 2)
        return -1;
    const auto place = [&](std::uint64_t i, const Point3<double>& k) {
        // The crossing lies inside segment i-1 .. i.
        crossing = heightAlong(k, getVertexByIndex(i - 1), getVertexByIndex(i));
        if (!insert)
            return int(i) - 1;
        insertVertexAfter(std::int64_t(i) - 1, crossing);
        boundingBoxInvalid();
        return int(i);
    };
    Point3<double> k;
    if (GeoShapeUtilities::intersect2(p0, p1, getVertexByIndex(0), getVertexByIndex(1), k, 0.0)
        && farFromInPlane(k, getVertexByIndex(0))) {
        // Heights first: the segment test leaves a crossing's z unset.
        k = heightAlong(k, getVertexByIndex(0), getVertexByIndex(1));
        if (GeoShapeUtilities::AfnEqual(k, getVertexByIndex(1), 0.01)) {
            crossing = getVertexByIndex(1);
            return 1;
        }
        return place(1, k);
    }
    for (std::uint64_t i = 2; i < n; ++i) {
        if (!GeoShapeUtilities::intersect2(p0, p1, getVertexByIndex(i - 1), getVertexByIndex(i), k, 0.0))
            continue;
        k = heightAlong(k, getVertexByIndex(i - 1), getVertexByIndex(i));
        if (GeoShapeUtilities::AfnEqual(k, getVertexByIndex(i - 1), 0.01)) {
            crossing = getVertexByIndex(i - 1);
            return int(i) - 1;
        }
        if (GeoShapeUtilities::AfnEqual(k, getVertexByIndex(i), 0.01)) {
            crossing = getVertexByIndex(i);
            return int(i);
        }
        return place(i, k);
    }
    return -1;
}

} // namespace nquarex::model::geo::geo_shapes
