// Interpolating points anywhere in the volume of a construction grid 3D.
#include "model/geo/geo_shapes/ConstructionGrid3D.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Sample = std::function<bool(int, int, double, double, ConstructionGrid3D::Point&)>;

// The centre sample with its displacement averaged over the four samples
// half a cell before and after along I and J.
bool nineNode(const ConstructionGrid3D& grid, const Point3<double>& p, ConstructionGrid3D::Point& out, const Sample& s)
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!grid.gridIJFromXY(p.x(), p.y(), i, fi, j, fj))
        return false;
    if (!s(i, j, fi, fj, out))
        return false;
    double w = 1.0;
    double displacement = out.displacement;
    auto add = [&](int a, int b, double ga, double gb) {
        ConstructionGrid3D::Point sample = out;
        if (s(a, b, ga, gb, sample)) {
            displacement += 0.25 * sample.displacement;
            w += 0.25;
        }
    };
    if (fi <= 0.5) {
        add(i - 1, j, fi + 0.5, fj);
        add(i, j, fi + 0.5, fj);
    } else {
        add(i + 1, j, fi - 0.5, fj);
        add(i, j, fi - 0.5, fj);
    }
    if (fj <= 0.5) {
        add(i, j - 1, fi, fj + 0.5);
        add(i, j, fi, fj + 0.5);
    } else {
        add(i, j + 1, fi, fj - 0.5);
        add(i, j, fi, fj - 0.5);
    }
    out.displacement = displacement / w;
    return true;
}

} // namespace

bool ConstructionGrid3D::Column::interpolatedPoint(const Point3<double>& p, Point& out) const
{
    return calculateAveragePoint(p.z(), findAbove(p.z()), findBelow(p.z()), out);
}

bool ConstructionGrid3D::calculateAveragePoint(double z, const Point* above, const Point* below, Point& out)
{
    if (!above && !below)
        return false;
    if (!above || !below || above->z == below->z) {
        out = above ? *above : *below;
        return true;
    }
    const double t = (z - below->z) / (above->z - below->z);
    out.z = t * above->z + (1 - t) * below->z;
    out.propertyValue1 = t * above->propertyValue1 + (1 - t) * below->propertyValue1;
    out.propertyValue2 = t * above->propertyValue2 + (1 - t) * below->propertyValue2;
    out.displacement = t * above->displacement + (1 - t) * below->displacement;
    return true;
}

bool ConstructionGrid3D::getInterpolatedPoint(const Point* p00, const Point* p10, const Point* p01, const Point* p11,
    int, int, double fi, double fj, Point& out) const
{
    out.z = out.propertyValue1 = out.propertyValue2 = out.displacement = 0.0;
    double sum = 0.0;
    auto add = [&](const Point* p, double w) {
        if (!p)
            return;
        out.z += w * p->z;
        out.propertyValue1 += w * p->propertyValue1;
        out.propertyValue2 += w * p->propertyValue2;
        out.displacement += w * p->displacement;
        sum += w;
    };
    add(p00, (1 - fi) * (1 - fj));
    add(p10, fi * (1 - fj));
    add(p01, (1 - fi) * fj);
    add(p11, fi * fj);
    if (sum == 0.0)
        return false;
    out.z /= sum;
    out.propertyValue1 /= sum;
    out.propertyValue2 /= sum;
    out.displacement /= sum;
    return true;
}

bool ConstructionGrid3D::getInterpolatedPoint(int i, int j, double fi, double fj, const Point3<double>& p, Point& out) const
{
    Point corners[2][2];
    const Point* present[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            if (!inside(i + a, j + b) || isEmpty(i + a, j + b))
                continue;
            corners[a][b] = out;
            if (column(i + a, j + b).interpolatedPoint(p, corners[a][b]))
                present[a][b] = &corners[a][b];
        }
    }
    return getInterpolatedPoint(present[0][0], present[1][0], present[0][1], present[1][1], i, j, fi, fj, out);
}

bool ConstructionGrid3D::getInterpolatedPoint(const Point3<double>& p, Point& out) const
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), p.y(), i, fi, j, fj))
        return false;
    return getInterpolatedPoint(i, j, fi, fj, p, out);
}

bool ConstructionGrid3D::getInterpolatedPointAbove(
    int i, int j, double fi, double fj, const Point3<double>& p, Point& out) const
{
    auto above = [&](int a, int b) { return inside(a, b) ? column(a, b).findAbove(p.z()) : nullptr; };
    return getInterpolatedPoint(above(i, j), above(i + 1, j), above(i, j + 1), above(i + 1, j + 1), i, j, fi, fj, out);
}

bool ConstructionGrid3D::getInterpolatedTopPoint(
    int i, int j, double fi, double fj, const Point3<double>&, Point& out, int kind) const
{
    if (!(i >= 0 && i < getISize() - 1 && j >= 0 && j < getJSize() - 1))
        return false;
    auto top = [&](int a, int b) -> const Point* {
        const auto& pts = column(a, b).m_points;
        return pts.size() >= 2 && pts.front().kind == kind ? &pts.front() : nullptr;
    };
    return getInterpolatedPoint(top(i, j), top(i + 1, j), top(i, j + 1), top(i + 1, j + 1), i, j, fi, fj, out);
}

