// Generation of bisector sets: root bisectors, then merging passes that start
// a merged bisector wherever the free ends of two neighbouring chains meet.

#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk2DTools.h"
#include "base/core/rk3DTools.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kNoDistance = 3.4028234663852886e38;
// Bases closer than this to a new bisector's line lie on it (a single-precision constant).
constexpr double kOnBisectorLine = double(1e-4f);
constexpr int kCornerPasses = 5001;
constexpr int kSidePasses = 1001;

bool inRange(int index, const std::vector<rk2DBisector>& list)
{
    return index >= 0 && index < int(list.size());
}

rkx::side opposite(rkx::side side)
{
    return side == rkx::leftSide ? rkx::rightSide : rkx::leftSide;
}

} // namespace

bool rk2DBisectorSet::generateBisectors(
    const std::vector<gdfVertex>& line, rkx::side side, double maxDistance)
{
    if (line.size() < 2)
        return false;
    inputLine = line;
    if (line.size() == 2)
        return true;
    std::vector<rk2DBisector>& list = side == rkx::leftSide ? leftBisectors : rightBisectors;
    generateRootBisectors(side, list);
    mergeChains(side, list, maxDistance, kSidePasses);
    return true;
}

bool rk2DBisectorSet::generateBisectors(
    const std::vector<gdfVertex>& line, const gdfVertex& first, const gdfVertex& second)
{
    if (line.size() < 2)
        return false;
    lastDomainBisector = -1;
    inputLine = line;
    firstCorner = first;
    secondCorner = second;
    if (line.size() == 2)
        return true;
    generateRootBisectors(rkx::leftSide, leftBisectors);
    generateRootBisectors(rkx::rightSide, rightBisectors);
    const double maxDistance
        = std::fabs(secondCorner.y() - firstCorner.y()) + std::fabs(firstCorner.x() - secondCorner.x());
    mergeChains(rkx::leftSide, leftBisectors, maxDistance, kCornerPasses);
    mergeChains(rkx::rightSide, rightBisectors, maxDistance, kCornerPasses);
    return true;
}

void rk2DBisectorSet::mergeChains(
    rkx::side side, std::vector<rk2DBisector>& list, double maxDistance, int maxPasses)
{
    for (int pass = 0; pass < maxPasses; ++pass) {
        const std::size_t before = list.size();
        generateAdditionalBisectors(side, list, maxDistance);
        if (list.size() == before)
            return;
    }
}

void rk2DBisectorSet::generateAdditionalBisectors(
    rkx::side side, std::vector<rk2DBisector>& list, double maxDistance)
{
    const int n = int(inputLine.size());
    const int count = int(list.size());
    for (int j = 0; j < count; ++j) {
        // Copies: magicAdd may grow the list.
        const rk2DBisector candidate = list[std::size_t(j)];
        if (candidate.getTopConnect() != -1 || candidate.getRightDomain() == n - 2
            || candidate.getType() == rk2DBisector::REMOVED)
            continue;

        // The free end of the chain that bounds the candidate's right domain on the right.
        int q = candidate.getRightDomain();
        if (!inRange(q, list))
            continue;
        for (int steps = 0; list[std::size_t(q)].getTopConnect() != -1 && steps <= count; ++steps) {
            const int next = list[std::size_t(q)].getTopConnect();
            if (!inRange(next, list))
                break;
            q = next;
        }
        const rk2DBisector neighbour = list[std::size_t(q)];

        gdfVertex meeting;
        if (!getIntersectionVertex(candidate, neighbour, meeting))
            continue;
        if (!isSideOK(candidate, meeting) || !isSideOK(neighbour, meeting))
            continue;

        const int outerLeft = candidate.getLeftDomain();
        const int outerRight = neighbour.getRightDomain();
        if (outerLeft < 0 || outerLeft > n - 2 || outerRight < 0 || outerRight > n - 2)
            continue;
        const double d1 = rk3DTools::getPerpendicularDistance(
            inputLine[std::size_t(outerLeft)], inputLine[std::size_t(outerLeft + 1)], meeting);
        const double d2 = rk3DTools::getPerpendicularDistance(
            inputLine[std::size_t(outerRight)], inputLine[std::size_t(outerRight + 1)], meeting);
        if (!(maxDistance > d1 && maxDistance > d2))
            continue;

        rk2DBisector merged;
        merged.setBase(meeting);
        merged.addBaseConnection(j);
        merged.addBaseConnection(q);
        if (candidate.getLeftDomain() == neighbour.getRightDomain()) {
            merged.setLeftDomain(neighbour.getLeftDomain());
            merged.setRightDomain(candidate.getRightDomain());
        } else if (candidate.getRightDomain() == neighbour.getLeftDomain()) {
            // The domain between the two has shrunk to nothing at the meeting point.
            merged.setLeftDomain(candidate.getLeftDomain());
            merged.setRightDomain(neighbour.getRightDomain());
        }
        merged.setTopConnect(-1);
        calculateNewTop(side, merged);
        magicAdd(side, list, merged);
    }
}

