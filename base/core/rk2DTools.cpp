#include "base/core/rk2DTools.h"

#include "base/core/rk3DTools.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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

// Whether (x, y) lies in the x-y box of the segment a–b widened by tol on each side.
bool withinWidenedBox(double x, double y, const gdfVertex& a, const gdfVertex& b, double tol)
{
    return x >= std::min(a.x(), b.x()) - tol && x <= std::max(a.x(), b.x()) + tol
        && y >= std::min(a.y(), b.y()) - tol && y <= std::max(a.y(), b.y()) + tol;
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

    bool accepts(double x, double y, double tol) const { return withinWidenedBox(x, y, left, right, tol); }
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

// Crossings closer than tol in x, y and z count as one in the crossing count.
bool sameCrossing(const gdfVertex& a, const gdfVertex& b, double tol)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol && std::fabs(a.z() - b.z()) < tol;
}

// Per-axis forward test of a ray: the hit must not lie behind the origin.
bool aheadOnAxis(double direction, double origin, double hit)
{
    if (direction > 0.0)
        return hit >= origin;
    if (direction < 0.0)
        return hit <= origin;
    return true;
}

// Shared walk of the nearest and farthest searches: test(i, hit) tries
// segment i; a hit replaces the best when better(distance, best) holds.
template<typename Test, typename Better>
bool bestHit(int count, const gdfVertex& reference, double start, Test test, Better better, gdfVertex& out,
    int* segment = nullptr)
{
    const gdfVertex ref(reference); // out may be the reference itself
    double best = start;
    bool found = false;
    gdfVertex hit;
    for (int i = 0; i < count; ++i) {
        if (!test(i, hit))
            continue;
        const double d = hit.distance(ref);
        if (better(d, best)) {
            best = d;
            out = hit;
            if (segment)
                *segment = i;
            found = true;
        }
    }
    return found;
}

// All segment pairs of two lines as one running index: line1's segment
// i / m with line2's segment i % m, m being line2's segment count.
template<typename Better>
bool bestLineLineHit(const Line& line1, const Line& line2, const gdfVertex& reference, double start,
    Better better, gdfVertex& out, double tol)
{
    const int n1 = int(line1.size()) - 1;
    const int n2 = int(line2.size()) - 1;
    if (n1 < 1 || n2 < 1)
        return false;
    const auto test = [&](int k, gdfVertex& hit) {
        const int i = k / n2;
        const int j = k % n2;
        return rk2DTools::getSegmentSegmentIntersect(
            line1[i], line1[i + 1], line2[j], line2[j + 1], hit, tol);
    };
    return bestHit(n1 * n2, reference, start, test, better, out);
}

bool nearer(double d, double best)
{
    return d < best;
}
bool farther(double d, double best)
{
    return d > best;
}

// Keeps the items whose drop mark is false, in their order; true when any was dropped.
template<typename T>
bool dropMarked(std::vector<T>& items, const std::vector<bool>& drop)
{
    const std::size_t n = items.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!drop[i])
            items[kept++] = items[i];
    items.resize(kept);
    return kept != n;
}

// A test of a ray or bi-vector (origin, direction) against the segment s0–s1.
using RaySegmentTest = bool (*)(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol);

// The first segment of the line, in order, that the test hits.
bool firstRayLineHit(RaySegmentTest test, const gdfVertex& origin, const gdfVertex& direction,
    const Line& line, gdfVertex& out, double tol)
{
    const gdfVertex o(origin), d(direction); // out may be the origin or the direction itself
    for (std::size_t i = 1; i < line.size(); ++i)
        if (test(o, d, line[i - 1], line[i], out, tol))
            return true;
    return false;
}

// Every hit of the test on the segments of the line, in order, in place of
// what hits held.
bool everyRayLineHit(RaySegmentTest test, const gdfVertex& origin, const gdfVertex& direction,
    const Line& line, Line& hits, double tol)
{
    hits.clear();
    gdfVertex hit;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (test(origin, direction, line[i - 1], line[i], hit, tol))
            hits.push_back(hit);
    return !hits.empty();
}