bool ConstructionGrid3D::getInterpolatedBasePoint(
    int i, int j, double fi, double fj, const Point3<double>&, Point& out, int kind) const
{
    if (!(i >= 0 && i < getISize() - 1 && j >= 0 && j < getJSize() - 1))
        return false;
    auto base = [&](int a, int b) -> const Point* {
        const auto& pts = column(a, b).m_points;
        return pts.size() >= 2 && pts.back().kind == kind ? &pts.back() : nullptr;
    };
    return getInterpolatedPoint(base(i, j), base(i + 1, j), base(i, j + 1), base(i + 1, j + 1), i, j, fi, fj, out);
}

bool ConstructionGrid3D::getInterpolatedBasePoint(const Point3<double>& p, Point& out, int kind) const
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), p.y(), i, fi, j, fj))
        return false;
    return getInterpolatedBasePoint(i, j, fi, fj, p, out, kind);
}

bool ConstructionGrid3D::getInterpolatedTop(int i, int j, double fi, double fj, double& z) const
{
    if (!(i >= 0 && i < getISize() && j >= 0 && j < getJSize()))
        return false;
    auto belowTop = [&](int a, int b) -> const Point* {
        const auto& pts = column(a, b).m_points;
        return pts.size() >= 2 && pts.front().kind == Point::Top ? &pts[1] : nullptr;
    };
    const bool nextJ = fj != 0.0 && j < getJSize() - 1;
    const bool nextI = i < getISize() - 1;
    Point out;
    const bool ok = getInterpolatedPoint(belowTop(i, j), nextI ? belowTop(i + 1, j) : nullptr,
        nextJ ? belowTop(i, j + 1) : nullptr, nextI && nextJ ? belowTop(i + 1, j + 1) : nullptr, i, j, fi, fj, out);
    if (ok)
        z = out.z;
    return ok;
}

bool ConstructionGrid3D::vertexAboveTop(const Point3<double>& p) const
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), p.y(), i, fi, j, fj))
        return false;
    double top = 0.0;
    return getInterpolatedTop(i, j, fi, fj, top) && p.z() > top;
}

bool ConstructionGrid3D::getInterpolatedPoint9(const Point3<double>& p, Point& out) const
{
    return nineNode(*this, p, out,
        [&](int i, int j, double fi, double fj, Point& o) { return getInterpolatedPoint(i, j, fi, fj, p, o); });
}

bool ConstructionGrid3D::getInterpolatedPoint9Above(const Point3<double>& p, Point& out) const
{
    return nineNode(*this, p, out,
        [&](int i, int j, double fi, double fj, Point& o) { return getInterpolatedPointAbove(i, j, fi, fj, p, o); });
}

bool ConstructionGrid3D::getInterpolatedTopPoint9(const Point3<double>& p, Point& out, int kind) const
{
    return nineNode(*this, p, out, [&](int i, int j, double fi, double fj, Point& o) {
        return getInterpolatedTopPoint(i, j, fi, fj, p, o, kind);
    });
}

bool ConstructionGrid3D::getInterpolatedBasePoint9(const Point3<double>& p, Point& out, int kind) const
{
    return nineNode(*this, p, out, [&](int i, int j, double fi, double fj, Point& o) {
        return getInterpolatedBasePoint(i, j, fi, fj, p, o, kind);
    });
}

bool ConstructionGrid3D::getInterpolatedPoint2D(
    int i, int j, double fi, double fj, const Point3<double>& p, Point& out) const
{
    const Point3<double> level(p.x(), p.y(), -p.y());
    Point corners[2];
    const Point* present[2] = {nullptr, nullptr};
    for (int a = 0; a < 2; ++a) {
        if (!inside(i + a, j) || isEmpty(i + a, j))
            continue;
        corners[a] = out;
        if (column(i + a, j).interpolatedPoint(level, corners[a]))
            present[a] = &corners[a];
    }
    return getInterpolatedPoint(present[0], present[1], nullptr, nullptr, i, j, fi, fj, out);
}

bool ConstructionGrid3D::getInterpolatedPoint2D(const Point3<double>& p, Point& out) const
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), 0.0, i, fi, j, fj))
        return false;
    return getInterpolatedPoint2D(i, 0, fi, 0.0, p, out);
}

bool ConstructionGrid3D::getSmoothedInterpolatedPoint2D(const Point3<double>& p, Point& out, int width, double) const
{
    const int n = std::max(1, width / 2);
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), 0.0, i, fi, j, fj))
        return false;
    if (!getInterpolatedPoint2D(i, 0, fi, 0.0, p, out))
        return false;
    double sum = 1.0;
    double displacement = out.displacement;
    for (int k = 1; k <= n; ++k) {
        const double w = std::sin(double(n - k + 1) / double(n + 1));
        for (int at : {i - k, i + k}) {
            if (at < 0 || (at > i && !(at < getISize() - 1)))
                continue;
            Point sample = out;
            if (getInterpolatedPoint2D(at, 0, fi, 0.0, p, sample)) {
                displacement += w * sample.displacement;
                sum += w;
            }
        }
    }
    out.displacement = displacement / sum;
    return true;
}

bool ConstructionGrid3D::getReverseInterpolatedPoint(const Point3<double>& p, Point& out) const
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), 0.0, i, fi, j, fj))
        return false;
    const Point* found = column(i, j).findReverseBelow(-p.y());
    if (!found)
        return false;
    out = *found;
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
