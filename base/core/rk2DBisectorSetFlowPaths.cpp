// Flow paths through a generated bisector set: the trajectories of material
// points that keep their height above the segment of each dip domain (or run
// at an angle to it) and turn on the bisectors.

#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk3DTools.h"
#include "base/core/rkFlowPath.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kNoHeight = rk2DBisectorSet::UNSET_HEIGHT;
// generateFlowPath(height) gives up on paths longer than this.
constexpr std::size_t kMaxPathPoints = 5000;

bool inRange(int index, const std::vector<rk2DBisector>& list)
{
    return index >= 0 && index < int(list.size());
}

rkx::side otherSideOf(rkx::side side)
{
    return side == rkx::rightSide ? rkx::leftSide : rkx::rightSide;
}

gdfVertex sideNormal(const std::vector<gdfVertex>& line, int l, rkx::side side)
{
    gdfVertex e = line[std::size_t(l + 1)] - line[std::size_t(l)];
    e.normalise();
    return side == rkx::leftSide ? gdfVertex(-e.y(), e.x(), e.z()) : gdfVertex(e.y(), -e.x(), e.z());
}

void append(rkFlowPath& path, const gdfVertex& point, double slip)
{
    path.getFlowLine().push_back(point);
    path.getSlipValues().push_back(slip);
}

} // namespace

bool rk2DBisectorSet::generateFlowPath(
    const gdfVertex& point, rkFlowPath& path, bool otherSide, double height)
{
    path.clear();
    const int n = int(inputLine.size());
    rkx::side s = getSide(inputLine, point, tolerance);
    if (n < 3)
        return generateFlowPathLessThan3Vertices(s, point, path);
    gdfVertex crossing;
    int d = getDomain(s, point, crossing);
    if (s == rkx::onLine)
        return generateFlowPathAlongInputLine(point, path);
    if (otherSide && d > 1) {
        s = otherSideOf(s);
        d = 0;
    }
    const std::vector<rk2DBisector>& list = s == rkx::leftSide ? leftBisectors : rightBisectors;
    if (list.empty())
        return false;

    if (height == kNoHeight) {
        height = rk3DTools::getPerpendicularDistance(
            inputLine[std::size_t(d)], inputLine[std::size_t(d + 1)], point);
        if (s == rkx::rightSide)
            height = -height;
    }
    path.setH(height);
    path.setL(inputLine[std::size_t(d)].z());

    // Upstream, backwards through the domains before the point's.
    int k = d;
    gdfVertex prev = point;
    double sum = 0.0;
    while (k > 0) {
        gdfVertex w;
        const int b = getVertexAtHeightOnBisectorChain(s, list, height, k - 1, w);
        if (b < 0)
            break;
        sum -= prev.distance(w);
        append(path, w, sum);
        prev = w;
        const int next = list[std::size_t(b)].getLeftDomain();
        if (next >= k)
            break;
        k = next;
    }
    const gdfVertex first = inputLine[0] - inputLine[1];
    append(path, prev + first, sum - first.length());
    path.reverse();

    // Downstream from the point.
    append(path, point, 0.0);
    prev = point;
    double total = 0.0;
    while (d < n - 2) {
        gdfVertex w;
        const int b = getVertexAtHeightOnBisectorChain(s, list, height, d, w);
        if (b < 0)
            break;
        total += w.distance(prev);
        append(path, w, total);
        prev = w;
        const int next = list[std::size_t(b)].getRightDomain();
        if (next <= d)
            break;
        d = next;
    }
    const gdfVertex last = inputLine[std::size_t(n - 1)] - inputLine[std::size_t(n - 2)];
    append(path, prev + last, total + last.length());

    removeZeroLengthSegments(path);
    path.calcNormalisedEndVectors();
    return true;
}