// The hit of the test on the line's segments nearest to or farthest from the origin.
template<typename Better>
bool bestRayLineHit(RaySegmentTest test, const gdfVertex& origin, const gdfVertex& direction,
    const Line& line, double start, Better better, gdfVertex& out, double tol)
{
    const gdfVertex o(origin), d(direction);
    const auto hits = [&](int i, gdfVertex& hit) { return test(o, d, line[i], line[i + 1], hit, tol); };
    return bestHit(int(line.size()) - 1, o, start, hits, better, out);
}

// The hit of the segment a–b on the line's segments nearest to or farthest
// from the reference, with the index of the line's segment.
template<typename Better>
bool bestLineSegmentHit(const Line& line, const gdfVertex& a, const gdfVertex& b, const gdfVertex& reference,
    double start, Better better, gdfVertex& out, int* segment, double tol)
{
    const gdfVertex va(a), vb(b);
    const auto hits = [&](int i, gdfVertex& hit) {
        return rk2DTools::getSegmentSegmentIntersect(line[i], line[i + 1], va, vb, hit, tol);
    };
    return bestHit(int(line.size()) - 1, reference, start, hits, better, out, segment);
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

double getMinimumDistanceToSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p)
{
    const gdfVertex fa(a.x(), a.y(), 0.0);
    const gdfVertex fb(b.x(), b.y(), 0.0);
    const gdfVertex fp(p.x(), p.y(), 0.0);
    const double length = fa.distance(fb);
    // A zero-length segment is a point: the height formula would divide 0 by 0.
    if (length == 0.0)
        return fa.distance(fp);
    if ((fa - fb) * (fa - fp) >= 0.0 && (fb - fa) * (fb - fp) >= 0.0)
        return 2.0 * rk3DTools::getArea(fa, fb, fp) / length;
    return std::min(fp.distance(fa), fp.distance(fb));
}

double getMinimumDistanceToLine(const Line& line, const gdfVertex& p)
{
    double best = kNoDistance;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double d = getMinimumDistanceToSegment(line[i - 1], line[i], p);
        if (d < best)
            best = d;
    }
    return best;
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

// ------------------------------------------------------- ray and bi-vector

bool getVectorSegmentIntersect(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol)
{
    const gdfVertex o(origin), d(direction), a(s0), b(s1);
    const gdfVertex along = b - a;
    if (o == a || o == b) {
        // A ray starting at an end along the segment's own vector does not count.
        if (d == along)
            return false;
        out = o;
        return true;
    }
    if (!getIntersect(o, o + d, a, b, out, tol))
        return false;
    if (out == a || out == b)
        return true;
    if (d.x() < 0.0 ? out.x() > o.x() : out.x() < o.x())
        return false;
    if (d.y() < 0.0 ? out.y() > o.y() : out.y() < o.y())
        return false;
    return withinWidenedBox(out.x(), out.y(), a, b, tol);
}

bool getVectorSegmentIntersect2(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol)
{
    const gdfVertex o(origin), d(direction), a(s0), b(s1);
    if (!getIntersect2(o, o + d, a, b, out, tol))
        return false;
    const gdfVertex s = b - a;
    const double w = (out - a) * s;
    if (w < 0.0 || w > s * s)
        return false;
    const double distOrigin = out.distance(o);
    const double length = d.length();
    const double distTip = out.distance(o + d);
    if (distOrigin < 1.0001)
        return true;
    if (distOrigin < length)
        return distTip <= length;
    return distTip <= distOrigin;
}

bool getBiVectorSegmentIntersect(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol)
{
    const gdfVertex o(origin), d(direction), a(s0), b(s1);
    if (o == a) {
        if (d == b - a)
            return false;
        out = a;
        return true;
    }
    if (!getIntersect(o, o + d, a, b, out, tol))
        return false;
    if (out == a || out == b)
        return true;
    return withinWidenedBox(out.x(), out.y(), a, b, tol);
}

