// Lengthening lines at their ends, cutting them back to a survey outline, and
// the crossing searches that look beyond the line ends.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

std::shared_ptr<GeoPolygon> outline(
    const Point3<double>& c0, const Point3<double>& c1, const Point3<double>& c2, const Point3<double>& c3)
{
    auto polygon = std::make_shared<GeoPolygon>();
    for (const Point3<double>* p : {&c0, &c1, &c3, &c2, &c0})
        polygon->addVertexEnd(*p, 0);
    return polygon;
}

std::shared_ptr<GeoPolylineCollection> segmentLine(const Point3<double>& a, const Point3<double>& b)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    line->addVertex(a);
    line->addVertex(b);
    return line;
}

// The crossing of the ray from `from` along the plan direction with the
// outline, the ray as long as the outline's box diagonal.
bool rayToOutline(const GeoPolygon& survey, const Point3<double>& from, Point3<double> direction,
    Point3<double>& crossing)
{
    direction.setZ(0.0);
    direction.normalise(1e-6);
    const BoundingBox<double>& box = survey.getBoundingBox();
    const Point3<double> end = from + direction * (box.max - box.min).length();
    crossing = from;
    int segment = -1;
    double distance = 0.0;
    return survey.nearestIntersection(from, end, crossing, segment, distance) != GeoPolylineCollection::eNoCrossing;
}

} // namespace

void GeoPolylineCollection::extend(double distance, bool front, bool end)
{
    removeDuplicateAdjacentVertices(0.005);
    const std::uint64_t n = numberVertices();
    if (numberPolylines() != 1 || n < 2)
        return;
    const auto step = [distance](const Point3<double>& a, const Point3<double>& b, const Point3<double>& fallback,
                          Point3<double>& out) {
        Point3<double> direction = a - b;
        const double length = direction.length();
        if (length == 0.0) {
            direction = fallback;
        } else {
            if (!(length > 5e-9))
                return false;
            direction = direction / length;
        }
        out = a + direction * distance;
        return true;
    };
    Point3<double> p;
    if (front && step(getVertexByIndex(0), getVertexByIndex(1), Point3<double>(-1.0, 0.0, 0.0), p)) {
        addVertexFront(p);
        boundingBoxInvalid();
    }
    const std::uint64_t m = numberVertices();
    if (end && step(getVertexByIndex(m - 1), getVertexByIndex(m - 2), Point3<double>(1.0, 0.0, 0.0), p)) {
        addVertexEnd(p, 0);
        boundingBoxInvalid();
    }
}

bool GeoPolylineCollection::extendToSurvey(
    Point3<double>& c0, Point3<double>& c1, Point3<double>& c2, Point3<double>& c3, bool front)
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || numberPolylines() != 1)
        return false;
    const auto survey = outline(c0, c1, c2, c3);
    const Point3<double> last = lastVertex();
    if (survey->pointInOrOut(last, true)) {
        Point3<double> crossing;
        if (!rayToOutline(*survey, last, last - getVertexByIndex(n - 2), crossing))
            return false;
        addVertex(crossing);
        boundingBoxInvalid();
    }
    if (!front)
        return true;
    bool result = false;
    const Point3<double> first = getVertexByIndex(0);
    if (survey->pointInOrOut(first, true)) {
        Point3<double> crossing;
        if (rayToOutline(*survey, first, first - getVertexByIndex(1), crossing)) {
            addVertexFront(crossing);
            boundingBoxInvalid();
            result = true;
        }
    }
    return result;
}

bool GeoPolylineCollection::clipToSurvey(Point3<double>& c0, Point3<double>& c1, Point3<double>& c2, Point3<double>& c3)
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || numberPolylines() != 1)
        return false;
    const auto survey = outline(c0, c1, c2, c3);
    bool result = false;
    const Point3<double> first = firstVertex();
    if (!survey->pointInOrOut(first, false)) {
        for (std::uint64_t i = 0; i + 1 < n; ++i) {
            Point3<double> crossing = first;
            int segment = -1;
            double distance = 0.0;
            if (survey->nearestIntersection(getVertexByIndex(i), getVertexByIndex(i + 1), crossing, segment, distance)
                == eNoCrossing)
                continue;
            setVertexByKey(getVertexKeyFromIndex(i), crossing);
            if (i > 0)
                removeVerticesByIndex(0, i - 1);
            result = true;
            break;
        }
    }
    const std::uint64_t e = numberVertices();
    const Point3<double> last = lastVertex(0);
    if (e >= 2 && !survey->pointInOrOut(last, false)) {
        for (std::uint64_t i = e - 1; i >= 1; --i) {
            Point3<double> crossing = last;
            int segment = -1;
            double distance = 0.0;
            if (survey->nearestIntersection(getVertexByIndex(i), getVertexByIndex(i - 1), crossing, segment, distance)
                == eNoCrossing)
                continue;
            setVertexByKey(getVertexKeyFromIndex(i), crossing);
            if (i + 1 <= e - 1)
                removeVerticesByIndex(i + 1, e - 1);
            result = true;
            break;
        }
    }
    if (result)
        boundingBoxInvalid();
    return result;
}

