#include "model/geo/geo_shapes/ConstructionGrid2D.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace nquarex::model::geo::geo_shapes {

namespace {

constexpr double kExactness = 1e-5;

bool countsAsZero(double v)
{
    return v >= -kExactness && v <= kExactness;
}

// Where the vertical line through (x, y) meets the triangle: false when it
// misses or the triangle's horizontal projection is too small to hit (twice
// its area below the tolerance). A point on an edge counts as inside.
bool verticalHit(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c, double x, double y,
    double tolerance, double& height)
{
    const double det = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    if (std::fabs(det) < tolerance)
        return false;
    const double u = ((x - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (y - a.y())) / det;
    const double v = ((b.x() - a.x()) * (y - a.y()) - (x - a.x()) * (b.y() - a.y())) / det;
    if (u < 0.0 || v < 0.0 || u + v > 1.0)
        return false;
    height = a.z() + u * (b.z() - a.z()) + v * (c.z() - a.z());
    return true;
}

} // namespace

ConstructionGrid2D::const_iterator::const_iterator(const ConstructionGrid2D& grid, const Point* node, std::int32_t key)
    : m_grid(&grid)
    , m_node(node)
    , m_key(key)
{
}

ConstructionGrid2D::const_iterator& ConstructionGrid2D::const_iterator::operator=(const const_iterator& other)
{
    NQUAREX_CHECK_TEXT(m_grid == other.m_grid, "&m_grid == &other.m_grid");
    m_node = other.m_node;
    m_key = other.m_key;
    return *this;
}

ConstructionGrid2D::const_iterator& ConstructionGrid2D::const_iterator::operator++()
{
    const auto& nodes = m_grid->m_grid;
    std::size_t k = std::size_t(m_key) + 1;
    while (k < nodes.size() && nodes[k].w == 0.0f)
        ++k;
    if (k >= nodes.size()) {
        *this = m_grid->end();
        return *this;
    }
    m_key = std::int32_t(k);
    m_node = &nodes[k];
    return *this;
}

ConstructionGrid2D::const_iterator ConstructionGrid2D::const_iterator::operator++(int)
{
    return ++(*this);
}

int ConstructionGrid2D::const_iterator::j() const
{
    return int(m_key / m_grid->getISize());
}

int ConstructionGrid2D::const_iterator::i() const
{
    return m_key - j() * m_grid->getISize();
}

Point3<double> ConstructionGrid2D::const_iterator::xyz() const
{
    return Point3<double>(m_grid->x(i(), j()), m_grid->y(i(), j()), m_node->z);
}

ConstructionGrid2D::ConstructionGrid2D() = default;

ConstructionGrid2D::ConstructionGrid2D(
    const Point3<double>& origin, double iSpacing, double jSpacing, int ni, int nj, double orientation)
    : BaseGrid(origin, iSpacing, jSpacing, ni, nj, orientation)
{
    initialize(origin, iSpacing, jSpacing, ni, nj, orientation);
}

ConstructionGrid2D::ConstructionGrid2D(std::vector<Point3<double>> points, double spacing, double orientation)
{
    const double big = 3.4028234663852886e38;
    double xmin = big;
    double ymin = big;
    double xmax = -big;
    double ymax = -big;
    for (const auto& p : points) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    const double dx = xmax - xmin;
    const double dy = ymax - ymin;
    if (points.empty() || countsAsZero(dx * dy))
        return;
    if (spacing == 0.0)
        spacing = std::sqrt(dx * dy / double(points.size()));
    int mI = 10;
    int mJ = 10;
    if (!countsAsZero(spacing)) {
        mI = std::max(10, int(std::min(dx / spacing, 1.0e8)) + 1);
        mJ = std::max(10, int(std::min(dy / spacing, 1.0e8)) + 1);
    }
    const double di = dx / (mI - 1);
    const double dj = dy / (mJ - 1);
    initialize(Point3<double>(xmin - di / 2.0, ymin - dj / 2.0, 0.0), di, dj, mI + 1, mJ + 1, orientation);
    for (const auto& p : points)
        addVertex(p, 1.0);
}

ConstructionGrid2D::ConstructionGrid2D(const ConstructionGrid2D& other) = default;

ConstructionGrid2D& ConstructionGrid2D::operator=(const ConstructionGrid2D& other)
{
    if (this != &other) {
        BaseGrid::operator=(other);
        AbstractGeoShape::operator=(other);
        m_grid = other.m_grid;
        m_approach = other.m_approach;
    }
    return *this;
}

ConstructionGrid2D::~ConstructionGrid2D() = default;

void ConstructionGrid2D::initialize(
    const Point3<double>& origin, double iSpacing, double jSpacing, int ni, int nj, double orientation)
{
    // Plain field values: the orientation is stored as given.
    setGeometry(origin, iSpacing, jSpacing, ni, nj, orientation);
    m_grid.assign(std::size_t(std::max(0, ni)) * std::size_t(std::max(0, nj)), Point());
    boundingBoxInvalid();
}

void ConstructionGrid2D::initialize(const BaseGrid& grid)
{
    initialize(grid.getOrigin(), grid.getISpacing(), grid.getJSpacing(), grid.getISize(), grid.getJSize(),
        grid.getOrientation());
    localCoordinateSystem() = grid.localCoordinateSystem();
    setUsingLocalCoordinates(grid.usingLocalCoordinates());
}

void ConstructionGrid2D::clear()
{
    m_grid.assign(m_grid.size(), Point());
    boundingBoxInvalid();
}

std::uint64_t ConstructionGrid2D::key(int i, int j) const
{
    return std::uint64_t(std::int64_t(i) + std::int64_t(j) * getISize());
}

ConstructionGrid2D::Point ConstructionGrid2D::point(int i, int j) const
{
    // An index past its own axis would name a node of the next row (or
    // none): it counts as outside like a key past the nodes.
    const std::uint64_t k = key(i, j);
    if (!inside(i, j) || !(k < m_grid.size())) {
        NQUAREX_CHECK_TEXT(false, "index < m_grid.size()");
        return Point();
    }
    return m_grid[k];
}

Point3<double> ConstructionGrid2D::vertexWorld(int i, int j) const
{
    const Point3<double> p(x(i, j), y(i, j), z(i, j));
    return usingLocalCoordinates() ? modelToLocal().transform(p) : p;
}

Point3<double> ConstructionGrid2D::vertexLocal(int i, int j) const
{
    const Point3<double> p = vertexWorld(i, j);
    return usingLocalCoordinates() ? localToModel().transform(p) : p;
}

void ConstructionGrid2D::ir(double px, int& i, double& f) const
{
    const double q = (px - getOrigin().x()) / getISpacing();
    i = q > -2.0e9 && q < 2.0e9 ? int(std::trunc(q)) : -2000000000;
    f = q - i;
}

void ConstructionGrid2D::js(double py, int& j, double& f) const
{
    const double q = (py - getOrigin().y()) / getJSpacing();
    j = q > -2.0e9 && q < 2.0e9 ? int(std::trunc(q)) : -2000000000;
    f = q - j;
}

bool ConstructionGrid2D::getPosition(const Point3<double>& p, Point3<double>& out) const
{
    const BoundingBox<double>& box = getBoundingBox();
    if (!box.valid())
        return false;
    out = Point3<double>(
        (p.x() - getOrigin().x()) / getISpacing(), (p.y() - getOrigin().y()) / getJSpacing(), p.z());
    return box.contains(p, true);
}

void ConstructionGrid2D::addAccumulatedZ(std::uint64_t k, double weight, double height)
{
    if (!(k < m_grid.size()) || countsAsZero(weight))
        return;
    Point& node = m_grid[k];
    switch (m_approach) {
    case KeepHighest:
        if (node.w > 0.0f)
            node.z = std::max(node.z, height);
        else
            node = {height, 1.0f};
        break;
    case WeightedSum:
        if (BaseGrid::isGridNan(node.z))
            node.z = 0.0;
        node.z += weight * height;
        node.w = float(node.w + weight);
        break;
    case KeepLowest:
        if (node.w > 0.0f)
            node.z = std::min(node.z, height);
        else
            node = {height, 1.0f};
        break;
    default:
        return;
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::addZ(int i, int j, double height, double weight)
{
    addAccumulatedZ(key(i, j), weight, height);
}

std::uint64_t ConstructionGrid2D::addVertex(int i, int j, double height, float weight)
{
    // An index past its own axis would name a node of the next row (or
    // none): it counts as outside like a key past the nodes.
    const std::uint64_t k = key(i, j);
    if (!inside(i, j) || !(k < m_grid.size())) {
        NQUAREX_CHECK_TEXT(false, "false");
        return NULL_KEY;
    }
    m_grid[k] = {height, weight};
    boundingBoxInvalid();
    return k;
}

bool ConstructionGrid2D::addVertex(const Point3<double>& p, double weight)
{
    if (countsAsZero(weight))
        return false;
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    if (!gridIJFromXY(p.x(), p.y(), i, fi, j, fj))
        return false;
    const int ni = getISize();
    const int nj = getJSize();
    auto step = [&](int a, int b, double wt) {
        if (a < ni && b < nj)
            addAccumulatedZ(key(a, b), wt, p.z());
    };
    step(i, j, (1 - fi) * weight * (1 - fj));
    step(i + 1, j, fi * weight * (1 - fj));
    step(i + 1, j + 1, fi * weight * fj);
    step(i, j + 1, (1 - fi) * weight * fj);
    boundingBoxInvalid();
    return true;
}

void ConstructionGrid2D::addTriangle(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3)
{
    const double zmin = std::min({p1.z(), p2.z(), p3.z()});
    const double zmax = std::max({p1.z(), p2.z(), p3.z()});
    int ci[3];
    int cj[3];
    double f = 0.0;
    gridIJFromXY(p1.x(), p1.y(), ci[0], f, cj[0], f);
    gridIJFromXY(p2.x(), p2.y(), ci[1], f, cj[1], f);
    gridIJFromXY(p3.x(), p3.y(), ci[2], f, cj[2], f);
    const int i0 = std::max(0, std::min({ci[0], ci[1], ci[2]}));
    const int i1 = std::min(getISize() - 1, std::max({ci[0], ci[1], ci[2]}) + 1);
    const int j0 = std::max(0, std::min({cj[0], cj[1], cj[2]}));
    const int j1 = std::min(getJSize() - 1, std::max({cj[0], cj[1], cj[2]}) + 1);
    if (i0 > i1 || j0 > j1)
        return;
    if ((p1 - p3).crossProduct(p2 - p1).length2() <= 0.0)
        return;
    for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) {
            const std::uint64_t k = key(i, j);
            if (!(k < m_grid.size())) {
                NQUAREX_CHECK_TEXT(false, "key < m_grid.size()");
                continue;
            }
            const Point3<double> node = v(i, j);
            double h = 0.0;
            if (!verticalHit(p1, p2, p3, node.x(), node.y(), 0.001, h))
                continue;
            h = std::clamp(h, zmin, zmax);
            if (m_grid[k].w == 0.0f)
                m_grid[k].z = 0.0;
            addAccumulatedZ(k, 1.0, h);
        }
    }
}

void ConstructionGrid2D::normalize()
{
    if (m_approach != WeightedSum)
        return;
    for (Point& node : m_grid) {
        if (!countsAsZero(node.w))
            node = {node.z / node.w, 1.0f};
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::setTo(double height, float weight)
{
    std::fill(m_grid.begin(), m_grid.end(), Point {height, weight});
    boundingBoxInvalid();
}

void ConstructionGrid2D::setToZero()
{
    setTo(0.0, 0.0f);
}

void ConstructionGrid2D::scale(double factor)
{
    for (Point& node : m_grid) {
        if (node.w > 0.0f)
            node.z *= factor;
    }
    boundingBoxInvalid();
}

void ConstructionGrid2D::clearCell(int i, int j)
{
    clearCell(key(i, j));
}

void ConstructionGrid2D::clearCell(std::uint64_t k)
{
    if (k < m_grid.size()) {
        m_grid[k] = Point();
        boundingBoxInvalid();
    }
}

void ConstructionGrid2D::clipPointsToBoundingBox(const BoundingBox<double>& box, bool toModel, LocalCoordinateProxy& frame)
{
    for (int i = 0; i < getISize(); ++i) {
        for (int j = 0; j < getJSize(); ++j) {
            Point& node = m_grid[key(i, j)];
            if (!(node.w > 0.0f))
                continue;
            Point3<double> p(x(i, j), y(i, j), node.z);
            if (toModel)
                frame.localToModel(p);
            const bool keep = (box.valid() && box.contains(p)) || box.isPointOnFace(p, 1e-6);
            if (!keep)
                node = Point();
        }
    }
    boundingBoxInvalid();
}

std::uint64_t ConstructionGrid2D::numberVertices() const
{
    return std::uint64_t(std::count_if(m_grid.begin(), m_grid.end(), [](const Point& p) { return p.w > 0.0f; }));
}

bool ConstructionGrid2D::isComplete() const
{
    return numberVertices() == numberGridVerticesMax();
}

bool ConstructionGrid2D::isEmpty() const
{
    return std::none_of(m_grid.begin(), m_grid.end(), [](const Point& p) { return p.w > 0.0f; });
}

bool ConstructionGrid2D::isEmpty(int i, int j) const
{
    const double value = z(i, j);
    return value != value;
}

bool ConstructionGrid2D::containsAtLeastOneValidVertex() const
{
    for (int i = 0; i < getISize(); ++i) {
        for (int j = getJSize() - 1; j >= 0; --j) {
            if (!BaseGrid::isGridNan(point(i, j).z))
                return true;
        }
    }
    return false;
}

bool ConstructionGrid2D::moreThanXPercentFilled(float percent) const
{
    if (percent < 0.0f || percent > 100.0f)
        return false;
    const auto threshold = std::uint64_t((double(percent) / 100.0) * double(numberGridVerticesMax()));
    std::uint64_t count = 0;
    for (const Point& node : m_grid) {
        if (node.w > 0.0f && ++count > threshold)
            return true;
    }
    return false;
}

bool ConstructionGrid2D::parametersAreValid() const
{
    return std::fabs(getISpacing()) > kExactness && std::fabs(getJSpacing()) > kExactness && getISize() != 0
        && getJSize() != 0;
}

Point3<double> ConstructionGrid2D::normal(int i, int j) const
{
    const int ni = getISize();
    const int nj = getJSize();
    auto filled = [&](int a, int b) { return a >= 0 && b >= 0 && a < ni && b < nj && w(a, b) > 0.0f; };
    if (!filled(i, j))
        return Point3<double>(0, 0, 0);
    const Point3<double> p = v(i, j);
    const bool hasL = filled(i - 1, j);
    const bool hasR = filled(i + 1, j);
    const bool hasD = filled(i, j - 1);
    const bool hasU = filled(i, j + 1);
    const Point3<double> L = hasL ? v(i - 1, j) - p : Point3<double>();
    const Point3<double> R = hasR ? v(i + 1, j) - p : Point3<double>();
    const Point3<double> D = hasD ? v(i, j - 1) - p : Point3<double>();
    const Point3<double> U = hasU ? v(i, j + 1) - p : Point3<double>();
    Point3<double> sum;
    bool any = false;
    if (hasL && hasD) {
        sum += L.crossProduct(D);
        any = true;
    }
    if (hasU && hasL) {
        sum += U.crossProduct(L);
        any = true;
    }
    if (hasR && hasU) {
        sum += R.crossProduct(U);
        any = true;
    }
    if (hasD && hasR) {
        sum += D.crossProduct(R);
        any = true;
    }
    if (!any) {
        if (hasL)
            sum += L.crossProduct(Point3<double>(0, -1, 0));
        if (hasR)
            sum += R.crossProduct(Point3<double>(0, 1, 0));
        if (hasD)
            sum += D.crossProduct(Point3<double>(1, 0, 0));
        if (hasU)
            sum += U.crossProduct(Point3<double>(-1, 0, 0));
        if (!(hasL || hasR || hasD || hasU))
            return Point3<double>(0, 0, 1);
    }
    sum.normalise(1e-6);
    return sum;
}

double ConstructionGrid2D::z(double px, double py, bool strict) const
{
    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    gridIJFromXY(px, py, i, fi, j, fj);
    const int ni = getISize();
    const int nj = getJSize();
    auto bilinear = [&](double z00, double z01, double z10, double z11) {
        return (1 - fi) * (1 - fj) * z00 + (1 - fi) * fj * z01 + fi * (1 - fj) * z10 + fi * fj * z11;
    };
    if (strict) {
        if (!(i >= 0 && j >= 0 && i + 1 < ni && j + 1 < nj))
            return gridNan();
        const double z00 = z(i, j);
        const double z01 = z(i, j + 1);
        const double z10 = z(i + 1, j);
        const double z11 = z(i + 1, j + 1);
        if (isGridNan(z00) || isGridNan(z01) || isGridNan(z10) || isGridNan(z11))
            return gridNan();
        return bilinear(z00, z01, z10, z11);
    }
    if (ni <= 0 || nj <= 0)
        return gridNan();
    i = std::max(i, 0);
    j = std::max(j, 0);
    if (i + 1 >= ni) {
        if (j + 1 >= nj)
            return z(ni - 1, nj - 1);
        return (1 - fj) * z(ni - 1, j) + fj * z(ni - 1, j + 1);
    }
    if (j + 1 >= nj)
        return (1 - fi) * z(i, nj - 1) + fi * z(i + 1, nj - 1);
    return bilinear(z(i, j), z(i, j + 1), z(i + 1, j), z(i + 1, j + 1));
}

bool ConstructionGrid2D::printZeros() const
{
    for (int i = 0; i < getISize(); ++i) {
        for (int j = 0; j < getJSize(); ++j) {
            if (w(i, j) == 0.0f)
                std::cerr << i << '\t' << j << '\n';
        }
    }
    char line[128];
    std::snprintf(line, sizeof line, "%.20f\t%.20f", (getISize() - 1) * getISpacing(), (getJSize() - 1) * getJSpacing());
    std::cerr << line << std::endl;
    return true;
}

bool ConstructionGrid2D::boundaryLines(GeoPolylineCollection& out, bool, bool) const
{
    if (!isComplete())
        return false;
    const int ni = getISize();
    const int nj = getJSize();
    for (int i = 0; i < ni; ++i)
        out.addVertex(v(i, 0));
    for (int j = 1; j < nj; ++j)
        out.addVertex(v(ni - 1, j));
    for (int i = ni - 2; i >= 0; --i)
        out.addVertex(v(i, nj - 1));
    for (int j = nj - 2; j >= 1; --j)
        out.addVertex(v(0, j));
    out.boundingBoxInvalid();
    return true;
}

bool ConstructionGrid2D::intersectLineAtX(double px, std::vector<Point3<double>>& out) const
{
    out.clear();
    const int nj = getJSize();
    auto sample = [&](int j) {
        const double py = getOrigin().y() + j * getJSpacing();
        out.emplace_back(px, py, z(px, py, false));
    };
    const BoundingBox<double>& box = getBoundingBox();
    if (box.max.z() - box.min.z() < -1.0 && nj > 4) {
        for (int j : {0, 2, nj - 2, nj - 1})
            sample(j);
    } else {
        for (int j = 0; j < nj; ++j)
            sample(j);
    }
    return !out.empty();
}

bool ConstructionGrid2D::intersectLineAtXUptoY(double px, double yLimit, std::vector<Point3<double>>& out) const
{
    out.clear();
    for (int j = 0; j < getJSize(); ++j) {
        const double py = getOrigin().y() + j * getJSpacing();
        if (yLimit <= py)
            break;
        out.emplace_back(px, py, z(px, py, false));
    }
    return !out.empty();
}

Point3<double> ConstructionGrid2D::centroid()
{
    return getBoundingBox().center();
}

housekeeping::AbstractModel::Transformability ConstructionGrid2D::transformable()
{
    return housekeeping::AbstractModel::eNotTransformable;
}

ConstructionGrid2D::const_iterator ConstructionGrid2D::begin() const
{
    for (std::size_t k = 0; k < m_grid.size(); ++k) {
        if (m_grid[k].w != 0.0f)
            return const_iterator(*this, &m_grid[k], std::int32_t(k));
    }
    return end();
}

ConstructionGrid2D::const_iterator ConstructionGrid2D::end() const
{
    return const_iterator(*this, m_grid.data() + m_grid.size(), std::int32_t(m_grid.size()));
}

BoundingBox<double> ConstructionGrid2D::updatedBoundingBox() const
{
    BoundingBox<double> box;
    double h = 0.0;
    for (std::size_t k = 0; k < m_grid.size(); ++k) {
        const Point& node = m_grid[k];
        if (node.w == 0.0f || node.z != node.z)
            continue;
        const GridPair ij = gridVertexFromHashKey(k);
        box.expandBy(Point3<double>(x(ij.i, ij.j), y(ij.i, ij.j), node.z));
        h = node.z;
    }
    const Point3<double>& o = getOrigin();
    box.expandBy(Point3<double>(o.x(), o.y(), h));
    box.expandBy(Point3<double>(o.x() + getISpacing() * (getISize() - 1), o.y() + getJSpacing() * (getJSize() - 1), h));
    return box;
}

} // namespace nquarex::model::geo::geo_shapes