bool getVectorVectorIntersect(const gdfVertex& origin1, const gdfVertex& direction1, const gdfVertex& origin2,
    const gdfVertex& direction2, gdfVertex& out, double tol)
{
    const gdfVertex o1(origin1), d1(direction1), o2(origin2), d2(direction2);
    if (o1 == o2) {
        if (d1 == d2)
            return false;
        out = o1;
        return true;
    }
    if (!getIntersect(o1, o1 + d1, o2, o2 + d2, out, tol))
        return false;
    if (out == o1 || out == o2)
        return true;
    return aheadOnAxis(d1.x(), o1.x(), out.x()) && aheadOnAxis(d1.y(), o1.y(), out.y())
        && aheadOnAxis(d2.x(), o2.x(), out.x()) && aheadOnAxis(d2.y(), o2.y(), out.y());
}

bool getVectorVectorIntersect2(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& q1,
    const gdfVertex& q2, gdfVertex& out, double tol)
{
    const gdfVertex o(origin), d(direction);
    if (!getIntersect2(o, o + d, q1, q2, out, tol))
        return false;
    const double distOrigin = out.distance(o);
    return distOrigin < 1.0001 || out.distance(o + d) < distOrigin;
}

bool getVectorBiVectorIntersect(const gdfVertex& rayOrigin, const gdfVertex& rayDirection,
    const gdfVertex& lineOrigin, const gdfVertex& lineDirection, gdfVertex& out, double tol)
{
    const gdfVertex ro(rayOrigin), rd(rayDirection), lo(lineOrigin), ld(lineDirection);
    if (ro == lo) {
        if (rd == ld)
            return false;
        out = ro;
        return true;
    }
    if (!getIntersect(ro, ro + rd * 10.0, lo, lo + ld * 10.0, out, tol))
        return false;
    if (out == ro)
        return true;
    if (rd.x() < 0.0 ? out.x() > ro.x() : out.x() < ro.x())
        return false;
    return rd.y() < 0.0 ? out.y() <= ro.y() : out.y() >= ro.y();
}

bool getBiVectorBiVectorIntersect(const gdfVertex& origin1, const gdfVertex& direction1,
    const gdfVertex& origin2, const gdfVertex& direction2, gdfVertex& out, double tol)
{
    const gdfVertex o1(origin1), o2(origin2);
    return getIntersect(o1, o1 + direction1, o2, o2 + direction2, out, tol);
}

// --------------------------------------------------------- polyline queries

bool getVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, gdfVertex& out, double tol)
{
    return firstRayLineHit(getVectorSegmentIntersect, origin, direction, line, out, tol);
}

bool getVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, Line& hits, double tol)
{
    return everyRayLineHit(getVectorSegmentIntersect, origin, direction, line, hits, tol);
}

bool getBiVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, gdfVertex& out, double tol)
{
    return firstRayLineHit(getBiVectorSegmentIntersect, origin, direction, line, out, tol);
}

bool getBiVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, Line& hits, double tol)
{
    return everyRayLineHit(getBiVectorSegmentIntersect, origin, direction, line, hits, tol);
}

bool getLineSegmentIntersect(const Line& line, const gdfVertex& a, const gdfVertex& b, Line& hits, double tol)
{
    if (line.size() < 2)
        return false;
    gdfVertex hit;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (getSegmentSegmentIntersect(line[i - 1], line[i], a, b, hit, tol))
            hits.push_back(hit);
    return !hits.empty();
}

bool getLineSegmentIntersect(
    const Line& line, const gdfVertex& a, const gdfVertex& b, gdfVertex& out, int& segment, double tol)
{
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (getSegmentSegmentIntersect(line[i - 1], line[i], a, b, out, tol)) {
            segment = int(i - 1);
            return true;
        }
    }
    return false;
}

bool getLineSegmentIntersect(
    const Line& line, const gdfVertex& a, const gdfVertex& b, gdfVertex& out, double tol)
{
    int segment = 0;
    return getLineSegmentIntersect(line, a, b, out, segment, tol);
}

bool getLineLineIntersect(const Line& line1, const Line& line2, Line& hits, double tol)
{
    hits.clear();
    gdfVertex hit;
    for (std::size_t i = 1; i < line1.size(); ++i)
        for (std::size_t j = 1; j < line2.size(); ++j)
            if (getSegmentSegmentIntersect(line1[i - 1], line1[i], line2[j - 1], line2[j], hit, tol))
                hits.push_back(hit);
    return !hits.empty();
}

