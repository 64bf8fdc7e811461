// Editing whole columns of a construction grid 3D: copying, reducing to top
// and base, regular filling, extension and trimming by rings of nodes.
#include "model/geo/geo_shapes/ConstructionGrid3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Points = std::vector<ConstructionGrid3D::Point>;

void removeIntermediates(Points& pts)
{
    pts.erase(std::remove_if(pts.begin(), pts.end(),
                  [](const ConstructionGrid3D::Point& p) { return p.kind == ConstructionGrid3D::Point::Intermediate; }),
        pts.end());
}

void uniqueTopBase(Points& pts)
{
    using P = ConstructionGrid3D::Point;
    // 1. Equal elevations: keep the fault point's partner out of the pair.
    for (std::size_t k = pts.size(); k-- > 1;) {
        if (k < pts.size() && pts[k].z == pts[k - 1].z)
            pts.erase(pts.begin() + std::ptrdiff_t(pts[k - 1].fault ? k - 1 : k));
    }
    // 2.
    if (pts.size() == 1)
        pts.clear();
    // 3. Nothing below the first base; no base, no column.
    const auto base = std::find_if(pts.begin(), pts.end(), [](const P& p) { return p.kind == P::Base; });
    if (base == pts.end()) {
        pts.clear();
        return;
    }
    pts.erase(base + 1, pts.end());
    // 4. Nothing above the last top.
    int top = -1;
    for (std::size_t k = 0; k < pts.size(); ++k)
        if (pts[k].kind == P::Top)
            top = int(k);
    const bool removedAbove = top > 0;
    if (top > 0)
        pts.erase(pts.begin(), pts.begin() + top);
    // 5.
    if (pts.size() >= 2) {
        if (top >= 0) {
            if (pts.size() == 3 && !removedAbove && pts[2].fault && pts[1].kind == P::Intermediate) {
                pts[1].kind = P::Base;
                pts.erase(pts.begin() + 2);
            } else if (pts.size() == 3 && !removedAbove && pts[0].fault && pts[1].kind == P::Intermediate) {
                pts[1].kind = P::Top;
                pts.erase(pts.begin());
            } else {
                removeIntermediates(pts);
            }
        } else if (pts.front().kind == P::Base) {
            pts.clear();
        } else {
            pts.front().kind = P::Top;
            pts.front().fault = true;
            Points rest(pts.begin() + 1, pts.end());
            removeIntermediates(rest);
            pts.erase(pts.begin() + 1, pts.end());
            pts.insert(pts.end(), rest.begin(), rest.end());
        }
    }
    // 6. Only a proper top-base pair survives.
    const bool keep = pts.size() == 2 && pts[0].kind == P::Top && pts[1].kind == P::Base
        && !(pts[0].fault && pts[1].fault);
    if (!keep)
        pts.clear();
}

enum Region
{
    Low,
    Middle,
    High
};

} // namespace

void ConstructionGrid3D::copyColumn(int i, int j, int si, int sj)
{
    if ((i == si && j == sj) || !inside(i, j) || !inside(si, sj))
        return;
    Column& target = column(i, j);
    const Column source = column(si, sj);
    target.m_points.clear();
    target.value1 = source.value1;
    target.value2 = source.value2;
    target.extensionCount = source.extensionCount;
    for (Point p : source.m_points) {
        p.key = m_nextKey++;
        target.insertPoint(p);
    }
    boundingBoxInvalid();
}

void ConstructionGrid3D::createUniqueTopBase()
{
    for (int i = 0; i < getISize(); ++i)
        for (int j = 0; j < getJSize(); ++j)
            uniqueTopBase(column(i, j).m_points);
    boundingBoxInvalid();
}

int ConstructionGrid3D::simpleUpsampleGrid(double spacing)
{
    int largest = 0;
    for (Column& c : m_grid) {
        if (c.m_points.size() != 2)
            continue;
        const Point top = c.m_points.front();
        const double h = std::fabs(c.m_points.back().z - top.z);
        // A spacing that is not positive fills nothing rather than dividing by 0.
        long k = 0;
        if (spacing > 0.0) {
            k = long(std::trunc(std::min(h / spacing, 1.0e7)));
            if (h < k * spacing + spacing / 2.0)
                --k;
        }
        for (long n = 1; n <= k; ++n) {
            Point p = top;
            p.z = top.z - double(n) * spacing;
            p.key = m_nextKey++;
            c.insertPoint(p);
        }
        boundingBoxInvalid();
        largest = std::max(largest, int(std::max(0L, k)) + 2);
    }
    return largest;
}

