// Cleaning vertex clusters off line ends and tidying a line end to the
// nearest other line or post.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/HeightAlongSegment.h"
#include "model/inc/Geo.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

double planar(const Point3<double>& p, const Point3<double>& q)
{
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

struct Candidate
{
    std::shared_ptr<AbstractGeoShape> shape;
    const GeoPolylineCollection* line;
};

// The lines and posts a line end may be tidied to. leftExtension applies
// the rules of the start's extension: the post test reads the shape, and
// posts count as faults.
std::vector<Candidate> candidatesOf(const std::vector<std::shared_ptr<Geo>>& geos, const GeoPolylineCollection* self,
    bool anyGeo, bool onlyFaults, bool postsFlag, bool useMapShape, bool leftExtension)
{
    std::vector<Candidate> out;
    for (const auto& geo : geos) {
        if (!geo)
            continue;
        const auto shape = useMapShape ? geo->shapeMap() : geo->shapeSection();
        const auto* line = dynamic_cast<const GeoPolylineCollection*>(shape.get());
        if (!line || line == self)
            continue;
        const bool post = dynamic_cast<const GeoPost*>(line) != nullptr;
        const bool plain = !post && !dynamic_cast<const GeoPolygon*>(line) && !dynamic_cast<const GeoWell*>(line)
            && !dynamic_cast<const GeoPin*>(line) && !line->isGuideLine();
        if (!post && !plain)
            continue;
        const bool isPost = leftExtension ? post : geo->isPost();
        if (!(anyGeo || !postsFlag || isPost))
            continue;
        if (onlyFaults && !geo->isFault() && !(leftExtension && post))
            continue;
        out.push_back({shape, line});
    }
    return out;
}

} // namespace

void GeoPolylineCollection::cleanLeftLineEnd(double distance)
{
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n < 3)
        return;
    const Point3<double> first = getVertexByIndex(0);
    std::uint64_t j = 1;
    while (j < n && !((getVertexByIndex(j) - first).length() > distance))
        ++j;
    if (j > 1)
        removeVerticesByIndex(1, j - 1);
}

void GeoPolylineCollection::cleanRightLineEnd(double distance)
{
    const std::uint64_t n = numberVertices();
    if (n < 3)
        return;
    const Point3<double> last = getVertexByIndex(n - 1);
    std::int64_t b = std::int64_t(n) - 2;
    while (b >= 0 && !((getVertexByIndex(std::uint64_t(b)) - last).length() > distance))
        --b;
    if (b < std::int64_t(n) - 2)
        removeVerticesByIndex(std::uint64_t(b + 1), n - 2);
}

void GeoPolylineCollection::cleanLineEnds(double distance)
{
    const std::uint64_t n = numberVertices();
    if (n < 3)
        return;
    const Point3<double> first = getVertexByIndex(0);
    const Point3<double> last = getVertexByIndex(n - 1);
    std::uint64_t a = 0;
    for (std::uint64_t j = 1; j < n; ++j) {
        if ((getVertexByIndex(j) - first).length() > distance) {
            a = j - 1;
            break;
        }
    }
    std::uint64_t e = n - 1;
    for (std::int64_t s = std::int64_t(n) - 2; s >= 0; --s) {
        if ((getVertexByIndex(std::uint64_t(s)) - last).length() > distance) {
            e = std::uint64_t(s) + 1;
            break;
        }
    }
    // Overlapping clusters would leave no vertex at all: keep the line.
    if ((a == 0 && e == n - 1) || a > e)
        return;
    std::vector<Point3<double>> kept;
    for (std::uint64_t i = a; i <= e; ++i)
        kept.push_back(getVertexByIndex(i));
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    for (const auto& p : kept)
        addVertex(p);
}

void GeoPolylineCollection::tidyToDistance(const std::vector<std::shared_ptr<Geo>>& geos, double distance,
    const Point3<double>& point, bool anyGeo, bool onlyFaults, bool postsFlag, bool useMapShape)
{
    const std::uint64_t n = numberVertices();
    if (mClosed || numberPolylines() == 0 || n < 2 || distance <= 0.0)
        return;
    bool unused = false;
    if (planar(point, getVertexByIndex(0)) > planar(point, getVertexByIndex(n - 1)))
        tidyToDistanceRight(geos, distance, anyGeo, onlyFaults, postsFlag, useMapShape, false, unused);
    else
        tidyToDistanceLeft(geos, distance, anyGeo, onlyFaults, postsFlag, useMapShape, false, unused);
    boundingBoxInvalid();
}