bool getLineLineIntersect(const Line& line1, const Line& line2, gdfVertex& out, double tol)
{
    for (std::size_t i = 1; i < line1.size(); ++i)
        for (std::size_t j = 1; j < line2.size(); ++j)
            if (getSegmentSegmentIntersect(line1[i - 1], line1[i], line2[j - 1], line2[j], out, tol))
                return true;
    return false;
}

bool getNearestVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, gdfVertex& out, double tol)
{
    return bestRayLineHit(getVectorSegmentIntersect, origin, direction, line, kNoDistance, nearer, out, tol);
}

bool getFarthestVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, gdfVertex& out, double tol)
{
    // Tests the whole infinite line, as the bi-vector form does.
    return getFarthestBiVectorLineIntersect(origin, direction, line, out, tol);
}

bool getNearestBiVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, gdfVertex& out, double tol)
{
    return bestRayLineHit(
        getBiVectorSegmentIntersect, origin, direction, line, kNoDistance, nearer, out, tol);
}

bool getFarthestBiVectorLineIntersect(
    const gdfVertex& origin, const gdfVertex& direction, const Line& line, gdfVertex& out, double tol)
{
    return bestRayLineHit(
        getBiVectorSegmentIntersect, origin, direction, line, -kNoDistance, farther, out, tol);
}

bool getNearestLineSegmentIntersect(const Line& line, const gdfVertex& a, const gdfVertex& b,
    const gdfVertex& reference, gdfVertex& out, int& segment, double tol)
{
    return bestLineSegmentHit(line, a, b, reference, kNoDistance, nearer, out, &segment, tol);
}

bool getNearestLineSegmentIntersect(const Line& line, const gdfVertex& a, const gdfVertex& b,
    const gdfVertex& reference, gdfVertex& out, double tol)
{
    int segment = 0;
    return getNearestLineSegmentIntersect(line, a, b, reference, out, segment, tol);
}

bool getFarthestLineSegmentIntersect(const Line& line, const gdfVertex& a, const gdfVertex& b,
    const gdfVertex& reference, gdfVertex& out, double tol)
{
    return bestLineSegmentHit(line, a, b, reference, -kNoDistance, farther, out, nullptr, tol);
}

bool getNearestLineLineIntersect(
    const Line& line1, const Line& line2, const gdfVertex& reference, gdfVertex& out, double tol)
{
    return bestLineLineHit(line1, line2, reference, kNoDistance, nearer, out, tol);
}

bool getFarthestLineLineIntersect(
    const Line& line1, const Line& line2, const gdfVertex& reference, gdfVertex& out, double tol)
{
    return bestLineLineHit(line1, line2, reference, -kNoDistance, farther, out, tol);
}

// ------------------------------------------------------ polygons, lengths

int getNumberIntersections(const Line& polygon, const gdfVertex& a, const gdfVertex& b, double tol)
{
    const int n = int(polygon.size());
    if (n < 2)
        return 0;
    const bool closed = polygon.front() == polygon.back();

    const gdfVertex none(kNoDistance, 0.0, 0.0);
    gdfVertex last(none);
    gdfVertex first(none);
    bool firstHit = true;
    int count = 0;
    gdfVertex hit;
    for (int i = 1; i < n; ++i) {
        if (!getSegmentSegmentIntersect(a, b, polygon[i - 1], polygon[i], hit, tol))
            continue;
        if (closed && i == n - 1) {
            // The closing edge shares its end with the first edge.
            if (!sameCrossing(hit, last, tol) && !sameCrossing(hit, first, tol))
                ++count;
        } else if (firstHit || !sameCrossing(hit, last, tol)) {
            ++count;
            last = hit;
            if (firstHit)
                first = hit;
        }
        firstHit = false;
    }
    if (!closed && getSegmentSegmentIntersect(a, b, polygon[n - 1], polygon[0], hit, tol)) {
        // The implied closing edge meets the last edge at the last vertex and
        // the first edge at the first vertex: a crossing there was counted
        // already, exactly as for a polygon that repeats its first vertex.
        const auto counted = [&](const gdfVertex& c) { return hit == c || sameCrossing(hit, c, tol); };
        if (firstHit || (!counted(last) && !counted(first)))
            ++count;
    }
    return count;
}

