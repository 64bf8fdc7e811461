#include "base/core/rk2DBisectorSet.h"

#include "base/core/rk2DTools.h"

#include <cmath>

namespace {

// Below this difference two bend angles (degrees) count as equal.
constexpr double kBendTolerance = 1e-5;

} // namespace

rk2DBisectorSet::rk2DBisectorSet(double tolerance)
    : tolerance(tolerance)
{
}

rk2DBisectorSet::~rk2DBisectorSet() = default;

rkx::side rk2DBisectorSet::getSide(const gdfVertex& point) const
{
    return getSide(inputLine, point, tolerance);
}

rkx::side rk2DBisectorSet::getSide(
    const std::vector<gdfVertex>& line, const gdfVertex& point, double tolerance)
{
    for (const gdfVertex& v : line)
        if (v == point)
            return rkx::onLine;
    return rk2DTools::getSideOfLine(line, point, tolerance);
}

gdfVertex rk2DBisectorSet::rootDirection(int i, rkx::side side, gdfVertex& a, gdfVertex& b) const
{
    const gdfVertex& p = inputLine[std::size_t(i)];
    a = inputLine[std::size_t(i + 1)] - p;
    b = inputLine[std::size_t(i - 1)] - p;
    a.normalise();
    b.normalise();

    // Where the line bends by less than 90° a + b is short (zero for a
    // straight vertex), so the perpendicular of a − b is the steadier direction.
    const gdfVertex difference = a - b;
    const gdfVertex sum = a + b;
    gdfVertex v = sum;
    if (difference.length() > sum.length())
        v = gdfVertex(-difference.y(), difference.x(), difference.z());
    v.normalise();

    // Turn the direction to the requested side of the next segment.
    const double k = a.x() * v.y() - a.y() * v.x() + a.z() * v.z();
    const bool flip = side == rkx::leftSide ? k < 0.0 : k > 0.0;
    if (flip) {
        v.x() = -v.x();
        v.y() = -v.y();
    }
    return v;
}

void rk2DBisectorSet::generateRootBisectors(rkx::side side, std::vector<rk2DBisector>& list)
{
    list.clear();
    const int n = int(inputLine.size());
    if (n < 3)
        return;
    list.resize(std::size_t(n - 2));
    for (int i = 1; i <= n - 2; ++i) {
        gdfVertex a, b;
        const gdfVertex v = rootDirection(i, side, a, b);
        rk2DBisector& bisector = list[std::size_t(i - 1)];
        bisector.setType(rk2DBisector::ROOT);
        bisector.setBase(inputLine[std::size_t(i)]);
        bisector.addBaseConnection(i);
        bisector.setNormal(v);
        bisector.setTop(inputLine[std::size_t(i)] + v);
        bisector.setTopConnect(-1);
        bisector.setLeftDomain(i - 1);
        bisector.setRightDomain(i);
    }
}

void rk2DBisectorSet::expandBisectors(rkx::side side)
{
    const double length
        = std::fabs(secondCorner.y() - firstCorner.y()) + std::fabs(firstCorner.x() - secondCorner.x());
    std::vector<rk2DBisector>& list = side == rkx::leftSide ? leftBisectors : rightBisectors;
    for (rk2DBisector& bisector : list) {
        if (bisector.getType() == rk2DBisector::REMOVED || bisector.getTopConnect() != -1)
            continue;
        const gdfVertex base = bisector.getBase();
        const gdfVertex& normal = bisector.getNormalVector();
        bisector.setTop(gdfVertex(base.x() + length * normal.x(), base.y() + length * normal.y(), 0.0));
        const gdfVertex& real = bisector.getRealNormalisedVector();
        if (real.length() > 0.0)
            bisector.setRealTop(gdfVertex(base.x() + length * real.x(), base.y() + length * real.y(), 0.0));
    }
}

void rk2DBisectorSet::expandBisectors()
{
    expandBisectors(rkx::leftSide);
    expandBisectors(rkx::rightSide);
}

void rk2DBisectorSet::Offset(const gdfVertex& shift)
{
    for (gdfVertex& v : inputLine)
        v += shift;
    firstCorner += shift;
    secondCorner += shift;
    for (std::vector<rk2DBisector>* list : {&leftBisectors, &rightBisectors}) {
        for (rk2DBisector& bisector : *list) {
            bisector.setBase(bisector.getBase() + shift);
            bisector.setTop(bisector.getTop() + shift);
        }
    }
}

bool rk2DBisectorSet::getIntersectionVertex(
    const rk2DBisector& a, const rk2DBisector& b, gdfVertex& out) const
{
    return rk2DTools::getIntersect2(a.getBase(), a.getTop(), b.getBase(), b.getTop(), out, 1e-9);
}

bool rk2DBisectorSet::symetric(std::vector<gdfVertex>& line)
{
    const int m = int(line.size());
    if (m < 3)
        return false;

    // Change of direction at each interior point, 0 to 180 degrees.
    std::vector<double> bend(std::size_t(m), 0.0);
    for (int i = 1; i <= m - 2; ++i) {
        double a = rk2DTools::angle(line[std::size_t(i + 1)], line[std::size_t(i)])
            - rk2DTools::angle(line[std::size_t(i)], line[std::size_t(i - 1)]);
        if (a < 0.0)
            a += 360.0;
        if (a >= 180.0)
            a = 360.0 - a;
        bend[std::size_t(i)] = a;
    }
    const auto same = [](double p, double q) { return std::fabs(p - q) <= kBendTolerance; };

    for (int i = 1; i <= m - 2; ++i)
        if (same(bend[std::size_t(i - 1)], bend[std::size_t(i + 1)]) && bend[std::size_t(i)] != 0.0)
            return true;

    for (int i = 1; i <= m - 3; ++i) {
        const std::size_t k = std::size_t(i);
        if (bend[k] == 0.0 || !same(bend[k - 1], bend[k + 2]) || !same(bend[k], bend[k + 1]))
            continue;
        const double y = line[k].y();
        const double before = line[k - 1].y();
        const double after = line[k + 2].y();
        if ((y > before && y > after) || (y < before && y < after)) {
            line[k].x() += 0.01;
            line[k].y() += 0.01;
        }
        return true;
    }
    return false;
}