std::shared_ptr<AbstractGeoShape> GeoPolylineCollection::tidyToDistanceLeft(
    const std::vector<std::shared_ptr<Geo>>& geos, double distance, bool anyGeo, bool onlyFaults, bool postsFlag,
    bool useMapShape, bool testOnly, bool& wouldTidy)
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || distance <= 0.0)
        return {};
    const Point3<double> e0 = getVertexByIndex(0);
    const Point3<double> e1 = getVertexByIndex(1);
    const Point3<double> otherEnd = getVertexByIndex(n - 1);
    const double none = std::numeric_limits<double>::max();

    // Phase 1: a crossing near the start.
    const auto phase1 = candidatesOf(geos, this, anyGeo, onlyFaults, postsFlag, useMapShape, false);
    double best1 = none;
    Point3<double> p1;
    std::uint64_t segment1 = 0;
    std::shared_ptr<AbstractGeoShape> shape1;
    for (std::uint64_t j = 1; j < n; ++j) {
        const Point3<double> a = getVertexByIndex(j - 1);
        const Point3<double> b = getVertexByIndex(j);
        for (const auto& c : phase1) {
            Point3<double> p = e0;
            int segment = -1;
            double d = 0.0;
            if (c.line->nearestIntersection(a, b, p, segment, d) == eNoCrossing)
                continue;
            p = heightAlong(p, a, b);
            if (j == 1 && GeoShapeUtilities::AfnEqual(p, e0, 0.01))
                return {}; // the line already meets an object
            if (d >= 5e-9 && d < best1 && !GeoShapeUtilities::AfnEqual(p, otherEnd, 0.01)) {
                best1 = d;
                p1 = p;
                segment1 = j;
                shape1 = c.shape;
            }
        }
        if (shape1) {
            if (best1 > distance) {
                best1 = none;
                shape1.reset();
            }
            break;
        }
        if (length(0, int(j)) > distance)
            break;
    }

    // Phase 2: along the first segment beyond the start.
    const auto phase2 = candidatesOf(geos, this, anyGeo, onlyFaults, postsFlag, useMapShape, true);
    const double g = planar(e1, e0);
    const double h = g > 0.0 ? distance / g : 0.0;
    Point3<double> x = e0 + (e0 - e1) * h;
    double best2 = none;
    Point3<double> p2;
    std::shared_ptr<AbstractGeoShape> shape2;
    for (const auto& c : phase2) {
        Point3<double> p = e0;
        int segment = -1;
        double d = 0.0;
        if (c.line->nearestIntersection(e0, x, p, segment, d) == eNoCrossing)
            continue;
        if (d >= 5e-9 && d < best2 && !GeoShapeUtilities::AfnEqual(p, otherEnd, 0.01)) {
            best2 = d;
            p2 = p;
            x = p;
            shape2 = c.shape;
        }
    }

    if (shape1 && shape2) {
        if (best1 <= 5e-5 && best2 <= 5e-5)
            return shape1;
        if (best2 <= best1)
            shape1.reset();
        else
            shape2.reset();
    }
    if (testOnly) {
        wouldTidy = shape1 || shape2;
        return {};
    }
    if (shape1) {
        splitFront(segment1);
        addVertexFront(p1);
    } else if (shape2) {
        const double far = planar(e1, e0);
        p2.setZ(e1.z() != e0.z() && far > 0.0 ? e1.z() + planar(e1, p2) / far * (e0.z() - e1.z()) : e0.z());
        addVertexFront(p2);
    }
    cleanLeftLineEnd(1.0);
    boundingBoxInvalid();
    return shape1 ? shape1 : shape2;
}

