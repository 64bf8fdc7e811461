// Completing a construction grid: hole filling, dip propagation and the
// linear and edge extrapolations.
#include "model/geo/geo_shapes/ConstructionGrid2D.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "platform/mba/SplineSurface.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

namespace {

constexpr double kExactness = 1e-5;

using NodeList = std::vector<std::pair<int, int>>;

// The working state of the dip rules of one call: node normals by key, kept
// as floats so each is computed once.
struct DipState
{
    std::vector<float> normals;

    Point3<double> normalAt(std::uint64_t key) const
    {
        return Point3<double>(normals[3 * key], normals[3 * key + 1], normals[3 * key + 2]);
    }
    bool isZero(std::uint64_t key) const
    {
        return normals[3 * key] == 0.0f && normals[3 * key + 1] == 0.0f && normals[3 * key + 2] == 0.0f;
    }
    void set(std::uint64_t key, const Point3<double>& n)
    {
        normals[3 * key] = float(n.x());
        normals[3 * key + 1] = float(n.y());
        normals[3 * key + 2] = float(n.z());
    }
};

// The search limits of one pass: the index window and the distance rule.
struct Search
{
    int dI = 0;
    int dJ = 0;
    int iLo = 0;
    int jLo = 0;
    int iHi = 0;
    int jHi = 0;
    // Strictly below this horizontal distance (squared), or on the index
    // offsets scaled by the spacings when byIndex is set.
    double limit2 = 0.0;
    bool byIndex = false;
};

} // namespace

// One front node: the height where the vertical line meets the plane through
// the mean of the contributing nodes with their mean normal; false when no
// node contributes or the plane is vertical.
static bool dipHeight(const ConstructionGrid2D& grid, const DipState& state, int i, int j, const Search& s, double& height)
{
    const Point3<double> p0 = grid.v(i, j);
    const Point3<double> p(p0.x(), p0.y(), 0.0);
    Point3<double> positions;
    Point3<double> normals;
    int count = 0;
    const int l0 = std::max(s.iLo, i - s.dI);
    const int l1 = std::min(s.iHi, i + s.dI);
    const int k0 = std::max(s.jLo, j - s.dJ);
    const int k1 = std::min(s.jHi, j + s.dJ);
    for (int l = l0; l <= l1; ++l) {
        for (int k = k0; k <= k1; ++k) {
            if (!(grid.w(l, k) > 0.0f))
                continue;
            const Point3<double> q = grid.v(l, k);
            double d2 = 0.0;
            if (s.byIndex) {
                const double di = std::abs(l - i) * grid.getISpacing();
                const double dj = std::abs(k - j) * grid.getJSpacing();
                d2 = di * di + dj * dj;
            } else {
                const double dx = q.x() - p.x();
                const double dy = q.y() - p.y();
                d2 = dx * dx + dy * dy;
            }
            if (!(d2 < s.limit2))
                continue;
            positions += q;
            normals += state.normalAt(grid.key(l, k));
            ++count;
        }
    }
    if (count == 0)
        return false;
    normals.normalise(1e-6);
    if (std::fabs(normals.z()) <= kExactness)
        return false;
    const Point3<double> mean = positions * (1.0 / count);
    // The plane n·(x - mean) = 0 met by the vertical line through p.
    height = mean.z() - (normals.x() * (p.x() - mean.x()) + normals.y() * (p.y() - mean.y())) / normals.z();
    return true;
}

static bool onFront(const ConstructionGrid2D& grid, int i, int j, ConstructionGrid2D::RadiusType type)
{
    if (grid.w(i, j) != 0.0f)
        return false;
    const int ni = grid.getISize();
    const int nj = grid.getJSize();
    auto filled = [&](int a, int b) { return a >= 0 && b >= 0 && a < ni && b < nj && grid.w(a, b) > 0.0f; };
    if (filled(i - 1, j) || filled(i + 1, j) || filled(i, j - 1) || filled(i, j + 1))
        return true;
    return type == ConstructionGrid2D::AllNeighbours
        && (filled(i - 1, j - 1) || filled(i + 1, j - 1) || filled(i - 1, j + 1) || filled(i + 1, j + 1));
}