bool vertexInsidePolygon(const Line& polygon, const gdfVertex& p, double reach, double tol)
{
    const gdfVertex far1(p.x() + reach, p.y() + 2.0 * reach, p.z());
    if (getNumberIntersections(polygon, far1, p, tol) % 2 == 0)
        return false;
    const gdfVertex far2(p.x() + 3.0 * reach, p.y() - reach, p.z());
    return getNumberIntersections(polygon, far2, p, tol) % 2 == 1;
}

bool vertexInsidePolygon(const Line& polygon, const gdfVertex& p, double reach, double minX, double maxX,
    double minY, double maxY, double tol)
{
    if (p.x() < minX || p.x() > maxX || p.y() < minY || p.y() > maxY)
        return false;
    return vertexInsidePolygon(polygon, p, reach, tol);
}

int lengthAlong2D(const Line& line, const gdfVertex& p, double& length, bool extend)
{
    length = 0.0;
    const int n = int(line.size());

    for (int k = n - 1; k >= 0; --k) {
        if (line[k].x() == p.x() && line[k].y() == p.y()) {
            length = calcLength(line, 0, k);
            return k;
        }
    }

    int bestSegment = -1;
    double bestDistance = kNoDistance;
    gdfVertex bestFoot;
    gdfVertex foot;
    for (int i = 0; i + 1 < n; ++i) {
        if (!nearestPointOnLine(line[i], line[i + 1], p, foot, 0.0))
            continue;
        const double d = foot.mapDistance(p);
        if (d < bestDistance) {
            bestDistance = d;
            bestSegment = i;
            bestFoot = foot;
        }
    }
    if (bestSegment >= 0) {
        length = calcLength(line, 0, bestSegment) + line[bestSegment].mapDistance(bestFoot);
        return bestSegment;
    }

    if (!extend || n < 2)
        return -1;

    // Far extensions of the first and last segments.
    const gdfVertex& v0 = line[0];
    const gdfVertex e0 = v0 + (v0 - line[1]) * 10000.0;
    if (nearestPointOnLine(e0, v0, p, foot, 0.0)) {
        length = -v0.mapDistance(foot);
        return 0;
    }
    const gdfVertex& vn = line[n - 1];
    const gdfVertex e1 = vn + (vn - line[n - 2]) * 10000.0;
    if (nearestPointOnLine(vn, e1, p, foot, 0.0)) {
        length = calcLength(line) + vn.mapDistance(foot);
        return -2;
    }
    return -1;
}

// ------------------------------------------------------ clean-up, thinning

bool removeDuplicateAdjacentVertices(Line& line, double tol)
{
    const std::size_t n = line.size();
    if (n < 2)
        return false;
    // Marks compare neighbours of the input, before anything is removed.
    std::vector<bool> drop(n, false);
    for (std::size_t i = 1; i < n; ++i)
        drop[i] = line[i - 1].equalXY(line[i], tol);
    return dropMarked(line, drop);
}

bool removeDuplicateAdjacentVertices(const Line& line, std::vector<int>& indices, double tol)
{
    const std::size_t n = indices.size();
    if (n < 2)
        return false;
    std::vector<bool> drop(n, false);
    for (std::size_t j = 1; j < n; ++j)
        drop[j] = line[indices[j - 1]].equalXY(line[indices[j]], tol);
    return dropMarked(indices, drop);
}

bool removeDuplicateVertices(Line& line, double tol)
{
    const std::size_t n = line.size();
    if (n < 2)
        return false;
    std::vector<bool> drop(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        if (drop[j])
            continue;
        for (std::size_t k = j + 1; k < n; ++k)
            if (!drop[k] && line[j].equalXY(line[k], tol))
                drop[k] = true;
    }
    return dropMarked(line, drop);
}

