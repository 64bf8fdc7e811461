#include "model/geo/geo_shapes/ConstructionGrid3D.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/inc/NullKey.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

void ConstructionGrid3D::Column::insertPoint(const Point& p)
{
    const auto at = std::find_if(m_points.begin(), m_points.end(), [&](const Point& q) { return q.z < p.z; });
    m_points.insert(at, p);
}

const ConstructionGrid3D::Point* ConstructionGrid3D::Column::findAbove(double z) const
{
    const Point* above = nullptr;
    for (const Point& p : m_points) {
        if (p.z == z)
            return &p;
        if (p.z > z)
            above = &p;
        else
            break;
    }
    if (above)
        return above;
    // z lies above the top.
    return m_points.size() >= 2 ? &m_points.front() : nullptr;
}

const ConstructionGrid3D::Point* ConstructionGrid3D::Column::findBelow(double z) const
{
    if (m_points.empty())
        return nullptr;
    for (std::size_t k = 0; k < m_points.size(); ++k) {
        if (m_points[k].z == z) {
            // The lowest of equal heights.
            while (k + 1 < m_points.size() && m_points[k + 1].z == z)
                ++k;
            return &m_points[k];
        }
        if (m_points[k].z < z) {
            if (k > 0)
                return &m_points[k];
            // z lies above the top.
            return m_points.size() == 1 ? &m_points[0] : nullptr;
        }
    }
    return nullptr;
}

const ConstructionGrid3D::Point* ConstructionGrid3D::Column::findReverseBelow(double w) const
{
    const std::size_t n = m_points.size();
    for (std::size_t idx = n; idx-- > 0;) {
        const double pw = m_points[idx].z - m_points[idx].displacement;
        if (pw == w)
            return &m_points[idx];
        if (pw > w && idx + 1 < n)
            return &m_points[idx + 1];
    }
    if (n == 1 && m_points[0].z - m_points[0].displacement < w)
        return &m_points[0];
    return nullptr;
}

int ConstructionGrid3D::Column::indexAbove(double z) const
{
    const Point* p = findAbove(z);
    return p ? int(p - m_points.data()) : -1;
}

ConstructionGrid3D::const_iterator::const_iterator(const ConstructionGrid3D& grid, std::size_t column, std::size_t point)
    : m_grid(&grid)
    , m_column(column)
    , m_point(point)
{
    skipEmpty();
}

ConstructionGrid3D::const_iterator& ConstructionGrid3D::const_iterator::operator=(const const_iterator& other)
{
    NQUAREX_CHECK_TEXT(m_grid == other.m_grid, "&m_grid == &other.m_grid");
    m_column = other.m_column;
    m_point = other.m_point;
    return *this;
}

void ConstructionGrid3D::const_iterator::skipEmpty()
{
    const auto& columns = m_grid->m_grid;
    while (m_column < columns.size() && m_point >= columns[m_column].m_points.size()) {
        ++m_column;
        m_point = 0;
    }
    if (m_column >= columns.size()) {
        m_column = columns.size();
        m_point = 0;
    }
}

ConstructionGrid3D::const_iterator& ConstructionGrid3D::const_iterator::operator++()
{
    ++m_point;
    skipEmpty();
    return *this;
}

ConstructionGrid3D::const_iterator ConstructionGrid3D::const_iterator::operator++(int)
{
    return ++(*this);
}

const ConstructionGrid3D::Point& ConstructionGrid3D::const_iterator::operator*() const
{
    return m_grid->m_grid[m_column].m_points[m_point];
}

const std::vector<ConstructionGrid3D::Point>& ConstructionGrid3D::const_iterator::points() const
{
    return m_grid->m_grid[m_column].m_points;
}

int ConstructionGrid3D::const_iterator::i() const
{
    return m_grid->m_grid[m_column].i;
}

int ConstructionGrid3D::const_iterator::j() const
{
    return m_grid->m_grid[m_column].j;
}

Point3<double> ConstructionGrid3D::const_iterator::xyz() const
{
    return Point3<double>(m_grid->x(i(), j()), m_grid->y(i(), j()), (**this).z);
}

