// Which side of a line another object lies on, and slicing lines with
// section traces.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/Section.h"

#include <algorithm>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

using P = Point3<double>;

// The plane of an oblique section: through the first three vertices of the
// first polyline of its trace; a default plane without them.
Plane3D obliquePlane(const GeoPolylineCollection& trace)
{
    const auto& keys = trace.polylineKeys(0);
    if (keys.size() < 3)
        return Plane3D();
    return Plane3D(trace.getVertexByKey(keys[0]), trace.getVertexByKey(keys[1]), trace.getVertexByKey(keys[2]), 1e-6);
}

std::shared_ptr<GeoPolylineCollection> twoPoints(const P& a, const P& b)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    line->addVertex(a);
    line->addVertex(b);
    return line;
}

} // namespace

bool GeoPolylineCollection::selectAbove(Point3<double> p) const
{
    const BoundingBox<double>& b = getBoundingBox();
    if (p.x() < b.min.x() || p.x() > b.max.x())
        return false;
    if (b.max.y() <= p.y())
        return false;
    if (b.min.y() > p.y())
        return true;
    return fastIntersectionCheck(P(p.x(), p.y() + 0.1, 0), P(p.x(), std::max(b.max.y(), p.y()) + 0.1, 0));
}

bool GeoPolylineCollection::selectBelow(Point3<double> p) const
{
    const BoundingBox<double>& b = getBoundingBox();
    if (p.x() < b.min.x() || p.x() > b.max.x())
        return false;
    if (b.min.y() >= p.y())
        return false;
    if (b.max.y() < p.y())
        return true;
    return fastIntersectionCheck(P(p.x(), p.y() - 0.1, 0), P(p.x(), std::min(b.min.y(), p.y()) - 0.1, 0));
}

bool GeoPolylineCollection::selectAbove(const std::shared_ptr<const AbstractGeoShape>& shape, double o) const
{
    if (!shape)
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double>& s = shape->getBoundingBox();
    if (b.min.x() > s.max.x() || b.max.x() < s.min.x() || b.max.y() <= s.min.y())
        return false;
    if (b.min.x() <= s.min.x() && b.max.x() >= s.max.x() && b.min.y() > s.min.y())
        return true;
    const std::uint64_t n = numberVertices();
    if (const auto* line = dynamic_cast<const GeoPolylineCollection*>(shape.get())) {
        if (n == 0)
            return false;
        for (const std::uint64_t i : {std::uint64_t(0), n - 1}) {
            const P& v = getVertexByIndex(i);
            if (line->fastIntersectionCheck(P(v.x(), std::min(b.min.y(), s.min.y()), 0), P(v.x(), v.y() - o, 0)))
                return true;
        }
        return false;
    }
    const auto* vertices = dynamic_cast<const GeoVertexShape*>(shape.get());
    if (!vertices)
        return false;
    const double top = std::max(b.max.y(), s.max.y()) + o;
    const std::uint64_t m = vertices->numberVertices();
    const std::uint64_t first = m >= 4 ? 1 : 0;
    const std::uint64_t last = m >= 4 ? m - 1 : m;
    for (std::uint64_t i = first; i < last; ++i) {
        const P& w = vertices->getVertexByIndex(i);
        if (!(w.y() < top))
            continue;
        const double upTo = top < w.y() + o ? top + o : top;
        if (fastIntersectionCheck(P(w.x(), w.y() + o, 0), P(w.x(), upTo, 0)))
            return true;
    }
    if (m == 2) {
        const P mid = (vertices->getVertexByIndex(0) + vertices->getVertexByIndex(1)) * 0.5;
        const double upTo = top < mid.y() + o ? top + o : top;
        if (fastIntersectionCheck(P(mid.x(), mid.y() + o, 0), P(mid.x(), upTo, 0)))
            return true;
    }
    return false;
}

bool GeoPolylineCollection::selectBelow(const std::shared_ptr<const AbstractGeoShape>& shape, double o) const
{
    if (!shape)
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double>& s = shape->getBoundingBox();
    if (b.min.x() > s.max.x() || b.max.x() < s.min.x() || b.min.y() >= s.max.y())
        return false;
    if (b.min.x() <= s.min.x() && b.max.x() >= s.max.x() && b.max.y() < s.max.y())
        return true;
    const std::uint64_t n = numberVertices();
    if (const auto* line = dynamic_cast<const GeoPolylineCollection*>(shape.get())) {
        if (n == 0)
            return false;
        for (const std::uint64_t i : {std::uint64_t(0), n - 1}) {
            const P& v = getVertexByIndex(i);
            if (line->fastIntersectionCheck(P(v.x(), std::max(b.max.y(), s.max.y()) + o, 0), P(v.x(), v.y() + o, 0)))
                return true;
        }
        return false;
    }
    const auto* vertices = dynamic_cast<const GeoVertexShape*>(shape.get());
    if (!vertices)
        return false;
    const double bottom = std::min(b.min.y(), s.min.y()) - o;
    const std::uint64_t m = vertices->numberVertices();
    for (std::uint64_t i = 0; i < m; ++i) {
        const P& w = vertices->getVertexByIndex(i);
        if (fastIntersectionCheck(P(w.x(), w.y() - o, 0), P(w.x(), bottom, 0)))
            return true;
    }
    if (m == 2) {
        const P mid = (vertices->getVertexByIndex(0) + vertices->getVertexByIndex(1)) * 0.5;
        const double downTo = bottom < mid.y() - o ? bottom + o : bottom;
        if (fastIntersectionCheck(P(mid.x(), mid.y() - o, 0), P(mid.x(), downTo, 0)))
            return true;
    }
    return false;
}