bool downSampleLineUsingChangeInAngle(const Line& in, Line& out, double percent)
{
    if (in.empty())
        return false;
    if (&in == &out) {
        // Appending to the list being read would invalidate it: read a copy.
        const Line copy(in);
        return downSampleLineUsingChangeInAngle(copy, out, percent);
    }
    if (in.size() == 1) {
        out.push_back(in.front());
        return true;
    }
    const std::size_t before = out.size();
    double reference = angle(in[0], in[1]);
    out.push_back(in[0]);
    for (std::size_t i = 2; i < in.size(); ++i) {
        const double a = angle(in[i - 1], in[i]);
        const double allowed = std::fabs(reference * percent / 100.0);
        if (a < reference - allowed || a > reference + allowed) {
            out.push_back(in[i - 1]);
            reference = a;
        }
    }
    out.push_back(in.back());
    // Judged on what this call appended, so that a list that already held
    // vertices does not change the answer.
    const std::size_t appended = out.size() - before;
    return appended != 0 && appended != in.size();
}

bool getDownSampleAngle(const Line& line, int count, double& angle)
{
    (void)line;
    (void)count;
    (void)angle;
    return false;
}

bool conditionPolygon(Line& polygon, double tol)
{
    removeDuplicateAdjacentVertices(polygon, tol);
    const int n = int(polygon.size());
    if (n < 3)
        return false;
    const double growthLimit = 1.5 * n;

    // The bounds stay those of the count before any insertion.
    for (int i = 0; i <= n - 4; ++i) {
        for (int j = i + 2; j <= n - 2; ++j) {
            // The first and last segments meet at the closing vertex.
            if (i == 0 && j == n - 2)
                continue;
            gdfVertex hit;
            if (!getSegmentSegmentIntersect(polygon[i], polygon[i + 1], polygon[j], polygon[j + 1], hit, 0.0))
                continue;
            const bool touch = hit.equalXY(polygon[i], tol) || hit.equalXY(polygon[i + 1], tol)
                || hit.equalXY(polygon[j], tol) || hit.equalXY(polygon[j + 1], tol);
            if (!touch) {
                if (double(polygon.size()) > growthLimit)
                    return false;
                polygon.insert(polygon.begin() + i + 1, hit);
                --i; // examine the shortened segment i again
            }
            break; // only the first hit of each segment is looked at
        }
    }

    if (polygon.back().equal(polygon.front(), tol))
        polygon.back() = polygon.front();
    return true;
}

// ---------------------------------------------- polygon assembly, splitting

bool fastSplitLineWithLine(const Line& line, const Line& cutter, std::vector<Line>& pieces, double tol)
{
    // 0.01 as a single-precision value: a crossing this close to a segment's
    // start was taken by the previous segment's end.
    constexpr double kAtStart = 0.009999999776482582;
    constexpr double kMerge = 1e-5;
    const int n = int(line.size());
    if (n < 2 || cutter.size() < 2)
        return false;

    struct Split
    {
        int next; // index of the line vertex after the crossing
        gdfVertex point;
    };
    std::vector<Split> splits;
    std::vector<std::pair<double, gdfVertex>> onSegment;
    for (int j = 0; j + 1 < n; ++j) {
        const gdfVertex& a = line[j];
        const gdfVertex& b = line[j + 1];
        onSegment.clear();
        gdfVertex hit;
        for (std::size_t k = 1; k < cutter.size(); ++k) {
            if (!getSegmentSegmentIntersect(a, b, cutter[k - 1], cutter[k], hit, tol))
                continue;
            if (std::fabs(hit.x() - a.x()) <= kAtStart && std::fabs(hit.y() - a.y()) <= kAtStart)
                continue;
            const double along = a.mapDistance(hit);
            const double length = a.mapDistance(b);
            if (a.z() != b.z() && length > 0.0)
                hit.z() = a.z() + along / length * (b.z() - a.z());
            else
                hit.z() = a.z();
            onSegment.emplace_back(along, hit);
        }
        // A cutter may cross one segment in any order; the pieces need the
        // crossings in the order of the line.
        std::stable_sort(onSegment.begin(), onSegment.end(),
            [](const auto& l, const auto& r) { return l.first < r.first; });
        for (const auto& [along, point] : onSegment) {
            (void)along;
            if (!splits.empty() && splits.back().point.equalXY(point, kMerge))
                continue;
            splits.push_back({j + 1, point});
        }
    }
    if (splits.size() < 2)
        return !splits.empty();

    int start = 0;
    bool carry = false;
    gdfVertex carried;
    const auto addPiece = [&](int end, const gdfVertex* crossing) {
        Line piece;
        if (carry && carried != line[start])
            piece.push_back(carried);
        for (int v = start; v < end; ++v)
            piece.push_back(line[v]);
        if (crossing && (piece.empty() || *crossing != piece.back()))
            piece.push_back(*crossing);
        carry = piece.size() >= 2;
        if (carry) {
            carried = piece.back();
            pieces.push_back(std::move(piece));
        }
    };
    for (const Split& split : splits) {
        addPiece(split.next, &split.point);
        start = split.next;
    }
    addPiece(n, nullptr);
    return true;
}

