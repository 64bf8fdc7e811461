#include "base/core/rk2DTools.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// Slope given to a vertical segment in the segment intersection.
constexpr double kVerticalSlope = 1.7976931348623157e308;
// Start value of nearest-distance searches: the largest single-precision value.
constexpr double kNoDistance = 3.4028234663852886e38;
// Fixed tolerance of the end-point test of getSideOfSegment.
constexpr double kCoincidence = 1e-5;

using Line = std::vector<gdfVertex>;

gdfVertex unit(const gdfVertex& v)
{
    gdfVertex u(v);
    u.normalise();
    return u;
}

// The segment of the intersection as slope and intercept, ends ordered by x.
struct SlopeSegment
{
    gdfVertex left;
    gdfVertex right;
    double slope = 0.0;
    double intercept = 0.0;

    SlopeSegment(const gdfVertex& p, const gdfVertex& q)
        : left(q.x() < p.x() ? q : p)
        , right(q.x() < p.x() ? p : q)
    {
        if (left.y() == right.y()) {
            // A degenerate point segment counts as horizontal.
            slope = 0.0;
            intercept = left.y();
        } else if (left.x() == right.x()) {
            slope = kVerticalSlope;
            intercept = left.x();
        } else {
            slope = (right.y() - left.y()) / (right.x() - left.x());
            intercept = left.y() - slope * left.x();
        }
    }

    bool horizontal() const { return slope == 0.0; }
    bool vertical() const { return slope == kVerticalSlope; }

    bool accepts(double x, double y, double tol) const
    {
        const double lowY = std::min(left.y(), right.y());
        const double highY = std::max(left.y(), right.y());
        return x >= left.x() - tol && x <= right.x() + tol && y >= lowY - tol && y <= highY + tol;
    }
};

// The intersection core shared by the three line-line forms: writes out and
// returns true unless the determinant is rejected.
bool lineLineCore(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& p4,
    gdfVertex& out, double tol, bool rejectInsideTol, bool rejectZero)
{
    const double den = (p2.x() - p1.x()) * (p4.y() - p3.y()) - (p2.y() - p1.y()) * (p4.x() - p3.x());
    if (rejectInsideTol && -tol < den && den < tol)
        return false;
    if (rejectZero && den == 0.0)
        return false;
    const double t = ((p1.y() - p3.y()) * (p4.x() - p3.x()) - (p1.x() - p3.x()) * (p4.y() - p3.y())) / den;
    out.setVertex(p1.x() + t * (p2.x() - p1.x()), p1.y() + t * (p2.y() - p1.y()), p1.z());
    return true;
}

} // namespace

namespace rk2DTools {

double angle(const gdfVertex& from, const gdfVertex& to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    if (dx == 0.0)
        return dy < 0.0 ? 180.0 : 0.0;
    if (dy == 0.0)
        return dx > 0.0 ? 90.0 : 270.0;
    const double r = std::atan(dy / dx) * 180.0 / kPi;
    return dx >= 0.0 ? 90.0 - r : 270.0 - r;
}

double calcLength(const Line& line)
{
    double length = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += line[i - 1].mapDistance(line[i]);
    return length;
}

double calcLength(const Line& line, int start, int end)
{
    const int n = int(line.size());
    if (n < 2 || start < 0 || start >= end || end >= n)
        return 0.0;
    double length = 0.0;
    for (int i = start; i < end; ++i)
        length += line[i].mapDistance(line[i + 1]);
    return length;
}

bool calculateMinMax(const Line& line, double& minX, double& maxX, double& minY, double& maxY)
{
    if (line.empty())
        return false;
    double x0 = line.front().x();
    double x1 = x0;
    double y0 = line.front().y();
    double y1 = y0;
    for (const gdfVertex& v : line) {
        x0 = std::min(x0, v.x());
        x1 = std::max(x1, v.x());
        y0 = std::min(y0, v.y());
        y1 = std::max(y1, v.y());
    }
    minX = x0;
    maxX = x1;
    minY = y0;
    maxY = y1;
    return true;
}

double getDistanceFromVertexToSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p)
{
    if (a == b)
        return -1.0;
    const gdfVertex ab = b - a;
    return (ab ^ (p - a)).length() / ab.length();
}

bool getIntersect(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& p4,
    gdfVertex& out, double tol)
{
    return lineLineCore(p1, p2, p3, p4, out, tol, true, false) && out.valid();
}

bool getIntersect2(gdfVertex p1, gdfVertex p2, gdfVertex p3, gdfVertex p4, gdfVertex& out, double tol)
{
    if (!lineLineCore(p1, p2, p3, p4, out, tol, true, true))
        return false;
    return !std::isnan(out.x()) && !std::isnan(out.y()) && !std::isnan(out.z());
}

bool getIntersectionVertex3(
    gdfVertex p1, gdfVertex p2, gdfVertex p3, gdfVertex p4, gdfVertex& out, double tol)
{
    (void)tol; // exact rejection only
    return lineLineCore(p1, p2, p3, p4, out, 0.0, false, true) && out.valid();
}

