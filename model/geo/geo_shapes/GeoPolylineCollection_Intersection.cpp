#include "model/geo/geo_shapes/GeoPolylineCollection_Intersection.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPolylineCollection_SelfIntersection.h"
#include "model/geo/geo_shapes/Intersection.h"
#include "model/geo/geo_shapes/PolyStraightLine.h"
#include "model/geo/geo_shapes/StraightLine.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Results = std::vector<GeoPolylineCollectionIntersectionInfo>;

bool storedWithin(const Results& results, const Point3<double>& p, double tol)
{
    for (const auto& r : results) {
        if (std::fabs(r.point.x() - p.x()) <= tol && std::fabs(r.point.y() - p.y()) <= tol
            && std::fabs(r.point.z() - p.z()) <= tol)
            return true;
    }
    return false;
}

BoundingBox<double> grownBox(BoundingBox<double> box)
{
    box.scaleAboutCentre(1.05);
    return box;
}

bool boxesOverlap(const BoundingBox<double>& a, const BoundingBox<double>& b)
{
    for (int i = 0; i < 3; ++i) {
        if (a.min[i] > b.max[i] || b.min[i] > a.max[i])
            return false;
    }
    return true;
}

const Point3<double>& vertexOf(const GeoPolylineCollection& c, int polyline, std::size_t position)
{
    return c.getVertexByKey(c.polylineKeys(polyline)[position]);
}

} // namespace

GeoPolylineCollection_Intersection::GeoPolylineCollection_Intersection(
    const GeoPolylineCollection& first, const GeoPolylineCollection& second)
    : m_first(&first)
    , m_second(&second)
{
}

GeoPolylineCollection_Intersection::GeoPolylineCollection_Intersection(
    const GeoPolylineCollection& collection, const Point3<double>& segmentStart, const Point3<double>& segmentEnd)
    : m_first(&collection)
    , m_second(&collection)
    , m_segmentStart(segmentStart)
    , m_segmentEnd(segmentEnd)
{
}

bool GeoPolylineCollection_Intersection::isIntersectionPoint(const Point3<double>& p) const
{
    return storedWithin(m_results, p, m_tolerance);
}

bool GeoPolylineCollection_Intersection::segmentTest(const Point3<double>& a0, const Point3<double>& a1,
    const Point3<double>& b0, const Point3<double>& b1, Point3<double>& out) const
{
    return Intersection::intersectionFiniteLineFiniteLine(
        StraightLine(a0, a1), StraightLine(b0, b1), m_tolerance, out, m_endsOnSegment, m_parallelTouching);
}

bool GeoPolylineCollection_Intersection::findIntersectionPoints()
{
    m_results.clear();
    const GeoPolylineCollection& a = *m_first;
    const GeoPolylineCollection& b = *m_second;
    if (a.numberPolylines() == 0 || b.numberPolylines() == 0)
        return false;
    const BoundingBox<double> boxA = grownBox(a.getBoundingBox());
    const BoundingBox<double> boxB = grownBox(b.getBoundingBox());
    if (boxesOverlap(boxA, boxB)) {
        std::vector<PolyStraightLine> linesA;
        std::vector<PolyStraightLine> linesB;
        if (m_collectParameters) {
            a.polylines(linesA);
            b.polylines(linesB);
        }
        for (int i = 0; i < a.numberPolylines(); ++i) {
            const auto& keysA = a.polylineKeys(i);
            for (std::size_t k = 0; k + 1 < keysA.size(); ++k) {
                const Point3<double>& a0 = a.getVertexByKey(keysA[k]);
                const Point3<double>& a1 = a.getVertexByKey(keysA[k + 1]);
                const StraightLine segmentA(a0, a1);
                for (int j = 0; j < b.numberPolylines(); ++j) {
                    const auto& keysB = b.polylineKeys(j);
                    for (std::size_t l = 0; l + 1 < keysB.size(); ++l) {
                        const Point3<double>& b0 = b.getVertexByKey(keysB[l]);
                        const Point3<double>& b1 = b.getVertexByKey(keysB[l + 1]);
                        if (a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1) {
                            // A stretch the two lines share, and its ends,
                            // are not crossings.
                            const bool previous = l > 0
                                && segmentA.equal(b.getVertexByKey(keysB[l - 1]), b0, 1e-6);
                            const bool next = l + 2 < keysB.size()
                                && segmentA.equal(b1, b.getVertexByKey(keysB[l + 2]), 1e-6);
                            if (previous || next || segmentA.equal(b0, b1, 1e-6))
                                continue;
                        }
                        Point3<double> x;
                        if (!segmentTest(a0, a1, b0, b1, x) || isIntersectionPoint(x))
                            continue;
                        GeoPolylineCollectionIntersectionInfo info;
                        info.point = x;
                        info.firstPolyline = i;
                        info.firstSegment = int(k);
                        info.secondPolyline = j;
                        info.secondSegment = int(l);
                        if (m_collectParameters) {
                            info.firstParameter = linesA[std::size_t(i)].parametricVariable(x, m_tolerance);
                            info.secondParameter = linesB[std::size_t(j)].parametricVariable(x, m_tolerance);
                        }
                        m_results.push_back(info);
                    }
                }
            }
        }
    }
    if (m_results.empty() && (m_extendFirst || m_extendSecond)) {
        BoundingBox<double> both = boxA;
        both.expandBy(boxB);
        const double reach = (both.max - both.min).length();
        if (m_extendFirst)
            extendFrom(a, b, reach, true);
        if (m_extendSecond)
            extendFrom(b, a, reach, false);
    }
    return !m_results.empty();
}