bool rk2DBisectorSet::generateFlowPath(double height, rkFlowPath& path)
{
    path.clear();
    const int n = int(inputLine.size());
    if (n < 3)
        return false;
    if (height == 0.0)
        return generateFlowPathAlongInputLine(inputLine[0], path);
    const rkx::side side = height > 0.0 ? rkx::leftSide : rkx::rightSide;
    const std::vector<rk2DBisector>& list = side == rkx::leftSide ? leftBisectors : rightBisectors;
    if (list.empty())
        return false;

    path.setL(inputLine[0].z());
    path.setH(height);
    std::vector<gdfVertex>& points = path.getFlowLine();
    std::vector<double>& slips = path.getSlipValues();
    points.reserve(std::size_t(n));
    // Placeholder for the point before the first crossing, set at the end.
    append(path, gdfVertex(), 0.0);

    const double u = std::fabs(height);
    gdfVertex prev;
    bool appended = false;
    int r = 0;
    for (;;) {
        // Scan the chain that bounds domain r on the right. Heights are taken
        // from the first point of the current domain.
        const gdfVertex& origin = inputLine[std::size_t(r)];
        int chosen = -1;
        int domain = -1;
        gdfVertex x;
        double nearest = 0.0;
        int k = r;
        for (std::size_t steps = 0; inRange(k, list) && steps <= list.size(); ++steps) {
            const rk2DBisector& q = list[std::size_t(k)];
            const int l = q.getLeftDomain();
            if (l < 0 || l > n - 2)
                break;
            const gdfVertex normal = sideNormal(inputLine, l, side);
            const bool free = q.getTopConnect() == -1;
            const double top = free ? kNoHeight : (q.getTop() - origin) * normal;
            const double base = q.getType() == rk2DBisector::ROOT ? 0.0 : (q.getBase() - origin) * normal;
            if (u <= top && 0.0 <= base && base <= u) {
                const double m = q.getNormalVector() * normal;
                double t = u - base;
                if (m != 0.0)
                    t /= m;
                const gdfVertex candidate = q.getBase() + q.getNormalVector() * t;
                if (free || q.getVector().length() > q.getBase().distance(candidate)) {
                    const double distance = candidate.distance(prev);
                    if (chosen < 0) {
                        chosen = k;
                        domain = l;
                        x = candidate;
                        nearest = distance;
                        if (r == 0)
                            break;
                    } else if (l == domain && distance < nearest) {
                        chosen = k;
                        x = candidate;
                        nearest = distance;
                    }
                }
            }
            k = q.getTopConnect();
        }
        if (chosen < 0 || points.size() > kMaxPathPoints)
            break;

        if (x != prev) {
            append(path, x, appended ? slips.back() + x.distance(prev) : 0.0);
            prev = x;
            appended = true;
        } else if (r != 0) {
            break;
        }
        const int next = list[std::size_t(chosen)].getRightDomain();
        if (next <= r || next >= n - 2)
            break;
        r = next;
    }

    // No chain reached the height: there is no crossing to build the path from.
    if (!appended) {
        path.clear();
        return false;
    }
    const gdfVertex first = inputLine[0] - inputLine[1];
    points[0] = points[1] + first;
    slips[0] = -first.length();
    const gdfVertex last = inputLine[std::size_t(n - 1)] - inputLine[std::size_t(n - 2)];
    append(path, points.back() + last, slips.back() + last.length());

    removeZeroLengthSegments(path);
    path.calcNormalisedEndVectors();
    return true;
}