bool getSegmentSegmentIntersect(const gdfVertex& a, const gdfVertex& b, const gdfVertex& g,
    const gdfVertex& h, gdfVertex& out, double tol)
{
    // Quick rejection on y, exact.
    const double lowY = std::min(a.y(), b.y());
    const double highY = std::max(a.y(), b.y());
    if ((g.y() < lowY && h.y() < lowY) || (g.y() > highY && h.y() > highY))
        return false;

    const SlopeSegment first(a, b);
    const SlopeSegment second(g, h);
    if (first.right.x() < second.left.x() || second.right.x() < first.left.x())
        return false;

    // The reference segment S has the leftmost left end (then the lower one).
    bool firstIsS = true;
    if (second.left.x() < first.left.x())
        firstIsS = false;
    else if (second.left.x() == first.left.x() && second.left.y() < first.left.y())
        firstIsS = false;
    const SlopeSegment& s = firstIsS ? first : second;
    const SlopeSegment& t = firstIsS ? second : first;

    // Parallel, collinear, overlapping, two vertical or two horizontal segments.
    if (s.slope == t.slope)
        return false;

    double x = 0.0;
    double y = 0.0;
    if (s.horizontal()) {
        y = s.intercept;
        x = t.vertical() ? t.intercept : (s.intercept - t.intercept) / t.slope;
    } else if (t.horizontal()) {
        y = t.intercept;
        x = s.vertical() ? s.intercept : (t.intercept - s.intercept) / s.slope;
    } else if (s.vertical()) {
        x = s.intercept;
        y = t.slope * x + t.intercept;
    } else {
        x = t.vertical() ? t.intercept : (t.intercept - s.intercept) / (s.slope - t.slope);
        y = s.slope * x + s.intercept;
    }

    if (!first.accepts(x, y, tol) || !second.accepts(x, y, tol))
        return false;

    // z follows the second segment g–h.
    double z = g.z();
    if (g.x() != h.x())
        z = g.z() + (x - g.x()) / (h.x() - g.x()) * (h.z() - g.z());
    else if (g.y() != h.y())
        z = g.z() + (y - g.y()) / (h.y() - g.y()) * (h.z() - g.z());
    out.setVertex(x, y, z);
    return true;
}

bool nearestPointOnLine(
    const gdfVertex& a, const gdfVertex& b, const gdfVertex& p, gdfVertex& out, double tol)
{
    const double ex = b.x() - a.x();
    const double ey = b.y() - a.y();
    const gdfVertex q1(p.x() - ey, p.y() + ex, 0.0);
    const gdfVertex q2(p.x() + ey, p.y() - ex, 0.0);
    return getSegmentSegmentIntersect(a, b, q1, q2, out, tol);
}

rkx::side getSideOfVector(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& p, double tol)
{
    const gdfVertex v = unit(p - origin);
    const double s = direction.x() * v.y() - direction.y() * v.x() + direction.z() * v.z();
    if (s > tol)
        return rkx::leftSide;
    if (s < -tol)
        return rkx::rightSide;
    return rkx::onLine;
}

rkx::side getSideOfSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p, double tol)
{
    if (p.equal(a, kCoincidence) || p.equal(b, kCoincidence))
        return rkx::onLine;
    return getSideOfVector(a, unit(b - a), p, tol);
}

rkx::side getSideOfLine(const Line& line, const gdfVertex& p, double tol)
{
    const int n = int(line.size());
    if (n < 2)
        return rkx::undefinedSide;
    int index = -2;
    if (!getLineSegmentContaining(line, p, index, true, true, kNoDistance))
        return rkx::undefinedSide;
    if (index < 0)
        index = 0;
    else if (index > n - 2)
        index = n - 2;
    return getSideOfSegment(line[index], line[index + 1], p, tol);
}

bool getLineSegmentContaining(
    const Line& line, const gdfVertex& p, int& index, bool extendStart, bool extendEnd, double maxDistance)
{
    const int n = int(line.size());
    if (n < 2)
        return false;
    index = -2;
    double best = kNoDistance;

    // Normal of the boundary plane at the start of the current segment; it
    // points backwards along the line. A degenerate segment leaves it as the
    // previous segment set it; before any segment it is zero, so the start
    // test of a segment after a degenerate first one always passes.
    gdfVertex startNormal;
    const int last = n - 2;
    for (int i = 0; i <= last; ++i) {
        const gdfVertex& v0 = line[i];
        const gdfVertex& v1 = line[i + 1];
        if (v0 == v1) {
            if (p == v0) {
                index = i;
                return true;
            }
            continue;
        }

        gdfVertex endNormal;
        if (i < last)
            endNormal = unit(v0 - v1) + unit(v1 - line[i + 2]);
        else if (n == 2)
            endNormal = unit(v0 - v1) * 2.0;
        else
            endNormal = v0 - v1;

        const bool beforeStart = (p - line[0]) * (line[1] - line[0]) < 0.0;
        bool startPass = true;
        if (i == 0)
            startPass = extendStart || !beforeStart;
        else
            startPass = (p - v0) * (-startNormal) >= 0.0;
        const bool endPass = (i == last && extendEnd) || (p - v1) * endNormal >= 0.0;

        if (startPass && endPass) {
            const double dist = getDistanceFromVertexToSegment(v0, v1, p);
            if (dist < best && dist < maxDistance) {
                best = dist;
                index = i;
                if (i == 0 && extendStart && beforeStart)
                    index = -1;
                else if (i == last && extendEnd && (p - line[n - 1]) * (line[n - 2] - line[n - 1]) < 0.0)
                    index = n - 1;
            }
        }
        startNormal = endNormal;
    }
    return index != -2;
}

void sortVertices(const gdfVertex& a, const gdfVertex& b, gdfVertex& first, gdfVertex& second)
{
    // Copies first: the outputs may be the inputs themselves.
    const gdfVertex va(a);
    const gdfVertex vb(b);
    if (vb < va) {
        first = vb;
        second = va;
    } else {
        first = va;
        second = vb;
    }
}

void sortVertices(const gdfVertex& a, const gdfVertex& b, const gdfVertex& k, gdfVertex& first,
    gdfVertex& second, gdfVertex& third)
{
    gdfVertex v[3] = {a, b, k};
    std::stable_sort(v, v + 3);
    first = v[0];
    second = v[1];
    third = v[2];
}

} // namespace rk2DTools