GeoPolylineCollection::RectangleIntersections GeoPolylineCollection::extendWithinRectangle(
    Point3<double> p, Point3<double> q)
{
    const double width = double(float(q.x() - p.x()));
    const double height = double(float(q.y() - p.y()));
    const auto left = segmentLine(Point3<double>(p.x(), p.y(), 0), Point3<double>(p.x(), p.y() + height, 0));
    const auto right = segmentLine(Point3<double>(p.x() + width, p.y(), 0), Point3<double>(q.x(), q.y(), 0));
    const auto top = segmentLine(Point3<double>(p.x(), p.y() + height, 0), Point3<double>(q.x(), q.y(), 0));
    const auto bottom = segmentLine(Point3<double>(p.x(), p.y(), 0), Point3<double>(p.x() + width, p.y(), 0));
    const Point3<double> centre(p.x() + width / 2, p.y() + height / 2, 0);

    justifyLine(INCREASING_X, true);
    const std::shared_ptr<GeoPolylineCollection> copy(static_cast<GeoPolylineCollection*>(clone()));
    const double reach = length();
    copy->extend(10.0 * reach * reach, true, true);

    // A line whose first and last segments cross turns back on itself. With
    // fewer than four vertices those segments are one or share a vertex, and
    // the segment test would report their common end as a crossing.
    const std::uint64_t n = numberVertices();
    if (n >= 4) {
        Point3<double> x;
        if (GeoShapeUtilities::intersect2(getVertexByIndex(0), getVertexByIndex(1), getVertexByIndex(n - 2),
                getVertexByIndex(n - 1), x, 0.0))
            return eNoSidePair;
    }
    const auto atEnd = [this](const Point3<double>& point) {
        addVertexEnd(point, std::max(0, numberPolylines() - 1));
        boundingBoxInvalid();
    };
    const auto inFront = [this](const Point3<double>& point) {
        addVertexFront(point);
        boundingBoxInvalid();
    };
    bool leftFound = false;
    bool rightFound = false;
    bool topFound = false;
    Point3<double> x;
    if (copy->nearestExtensionIntersection(left, x, centre, 1.0, false)) {
        inFront(x);
        leftFound = true;
    }
    if (copy->nearestExtensionIntersection(right, x, centre, 1.0, false)) {
        atEnd(x);
        if (leftFound)
            return eLeftAndRight;
        rightFound = true;
    }
    if (copy->nearestExtensionIntersection(top, x, centre, 1.0, false)) {
        if (leftFound) {
            atEnd(x);
            return eLeftAndTop;
        }
        inFront(x);
        if (rightFound)
            return eRightAndTop;
        topFound = true;
    }
    if (copy->nearestExtensionIntersection(bottom, x, centre, 1.0, false)) {
        if (leftFound) {
            atEnd(x);
            return eLeftAndBottom;
        }
        if (topFound) {
            atEnd(x);
            return eTopAndBottom;
        }
        inFront(x);
        return eBottom;
    }
    return eNoSidePair;
}

void GeoPolylineCollection::bisectorExtend()
{
    cleanLineEnds(1.0);
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n < 2)
        return;
    const auto stepOf = [](const Point3<double>& a, const Point3<double>& b) {
        Point3<double> d(b.x() - a.x(), b.y() - a.y(), 0.0);
        const double length = (b - a).length();
        if (length < 1.0 && length > 0.0)
            d = d / length;
        return d;
    };
    const Point3<double> a = getVertexByIndex(0);
    const Point3<double> d = stepOf(a, getVertexByIndex(1));
    const Point3<double> last = getVertexByIndex(n - 1);
    const Point3<double> e = stepOf(getVertexByIndex(n - 2), last);
    addVertexFront(Point3<double>(a.x() - d.x(), a.y() - d.y(), 0.0));
    addVertexEnd(Point3<double>(last.x() + e.x(), last.y() + e.y(), 0.0), numberPolylines() - 1);
    boundingBoxInvalid();
}