gdfVertex rk2DBisectorSet::calculateNewTop(rkx::side side, rk2DBisector& bisector)
{
    const int n = int(inputLine.size());
    const int l = bisector.getLeftDomain();
    const int r = bisector.getRightDomain();
    if (l < 0 || r < 0 || l > n - 2 || r > n - 2)
        return gdfVertex();

    gdfVertex forward = inputLine[std::size_t(r + 1)] - inputLine[std::size_t(r)];
    gdfVertex backward = inputLine[std::size_t(l)] - inputLine[std::size_t(l + 1)];
    forward.normalise();
    backward.normalise();
    const gdfVertex difference = forward - backward;
    const gdfVertex sum = forward + backward;
    gdfVertex v = sum;
    if (difference.length() > sum.length()) {
        v = side == rkx::leftSide ? gdfVertex(-difference.y(), difference.x(), difference.z())
                                  : gdfVertex(difference.y(), -difference.x(), difference.z());
    }
    v.normalise();

    const gdfVertex top = bisector.getBase() + v;
    if (std::isnan(top.x()) || std::isnan(top.y()) || std::isnan(top.z()))
        return gdfVertex();
    bisector.setTop(top);
    bisector.setNormal(v);
    return top;
}

bool rk2DBisectorSet::isSideOK(const rk2DBisector& bisector, const gdfVertex& point)
{
    const gdfVertex base = bisector.getBase();
    const double d = (bisector.getTop() - base) * (point - base);
    if (d > 0.0)
        return true;
    if (d < 0.0)
        return false;
    return base.x() > point.x();
}

rkx::side rk2DBisectorSet::getBisectorSide(
    rkx::side /*side*/, const std::vector<rk2DBisector>& list, int start, const gdfVertex& point) const
{
    if (start < 0)
        return rkx::undefinedSide;
    double best = kNoDistance;
    int winner = -1;
    int k = start;
    for (std::size_t steps = 0; inRange(k, list) && steps <= list.size(); ++steps) {
        const rk2DBisector& q = list[std::size_t(k)];
        if (q.getType() == rk2DBisector::REMOVED)
            return rkx::undefinedSide;
        const gdfVertex base = q.getBase();
        const gdfVertex top = q.getTop();
        const gdfVertex e = q.getNormalisedVector();
        const gdfVertex across(-e.y(), e.x(), e.z());
        // Distance from the segment base–top: to the base behind it, to the
        // top beyond it, across it in between.
        double r = 0.0;
        if (rk2DTools::getSideOfVector(base, across, point, 0.0) == rkx::leftSide)
            r = point.distance(base);
        else if (rk2DTools::getSideOfVector(top, across, point, 0.0) != rkx::rightSide)
            r = std::fabs((point - base) * across);
        else
            r = point.distance(top);
        if (r < best) {
            best = r;
            winner = k;
        }
        if (q.getTopConnect() < 0)
            break;
        k = q.getTopConnect();
    }
    if (winner < 0)
        return rkx::undefinedSide;
    const rk2DBisector& w = list[std::size_t(winner)];
    return rk2DTools::getSideOfVector(w.getBase(), w.getNormalVector(), point, 0.0);
}

