// Queries that place a point of the section against a generated bisector
// set: its dip domain, its height above the line, and where bisector chains
// or the line itself are met.

#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk2DTools.h"
#include "base/core/rk3DTools.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kNoDistance = 3.4028234663852886e38;
constexpr double kDegreesToRadians = 0.017453292519943295;
// A point this close to a bisector's base is decided by that bisector.
constexpr double kOnBase = 1e-5;
constexpr double kTemplateProbe = 10000.0;

bool inRange(int index, const std::vector<rk2DBisector>& list)
{
    return index >= 0 && index < int(list.size());
}

// Unit normal of segment l of the line, pointing to the given side.
gdfVertex sideNormal(const std::vector<gdfVertex>& line, int l, rkx::side side)
{
    gdfVertex e = line[std::size_t(l + 1)] - line[std::size_t(l)];
    e.normalise();
    return side == rkx::leftSide ? gdfVertex(-e.y(), e.x(), e.z()) : gdfVertex(e.y(), -e.x(), e.z());
}

gdfVertex turned(const gdfVertex& direction, double angle)
{
    gdfVertex d = direction;
    if (angle != 0.0) {
        d.rotateAroundZAxis(angle * kDegreesToRadians);
        d.normalise();
    }
    return d;
}

} // namespace

int rk2DBisectorSet::getDomain(rkx::side side, const gdfVertex& point, gdfVertex& crossing)
{
    const gdfVertex h0(firstCorner.x(), point.y(), 0.0);
    const gdfVertex h1(secondCorner.x(), point.y(), 0.0);
    const gdfVertex v0(point.x(), firstCorner.y(), 0.0);
    const gdfVertex v1(point.x(), secondCorner.y(), 0.0);
    // Where the line itself crosses the probes: a bisector beyond such a
    // crossing lies behind a fold of the line and says nothing about the point.
    gdfVertex lineH, lineV;
    const bool crossH = rk2DTools::getNearestLineSegmentIntersect(inputLine, h0, h1, h0, lineH, 0.0);
    const bool crossV = rk2DTools::getNearestLineSegmentIntersect(inputLine, v0, v1, v0, lineV, 0.0);

    const std::vector<rk2DBisector>& list
        = (side == rkx::onLine || side == rkx::leftSide) ? leftBisectors : rightBisectors;
    int g = -1;
    if (!list.empty()) {
        double best = kNoDistance;
        for (int i = 0; i < int(list.size()); ++i) {
            const rk2DBisector& b = list[std::size_t(i)];
            if (b.getBase().equal(point, kOnBase)) {
                g = i;
                break;
            }
            if (b.getType() == rk2DBisector::REMOVED)
                continue;
            gdfVertex u;
            if (rk2DTools::getSegmentSegmentIntersect(b.getBase(), b.getTop(), h0, h1, u, 0.0)
                && point.distance(u) < best) {
                bool accept = false;
                if (point.x() >= u.x() && !(crossH && u.x() < lineH.x() && lineH.x() < point.x()))
                    accept = true;
                if (u.x() >= point.x() && !(crossH && point.x() < lineH.x() && lineH.x() < u.x()))
                    accept = true;
                if (accept) {
                    best = point.distance(u);
                    g = i;
                    crossing = u;
                }
            }
            if (rk2DTools::getSegmentSegmentIntersect(b.getBase(), b.getTop(), v0, v1, u, 0.0)
                && point.distance(u) < best) {
                bool accept = false;
                if (point.y() >= u.y() && !(crossV && u.y() < lineV.y() && lineV.y() < point.y()))
                    accept = true;
                if (u.y() >= point.y() && !(crossV && point.y() < lineV.y() && lineV.y() < u.y()))
                    accept = true;
                if (accept) {
                    best = point.distance(u);
                    g = i;
                    crossing = u;
                }
            }
        }
        if (g < 0)
            g = lastDomainBisector;
        else
            lastDomainBisector = g;
    } else {
        g = lastDomainBisector;
    }

    if (!inRange(g, list))
        return 0;
    const rk2DBisector& b = list[std::size_t(g)];
    const rkx::side h = rk2DTools::getSideOfVector(b.getBase(), b.getNormalVector(), point, 0.0);
    int domain = 0;
    if (side == rkx::rightSide)
        domain = h == rkx::rightSide ? b.getLeftDomain() : b.getRightDomain();
    else
        domain = h == rkx::rightSide ? b.getRightDomain() : b.getLeftDomain();
    return domain < 0 ? 0 : domain;
}

double rk2DBisectorSet::calculateH(const gdfVertex& point)
{
    const rkx::side s = rk2DTools::getSideOfLine(inputLine, point, tolerance);
    if (s == rkx::onLine || inputLine.size() < 2)
        return 0.0;
    gdfVertex crossing;
    const int d = getDomain(s, point, crossing);
    if (d + 1 >= int(inputLine.size()))
        return 0.0;
    const double h = rk3DTools::getPerpendicularDistance(
        inputLine[std::size_t(d)], inputLine[std::size_t(d + 1)], point);
    return s == rkx::rightSide ? -h : h;
}

