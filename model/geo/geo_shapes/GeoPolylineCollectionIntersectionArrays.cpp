// Recording where section lines meet (intersection records) and collecting
// the crossings of lines with section planes.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "base/core/rkUtils.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/Geo.h"
#include "model/inc/IntersectionPoint.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

double planarDistance(const Point3<double>& p, const Point3<double>& q)
{
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

bool samePair(const IntersectionPoint& a, const IntersectionPoint& b)
{
    return (a.geoId == b.geoId && a.otherGeoId == b.otherGeoId)
        || (a.geoId == b.otherGeoId && a.otherGeoId == b.geoId);
}

// The parameter of k along t0-t1 by x, else by y, else by planar distance.
double parameterAlong(const Point3<double>& t0, const Point3<double>& t1, const Point3<double>& k)
{
    if (t1.x() - t0.x() != 0.0)
        return (k.x() - t0.x()) / (t1.x() - t0.x());
    if (t1.y() - t0.y() != 0.0)
        return (k.y() - t0.y()) / (t1.y() - t0.y());
    return planarDistance(t0, k);
}

} // namespace

int GeoPolylineCollection::createIntersectionArray(const Point3<double>& a, const Point3<double>& b,
    const GeoId& lineGeo, int lineSegment, const GeoId& collectionGeo, bool flag,
    std::vector<IntersectionPoint*>& points) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return 0;
    const double noValue = double(std::numeric_limits<float>::max());
    Point3<double> last(noValue, noValue, 0.0);
    int added = 0;
    const auto record = [&](const Point3<double>& at, int segment, const Point3<double>& p, const Point3<double>& q,
                            double distance) {
        auto* point = new IntersectionPoint;
        point->geoId = lineGeo;
        point->otherGeoId = collectionGeo;
        point->position = at;
        point->segment = lineSegment;
        point->otherSegment = segment;
        point->angle = GeoShapeUtilities::angle(a, b);
        point->otherAngle = GeoShapeUtilities::angle(p, q);
        point->distance = distance;
        point->horizonIndex = 0;
        point->otherIsFault = flag;
        points.push_back(point);
        last = at;
        ++added;
    };
    const auto crossing = [&](const Point3<double>& p, const Point3<double>& q, int segment) {
        Point3<double> k;
        if (!GeoShapeUtilities::intersect2(a, b, p, q, k, 0.0) || k == last)
            return;
        if (p.z() == q.z()) {
            k.setZ(p.z());
        } else {
            const double length = planarDistance(p, q);
            k.setZ(p.z() + (length > 0.0 ? planarDistance(p, k) / length : 0.0) * (q.z() - p.z()));
        }
        record(k, segment, p, q, a.distance_between(k));
    };
    for (std::uint64_t j = 1; j < n; ++j) {
        const Point3<double>& p = getVertexByIndex(j - 1);
        const Point3<double>& q = getVertexByIndex(j);
        if (GeoShapeUtilities::AfnEqual(a, p, 0.01) || GeoShapeUtilities::AfnEqual(a, q, 0.01))
            record(a, int(j), p, q, 0.0);
        if (GeoShapeUtilities::AfnEqual(b, p, 0.01))
            record(b, int(j), p, q, planarDistance(a, p));
        else if (GeoShapeUtilities::AfnEqual(b, q, 0.01))
            record(b, int(j), p, q, planarDistance(a, q));
        crossing(p, q, int(j));
    }
    if (mClosed)
        crossing(getVertexByIndex(n - 1), getVertexByIndex(0), int(n));
    return added;
}

