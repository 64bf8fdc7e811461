#include "model/geo/geo_shapes/GeoGrid.h"

#include "model/geo/geo_shapes/ConstGeoGridVisitor.h"
#include "model/geo/geo_shapes/GeoGridVertexIteratorImpl.h"
#include "model/geo/geo_shapes/GeoGridVisitor.h"
#include "model/geo/geo_shapes/GeoVertexIterator.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/NullKey.h"
#include "housekeeping/ErrorProtocol.h"

#include <gdal_priv.h>

#include <QFile>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

namespace nquarex::model::geo::geo_shapes {

// --- Construction --------------------------------------------------------------

GeoGrid::GeoGrid()
{
    bindFreshStorage();
}

GeoGrid::GeoGrid(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
    double orientation)
    : BaseGrid(origin, iSpacing, jSpacing, iSize, jSize, orientation)
{
    bindFreshStorage();
    boundingBoxInvalid();
}

GeoGrid::GeoGrid(const GeoGrid& other)
    : BaseGrid(other)
    , GeoVertexSurface()
    , m_gridPairs(other.m_gridPairs)
{
    bindFreshStorage();
    storage().setVertices(other.storage().values());
    boundingBoxInvalid();
}

GeoGrid& GeoGrid::operator=(const GeoGrid& other)
{
    if (this == &other)
        return *this;
    gdal_dataset_invalid();
    BaseGrid::operator=(other);
    m_gridPairs = other.m_gridPairs;
    bindFreshStorage();
    storage().setVertices(other.storage().values());
    m_rasterStale = true;
    boundingBoxInvalid();
    return *this;
}

GeoGrid::~GeoGrid()
{
    // The cached raster is the grid's; leaving it open would leak it and,
    // for a file raster, leave the file behind.
    gdal_dataset_invalid();
}

void GeoGrid::bindFreshStorage()
{
    // Set after construction of the base: building the shape from a storage
    // would probe every slot for keys, which a grid storage does not need.
    setVertices(std::make_shared<GeoVertexShapeGridMapStorage>(static_cast<const BaseGrid*>(this)));
}

void GeoGrid::boundingBoxInvalid()
{
    GeoVertexSurface::boundingBoxInvalid();
    m_rasterStale = true;
}

GeoVertexShapeGridMapStorage& GeoGrid::storage() const
{
    return static_cast<GeoVertexShapeGridMapStorage&>(GeoVertexShape::storage());
}

// --- Nodes ---------------------------------------------------------------------

bool GeoGrid::present(std::int64_t i, std::int64_t j) const
{
    if (i < 0 || j < 0 || i >= getISize() || j >= getJSize())
        return false;
    return storage().isVertexKey(hashKey(std::uint64_t(i), std::uint64_t(j)));
}

bool GeoGrid::isVertex(const GridPair& pair) const
{
    return present(pair.i, pair.j);
}

double GeoGrid::z(const GridPair& pair) const
{
    if (!isVertex(pair))
        return getdefaultZValue();
    return storage().z(hashKey(pair));
}

void GeoGrid::z(const GridPair& pair, double value)
{
    if (!isVertex(pair))
        return;
    gdal_dataset_invalid();
    storage().setZ(hashKey(pair), value);
    boundingBoxInvalid();
}

Point3<double> GeoGrid::xyz(const GridPair& pair) const
{
    return Point3<double>(x(pair), y(pair), z(pair));
}

void GeoGrid::zminmax(double& zmin, double& zmax) const
{
    zmin = std::numeric_limits<double>::max();
    zmax = -std::numeric_limits<double>::max();
    for (const GridPair& pair : m_gridPairs) {
        const double value = storage().z(hashKey(pair));
        zmin = std::min(zmin, value);
        zmax = std::max(zmax, value);
    }
}

double GeoGrid::zmin() const
{
    double lo = 0, hi = 0;
    zminmax(lo, hi);
    return lo;
}

double GeoGrid::zmax() const
{
    double lo = 0, hi = 0;
    zminmax(lo, hi);
    return hi;
}

std::uint64_t GeoGrid::addVertex(const GridPair& pair, double value)
{
    const std::uint64_t key = storage().addVertex(pair, value);
    if (key != NULL_KEY)
        m_gridPairs.push_back(pair);
    boundingBoxInvalid();
    return key;
}

std::uint64_t GeoGrid::addVertex(const Point3<double>& point)
{
    const GridPair pair = gridIJFromXY(point.x(), point.y(), true, true);
    std::uint64_t key = NULL_KEY;
    if (pair.isValidGridPoint(getISize(), getJSize()))
        key = addVertex(pair, point.z());
    boundingBoxInvalid();
    return key;
}

std::uint64_t GeoGrid::addVertex(std::uint64_t key, const Point3<double>& point)
{
    boundingBoxInvalid();
    return storage().addVertex(key, point);
}

bool GeoGrid::removeVertex(const GridPair& pair)
{
    if (pair.isValidGridPoint(getISize(), getJSize()))
        storage().removeVertex(hashKey(pair));
    const auto found = std::find(m_gridPairs.begin(), m_gridPairs.end(), pair);
    if (found != m_gridPairs.end())
        m_gridPairs.erase(found);
    boundingBoxInvalid();
    return true;
}

bool GeoGrid::removeVertexByKey(std::uint64_t key)
{
    return removeVertex(getGridPairFromVertexKey(key));
}

bool GeoGrid::removeVerticesByKey(const QSet<quint64>& keys)
{
    std::set<GridPair> removed;
    for (const quint64 key : keys) {
        storage().removeVertex(key);
        removed.insert(getGridPairFromVertexKey(key));
    }
    m_gridPairs.erase(std::remove_if(m_gridPairs.begin(), m_gridPairs.end(),
                          [&removed](const GridPair& pair) { return removed.count(pair) != 0; }),
        m_gridPairs.end());
    boundingBoxInvalid();
    return true;
}

void GeoGrid::clearVertices()
{
    boundingBoxInvalid();
    storage().clearVertices();
    m_gridPairs.clear();
    boundingBoxInvalid();
}

void GeoGrid::reserve(int iSize, int jSize)
{
    setISize(iSize, false);
    setJSize(jSize, false);
    storage().setBaseGrid(this);
    boundingBoxInvalid();
}

// --- Counts, indices and keys ----------------------------------------------------

std::uint64_t GeoGrid::numberNANs() const
{
    return numberGridVerticesMax() - numberVertices();
}

bool GeoGrid::isComplete() const
{
    return std::int64_t(getISize()) * std::int64_t(getJSize()) == std::int64_t(numberVertices());
}

bool GeoGrid::isEmpty() const
{
    return storage().numberVertices() == 0;
}

std::uint64_t GeoGrid::getVertexKeyFromIndex(std::uint64_t index) const
{
    NQUAREX_CHECK(index < m_gridPairs.size());
    if (index >= m_gridPairs.size())
        return NULL_KEY;
    return hashKey(m_gridPairs[index]);
}

std::uint64_t GeoGrid::getVertexIndexFromKey(std::uint64_t key) const
{
    const GridPair pair = getGridPairFromVertexKey(key);
    const auto found = std::find(m_gridPairs.begin(), m_gridPairs.end(), pair);
    return found == m_gridPairs.end() ? 0 : std::uint64_t(found - m_gridPairs.begin());
}

const GridPair& GeoGrid::getGridPairFromVertexIndex(std::uint64_t index) const
{
    NQUAREX_CHECK(index < m_gridPairs.size());
    static const GridPair s_invalid;
    return index < m_gridPairs.size() ? m_gridPairs[index] : s_invalid;
}

bool GeoGrid::isVertexKey(std::uint64_t key) const
{
    return getISize() > 0 && isVertex(getGridPairFromVertexKey(key));
}

const Point3<double>& GeoGrid::getVertexByKey(std::uint64_t key) const
{
    return storage().getVertexByKey(key);
}

const Point3<double>& GeoGrid::getVertexByIndex(std::uint64_t index) const
{
    const std::uint64_t key = getVertexKeyFromIndex(index);
    if (key == NULL_KEY)
        return Point3<double>::null();
    return getVertexByKey(key);
}

void GeoGrid::setVertexByKey(std::uint64_t key, const Point3<double>& point)
{
    setVertexZByKey(key, point.z());
}

void GeoGrid::setVertexZByKey(std::uint64_t key, double value)
{
    gdal_dataset_invalid();
    storage().setZ(key, value);
    boundingBoxInvalid();
}

BoundingBox<double> GeoGrid::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (const GridPair& pair : m_gridPairs)
        box.expandBy(Point3<double>(x(pair), y(pair), storage().z(hashKey(pair))));
    return box;
}