bool ConstructionGrid3D::const_iterator::operator==(const const_iterator& other) const
{
    if (m_column != other.m_column)
        return false;
    return m_column >= m_grid->m_grid.size() || m_point == other.m_point;
}

ConstructionGrid3D::ConstructionGrid3D() = default;

ConstructionGrid3D::ConstructionGrid3D(
    const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize, double orientation)
    : BaseGrid(origin, iSpacing, jSpacing, iSize, jSize, orientation)
{
    initialize(origin, iSpacing, jSpacing, iSize, jSize, orientation);
}

ConstructionGrid3D::ConstructionGrid3D(const ConstructionGrid3D& other) = default;

ConstructionGrid3D& ConstructionGrid3D::operator=(const ConstructionGrid3D& other)
{
    if (this != &other) {
        BaseGrid::operator=(other);
        AbstractGeoShape::operator=(other);
        m_grid = other.m_grid;
        m_nextKey = other.m_nextKey;
        m_kSpacing = other.m_kSpacing;
        m_kSize = other.m_kSize;
    }
    return *this;
}

ConstructionGrid3D::~ConstructionGrid3D() = default;

void ConstructionGrid3D::initialize(
    const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize, double orientation)
{
    // Plain values: neither normalised nor turned into the UVW matrix.
    setGeometry(origin, iSpacing, jSpacing, iSize, jSize, orientation);
    m_nextKey = 0;
    m_grid.clear();
    m_grid.resize(std::size_t(std::max(0, iSize)) * std::size_t(std::max(0, jSize)));
    for (int j = 0; j < jSize; ++j) {
        for (int i = 0; i < iSize; ++i) {
            Column& c = m_grid[std::size_t(i) + std::size_t(j) * std::size_t(iSize)];
            c.i = i;
            c.j = j;
        }
    }
    boundingBoxInvalid();
}

void ConstructionGrid3D::initialize(const BaseGrid& grid)
{
    initialize(grid.getOrigin(), grid.getISpacing(), grid.getJSpacing(), grid.getISize(), grid.getJSize(),
        grid.getOrientation());
}

void ConstructionGrid3D::clear()
{
    initialize(getOrigin(), getISpacing(), getJSpacing(), getISize(), getJSize(), getOrientation());
}

std::uint64_t ConstructionGrid3D::addPoint(int i, int j, Point& point)
{
    // Node indices come from callers' arithmetic; one outside the grid must
    // not write past the columns.
    if (!inside(i, j)) {
        NQUAREX_CHECK_TEXT(false, "inside(i, j)");
        return NULL_KEY;
    }
    point.key = m_nextKey++;
    column(i, j).insertPoint(point);
    boundingBoxInvalid();
    return point.key;
}

std::uint64_t ConstructionGrid3D::addVertex(int i, int j, double z, GeoId surface, std::uint64_t horizon)
{
    Point p;
    p.z = z;
    p.surface = surface;
    p.horizon = horizon;
    return addPoint(i, j, p);
}

bool ConstructionGrid3D::isEmpty() const
{
    return std::all_of(m_grid.begin(), m_grid.end(), [](const Column& c) { return c.m_points.empty(); });
}

std::uint64_t ConstructionGrid3D::numberVertices() const
{
    std::uint64_t n = 0;
    for (const Column& c : m_grid)
        n += c.m_points.size();
    return n;
}

const ConstructionGrid3D::Point& ConstructionGrid3D::point(int i, int j, int k) const
{
    // Outside the grid or the column the answer is a default point, never a
    // read past the columns.
    static const Point s_none;
    if (!inside(i, j))
        return s_none;
    const Column& c = column(i, j);
    NQUAREX_CHECK_TEXT(!c.m_points.empty(), "m_grid[hashKey(i,j)].m_points.size() > 0");
    if (k < 0 || std::size_t(k) >= c.m_points.size())
        return s_none;
    return c.m_points[std::size_t(k)];
}