void GeoPolylineCollection_Intersection::extendFrom(
    const GeoPolylineCollection& line, const GeoPolylineCollection& other, double reach, bool lineIsFirst)
{
    std::vector<PolyStraightLine> linesLine;
    std::vector<PolyStraightLine> linesOther;
    if (m_collectParameters) {
        line.polylines(linesLine);
        other.polylines(linesOther);
    }
    for (int pass = 0; pass < 2; ++pass) {
        const int p = pass == 0 ? 0 : line.numberPolylines() - 1;
        const auto& keys = line.polylineKeys(p);
        const std::size_t n = keys.size();
        if (n < 2)
            continue;
        const Point3<double>& end = line.getVertexByKey(pass == 0 ? keys.front() : keys.back());
        // The direction comes from the nearest vertex that stands apart from
        // the end: a zero-length end segment has none of its own. A line
        // whose vertices all coincide cannot be extended.
        Point3<double> direction;
        bool found = false;
        for (std::size_t s = 1; s < n && !found; ++s) {
            const Point3<double>& neighbour = line.getVertexByKey(pass == 0 ? keys[s] : keys[n - 1 - s]);
            if (!end.samePoint(neighbour, 1e-6)) {
                direction = end - neighbour;
                found = direction.normalise(1e-12) > 0.0;
            }
        }
        if (!found)
            continue;
        const Point3<double> far = end + direction * reach;
        for (int j = 0; j < other.numberPolylines(); ++j) {
            const auto& keysOther = other.polylineKeys(j);
            for (std::size_t l = 0; l + 1 < keysOther.size(); ++l) {
                const Point3<double>& o0 = other.getVertexByKey(keysOther[l]);
                const Point3<double>& o1 = other.getVertexByKey(keysOther[l + 1]);
                Point3<double> x;
                const bool hit = lineIsFirst ? segmentTest(end, far, o0, o1, x) : segmentTest(o0, o1, end, far, x);
                if (!hit || isIntersectionPoint(x))
                    continue;
                GeoPolylineCollectionIntersectionInfo info;
                info.point = x;
                const int extendedSegment = pass == 0 ? -1 : int(n);
                double extendedParameter = -1.0;
                double otherParameter = -1.0;
                if (m_collectParameters) {
                    extendedParameter = linesLine[std::size_t(p)].parametricVariable(x, m_tolerance);
                    otherParameter = linesOther[std::size_t(j)].parametricVariable(x, m_tolerance);
                }
                if (lineIsFirst) {
                    info.firstPolyline = p;
                    info.firstSegment = extendedSegment;
                    info.secondPolyline = j;
                    info.secondSegment = int(l);
                    info.firstParameter = extendedParameter;
                    info.secondParameter = otherParameter;
                } else {
                    info.firstPolyline = j;
                    info.firstSegment = int(l);
                    info.secondPolyline = p;
                    info.secondSegment = extendedSegment;
                    info.firstParameter = otherParameter;
                    info.secondParameter = extendedParameter;
                }
                m_results.push_back(info);
            }
        }
    }
}