bool GeoPolylineCollection::selectAbove(const std::shared_ptr<const GeoPolylineCollection>& other, int r) const
{
    if (!other || r < 0 || r >= other->numberPolylines())
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double> k = other->boundingBox(r);
    if (b.min.x() > k.max.x() || b.max.x() < k.min.x() || b.max.y() <= k.min.y())
        return false;
    if (b.min.x() <= k.min.x() && b.max.x() >= k.max.x() && b.min.y() > k.max.y())
        return true;
    const double top = std::max(b.max.y(), k.max.y()) + 0.1;
    for (const std::uint64_t key : other->polylineKeys(r)) {
        const P& w = other->getVertexByKey(key);
        if (!(w.y() < top))
            continue;
        const double upTo = top <= w.y() + 0.1 ? top + 0.1 : top;
        if (fastIntersectionCheck(P(w.x(), w.y() + 0.1, 0), P(w.x(), upTo, 0)))
            return true;
    }
    return false;
}

bool GeoPolylineCollection::selectBelow(const std::shared_ptr<const GeoPolylineCollection>& other, int r) const
{
    if (!other || r < 0 || r >= other->numberPolylines())
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double>& k = other->getBoundingBox();
    if (b.min.x() > k.max.x() || b.max.x() < k.min.x() || b.min.y() >= k.max.y())
        return false;
    if (b.min.x() <= k.min.x() && b.max.x() >= k.max.x() && b.max.y() < k.min.y())
        return true;
    const double bottom = std::min(b.min.y(), k.min.y()) - 0.1;
    for (const std::uint64_t key : other->polylineKeys(r)) {
        const P& w = other->getVertexByKey(key);
        if (fastIntersectionCheck(P(w.x(), w.y() - 0.1, 0), P(w.x(), bottom, 0)))
            return true;
    }
    return false;
}

bool GeoPolylineCollection::selectLeft(const std::shared_ptr<const AbstractGeoShape>& shape, double o) const
{
    if (!shape)
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double>& s = shape->getBoundingBox();
    if (b.min.y() >= s.max.y() || b.max.y() <= s.min.y() || b.max.x() <= s.min.x())
        return false;
    if (b.min.y() <= s.min.y() && b.max.y() >= s.max.y() && b.min.x() > s.min.x())
        return true;
    const std::uint64_t n = numberVertices();
    if (const auto* line = dynamic_cast<const GeoPolylineCollection*>(shape.get())) {
        if (n == 0)
            return false;
        for (const std::uint64_t i : {std::uint64_t(0), n - 1}) {
            const P& v = getVertexByIndex(i);
            if (line->fastIntersectionCheck(P(std::min(b.min.x(), s.min.x()), v.y(), 0), P(v.x() - o, v.y(), 0)))
                return true;
        }
        return false;
    }
    const auto* vertices = dynamic_cast<const GeoVertexShape*>(shape.get());
    if (!vertices)
        return false;
    for (std::uint64_t i = 0; i < vertices->numberVertices(); ++i) {
        const P& w = vertices->getVertexByIndex(i);
        if (fastIntersectionCheck(P(w.x() + o, w.y(), 0), P(std::max(b.max.x(), s.max.x()), w.y(), 0)))
            return true;
    }
    return false;
}