// --- Cells -----------------------------------------------------------------------

bool GeoGrid::isValidQuadrilateralIJ(int i, int j) const
{
    return i >= 0 && j >= 0 && i <= getISize() - 2 && j <= getJSize() - 2;
}

bool GeoGrid::gridQuadrilateral(std::uint64_t i, std::uint64_t j, GridQuadrilateral& q) const
{
    q.makeInvalid();
    const std::int64_t ni = getISize(), nj = getJSize();
    if (ni < 2 || nj < 2 || i > std::uint64_t(ni - 2) || j > std::uint64_t(nj - 2))
        return false;
    const int a = int(i), b = int(j);
    bool complete = true;
    if (present(a, b))
        q.setVertex0(GridPair(a, b));
    else
        complete = false;
    if (present(a + 1, b))
        q.setVertex1(GridPair(a + 1, b));
    else
        complete = false;
    if (present(a + 1, b + 1))
        q.setVertex2(GridPair(a + 1, b + 1));
    else
        complete = false;
    if (!present(a, b + 1))
        return false;
    q.setVertex3(GridPair(a, b + 1));
    return complete;
}

bool GeoGrid::gridQuadrilateralByKey(std::uint64_t key, GridQuadrilateral& q) const
{
    const int cells = getISize() - 1;
    if (cells <= 0)
        return false;
    const std::uint64_t j = key / std::uint64_t(cells);
    const std::uint64_t i = key - std::uint64_t(cells) * j;
    if (j > std::uint64_t(std::max(getJSize() - 2, -1)) || getJSize() < 2)
        return false;
    return gridQuadrilateral(i, j, q);
}