bool ConstructionGrid3D::extendGrid(int minimumPoints, bool singleRow, bool extendStart, bool extendEnd)
{
    const int ni = getISize();
    const int nj = getJSize();
    if (singleRow) {
        bool copied = false;
        if (extendStart) {
            for (int i = 1; i < ni; ++i) {
                if (!column(i, 0).m_points.empty()) {
                    copyColumn(i - 1, 0, i, 0);
                    ++column(i - 1, 0).extensionCount;
                    copied = true;
                    break;
                }
            }
        }
        if (extendEnd) {
            for (int i = ni - 2; i >= 0; --i) {
                if (!column(i, 0).m_points.empty()) {
                    copyColumn(i + 1, 0, i, 0);
                    ++column(i + 1, 0).extensionCount;
                    copied = true;
                    break;
                }
            }
        }
        return copied;
    }

    std::vector<char> valid(m_grid.size(), 0);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j)
            valid[std::size_t(hashKey(GridPair(i, j)))] = int(size(i, j)) >= minimumPoints;
    auto isValid = [&](int i, int j) {
        return inside(i, j) && valid[std::size_t(hashKey(GridPair(i, j)))];
    };
    std::vector<std::pair<int, int>> toFill;
    for (int i = 0; i < ni; ++i) {
        for (int j = 0; j < nj; ++j) {
            if (isValid(i, j))
                continue;
            bool near = false;
            for (int di = -1; di <= 1 && !near; ++di)
                for (int dj = -1; dj <= 1 && !near; ++dj)
                    near = (di || dj) && isValid(i + di, j + dj);
            if (near)
                toFill.emplace_back(i, j);
        }
    }
    const int qI = ni / 4;
    const int qJ = nj / 4;
    const int hI = ni / 2;
    const int hJ = nj / 2;
    auto region = [](int v, int q, int n) { return v < q ? Low : (v > n - q ? High : Middle); };
    using Offsets = std::vector<std::pair<int, int>>;
    for (const auto& node : toFill) {
        const int i = node.first;
        const int j = node.second;
        const Region ri = region(i, qI, ni);
        const Region rj = region(j, qJ, nj);
        Offsets order;
        if (ri == Low && rj == Low)
            order = {{1, 1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        else if (ri == Middle && rj == Low)
            order = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
        else if (ri == High && rj == Low)
            order = {{-1, 1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        else if (ri == Low && rj == Middle)
            order = {{1, 0}, {0, -1}, {0, 1}, {-1, 0}};
        else if (ri == Middle && rj == Middle) {
            if (i > hI && j > hJ)
                order = {{-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
            else if (i > hI)
                order = {{-1, 1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            else if (j > hJ)
                order = {{1, -1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}};
            else
                order = {{1, 1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        } else if (ri == High && rj == Middle)
            order = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
        else if (ri == Low && rj == High)
            order = {{1, -1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        else if (ri == Middle && rj == High)
            order = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        else
            order = {{-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

        ++column(i, j).extensionCount;
        for (const auto& o : order) {
            if (isValid(i + o.first, j + o.second)) {
                copyColumn(i, j, i + o.first, j + o.second);
                break;
            }
        }
        ++column(i, j).extensionCount;
    }
    return false;
}

bool ConstructionGrid3D::trimGrid(int minimumPoints, bool singleRow, bool trimStart, bool trimEnd)
{
    const int ni = getISize();
    const int nj = getJSize();
    const int considered = singleRow ? ni : ni * nj;
    int shortCount = 0;
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < (singleRow ? std::min(nj, 1) : nj); ++j)
            shortCount += int(size(i, j)) < minimumPoints;
    if (minimumPoints > 2 && shortCount > 0.95 * considered)
        return false;

    bool trimmed = false;
    if (singleRow) {
        auto trimFirst = [&](int from, int to, int step) {
            for (int i = from; i != to; i += step) {
                Column& c = column(i, 0);
                if (c.m_points.empty())
                    continue;
                if (int(c.m_points.size()) < minimumPoints) {
                    c.m_points.clear();
                    c.trimmed = true;
                    trimmed = true;
                }
                return;
            }
        };
        if (trimStart && nj > 0)
            trimFirst(0, ni, 1);
        if (trimEnd && nj > 0)
            trimFirst(ni - 1, -1, -1);
        boundingBoxInvalid();
        return trimmed;
    }

    std::vector<char> isShort(m_grid.size(), 0);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j)
            isShort[std::size_t(hashKey(GridPair(i, j)))] = int(size(i, j)) < minimumPoints;
    auto shortAt = [&](int i, int j) { return inside(i, j) && isShort[std::size_t(hashKey(GridPair(i, j)))]; };
    std::vector<std::pair<int, int>> edge;
    for (int i = 0; i < ni; ++i) {
        for (int j = 0; j < nj; ++j) {
            if (shortAt(i, j))
                continue;
            bool near = false;
            for (int di = -1; di <= 1 && !near; ++di)
                for (int dj = -1; dj <= 1 && !near; ++dj)
                    near = (di || dj) && shortAt(i + di, j + dj);
            if (near)
                edge.emplace_back(i, j);
        }
    }
    for (const auto& n : edge) {
        Column& c = column(n.first, n.second);
        c.m_points.clear();
        c.trimmed = true;
        trimmed = true;
    }
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j)
            if (isShort[std::size_t(hashKey(GridPair(i, j)))])
                column(i, j).m_points.clear();
    boundingBoxInvalid();
    return trimmed;
}

} // namespace nquarex::model::geo::geo_shapes
