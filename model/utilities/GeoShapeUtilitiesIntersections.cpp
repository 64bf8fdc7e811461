// Planar intersection tests of straight segments, the nearest crossing of a
// segment with a polyline, and whether a shape lies on one side of a line.
#include "model/utilities/GeoShapeUtilities.h"

#include "base/core/gdfVertex.h"
#include "base/core/rk2DTools.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model {

using geo::geo_shapes::GeoPolylineCollection;

namespace {

// The slope that stands for a vertical segment.
constexpr double kVerticalSlope = std::numeric_limits<double>::max();

struct LineForm {
    double slope = 0.0;
    double value = 0.0;
    bool horizontal = false;
    bool vertical = false;
};

// The line form of a segment whose endpoints are already in x order.
LineForm lineForm(const Point3<double>& left, const Point3<double>& right, double tolerance)
{
    LineForm f;
    if (std::fabs(right.y() - left.y()) <= tolerance) {
        f.horizontal = true;
        f.value = left.y();
    } else if (std::fabs(right.x() - left.x()) <= tolerance) {
        f.vertical = true;
        f.slope = kVerticalSlope;
        f.value = left.x();
    } else {
        f.slope = (right.y() - left.y()) / (right.x() - left.x());
        f.value = left.y() - f.slope * left.x();
    }
    return f;
}

bool within(double v, double a, double b, double margin)
{
    return v >= std::min(a, b) - margin && v <= std::max(a, b) + margin;
}

// The common test of the three segment intersections: y-range rejection,
// x-range rejection, line forms, parallel rejection, the crossing and its
// acceptance within the margin. Writes x and y only.
int segmentIntersection(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
    const Point3<double>& b2, Point3<double>& out, double classifyTolerance, double margin)
{
    const double top = std::max(a1.y(), a2.y());
    const double bottom = std::min(a1.y(), a2.y());
    if ((b1.y() > top && b2.y() > top) || (b1.y() < bottom && b2.y() < bottom))
        return 0;
    const Point3<double>& aLeft = a2.x() < a1.x() ? a2 : a1;
    const Point3<double>& aRight = a2.x() < a1.x() ? a1 : a2;
    const Point3<double>& bLeft = b2.x() < b1.x() ? b2 : b1;
    const Point3<double>& bRight = b2.x() < b1.x() ? b1 : b2;
    if (bLeft.x() > aRight.x() || aLeft.x() > bRight.x())
        return 0;
    const LineForm a = lineForm(aLeft, aRight, classifyTolerance);
    const LineForm b = lineForm(bLeft, bRight, classifyTolerance);
    if (a.slope == b.slope)
        return 0; // parallel, collinear overlaps included
    double x = 0.0;
    double y = 0.0;
    if (a.horizontal) {
        y = a.value;
        x = b.vertical ? b.value : (y - b.value) / b.slope;
    } else if (b.horizontal) {
        y = b.value;
        x = a.vertical ? a.value : (y - a.value) / a.slope;
    } else if (a.vertical) {
        x = a.value;
        y = b.slope * x + b.value;
    } else if (b.vertical) {
        x = b.value;
        y = a.slope * x + a.value;
    } else {
        x = (b.value - a.value) / (a.slope - b.slope);
        y = a.slope * x + a.value;
    }
    if (!within(x, a1.x(), a2.x(), margin) || !within(x, b1.x(), b2.x(), margin)
        || !within(y, a1.y(), a2.y(), margin) || !within(y, b1.y(), b2.y(), margin))
        return 0;
    out.setX(x);
    out.setY(y);
    return 1;
}

bool closeInPlane(const Point3<double>& p, const Point3<double>& q, double tolerance)
{
    return std::fabs(p.x() - q.x()) <= tolerance && std::fabs(p.y() - q.y()) <= tolerance;
}

double planeDistance2(const Point3<double>& p, const Point3<double>& q)
{
    const double dx = p.x() - q.x();
    const double dy = p.y() - q.y();
    return dx * dx + dy * dy;
}

} // namespace

int GeoShapeUtilities::intersect(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
    const Point3<double>& b2, Point3<double>& out)
{
    return segmentIntersection(a1, a2, b1, b2, out, 0.0, 0.0);
}

int GeoShapeUtilities::intersect2(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
    const Point3<double>& b2, Point3<double>& out, double tolerance)
{
    // Ends within a centimetre are one point: the first segment's end wins.
    for (const Point3<double>* a : {&a1, &a2}) {
        if (closeInPlane(*a, b1, 0.01) || closeInPlane(*a, b2, 0.01)) {
            out = *a;
            return 1;
        }
    }
    return segmentIntersection(a1, a2, b1, b2, out, tolerance, 0.02);
}

int GeoShapeUtilities::intersect3(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
    const Point3<double>& b2, Point3<double>& out, double, bool earlyXCheck)
{
    if (earlyXCheck) {
        const double right = std::max(a1.x(), a2.x());
        const double left = std::min(a1.x(), a2.x());
        if ((b1.x() > right && b2.x() > right) || (b1.x() < left && b2.x() < left))
            return 0;
    }
    return segmentIntersection(a1, a2, b1, b2, out, 0.0, double(0.02f));
}

GeoShapeUtilities::Position GeoShapeUtilities::nearestIntersection(const std::vector<Point3<double>>& polyline,
    const Point3<double>& start, const Point3<double>& end, Point3<double>& point, int& index, double& distance,
    bool earlyXCheck)
{
    const Point3<double> reference(point);
    distance = double(std::numeric_limits<float>::max());
    index = -1;
    if (polyline.size() < 2)
        return eNoCrossing;
    const double closeToVertex = double(0.1f);
    double best = distance;
    Position result = eNoCrossing;
    for (std::size_t m = 1; m < polyline.size(); ++m) {
        Point3<double> p(reference);
        if (!intersect3(start, end, polyline[m - 1], polyline[m], p, 0.0, earlyXCheck))
            continue;
        const double d2 = planeDistance2(reference, p);
        if (!(d2 < best))
            continue;
        best = d2;
        point.set(p.x(), p.y(), 0.0);
        index = int(m);
        if (std::sqrt(planeDistance2(p, polyline[m - 1])) < closeToVertex) {
            index = int(m) - 1;
            result = eAtVertex;
        } else {
            result = std::sqrt(planeDistance2(p, polyline[m])) < closeToVertex ? eAtVertex : eBetweenVertices;
        }
    }
    if (best != double(std::numeric_limits<float>::max()))
        distance = std::sqrt(best);
    return result;
}

bool GeoShapeUtilities::onOneSide(const std::shared_ptr<GeoPolylineCollection>& line,
    const std::shared_ptr<GeoPolylineCollection>& other, double tolerance)
{
    if (!line || !other)
        return true;
    std::vector<gdfVertex> vertices;
    vertices.reserve(line->numberVertices());
    for (std::uint64_t i = 0; i < line->numberVertices(); ++i) {
        const Point3<double>& p = line->getVertexByIndex(i);
        vertices.emplace_back(p.x(), p.y(), p.z());
    }
    bool haveSide = false;
    rkx::side first = rkx::undefinedSide;
    for (std::uint64_t i = 0; i < other->numberVertices(); ++i) {
        const Point3<double>& p = other->getVertexByIndex(i);
        const rkx::side s = rk2DTools::getSideOfLine(vertices, gdfVertex(p.x(), p.y(), p.z()), tolerance);
        if (s == rkx::undefinedSide)
            continue;
        if (!haveSide) {
            haveSide = true;
            first = s;
        } else if (s != first) {
            return false;
        }
    }
    return true;
}

} // namespace nquarex::model