bool GeoGrid::gridQuadrilateralByIndex(std::uint64_t index, GridQuadrilateral& q) const
{
    GeoGridQuadrilateralIterator it = beginQuadrilaterals();
    const GeoGridQuadrilateralIterator end = endQuadrilaterals();
    for (std::uint64_t n = 0; it != end; it.increment(), ++n)
        if (n == index) {
            q = it.currentGridQuadrilateral();
            return true;
        }
    return false;
}

std::uint64_t GeoGrid::getQuadrilateralKeyFromIndex(std::uint64_t index) const
{
    GridQuadrilateral q;
    if (!gridQuadrilateralByIndex(index, q))
        return NULL_KEY;
    return gridQuadrilateralKey(q);
}

std::uint64_t GeoGrid::gridQuadrilateralKey(const GridQuadrilateral& q) const
{
    const int i = q.minimumGridi(), j = q.minimumGridj();
    if (!isValidQuadrilateralIJ(i, j))
        return NULL_KEY;
    return std::uint64_t(i) + std::uint64_t(j) * std::uint64_t(getISize() - 1);
}

bool GeoGrid::isValidQuadrilateral(int i, int j) const
{
    GridQuadrilateral q;
    return isValidQuadrilateralIJ(i, j) && gridQuadrilateral(std::uint64_t(i), std::uint64_t(j), q);
}

bool GeoGrid::isValidQuadrilateral(const GridQuadrilateral& q) const
{
    return isVertex(q.getVertex0()) && isVertex(q.getVertex1()) && isVertex(q.getVertex2())
        && isVertex(q.getVertex3());
}

std::uint64_t GeoGrid::numberQuadrilaterals() const
{
    std::uint64_t count = 0;
    for (GeoGridQuadrilateralIterator it = beginQuadrilaterals(), end = endQuadrilaterals(); it != end;
         it.increment())
        ++count;
    return count;
}

GeoGridPairIterator GeoGrid::beginGridPairs() const
{
    return GeoGridPairIterator(*this);
}

GeoGridPairIterator GeoGrid::endGridPairs() const
{
    GeoGridPairIterator it(*this);
    it.finalise();
    return it;
}

GeoGridQuadrilateralIterator GeoGrid::beginQuadrilaterals() const
{
    return GeoGridQuadrilateralIterator(*this, true);
}

GeoGridQuadrilateralIterator GeoGrid::endQuadrilaterals() const
{
    GeoGridQuadrilateralIterator it(*this, true);
    it.finalise();
    return it;
}

// --- Iterators -------------------------------------------------------------------

GeoGridPairIterator::GeoGridPairIterator(const GeoGrid& grid)
    : m_grid(&grid)
{
}

void GeoGridPairIterator::finalise()
{
    m_position = m_grid->gridPairs().size();
}

bool GeoGridPairIterator::hasNextPair() const
{
    return m_position < m_grid->gridPairs().size();
}

const GridPair& GeoGridPairIterator::currentPair() const
{
    return m_grid->getGridPairFromVertexIndex(m_position);
}

GeoGridQuadrilateralIterator::GeoGridQuadrilateralIterator(const GeoGrid& grid, bool onlyComplete)
    : m_grid(&grid)
    , m_ni(grid.getISize())
    , m_nj(grid.getJSize())
    , m_onlyComplete(onlyComplete)
{
    m_record.makeInvalid();
    initialise();
}