int GeoPolylineCollection::createIntersectionArray(const std::shared_ptr<Geo>& other, bool flag, bool useMapShape,
    const GeoId& thisGeo, std::vector<IntersectionPoint*>& points) const
{
    if (!other)
        return 0;
    const std::size_t start = points.size();
    const auto shape = std::dynamic_pointer_cast<const GeoPolylineCollection>(
        useMapShape ? std::shared_ptr<const AbstractGeoShape>(other->shapeMap())
                    : std::shared_ptr<const AbstractGeoShape>(other->shapeSection()));
    if (!shape)
        return 0;
    const std::uint64_t n = numberVertices();
    int sum = 0;
    if (n >= 2 && shape->numberPolylines() > 0 && shape->numberVertices() >= 2) {
        for (std::uint64_t b = 1; b < n; ++b)
            sum += shape->createIntersectionArray(getVertexByIndex(b - 1), getVertexByIndex(b), thisGeo, int(b),
                other->id(), other->isFault(), points);
        // The closing segment belongs to this line, so this line's closed
        // flag decides whether it is offered.
        if (mClosed)
            sum += shape->createIntersectionArray(
                getVertexByIndex(n - 1), getVertexByIndex(0), thisGeo, int(n), other->id(), other->isFault(), points);
    }
    // A meeting already recorded (also by an earlier call) is kept once.
    for (std::size_t i = points.size(); i-- > 1;) {
        for (std::size_t j = i; j-- > 0;) {
            if (samePair(*points[i], *points[j])
                && GeoShapeUtilities::AfnEqual(points[i]->position, points[j]->position, 0.01)) {
                delete points[i];
                points.erase(points.begin() + std::ptrdiff_t(i));
                break;
            }
        }
    }
    for (std::size_t i = std::min(start, points.size()); i < points.size(); ++i) {
        points[i]->geoIsFault = flag;
        points[i]->otherIsFault = other->isFault();
        points[i]->keepOnMerge = flag;
    }
    return sum;
}

void GeoPolylineCollection::addLineSectionIntersectionPoints(
    const Plane3D& plane, const std::shared_ptr<GeoVertexCloud>& cloud) const
{
    if (!cloud)
        return;
    for (int i = 0; i < numberPolylines(); ++i) {
        const auto& keys = polylineKeys(i);
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
            Point3<double> x;
            if (plane.intersectSegment(getVertexByKey(keys[k]), getVertexByKey(keys[k + 1]), x, 0.005))
                cloud->addVertex(x);
        }
    }
}

void GeoPolylineCollection::addLineSectionIntersectionPoints(const std::shared_ptr<const GeoPolylineCollection>& trace,
    const Point3<double>& axis, const std::shared_ptr<GeoVertexCloud>& cloud, bool withinSegments) const
{
    if (!trace || !cloud || trace->numberVertices() < 2)
        return;
    const Point3<double> t0 = trace->getVertexByIndex(0);
    const Point3<double> t1 = trace->getVertexByIndex(1);
    Point3<double> direction = t1 - t0;
    direction.normalise(1e-6);
    const Plane3D plane(direction.crossProduct(axis), t0);
    for (int i = 0; i < numberPolylines(); ++i) {
        const auto& keys = polylineKeys(i);
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
            const Point3<double>& s0 = getVertexByKey(keys[k]);
            const Point3<double>& s1 = getVertexByKey(keys[k + 1]);
            Point3<double> x;
            if (!plane.intersectSegment(s0, s1, x, 0.005))
                continue;
            const double alongTrace = parameterAlong(t0, t1, x);
            const double alongSegment = parameterAlong(s0, s1, x);
            const bool inside = alongTrace >= -0.005 && alongTrace <= 1.005 && alongSegment >= -0.005
                && alongSegment <= 1.005;
            if (withinSegments && !inside)
                continue;
            // Segments running along the trace do not cross it.
            const double sx = s1.x() - s0.x();
            const double sy = s1.y() - s0.y();
            const double tx = t1.x() - t0.x();
            const double ty = t1.y() - t0.y();
            const double ls = std::hypot(sx, sy);
            const double lt = std::hypot(tx, ty);
            const double cosine = ls <= 1e-6 || lt <= 1e-6 ? -1.0 : (sx * tx + sy * ty) / (ls * lt);
            const double degrees = rkUtils::acos(cosine) * 180.0 / M_PI;
            if (degrees >= 1.0 && degrees <= 179.0)
                cloud->addVertex(x);
        }
    }
}

} // namespace nquarex::model::geo::geo_shapes
