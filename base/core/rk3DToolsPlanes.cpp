// Planes and their cuts with segments, polylines, polygons, planes and triangles.

#include "base/core/rk3DTools.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace rk3DTools {

namespace {

// Start value of searches for a smallest distance: the largest float.
constexpr double kNoDistance = static_cast<double>(std::numeric_limits<float>::max());
// Tolerance of planeTriangleIntersect for vertices on the plane and its edge cuts.
constexpr double kTriangleTolerance = 1e-4;

// The nearest cut over the segments i–(i+1) and, for a polygon, the closing edge.
bool nearestCut(double d, const gdfVertex& n, const gdfVertex& reference,
    const std::vector<gdfVertex>& points, bool closed, gdfVertex& out, int& segment, double tol)
{
    if (points.size() < 2)
        return false;
    const std::size_t edges = closed ? points.size() : points.size() - 1;
    double best = kNoDistance;
    bool found = false;
    for (std::size_t i = 0; i < edges; ++i) {
        const gdfVertex& a = points[i];
        const gdfVertex& b = points[(i + 1) % points.size()];
        gdfVertex cut;
        if (!planeSegmentIntersect(d, n, a, b, cut, tol))
            continue;
        const double distance = cut.distance(reference);
        if (distance < best) {
            best = distance;
            out = cut;
            segment = int(i);
            found = true;
        }
    }
    return found;
}

} // namespace

bool parallelPlanes(const gdfVertex& N1, const gdfVertex& N2, double tol)
{
    return gdfEqualZero((N1 ^ N2).length2(), tol);
}

bool vertexOnPlane(double d, const gdfVertex& n, const gdfVertex& p, double tol)
{
    return gdfEqualZero(n * p - d, tol);
}

bool planeSegmentIntersect(const gdfVertex& P, const gdfVertex& n, const gdfVertex& a, const gdfVertex& b,
    gdfVertex& out, double tol)
{
    return planeSegmentIntersect(P * n, n, a, b, out, tol);
}

bool planeSegmentIntersect(
    double d, const gdfVertex& n, const gdfVertex& a, const gdfVertex& b, gdfVertex& out, double tol)
{
    if (a == b)
        return false;
    // Work from the lesser end in the order x, y, z, so that a segment and
    // its reverse give the very same point.
    const gdfVertex& lo = (b < a) ? b : a;
    const gdfVertex& hi = (b < a) ? a : b;
    const double sLo = n * lo;
    const double sHi = n * hi;
    const double diff = sHi - sLo;
    if (gdfEqualZero(diff, tol))
        return false;
    if ((d - sHi) * (d - sLo) > 0.0)
        return false;
    const double t = (d - sLo) / diff;
    out = lo + (hi - lo) * t;
    return out.valid();
}

bool planeLineIntersect(const gdfVertex& P, const gdfVertex& n, const std::vector<gdfVertex>& line,
    gdfVertex& out, int& segment, double tol)
{
    return planeLineIntersect(P * n, n, line, out, segment, tol);
}

bool planeLineIntersect(
    const gdfVertex& P, const gdfVertex& n, const std::vector<gdfVertex>& line, gdfVertex& out, double tol)
{
    return planeLineIntersect(P * n, n, line, out, tol);
}

bool planeLineIntersect(double d, const gdfVertex& n, const std::vector<gdfVertex>& line, gdfVertex& out,
    int& segment, double tol)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (planeSegmentIntersect(d, n, line[i], line[i + 1], out, tol)) {
            segment = int(i);
            return true;
        }
    }
    return false;
}

bool planeLineIntersect(
    double d, const gdfVertex& n, const std::vector<gdfVertex>& line, gdfVertex& out, double tol)
{
    int segment = 0;
    return planeLineIntersect(d, n, line, out, segment, tol);
}

bool planeLineIntersect(const gdfVertex& P, const gdfVertex& n, const std::vector<gdfVertex>& line,
    std::vector<gdfVertex>& cuts, double tol)
{
    return planeLineIntersect(P * n, n, line, cuts, tol);
}

bool planeLineIntersect(double d, const gdfVertex& n, const std::vector<gdfVertex>& line,
    std::vector<gdfVertex>& cuts, double tol)
{
    cuts.clear();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        gdfVertex cut;
        if (planeSegmentIntersect(d, n, line[i], line[i + 1], cut, tol))
            cuts.push_back(cut);
    }
    return !cuts.empty();
}

bool nearestPlaneLineIntersect(double d, const gdfVertex& n, const gdfVertex& reference,
    const std::vector<gdfVertex>& line, gdfVertex& out, int& segment, double tol)
{
    return nearestCut(d, n, reference, line, false, out, segment, tol);
}

bool nearestPlanePolygonIntersect(double d, const gdfVertex& n, const gdfVertex& reference,
    const std::vector<gdfVertex>& polygon, gdfVertex& out, int& segment, double tol)
{
    return nearestCut(d, n, reference, polygon, true, out, segment, tol);
}

bool planePlaneIntersect(double d1, const gdfVertex& N1, double d2, const gdfVertex& N2, gdfVertex& point,
    gdfVertex& direction, double tol)
{
    if (parallelPlanes(N1, N2, tol))
        return false;
    const gdfVertex dir = N1 ^ N2;
    // With a negative tolerance the parallel test never holds; planes without
    // a common direction still have no line.
    if (dir == ORIGIN)
        return false;

    // Solve the two plane equations on the coordinate plane across the
    // largest component of the direction, which is then the divisor.
    const double ax = std::fabs(dir.x());
    const double ay = std::fabs(dir.y());
    const double az = std::fabs(dir.z());
    gdfVertex p;
    if (ay > ax && ay > az) {
        p = gdfVertex((d2 * N1.z() - d1 * N2.z()) / dir.y(), 0.0, (d1 * N2.x() - d2 * N1.x()) / dir.y());
    } else if (ax >= ay && ax >= az) {
        p = gdfVertex(0.0, (d1 * N2.z() - d2 * N1.z()) / dir.x(), (d2 * N1.y() - d1 * N2.y()) / dir.x());
    } else {
        // z is the largest, or shares the lead with y.
        p = gdfVertex((d1 * N2.y() - d2 * N1.y()) / dir.z(), (d2 * N1.x() - d1 * N2.x()) / dir.z(), 0.0);
    }
    point = p;
    direction = dir;
    return true;
}

bool planeTriangleIntersect(double d, const gdfVertex& n, const gdfVertex& t1, const gdfVertex& t2,
    const gdfVertex& t3, gdfVertex& first, gdfVertex& second, double /*tol: the fixed tolerance serves*/)
{
    constexpr double tol = kTriangleTolerance;
    auto on = [&](const gdfVertex& v) { return vertexOnPlane(d, n, v, tol); };
    auto cut = [&](const gdfVertex& a, const gdfVertex& b, gdfVertex& out) {
        return planeSegmentIntersect(d, n, a, b, out, tol);
    };

    if (on(t1)) {
        first = t1;
        if (on(t2)) {
            second = t2;
            return true;
        }
        if (on(t3)) {
            second = t3;
            return true;
        }
        return cut(t2, t3, second);
    }
    if (on(t2)) {
        first = t2;
        if (on(t3)) {
            second = t3;
            return true;
        }
        return cut(t1, t3, second);
    }
    if (on(t3)) {
        first = t3;
        return cut(t1, t2, second);
    }
    if (cut(t1, t2, first))
        return cut(t2, t3, second) || cut(t3, t1, second);
    if (!cut(t2, t3, first))
        return false;
    return cut(t3, t1, second);
}

} // namespace rk3DTools