GeoGridQuadrilateralIterator::GeoGridQuadrilateralIterator(const GeoGridQuadrilateralIterator& other)
    : m_grid(other.m_grid)
    , m_ni(other.m_ni)
    , m_nj(other.m_nj)
    , m_i(other.m_i)
    , m_j(other.m_j)
    , m_steps(other.m_steps)
    , m_record(other.m_record)
    , m_onlyComplete(other.m_onlyComplete)
    , m_atEnd(other.m_atEnd)
{
    // The corner points are refilled by the next currentQuadrilateral: the
    // quadrilateral must refer to this iterator's points, not the other's.
}

GeoGridQuadrilateralIterator& GeoGridQuadrilateralIterator::operator=(const GeoGridQuadrilateralIterator& other)
{
    m_grid = other.m_grid;
    m_ni = other.m_ni;
    m_nj = other.m_nj;
    m_i = other.m_i;
    m_j = other.m_j;
    m_steps = other.m_steps;
    m_record = other.m_record;
    m_onlyComplete = other.m_onlyComplete;
    m_atEnd = other.m_atEnd;
    m_quadrilateral = Quadrilateral();
    return *this;
}

void GeoGridQuadrilateralIterator::initialise()
{
    if (m_grid->isEmpty() || m_ni < 2 || m_nj < 2) {
        // Without cells the walk starts at its end.
        m_atEnd = true;
        return;
    }
    m_i = m_j = 0;
    m_atEnd = false;
    m_steps = 0;
    if (m_onlyComplete) {
        bool complete = m_grid->gridQuadrilateral(0, 0, m_record);
        while (!complete && !m_atEnd) {
            increment();
            complete = m_grid->gridQuadrilateral(std::uint64_t(m_i), std::uint64_t(m_j), m_record);
        }
    }
}

void GeoGridQuadrilateralIterator::increment()
{
    do {
        if (m_i < m_ni - 2) {
            ++m_i;
        } else {
            ++m_j;
            m_i = 0;
        }
        if (!hasNextQuadrilateral())
            m_atEnd = true;
        if (!m_onlyComplete)
            break;
        if (m_atEnd)
            break;
        if (m_grid->gridQuadrilateral(std::uint64_t(m_i), std::uint64_t(m_j), m_record))
            break;
    } while (hasNextQuadrilateral());
    ++m_steps;
}

const GridQuadrilateral& GeoGridQuadrilateralIterator::currentGridQuadrilateral()
{
    m_grid->gridQuadrilateral(std::uint64_t(m_i), std::uint64_t(m_j), m_record);
    return m_record;
}

const Quadrilateral& GeoGridQuadrilateralIterator::currentQuadrilateral()
{
    if (!m_grid->gridQuadrilateral(std::uint64_t(m_i), std::uint64_t(m_j), m_record)) {
        m_quadrilateral = Quadrilateral();
        return m_quadrilateral;
    }
    m_corners[0] = m_grid->xyz(m_record.getVertex0());
    m_corners[1] = m_grid->xyz(m_record.getVertex1());
    m_corners[2] = m_grid->xyz(m_record.getVertex2());
    m_corners[3] = m_grid->xyz(m_record.getVertex3());
    m_quadrilateral = Quadrilateral(m_corners[0], m_corners[1], m_corners[2], m_corners[3]);
    return m_quadrilateral;
}

bool GeoGrid::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoGridVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoGrid>(this, NullDeleter()), std::move(geo));
    return GeoVertexSurface::accept(visitor, std::move(geo));
}

bool GeoGrid::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoGridVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoGrid>(this, NullDeleter()), std::move(geo));
    return GeoVertexSurface::accept(visitor, std::move(geo));
}

namespace {

GeoVertexIterator gridWalk(GeoGrid* grid, bool atEnd)
{
    auto* impl = new GeoGridVertexIteratorImpl(grid);
    impl->initialise();
    if (atEnd)
        impl->finalise();
    return GeoVertexIterator(impl);
}

} // namespace

GeoVertexIterator GeoGrid::beginVertices() const
{
    return gridWalk(const_cast<GeoGrid*>(this), false);
}

GeoVertexIterator GeoGrid::beginVertices()
{
    return gridWalk(this, false);
}

GeoVertexIterator GeoGrid::endVertices() const
{
    return gridWalk(const_cast<GeoGrid*>(this), true);
}

GeoVertexIterator GeoGrid::endVertices()
{
    return gridWalk(this, true);
}

} // namespace nquarex::model::geo::geo_shapes