void rk2DBisectorSet::removeAllConnectionsAbove(std::vector<rk2DBisector>& list, int index)
{
    int k = index;
    for (std::size_t steps = 0; k != -1 && inRange(k, list) && steps <= list.size(); ++steps) {
        rk2DBisector& q = list[std::size_t(k)];
        if (q.getType() != rk2DBisector::ROOT) {
            for (int c = 0; c < q.getNoBaseConnections(); ++c) {
                const int below = q.getBaseConnection(c);
                if (!inRange(below, list))
                    continue;
                rk2DBisector& r = list[std::size_t(below)];
                const gdfVertex e = r.getNormalisedVector();
                r.setTopConnect(-1);
                r.setNormal(e);
                r.setTop(r.getBase() + e);
            }
            q.setType(rk2DBisector::REMOVED);
            q.free();
        }
        k = q.getTopConnect();
    }
}

void rk2DBisectorSet::join(
    rkx::side side, std::vector<rk2DBisector>& list, int& index, rk2DBisector& bisector)
{
    if (!inRange(index, list))
        return;
    rk2DBisector& g = list[std::size_t(index)];
    bisector.setTopConnect(index);
    bisector.setTop(g.getBase());
    index = g.getTopConnect();
    g.setTopConnect(-1);
    g.setRightDomain(bisector.getRightDomain());
    calculateNewTop(side, g);
}

void rk2DBisectorSet::mergeWithLeftBisector(
    rkx::side side, std::vector<rk2DBisector>& list, int& index, rk2DBisector& bisector)
{
    join(side, list, index, bisector);
}

void rk2DBisectorSet::mergeWithRightBisector(
    rkx::side side, std::vector<rk2DBisector>& list, int& index, rk2DBisector& bisector)
{
    join(side, list, index, bisector);
}

void rk2DBisectorSet::resolveChain(
    rkx::side side, std::vector<rk2DBisector>& list, int start, rk2DBisector& bisector, rkx::side stopSide)
{
    const gdfVertex base = bisector.getBase();
    const gdfVertex direction = bisector.getTop() - base;
    int k = start;
    for (std::size_t steps = 0; inRange(k, list) && steps <= list.size(); ++steps) {
        const rk2DBisector& g = list[std::size_t(k)];
        if (rk2DTools::getSideOfVector(base, direction, g.getBase(), 0.0) != stopSide) {
            k = g.getTopConnect();
            continue;
        }
        // The chain crosses the new bisector's line here.
        if (rk3DTools::getPerpendicularDistance(base, bisector.getTop(), g.getBase()) < kOnBisectorLine) {
            int above = k;
            join(side, list, above, bisector);
            removeAllConnectionsAbove(list, above);
        } else {
            removeAllConnectionsAbove(list, k);
        }
        return;
    }
}

void rk2DBisectorSet::magicAdd(rkx::side side, std::vector<rk2DBisector>& list, rk2DBisector& bisector)
{
    const int n = int(inputLine.size());
    const int left = bisector.getLeftDomain();
    const int right = bisector.getRightDomain();

    // Admission: the base must lie between the chains that bound its domains.
    // An undetermined side drops the bisector on the right but not on the left.
    if (left != 0) {
        const rkx::side s = getBisectorSide(side, list, left - 1, bisector.getBase());
        if (s == side && s != rkx::onLine)
            return;
    }
    if (right < n - 2) {
        const rkx::side s = getBisectorSide(side, list, right, bisector.getBase());
        if (s != side && s != rkx::onLine)
            return;
    }

    if (left != 0 && inRange(left - 1, list))
        resolveChain(side, list, list[std::size_t(left - 1)].getTopConnect(), bisector, opposite(side));
    if (right < n - 2 && inRange(right, list))
        resolveChain(side, list, list[std::size_t(right)].getTopConnect(), bisector, side);

    list.push_back(bisector);
    const int added = int(list.size()) - 1;
    for (int c = 0; c < bisector.getNoBaseConnections(); ++c) {
        const int below = bisector.getBaseConnection(c);
        if (!inRange(below, list))
            continue;
        rk2DBisector& r = list[std::size_t(below)];
        r.setTopConnect(added);
        r.setTop(bisector.getBase());
        r.calculateNormal();
    }
    if (inRange(bisector.getTopConnect(), list))
        list[std::size_t(bisector.getTopConnect())].addBaseConnection(added);
}