bool GeoPolylineCollection::nearestIntersection(const std::shared_ptr<const GeoPolylineCollection>& other,
    Point3<double>& crossing, Point3<double> extensionReference, int& segment, int& otherSegment, Position& position,
    Position& otherPosition, double extension) const
{
    const Point3<double> reference = crossing;
    segment = -1;
    otherSegment = -1;
    position = eNoCrossing;
    otherPosition = eNoCrossing;
    if (!other)
        return false;
    const std::uint64_t n = numberVertices();
    bool lastCrossed = false;
    if (n >= 2 && other->numberVertices() >= 2) {
        double best = double(std::numeric_limits<float>::max());
        for (std::uint64_t i = 1; i < n; ++i) {
            const Point3<double>& a = getVertexByIndex(i - 1);
            const Point3<double>& b = getVertexByIndex(i);
            Point3<double> x = reference;
            int theirs = -1;
            double unused = 0.0;
            const Position onOther = other->nearestIntersection(a, b, x, theirs, unused);
            lastCrossed = onOther != eNoCrossing;
            if (onOther == eNoCrossing)
                continue;
            const double d = std::hypot(x.x() - reference.x(), x.y() - reference.y());
            if (!(d < best))
                continue;
            best = d;
            segment = int(i);
            otherSegment = theirs;
            crossing = x;
            position = eBetweenVertices;
            otherPosition = onOther;
            if (GeoShapeUtilities::IsAlmostEqual(a, x, double(0.1f))) {
                position = eAtVertex;
                segment = int(i) - 1;
            } else if (GeoShapeUtilities::IsAlmostEqual(b, x, double(0.1f))) {
                position = eAtVertex;
            }
        }
    }
    if (extension > 0.0) {
        Point3<double> e;
        if (nearestExtensionIntersection(other, e, extensionReference, extension, true)) {
            const double current = extensionReference.distance_between(crossing);
            const double candidate = extensionReference.distance_between(e);
            if (candidate < current && lastCrossed) {
                crossing = e;
                return true;
            }
        }
    }
    return position != eNoCrossing && otherPosition != eNoCrossing;
}

bool GeoPolylineCollection::nearestExtensionIntersection(const std::shared_ptr<const GeoPolylineCollection>& other,
    Point3<double>& crossing, Point3<double> reference, double extension, bool limitByDistance) const
{
    if (!other)
        return false;
    const std::uint64_t m = other->numberVertices();
    const std::uint64_t n = numberVertices();
    if (m < 2 || n < 2)
        return false;
    const auto extended = [extension](std::shared_ptr<GeoPolylineCollection> line) {
        line->extend(extension, true, true);
        return line;
    };
    const auto otherFirst = extended(other->subSection(0, 1));
    const auto otherLast = extended(other->subSection(int(m) - 2, int(m) - 1));
    const auto ownFirst = extended(segmentLine(getVertexByIndex(1), getVertexByIndex(0)));
    const auto ownLast = extended(segmentLine(getVertexByIndex(n - 2), getVertexByIndex(n - 1)));
    const std::shared_ptr<const GeoPolylineCollection> self(this, [](const GeoPolylineCollection*) {});
    const std::pair<std::shared_ptr<const GeoPolylineCollection>, std::shared_ptr<const GeoPolylineCollection>>
        pairs[] = {
            {self, otherFirst},
            {self, otherLast},
            {other, ownFirst},
            {other, ownLast},
            {otherFirst, ownFirst},
            {otherFirst, ownLast},
            {otherLast, ownFirst},
            {otherLast, ownLast},
        };
    std::vector<Point3<double>> candidates;
    for (const auto& [x, y] : pairs) {
        Point3<double> c;
        int polyline = -1;
        if (x->nearestIntersection(y, c, polyline))
            candidates.push_back(c);
    }
    if (candidates.empty())
        return false;
    bool taken = false;
    if (limitByDistance) {
        double bound = 10.0 * extension;
        for (Point3<double> c : candidates) {
            c.setZ(0.0);
            const double d = (c - reference).length();
            if (d <= bound) {
                crossing = c;
                bound = d;
                taken = true;
            }
        }
    } else {
        for (Point3<double> c : candidates) {
            if (c.x() != 0.0 || c.y() != 0.0) {
                c.setZ(0.0);
                crossing = c;
                taken = true;
            }
        }
    }
    return taken;
}

} // namespace nquarex::model::geo::geo_shapes