Point3<double> ConstructionGrid3D::vertex(int i, int j, int k) const
{
    return Point3<double>(x(i, j), y(i, j), z(i, j, k));
}

const ConstructionGrid3D::Point* ConstructionGrid3D::findAbove(int i, int j, double z) const
{
    return inside(i, j) ? column(i, j).findAbove(z) : nullptr;
}

const ConstructionGrid3D::Point* ConstructionGrid3D::findBelow(int i, int j, double z) const
{
    return inside(i, j) ? column(i, j).findBelow(z) : nullptr;
}

const ConstructionGrid3D::Point* ConstructionGrid3D::findReverseBelow(int i, int j, double w) const
{
    return inside(i, j) ? column(i, j).findReverseBelow(w) : nullptr;
}

std::vector<ConstructionGrid3D::const_iterator> ConstructionGrid3D::find(const Point3<double>& p, bool) const
{
    std::vector<const_iterator> result;
    const GridPair node = gridIJFromXY(p.x(), p.y(), true, true);
    if (!node.isValidGridPoint())
        return result;
    for (int i = node.i; i <= std::min(node.i + 1, getISize() - 1); ++i) {
        for (int j = node.j; j <= std::min(node.j + 1, getJSize() - 1); ++j) {
            const auto& pts = column(i, j).m_points;
            const std::size_t index = std::size_t(hashKey(GridPair(i, j)));
            for (std::size_t k = 0; k < pts.size(); ++k) {
                if (pts[k].z == p.z()) {
                    result.emplace_back(*this, index, k);
                    break;
                }
                if (pts[k].z < p.z()) {
                    if (k > 0)
                        result.emplace_back(*this, index, k - 1);
                    break;
                }
            }
        }
    }
    return result;
}

namespace {

template<class Pick>
bool layerInto(const ConstructionGrid3D& grid, const std::shared_ptr<ConstructionGrid2D>& out, Pick pick)
{
    if (!out || out->getISize() != grid.getISize() || out->getJSize() != grid.getJSize())
        return false;
    for (int i = 0; i < grid.getISize(); ++i) {
        for (int j = 0; j < grid.getJSize(); ++j) {
            const auto& pts = grid.column(i, j).m_points;
            if (const ConstructionGrid3D::Point* p = pick(pts))
                out->addZ(i, j, p->z, 1.0);
        }
    }
    return true;
}

} // namespace

bool ConstructionGrid3D::createTopGrid(const std::shared_ptr<ConstructionGrid2D>& grid) const
{
    return layerInto(*this, grid, [](const std::vector<Point>& p) { return p.empty() ? nullptr : &p.front(); });
}

bool ConstructionGrid3D::createBaseGrid(const std::shared_ptr<ConstructionGrid2D>& grid) const
{
    return layerInto(*this, grid, [](const std::vector<Point>& p) { return p.empty() ? nullptr : &p.back(); });
}

bool ConstructionGrid3D::createIntervalGrid(const std::shared_ptr<ConstructionGrid2D>& grid, int k) const
{
    return layerInto(*this, grid, [k](const std::vector<Point>& p) {
        return k >= 0 && p.size() > std::size_t(k) ? &p[std::size_t(k)] : nullptr;
    });
}

ConstructionGrid3D::const_iterator ConstructionGrid3D::begin() const
{
    return const_iterator(*this, 0, 0);
}

ConstructionGrid3D::const_iterator ConstructionGrid3D::end() const
{
    return const_iterator(*this, m_grid.size(), 0);
}

Point3<double> ConstructionGrid3D::centroid()
{
    return getBoundingBox().center();
}

housekeeping::AbstractModel::Transformability ConstructionGrid3D::transformable()
{
    return housekeeping::AbstractModel::eNotTransformable;
}

BoundingBox<double> ConstructionGrid3D::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (const Column& c : m_grid) {
        for (const Point& p : c.m_points)
            box.expandBy(Point3<double>(x(c.i, c.j), y(c.i, c.j), p.z));
    }
    return box;
}

} // namespace nquarex::model::geo::geo_shapes