int combineBoundaries(const Line& first, const Line& second, Line& out, double x, double tol, bool& touching)
{
    (void)x;
    // Crossed segment of the first boundary → (crossed segment of the second, crossing).
    std::map<int, std::pair<int, gdfVertex>> crossings;
    gdfVertex hit;
    for (int i = 0; i + 1 < int(first.size()); ++i) {
        const gdfVertex& a = first[i];
        const gdfVertex& b = first[i + 1];
        for (int j = 0; j + 1 < int(second.size()); ++j) {
            const gdfVertex& g = second[j];
            const gdfVertex& h = second[j + 1];
            if (a == g || a == h || b == g || b == h) {
                touching = true;
                continue;
            }
            if (getSegmentSegmentIntersect(a, b, g, h, hit, tol))
                crossings.emplace(i, std::make_pair(j, hit)); // a key keeps its first crossing
        }
    }
    const int r = int(crossings.size());
    if (r < 2)
        return 0;

    std::vector<int> keys;
    for (const auto& entry : crossings)
        keys.push_back(entry.first);
    const int n = int(first.size());

    // The stretch through the end and the start counts as one.
    double best = calcLength(first, 0, keys.front()) + calcLength(first, keys.back(), n - 1);
    int chosen = 0; // 0: the wrap stretch, t > 0: between keys[t − 1] and keys[t]
    for (int t = 1; t < r; ++t) {
        const double length = calcLength(first, keys[t - 1], keys[t]);
        if (length > best) {
            best = length;
            chosen = t;
        }
    }

    Line outline;
    int opening = 0;
    int closing = 0;
    if (chosen == 0) {
        opening = keys.back();
        closing = keys.front();
        outline.push_back(crossings[opening].second);
        for (int v = opening + 1; v < n; ++v)
            outline.push_back(first[v]);
        for (int v = 0; v <= closing; ++v)
            outline.push_back(first[v]);
    } else {
        opening = keys[chosen - 1];
        closing = keys[chosen];
        outline.push_back(crossings[opening].second);
        for (int v = opening + 1; v <= closing; ++v)
            outline.push_back(first[v]);
    }
    if (crossings[closing].second != outline.back())
        outline.push_back(crossings[closing].second);

    // Back from the closing crossing to the opening one, the longer way
    // around the second boundary.
    const int jo = crossings[opening].first;
    const int jc = crossings[closing].first;
    const int m = int(second.size());
    const int half = m / 2;
    if (jo < jc) {
        if (jc - jo > half) {
            for (int v = jc; v > jo; --v)
                outline.push_back(second[v]);
        } else {
            for (int v = jc + 1; v < m; ++v)
                outline.push_back(second[v]);
            for (int v = 0; v <= jo; ++v)
                outline.push_back(second[v]);
        }
    } else {
        if (jo - jc > half) {
            for (int v = jc + 1; v <= jo; ++v)
                outline.push_back(second[v]);
        } else {
            for (int v = jc; v >= 0; --v)
                outline.push_back(second[v]);
            for (int v = m - 1; v > jo; --v)
                outline.push_back(second[v]);
        }
    }

    removeDuplicateAdjacentVertices(outline, tol);
    out = std::move(outline);
    return out.size() >= 2 ? r : 0;
}