void ConstructionGrid2D::fillInHoles(double radius, RadiusType type)
{
    if (radius < 0.0)
        return;
    const int ni = getISize();
    const int nj = getJSize();
    std::vector<char> marks(m_grid.size(), 0);
    for (int i = 0; i < ni; ++i) {
        for (int j = 0; j < nj; ++j) {
            const bool edge = i == 0 || j == 0 || i == ni - 1 || j == nj - 1;
            marks[key(i, j)] = !edge && w(i, j) == 0.0f;
        }
    }
    // Unmark every empty region that reaches the edge through empty nodes.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i < ni - 1; ++i) {
            for (int j = 1; j < nj - 1; ++j) {
                if (!marks[key(i, j)])
                    continue;
                for (const auto& n : {std::make_pair(i - 1, j), std::make_pair(i + 1, j), std::make_pair(i, j - 1),
                         std::make_pair(i, j + 1)}) {
                    if (w(n.first, n.second) == 0.0f && !marks[key(n.first, n.second)]) {
                        marks[key(i, j)] = 0;
                        changed = true;
                        break;
                    }
                }
            }
        }
    }

    DipState state;
    state.normals.assign(3 * m_grid.size(), 0.0f);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j)
            if (w(i, j) > 0.0f)
                state.set(key(i, j), normal(i, j));

    Search s;
    s.dI = int(std::ceil(radius / getISpacing()));
    s.dJ = int(std::ceil(radius / getJSpacing()));
    s.iHi = ni - 1;
    s.jHi = nj - 1;
    s.limit2 = radius * radius;
    for (;;) {
        NodeList front;
        for (int i = 0; i < ni; ++i)
            for (int j = 0; j < nj; ++j)
                if (marks[key(i, j)] && onFront(*this, i, j, type))
                    front.emplace_back(i, j);
        if (front.empty())
            break;
        bool filledAny = false;
        for (const auto& n : front) {
            double h = 0.0;
            if (dipHeight(*this, state, n.first, n.second, s, h)) {
                m_grid[key(n.first, n.second)] = {h, 1.0f};
                filledAny = true;
            }
        }
        if (!filledAny)
            break;
        for (int i = 0; i < ni; ++i)
            for (int j = 0; j < nj; ++j)
                if (w(i, j) > 0.0f && state.isZero(key(i, j)))
                    state.set(key(i, j), normal(i, j));
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::propagateDip(double radiusI, double radiusJ, RadiusType type)
{
    if (radiusI < 0.0 || radiusJ < 0.0)
        return;
    const double r = std::max(radiusI, radiusJ);
    const int ni = getISize();
    const int nj = getJSize();
    DipState state;
    state.normals.assign(3 * m_grid.size(), 0.0f);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j)
            if (w(i, j) > 0.0f)
                state.set(key(i, j), normal(i, j));
    Search s;
    s.dI = std::max(2, int(std::ceil(radiusI / getISpacing())));
    s.dJ = std::max(2, int(std::ceil(radiusJ / getJSpacing())));
    s.iHi = ni - 1;
    s.jHi = nj - 1;
    s.limit2 = r * r;
    s.byIndex = true;
    for (;;) {
        NodeList front;
        for (int i = 0; i < ni; ++i)
            for (int j = 0; j < nj; ++j)
                if (onFront(*this, i, j, type))
                    front.emplace_back(i, j);
        if (front.empty())
            break;
        bool filledAny = false;
        for (const auto& n : front) {
            double h = 0.0;
            if (dipHeight(*this, state, n.first, n.second, s, h)) {
                m_grid[key(n.first, n.second)] = {h, 1.0f};
                filledAny = true;
            }
        }
        if (!filledAny)
            break;
        for (int i = 0; i < ni; ++i)
            for (int j = 0; j < nj; ++j)
                if (w(i, j) > 0.0f && state.isZero(key(i, j)))
                    state.set(key(i, j), normal(i, j));
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::propagateDip(
    double radiusI, double radiusJ, RadiusType type, int iStart, int jStart, int iEnd, int jEnd)
{
    if (radiusI < 0.0 || radiusJ < 0.0)
        return;
    std::cerr << "I = " << iStart << " J = " << jStart << " I = " << iEnd << " J = " << jEnd << '\n';
    std::cerr << "I = " << getISize() << " J = " << getJSize() << " ir = " << radiusI << " jr = " << radiusJ
              << "\n\n";
    const double r = std::max(radiusI, radiusJ);
    const int ni = getISize();
    const int nj = getJSize();
    DipState state;
    state.normals.assign(3 * m_grid.size(), 0.0f);
    auto inWindow = [&](int i, int j) {
        return i >= iStart && i < iEnd && j >= jStart && j < jEnd && i >= 0 && j >= 0 && i < ni && j < nj;
    };
    for (int i = std::max(0, iStart); i < std::min(ni, iEnd); ++i)
        for (int j = std::max(0, jStart); j < std::min(nj, jEnd); ++j)
            if (w(i, j) > 0.0f)
                state.set(key(i, j), normal(i, j));
    iStart = std::max(iStart, 0);
    jStart = std::max(jStart, 0);
    iEnd = std::min(iEnd, ni - 1);
    jEnd = std::min(jEnd, nj - 1);
    Search s;
    s.dI = std::max(2, int(std::ceil(radiusI / getISpacing())));
    s.dJ = std::max(2, int(std::ceil(radiusJ / getJSpacing())));
    s.iLo = iStart;
    s.jLo = jStart;
    s.iHi = iEnd;
    s.jHi = jEnd;
    s.limit2 = r * r;
    for (;;) {
        NodeList front;
        for (int i = iStart; i < iEnd; ++i)
            for (int j = jStart; j < jEnd; ++j)
                if (onFront(*this, i, j, type))
                    front.emplace_back(i, j);
        if (front.empty())
            break;
        std::vector<std::pair<std::uint64_t, double>> pending;
        for (const auto& n : front) {
            double h = 0.0;
            if (dipHeight(*this, state, n.first, n.second, s, h))
                pending.emplace_back(key(n.first, n.second), h);
        }
        if (pending.empty())
            break;
        for (const auto& p : pending)
            m_grid[p.first] = {p.second, 1.0f};
        for (int i = iStart; i < iEnd; ++i)
            for (int j = jStart; j < jEnd; ++j)
                if (inWindow(i, j) && w(i, j) > 0.0f && state.isZero(key(i, j)))
                    state.set(key(i, j), normal(i, j));
    }
    boundingBoxInvalid();
}

double ConstructionGrid2D::propagateDip(int i, int j)
{
    const int ni = getISize();
    const int nj = getJSize();
    auto filled = [&](int a, int b) { return a >= 0 && b >= 0 && a < ni && b < nj && w(a, b) > 0.0f; };
    double sum = 0.0;
    int count = 0;
    const int steps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (const auto& d : steps) {
        const int ai = i + d[0];
        const int aj = j + d[1];
        const int bi = i + 2 * d[0];
        const int bj = j + 2 * d[1];
        if (filled(ai, aj) && filled(bi, bj)) {
            sum += 2.0 * z(ai, aj) - z(bi, bj);
            ++count;
        }
    }
    if (count > 0) {
        m_grid[key(i, j)] = {sum / count, 1.0f};
        boundingBoxInvalid();
    }
    return 0.0;
}

void ConstructionGrid2D::propagateAlong(bool alongJ, int count)
{
    // alongJ: walk each column i along j; otherwise each row j along i.
    const int lines = alongJ ? getISize() : getJSize();
    const int n = alongJ ? getJSize() : getISize();
    auto node = [&](int line, int at) -> Point& { return m_grid[alongJ ? key(line, at) : key(at, line)]; };
    const int limit = count < 0 ? n : std::max(count, 1);
    for (int line = 0; line < lines; ++line) {
        if (n - 1 <= 0)
            continue;
        int first = -1;
        for (int a = 0; a <= n - 2 && first < 0; ++a)
            if (node(line, a).w > 0.0f)
                first = a;
        if (first < 0)
            continue;
        int last = -1;
        for (int a = n - 1; a > first && last < 0; --a)
            if (node(line, a).w > 0.0f)
                last = a;
        if (last < 0)
            continue;
        if (first > 0) {
            const double gradient = node(line, first + 1).w == 1.0f ? node(line, first).z - node(line, first + 1).z : 0.0;
            double h = node(line, first).z;
            for (int a = first - 1, written = 0; a >= 0 && written < limit; --a, ++written) {
                h += gradient;
                node(line, a) = {h, 1.0f};
            }
        }
        if (last < n - 1) {
            const double gradient = node(line, last - 1).w == 1.0f ? node(line, last).z - node(line, last - 1).z : 0.0;
            double h = node(line, last).z;
            for (int a = last + 1, written = 0; a <= n - 1 && written < limit; ++a, ++written) {
                h += gradient;
                node(line, a) = {h, 1.0f};
            }
        }
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::propagateAlongI()
{
    propagateAlong(true, -1);
}

void ConstructionGrid2D::propagateAlongI(int count)
{
    propagateAlong(true, count);
}

void ConstructionGrid2D::propagateAlongJ()
{
    propagateAlong(false, -1);
}

void ConstructionGrid2D::propagateAlongJ(int count)
{
    propagateAlong(false, count);
}

void ConstructionGrid2D::propagateIEdge(int)
{
    const int nj = getJSize();
    if (nj < 2)
        return;
    for (int i = 0; i < getISize(); ++i) {
        m_grid[key(i, 0)] = m_grid[key(i, 1)];
        m_grid[key(i, nj - 1)] = m_grid[key(i, nj - 2)];
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::propagateJEdge(int)
{
    const int ni = getISize();
    if (ni < 2)
        return;
    for (int j = 0; j < getJSize(); ++j) {
        m_grid[key(0, j)] = m_grid[key(1, j)];
        m_grid[key(ni - 1, j)] = m_grid[key(ni - 2, j)];
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::fillInHolesGapsUsingSpline(
    const BoundingBox<double>& box, const GeoVertexCloud& cloud)
{
    const double top = box.max.z();
    Point3<double> corners[4]
        = {Point3<double>(box.min.x(), box.min.y(), top), Point3<double>(box.max.x(), box.min.y(), top),
            Point3<double>(box.min.x(), box.max.y(), top), Point3<double>(box.max.x(), box.max.y(), top)};
    double nearest[4];
    double cornerZ[4] = {0.0, 0.0, 0.0, 0.0};
    std::fill(std::begin(nearest), std::end(nearest), std::numeric_limits<double>::max());

    GeoVertexCloud points;
    const int ni = getISize();
    const int nj = getJSize();
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j) {
            if (w(i, j) == 0.0f)
                continue;
            const Point3<double> p = v(i, j);
            points.addVertex(p);
            for (int c = 0; c < 4; ++c) {
                const double d = p.mapDistance(corners[c]);
                if (d < nearest[c]) {
                    nearest[c] = d;
                    cornerZ[c] = p.z();
                }
            }
        }
    for (int c = 0; c < 4; ++c) {
        corners[c].setZ(cornerZ[c]);
        points.addVertex(corners[c]);
    }
    cloud.visitVertices([&points](quint64, quint64, const Point3<double>& p) {
        points.addVertex(p);
        return false;
    });

    // A starting lattice shaped like the box, longer along its longer side.
    const double dx = box.max.x() - box.min.x();
    const double dy = box.max.y() - box.min.y();
    int m0 = 1;
    int n0 = 1;
    if (dx > 1e-6 && dy > 1e-6) {
        if (dx > dy)
            m0 = std::max(1, int(dx / dy));
        else
            n0 = std::max(1, int(dy / dx));
    }
    UCBspl::SplineSurface surface;
    if (!points.splineThroughPoints(m0, n0, 7, 0, surface))
        return;

    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j) {
            if (w(i, j) != 0.0f)
                continue;
            const Point3<double> p = v(i, j);
            if (p.x() >= surface.umin() && p.x() <= surface.umax() && p.y() >= surface.vmin()
                && p.y() <= surface.vmax())
                m_grid[key(i, j)] = {surface.f(p.x(), p.y()), 1.0f};
        }
    boundingBoxInvalid();
}

} // namespace nquarex::model::geo::geo_shapes
