// Bisectors of fault-bend folds: root bisectors whose drawn direction may be
// mirrored, and their doubling into fixed and travelling axial surfaces.

#include "base/core/rk2DBisectorSet.h"

#include <cstddef>

namespace {

// Above this the fault rises, on balance, towards both neighbours of a vertex.
constexpr double kConcaveUp = 1e-5;

void shift(rk2DBisector& b, const gdfVertex& d, bool realTopToo)
{
    b.setBase(b.getBase() + d);
    b.setTop(b.getTop() + d);
    if (realTopToo)
        b.setRealTop(b.getRealTop() + d);
}

} // namespace

void rk2DBisectorSet::generateRootFBF_Bisectors(rkx::side side, std::vector<rk2DBisector>& list)
{
    list.clear();
    const int n = int(inputLine.size());
    if (n < 3)
        return;
    list.resize(std::size_t(n - 2));
    for (int i = 1; i <= n - 2; ++i) {
        gdfVertex a, b;
        gdfVertex v = rootDirection(i, side, a, b);
        rk2DBisector& bisector = list[std::size_t(i - 1)];
        bisector.setRealNormal(v);
        if (a.y() + b.y() > kConcaveUp)
            v.x() = -v.x();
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

void rk2DBisectorSet::UpdateFBF_Bisectors(rkx::side side, double slip)
{
    std::vector<rk2DBisector>& list = side == rkx::leftSide ? leftBisectors : rightBisectors;
    const std::size_t m = list.size();
    if (m <= 2)
        return;

    std::vector<rk2DBisector> rebuilt;
    rebuilt.reserve(2 * m);
    rebuilt.push_back(list.front());
    for (std::size_t i = 1; i + 1 < m; ++i) {
        rk2DBisector b = list[i];
        if (b.getType() == rk2DBisector::REMOVED)
            continue;
        const gdfVertex towardsNext = list[i + 1].getBase() - b.getBase();
        gdfVertex along = towardsNext;
        along.normalise();
        const gdfVertex& real = b.getRealNormalisedVector();
        if (b.getNormalVector() == real) {
            // Unmirrored: the travelling copy stops at the next bend.
            rebuilt.push_back(b);
            const double reach = towardsNext.length();
            shift(b, along * (reach > slip ? slip : reach), false);
            rebuilt.push_back(b);
        } else {
            const double behind = (b.getBase() - list[i - 1].getBase()).length();
            if (slip > behind) {
                rk2DBisector first = b;
                shift(first, along * (slip - behind), true);
                rebuilt.push_back(first);
            } else {
                rebuilt.push_back(b);
            }
            shift(b, along * slip, true);
            rebuilt.push_back(b);
        }
    }
    rebuilt.push_back(list.back());
    list.swap(rebuilt);
}

void rk2DBisectorSet::UpdateFBF_Bisectors(double slip)
{
    UpdateFBF_Bisectors(rkx::leftSide, slip);
    UpdateFBF_Bisectors(rkx::rightSide, slip);
}