bool completePolygon(const Line& polygon, Line& line, double tol)
{
    const int n = int(polygon.size());
    const int m = int(line.size());
    if (n < 5 || m < 5)
        return false;
    const double step = calcLength(polygon) / n;
    if (step > line.front().distance(line.back()))
        return false;

    const gdfVertex start = line[0] + unit(line[0] - line[1]) * step;
    const gdfVertex end = line[m - 1] + unit(line[m - 1] - line[m - 2]) * step;
    int s = -1;
    int e = -1;
    gdfVertex hit;
    for (int i = 0; i + 1 < n; ++i) {
        if (getSegmentSegmentIntersect(polygon[i], polygon[i + 1], start, line[1], hit, tol))
            s = i;
        if (getSegmentSegmentIntersect(polygon[i], polygon[i + 1], line[m - 2], end, hit, tol))
            e = i;
        if (s >= 0 && e >= 0)
            break;
    }
    if (s < 0 || e < 0)
        return false;

    // The polygon's vertices from the end crossing back to the start crossing.
    const int k = e + 1;
    const int half = n / 2;
    if (s == k) {
        line.push_back(polygon[s]);
    } else if (s < k) {
        if (k - s < half) {
            for (int v = e; v > s; --v)
                line.push_back(polygon[v]);
        } else {
            for (int v = e + 1; v < n; ++v)
                line.push_back(polygon[v]);
            for (int v = 0; v <= s; ++v)
                line.push_back(polygon[v]);
        }
    } else {
        if (s - k < half) {
            for (int v = e + 1; v <= s; ++v)
                line.push_back(polygon[v]);
        } else {
            for (int v = e; v >= 0; --v)
                line.push_back(polygon[v]);
            for (int v = n - 1; v > s; --v)
                line.push_back(polygon[v]);
        }
    }

    removeDuplicateAdjacentVertices(line, tol);
    if (line.front() != line.back())
        line.push_back(line.front());
    return true;
}

bool tidyIntersectingPolygons(Line& first, Line& second, double tol)
{
    if (first.size() < 2 || second.size() < 2)
        return false;
    const std::size_t firstCount = first.size();
    const std::size_t secondCount = second.size();

    gdfVertex hit;
    for (int i = int(first.size()) - 1; i >= 1; --i) {
        // The segment as it stood when i was reached; insertions go between its ends.
        const gdfVertex fi = first[i];
        const gdfVertex fp = first[i - 1];
        for (int j = int(second.size()) - 1; j >= 1; --j) {
            if (!getSegmentSegmentIntersect(fi, fp, second[j], second[j - 1], hit, tol))
                continue;
            if (!hit.equalXY(second[j], tol) && !hit.equalXY(second[j - 1], tol))
                second.insert(second.begin() + j, hit);
            if (!hit.equalXY(fi, tol) && !hit.equalXY(fp, tol)) {
                gdfVertex onFirst(hit);
                if (fp.x() != fi.x())
                    onFirst.z() = fi.z() + (hit.x() - fi.x()) / (fp.x() - fi.x()) * (fp.z() - fi.z());
                else if (fp.y() != fi.y())
                    onFirst.z() = fi.z() + (hit.y() - fi.y()) / (fp.y() - fi.y()) * (fp.z() - fi.z());
                else
                    onFirst.z() = fi.z();
                first.insert(first.begin() + i, onFirst);
            }
        }
    }
    return first.size() != firstCount || second.size() != secondCount;
}

bool identifyInnerOuterPolygons(
    std::vector<Line>& polygons, std::vector<Line>& inner, double reach, double tol)
{
    const auto liesInside = [&](const Line& candidate, const Line& container) {
        if (candidate.empty())
            return true;
        double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
        if (!calculateMinMax(container, minX, maxX, minY, maxY))
            return false;
        for (const gdfVertex& v : candidate)
            if (!vertexInsidePolygon(container, v, reach, minX, maxX, minY, maxY, tol))
                return false;
        return true;
    };

    for (int i = int(polygons.size()) - 1; i >= 0; --i) {
        for (int k = int(polygons.size()) - 1; k >= 0; --k) {
            if (k == i || !liesInside(polygons[i], polygons[k]))
                continue;
            inner.push_back(polygons[i]);
            polygons.erase(polygons.begin() + i);
            break;
        }
    }
    return !inner.empty();
}

} // namespace rk2DTools