bool GeoPolylineCollection::selectRight(const std::shared_ptr<const AbstractGeoShape>& shape, double o) const
{
    if (!shape)
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double>& s = shape->getBoundingBox();
    if (b.min.y() >= s.max.y() || b.max.y() <= s.min.y() || b.min.x() >= s.max.x())
        return false;
    if (b.min.y() <= s.min.y() && b.max.y() >= s.max.y() && b.max.x() < s.max.x())
        return true;
    const std::uint64_t n = numberVertices();
    if (const auto* line = dynamic_cast<const GeoPolylineCollection*>(shape.get())) {
        if (n == 0)
            return false;
        for (const std::uint64_t i : {std::uint64_t(0), n - 1}) {
            const P& v = getVertexByIndex(i);
            if (line->fastIntersectionCheck(P(std::max(b.max.x(), s.max.x()), v.y(), 0), P(v.x() + o, v.y(), 0)))
                return true;
        }
        return false;
    }
    const auto* vertices = dynamic_cast<const GeoVertexShape*>(shape.get());
    if (!vertices)
        return false;
    for (std::uint64_t i = 0; i < vertices->numberVertices(); ++i) {
        const P& w = vertices->getVertexByIndex(i);
        if (fastIntersectionCheck(P(w.x() - o, w.y(), 0), P(std::min(b.min.x(), s.min.x()), w.y(), 0)))
            return true;
    }
    return false;
}

bool GeoPolylineCollection::selectByDirection(
    const std::shared_ptr<const AbstractGeoShape>& shape, int direction, double offset) const
{
    switch (direction) {
    case 0:
        return selectLeft(shape, offset);
    case 1:
        return selectRight(shape, offset);
    case 2:
        return selectBelow(shape, offset);
    case 3:
        return selectAbove(shape, offset);
    default:
        return false;
    }
}

bool GeoPolylineCollection::selectAbovePolygons(const std::shared_ptr<const AbstractGeoShape>& shape) const
{
    const auto* polygon = dynamic_cast<const GeoPolylineCollection*>(shape.get());
    if (!polygon || !polygon->isClosed())
        return false;
    const BoundingBox<double>& b = getBoundingBox();
    const BoundingBox<double>& s = polygon->getBoundingBox();
    const double sLo = s.min.x();
    const double sHi = s.max.x();
    const double tLo = b.min.x();
    const double tHi = b.max.x();
    double x = 0.0;
    if ((sLo <= tLo && sHi >= tHi) || (sLo >= tLo && sHi <= tHi))
        x = (sLo + sHi) / 2;
    else if (sHi >= tLo && sHi <= tHi)
        x = (tLo + sHi) / 2;
    else if (sLo >= tLo && sLo <= tHi)
        x = (sLo + tHi) / 2;
    else
        return false;
    if (x == double(std::numeric_limits<float>::max()))
        return false;
    P top(x, b.max.y(), 0);
    P bottom(x, b.min.y(), 0);
    int segment = -1;
    double distance = 0.0;
    P y1 = top;
    if (polygon->nearestIntersection(top, bottom, y1, segment, distance) == eNoCrossing) {
        // The polygon lies wholly above or below this line's height range (a
        // flat line has none): reach over both shapes to find its height.
        top.setY(std::max(b.max.y(), s.max.y()));
        bottom.setY(std::min(b.min.y(), s.min.y()));
        y1 = top;
        if (polygon->nearestIntersection(top, bottom, y1, segment, distance) == eNoCrossing)
            return false;
    }
    P yT = top;
    if (nearestIntersection(top, bottom, yT, segment, distance) == eNoCrossing)
        return false;
    P y2 = bottom;
    const bool lower = polygon->nearestIntersection(top, bottom, y2, segment, distance) != eNoCrossing;
    const double height = lower ? (y1.y() + y2.y()) / 2 : y1.y();
    return yT.y() > height;
}

std::shared_ptr<GeoVertexCloud> GeoPolylineCollection::sliceWithTrace(
    const std::shared_ptr<const GeoPolylineCollection>& trace, Point3<double> direction, bool withinSegments) const
{
    if (!trace || trace.get() == this)
        return {};
    auto cloud = std::make_shared<GeoVertexCloud>();
    const std::uint64_t n = trace->numberVertices();
    if (n < 2)
        return cloud;
    if (trace->isDogLeg()) {
        for (std::uint64_t i = 0; i + 1 < n; ++i)
            addLineSectionIntersectionPoints(
                twoPoints(trace->getVertexByIndex(i), trace->getVertexByIndex(i + 1)), direction, cloud, true);
    } else {
        addLineSectionIntersectionPoints(
            twoPoints(trace->getVertexByIndex(0), trace->getVertexByIndex(n - 1)), direction, cloud, withinSegments);
    }
    return cloud;
}

std::shared_ptr<GeoVertexCloud> GeoPolylineCollection::sliceWithSectionTrace(
    const std::shared_ptr<const Section>& section) const
{
    if (!section)
        return {};
    const std::shared_ptr<const GeoPolylineCollection> trace = section->traceLineShape();
    if (!trace || trace.get() == this)
        return {};
    if (section->isObliqueSection()) {
        auto cloud = std::make_shared<GeoVertexCloud>();
        addLineSectionIntersectionPoints(obliquePlane(*trace), cloud);
        return cloud;
    }
    return sliceWithTrace(trace, Point3<double>(0, 0, 1), true);
}

} // namespace nquarex::model::geo::geo_shapes