bool rk2DBisectorSet::calculateHeightAndLengthOnBaseLine(
    const gdfVertex& point, double& height, double& length, int& domain)
{
    const rkx::side s = rk2DTools::getSideOfLine(inputLine, point, tolerance);
    if (s == rkx::onLine)
        return true;
    gdfVertex w;
    const int d = getDomain(s, point, w);
    domain = d;
    const int n = int(inputLine.size());
    if (d < 1 || d >= n - 1)
        return false;

    const gdfVertex& p = inputLine[std::size_t(d)];
    const gdfVertex& next = inputLine[std::size_t(d + 1)];
    height = rk3DTools::getPerpendicularDistance(p, next, w);

    const gdfVertex e = p - inputLine[std::size_t(d - 1)];
    const gdfVertex q(-e.y(), e.x(), -e.z());
    gdfVertex foot;
    if (rk2DTools::getVectorSegmentIntersect(w, q, p, next, foot, 0.001)
        || rk2DTools::getVectorSegmentIntersect(w, gdfVertex(-q.x(), -q.y(), q.z()), p, next, foot, 0.001)) {
        length = rk2DTools::calcLength(inputLine, 0, d) + foot.mapDistance(p);
        return true;
    }
    // No foot on the segment: the nearer end of the segment stands for it.
    length = rk2DTools::calcLength(inputLine, 0, w.distance(p) <= w.distance(next) ? d : d + 1);
    return true;
}

double rk2DBisectorSet::getRootBisectorHeight(const gdfVertex& point, int index) const
{
    const std::vector<rk2DBisector>& list
        = rk2DTools::getSideOfLine(inputLine, point, tolerance) == rkx::leftSide ? leftBisectors
                                                                                 : rightBisectors;
    if (!inRange(index, list))
        return 0.0;
    return list[std::size_t(index)].getVector().length();
}

int rk2DBisectorSet::getVertexAtHeightOnBisectorChain(
    rkx::side side, const std::vector<rk2DBisector>& list, double height, int start, gdfVertex& vertex) const
{
    const double target = std::fabs(height);
    const int n = int(inputLine.size());
    int k = start;
    for (std::size_t steps = 0; k != -1 && inRange(k, list) && steps <= list.size(); ++steps) {
        const rk2DBisector& q = list[std::size_t(k)];
        const int l = q.getLeftDomain();
        if (l < 0 || l > n - 2)
            return -1;
        const gdfVertex& origin = inputLine[std::size_t(l)];
        const gdfVertex normal = sideNormal(inputLine, l, side);
        const double topHeight = q.getTopConnect() == -1 ? kNoDistance : (q.getTop() - origin) * normal;
        if (target <= topHeight) {
            const double baseHeight
                = q.getType() == rk2DBisector::ROOT ? 0.0 : (q.getBase() - origin) * normal;
            const double m = q.getNormalVector() * normal;
            double t = target - baseHeight;
            if (m != 0.0)
                t /= m;
            vertex = q.getBase() + q.getNormalVector() * t;
            return k;
        }
        k = q.getTopConnect();
    }
    return -1;
}

bool rk2DBisectorSet::projectToBisectorChain(rkx::side side, const gdfVertex& point,
    const gdfVertex& direction, int start, gdfVertex& hit, double& distance, int& index, double length,
    double angle) const
{
    distance = kNoDistance;
    const gdfVertex d = turned(direction, angle);
    gdfVertex end = point;
    if (length > 0.0)
        end = gdfVertex(point.x() + length * d.x(), point.y() + length * d.y(), point.z());

    const std::vector<rk2DBisector>* list = &rightBisectors;
    if (side == rkx::leftSide || (side != rkx::rightSide && angle < 0.0))
        list = &leftBisectors;

    bool found = false;
    int k = start;
    for (std::size_t steps = 0; k != -1 && inRange(k, *list) && steps <= list->size(); ++steps) {
        const rk2DBisector& b = (*list)[std::size_t(k)];
        gdfVertex x;
        if (rk2DTools::getSegmentSegmentIntersect(b.getBase(), b.getTop(), point, end, x, 0.0)
            && point.distance(x) < distance) {
            distance = point.distance(x);
            index = k;
            hit = x;
            found = true;
        }
        k = b.getTopConnect();
    }
    if (!found)
        index = -1;
    return found;
}

bool rk2DBisectorSet::projectToTemplateLine(const std::vector<gdfVertex>& line, const gdfVertex& point,
    const gdfVertex& direction, int value, gdfVertex& hit, double& distance, int& index, double angle) const
{
    distance = kNoDistance;
    const gdfVertex d = turned(direction, angle);
    const gdfVertex end(point.x() + kTemplateProbe * d.x(), point.y() + kTemplateProbe * d.y(), point.z());
    for (std::size_t i = 1; i < line.size(); ++i) {
        gdfVertex x;
        if (rk2DTools::getSegmentSegmentIntersect(line[i - 1], line[i], point, end, x, 0.0)) {
            distance = point.distance(x);
            index = value;
            hit = x;
            return true;
        }
    }
    index = -1;
    return false;
}