bool GeoPolylineCollection_Intersection::findLineIntersectionPoints()
{
    m_results.clear();
    const GeoPolylineCollection& a = *m_first;
    if (a.numberPolylines() == 0)
        return false;
    BoundingBox<double> segmentBox;
    segmentBox.expandBy(m_segmentStart);
    segmentBox.expandBy(m_segmentEnd);
    if (!boxesOverlap(grownBox(a.getBoundingBox()), grownBox(segmentBox)))
        return false;
    std::vector<PolyStraightLine> lines;
    a.polylines(lines);
    const auto parameter = [&](int i, const Point3<double>& x) {
        return m_collectParameters ? lines[std::size_t(i)].parametricVariable(x, m_tolerance) : -1.0;
    };
    for (int i = 0; i < a.numberPolylines(); ++i) {
        const auto& keys = a.polylineKeys(i);
        const std::size_t n = keys.size();
        for (std::size_t j = 0; j + 1 < n; ++j) {
            const Point3<double>& s = vertexOf(a, i, j);
            const Point3<double>& e = vertexOf(a, i, j + 1);
            if (m_clockwiseOnly && !(e.x() > s.x()))
                continue;
            Point3<double> x;
            if (segmentTest(s, e, m_segmentStart, m_segmentEnd, x)) {
                // The next segment reports a crossing at its start.
                if (x.samePoint(e, 1e-6) && keys[j + 1] != keys.back())
                    continue;
                if (!(m_preventDuplication && isIntersectionPoint(x)))
                    m_results.push_back({x, i, int(j), -1, -1, parameter(i, x), -1.0});
            }
            if (!a.isClosed())
                continue;
            const Point3<double>& last = vertexOf(a, i, n - 1);
            const Point3<double>& first = vertexOf(a, i, 0);
            if (m_clockwiseOnly && !(first.x() > last.x()))
                continue;
            if (!segmentTest(last, first, m_segmentStart, m_segmentEnd, x))
                continue;
            if (x.samePoint(first, 1e-6) && keys.front() != keys.back())
                continue;
            if (isIntersectionPoint(x))
                continue;
            m_results.push_back({x, i, int(n) - 1, -1, -1, parameter(i, x), -1.0});
        }
    }
    return !m_results.empty();
}

bool GeoPolylineCollection_SelfIntersection::isIntersectionPoint(const Point3<double>& p) const
{
    return storedWithin(m_results, p, m_tolerance);
}

bool GeoPolylineCollection_SelfIntersection::hasSelfIntersections2D()
{
    if (!m_collection)
        return false;
    const GeoPolylineCollection& c = *m_collection;
    bool crossed = false;
    for (int i = 0; i < c.numberPolylines(); ++i) {
        const auto& keys = c.polylineKeys(i);
        const std::size_t n = keys.size();
        if (n < 2)
            continue;
        const auto flat = [&](std::size_t k) {
            Point3<double> p = c.getVertexByKey(keys[k]);
            p.setZ(0.0);
            return p;
        };
        for (std::size_t s = 0; s + 1 < n; ++s) {
            const Point3<double> s0 = flat(s);
            const Point3<double> s1 = flat(s + 1);
            for (std::size_t t = s + 2; t + 1 < n; ++t) {
                const Point3<double> t0 = flat(t);
                const Point3<double> t1 = flat(t + 1);
                Point3<double> x;
                if (!Intersection::intersectionFiniteLineFiniteLine(
                        StraightLine(s0, s1), StraightLine(t0, t1), m_tolerance, x, true, true))
                    continue;
                // Where the two ends of a closed ring meet.
                const bool atEnd = (std::fabs(x.x() - s0.x()) <= 1e-6 && std::fabs(x.y() - s0.y()) <= 1e-6)
                    || (std::fabs(x.x() - s1.x()) <= 1e-6 && std::fabs(x.y() - s1.y()) <= 1e-6);
                if (atEnd && (s == 0 || t + 2 == n))
                    continue;
                crossed = true;
                if (!isIntersectionPoint(x))
                    m_results.push_back({x, i, int(s), -1, -1, -1.0, -1.0});
            }
        }
    }
    return crossed;
}

} // namespace nquarex::model::geo::geo_shapes