bool rk2DBisectorSet::generateAngularFlowPath(
    gdfVertex point, rkFlowPath& path, double length, bool otherSide, double angle)
{
    path.clear();
    const int n = int(inputLine.size());
    rkx::side s = getSide(inputLine, point, tolerance);
    if (n <= 2) {
        gdfVertex dir(1.0, 0.0, 0.0);
        path.setH(0.0);
        if (n == 2) {
            dir = inputLine[1] - inputLine[0];
            dir.normalise();
            const double h = rk3DTools::getPerpendicularDistance(inputLine[0], inputLine[1], point);
            path.setH(s == rkx::rightSide ? -h : h);
        }
        if (n >= 1)
            path.setL(inputLine[0].z());
        append(path, point - dir, -kNoHeight);
        append(path, point, 0.0);
        append(path, point + dir, kNoHeight);
        return true;
    }

    gdfVertex crossing;
    int e = getDomain(s, point, crossing);
    if (otherSide && e > 1) {
        s = otherSideOf(s);
        e = 0;
    }
    const std::vector<rk2DBisector>* list = &rightBisectors;
    if (s == rkx::leftSide || (s != rkx::rightSide && angle < 0.0))
        list = &leftBisectors;
    if (list->empty())
        return false;

    const double h = rk3DTools::getPerpendicularDistance(
        inputLine[std::size_t(e)], inputLine[std::size_t(e + 1)], point);
    path.setH(s == rkx::rightSide ? -h : h);
    path.setL(inputLine[std::size_t(e)].z());

    append(path, point, 0.0);
    gdfVertex cur = point;
    double sum = 0.0;
    // The path leaves the point's own domain across that domain's right-hand
    // chain, domain 0 included.
    int k = e;
    while (k < n - 2) {
        gdfVertex dir = inputLine[std::size_t(k + 1)] - inputLine[std::size_t(k)];
        dir.normalise();
        gdfVertex x;
        double distance = 0.0;
        int hit = -1;
        if (projectToBisectorChain(s, cur, dir, k, x, distance, hit, length, angle))
            cur = x;
        if (hit == -1) {
            // No bisector within reach: the path runs into the line and ends there.
            angularPathEndedOnLine = true;
            double toLine = 0.0;
            int segment = -1;
            if (projectToTemplateLine(inputLine, cur, dir, k, x, toLine, segment, angle))
                append(path, x, sum + toLine);
            return true;
        }
        sum += distance;
        append(path, cur, sum);
        const int next = (*list)[std::size_t(hit)].getRightDomain();
        if (next <= k)
            break;
        k = next;
    }
    angularPathEndedOnLine = false;
    gdfVertex last = inputLine[std::size_t(n - 1)] - inputLine[std::size_t(n - 2)];
    last.normalise();
    append(path, cur + last, kNoHeight);
    return true;
}

bool rk2DBisectorSet::generateFlowPathAlongInputLine(const gdfVertex& point, rkFlowPath& path)
{
    path.clear();
    path.setH(0.0);
    std::vector<gdfVertex>& points = path.getFlowLine();
    points = inputLine;

    int b = -1;
    for (int i = 0; i < int(points.size()); ++i) {
        if (points[std::size_t(i)] == point) {
            b = i;
            break;
        }
    }
    if (b < 0) {
        gdfVertex crossing;
        b = getDomain(rkx::onLine, point, crossing) + 1;
        if (b > int(points.size()))
            b = int(points.size());
        points.insert(points.begin() + b, point);
    }

    std::vector<double>& slips = path.getSlipValues();
    slips.assign(points.size(), 0.0);
    for (int i = b - 1; i >= 0; --i)
        slips[std::size_t(i)]
            = slips[std::size_t(i + 1)] - points[std::size_t(i)].distance(points[std::size_t(i + 1)]);
    for (int i = b + 1; i < int(points.size()); ++i)
        slips[std::size_t(i)]
            = slips[std::size_t(i - 1)] + points[std::size_t(i)].distance(points[std::size_t(i - 1)]);
    path.calcNormalisedEndVectors();
    return true;
}

bool rk2DBisectorSet::generateFlowPathLessThan3Vertices(
    rkx::side side, const gdfVertex& point, rkFlowPath& path)
{
    path.clear();
    gdfVertex dir(1.0, 0.0, 0.0);
    path.setH(0.0);
    if (inputLine.size() >= 2) {
        dir = inputLine[1] - inputLine[0];
        dir.normalise();
        const double h = rk3DTools::getPerpendicularDistance(inputLine[0], inputLine[1], point);
        path.setH(side == rkx::rightSide ? -h : h);
    }
    if (!inputLine.empty())
        path.setL(inputLine[0].z());
    append(path, point, 0.0);
    append(path, point + dir, 1.0);
    path.calcNormalisedEndVectors();
    return true;
}

void rk2DBisectorSet::removeZeroLengthSegments(rkFlowPath& path)
{
    std::vector<gdfVertex>& points = path.getFlowLine();
    std::vector<double>& slips = path.getSlipValues();
    // After a removal the new pair at i is not compared again.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].distance2(points[i + 1]) == 0.0) {
            points.erase(points.begin() + std::ptrdiff_t(i));
            if (i < slips.size())
                slips.erase(slips.begin() + std::ptrdiff_t(i));
        }
    }
}