std::shared_ptr<AbstractGeoShape> GeoPolylineCollection::tidyToDistanceRight(
    const std::vector<std::shared_ptr<Geo>>& geos, double distance, bool anyGeo, bool onlyFaults, bool postsFlag,
    bool useMapShape, bool testOnly, bool& wouldTidy)
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || distance <= 0.0)
        return {};
    const Point3<double> e0 = getVertexByIndex(n - 1);
    const Point3<double> e1 = getVertexByIndex(n - 2);
    const Point3<double> start = getVertexByIndex(0);
    const bool twoVertices = n == 2;
    const double none = std::numeric_limits<double>::max();
    const auto candidates = candidatesOf(geos, this, anyGeo, onlyFaults, postsFlag, useMapShape, false);

    // Phase 1: a crossing near the end, walking segments (V[u+1], V[u]).
    double best1 = none;
    Point3<double> p1;
    std::uint64_t segment1 = 0;
    std::shared_ptr<AbstractGeoShape> shape1;
    for (std::int64_t u = std::int64_t(n) - 2; u >= 0; --u) {
        const Point3<double> a = getVertexByIndex(std::uint64_t(u) + 1);
        const Point3<double> b = getVertexByIndex(std::uint64_t(u));
        for (const auto& c : candidates) {
            Point3<double> p = e0;
            int segment = -1;
            double d = 0.0;
            if (c.line->nearestIntersection(a, b, p, segment, d) == eNoCrossing)
                continue;
            p = heightAlong(p, a, b);
            if (u == std::int64_t(n) - 2 && GeoShapeUtilities::AfnEqual(p, e1, 0.01))
                return {}; // the line already meets an object
            if (twoVertices && GeoShapeUtilities::AfnEqual(p, start, 0.01))
                continue;
            if (d < best1) {
                best1 = d;
                p1 = p;
                segment1 = std::uint64_t(u);
                shape1 = c.shape;
            }
        }
        if (shape1) {
            if (best1 > distance) {
                best1 = none;
                shape1.reset();
            }
            break;
        }
        if (length(int(u), int(n - 1)) > distance)
            break;
    }

    // Phase 2: along the last segment beyond the end.
    const double g = planar(e1, e0);
    const double h = g > 0.0 ? distance / g : 0.0;
    Point3<double> x = e0 + (e0 - e1) * h;
    const Point3<double> reach = x;
    double best2 = none;
    Point3<double> p2;
    std::shared_ptr<AbstractGeoShape> shape2;
    for (const auto& c : candidates) {
        Point3<double> p = e0;
        int segment = -1;
        double d = 0.0;
        if (c.line->nearestIntersection(e0, x, p, segment, d) == eNoCrossing)
            continue;
        if (twoVertices && GeoShapeUtilities::AfnEqual(p, start, 0.01))
            continue;
        if (d < best2) {
            best2 = d;
            p2 = p;
            x = p;
            shape2 = c.shape;
        }
    }

    if (shape1 && shape2) {
        if (best1 <= 5e-5 && best2 <= 5e-5)
            return shape1;
        if (best2 <= best1)
            shape1.reset();
        else
            shape2.reset();
    }
    if (testOnly) {
        wouldTidy = shape1 || shape2;
        return {};
    }
    if (shape1) {
        if (segment1 > 0) {
            split(segment1);
            addVertex(p1);
        } else if (twoVertices) {
            // The longer piece stays: the nearer end gives way to the crossing.
            const std::uint64_t replaced = planar(getVertexByIndex(0), p1) <= planar(getVertexByIndex(1), p1) ? 0 : 1;
            setVertexByIndex(replaced, p1);
        } else if (GeoShapeUtilities::AfnEqual(p1, start, 0.01)) {
            // Cutting there would leave nothing of the line.
            shape1.reset();
        } else {
            // Crossed on the first segment of a longer line: as for the other
            // segments, the line keeps its start and ends at the crossing.
            split(0);
            addVertex(p1);
        }
    } else if (shape2) {
        const double far = planar(e0, reach);
        p2.setZ(far > 0.0 ? e0.z() + planar(e0, p2) / far * (reach.z() - e0.z()) : e0.z());
        addVertex(p2);
    }
    cleanRightLineEnd(1.0);
    boundingBoxInvalid();
    return shape1 ? shape1 : shape2;
}

} // namespace nquarex::model::geo::geo_shapes
