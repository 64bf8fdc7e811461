#include "model/builder/Grid2Builder.h"

#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/NullKey.h"

#include <cmath>
#include <limits>
#include <new>

namespace nquarex::model::builder {

using geo::geo_shapes::ConstructionGrid2D;
using geo::geo_shapes::GeoGrid;
using geo::geo_shapes::GridPair;

namespace {

// Stores a node once: a node the grid already lists only has its height
// replaced, so completing a sampled grid over nodes set by index does not
// list them twice.
void setNode(GeoGrid& grid, int i, int j, double z)
{
    if (grid.isVertex(i, j))
        grid.z(i, j, z);
    else
        grid.addVertex(GridPair(i, j), z);
}

} // namespace

Grid2Builder::Grid2Builder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

Grid2Builder::Grid2Builder(Model* model)
{
    setModel(model);
}

Grid2Builder::~Grid2Builder()
{
    Grid2Builder::clear();
}

std::shared_ptr<Grid2Builder> Grid2Builder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<Grid2Builder>(document);
}

std::shared_ptr<Grid2Builder> Grid2Builder::create(Model* model)
{
    return std::make_shared<Grid2Builder>(model);
}

std::shared_ptr<Grid2Builder> Grid2Builder::create(
    const housekeeping::DocumentId& document, std::shared_ptr<GeoGrid> grid)
{
    auto builder = create(document);
    if (!grid) {
        builder->start(GeoId());
        return builder;
    }
    builder->begin_geo(grid);
    builder->m_grid_shape = std::move(grid);
    builder->setValidId(GeoId());
    return builder;
}

std::shared_ptr<Grid2Builder> Grid2Builder::create(
    const housekeeping::DocumentId& document, std::shared_ptr<ConstructionGrid2D> source, int mode)
{
    auto builder = create(document);
    builder->start(GeoId());
    if (!source)
        return builder;
    if (mode == 1) {
        // Sized to the source so that its nodes land on their indices; the
        // lattice's placement is left to the caller.
        builder->grid_size(std::uint64_t(source->getISize()), std::uint64_t(source->getJSize()));
        for (auto it = source->begin(); it != source->end(); ++it) {
            if ((*it).w != 0.0f)
                builder->insert_vertex(std::uint64_t(it.i()), std::uint64_t(it.j()), (*it).z);
        }
    } else if (mode == 2) {
        builder->initialize(source->getOrigin(), source->getISpacing(), source->getJSpacing(), source->getISize(),
            source->getJSize(), source->getOrientation(), true);
        for (int i = 0; i < source->getISize(); ++i) {
            for (int j = 0; j < source->getJSize(); ++j) {
                if (source->w(i, j) != 0.0f)
                    builder->m_grid_shape->addVertex(GridPair(i, j), source->z(i, j));
            }
        }
    }
    return builder;
}

GeoId Grid2Builder::start(const GeoId& id)
{
    m_grid_shape = std::make_shared<GeoGrid>();
    m_sampling_grid.reset();
    begin_geo(m_grid_shape);
    m_vertexIndexToKey.clear();
    return setValidId(id);
}

void Grid2Builder::clear()
{
    AbstractGeoBuilder::clear();
    m_grid_shape.reset();
    m_sampling_grid.reset();
}

void Grid2Builder::setShape(std::shared_ptr<geo::geo_shapes::GeoVertexSurface> shape)
{
    m_grid_shape = std::dynamic_pointer_cast<GeoGrid>(shape);
    if (m_geo)
        m_geo->setShape(m_grid_shape);
}

bool Grid2Builder::hasGrid() const
{
    NQUAREX_CHECK_TEXT(m_grid_shape != nullptr, "utilities::valid_pointer( m_grid_shape )");
    return m_grid_shape != nullptr;
}

void Grid2Builder::initialize(
    const Point3<double>& origin, double di, double dj, int ni, int nj, double orientation, bool)
{
    NQUAREX_CHECK(m_status == started);
    if (!hasGrid())
        return;
    m_grid_shape->setOrigin(origin);
    m_grid_shape->reserve(ni, nj);
    m_grid_shape->setISpacing(di * m_xyMapping);
    m_grid_shape->setJSpacing(dj * m_xyMapping);
    m_grid_shape->setOrientation(orientation, false);
}

void Grid2Builder::grid_size(std::uint64_t ni, std::uint64_t nj)
{
    if (hasGrid())
        m_grid_shape->reserve(int(ni), int(nj));
}

void Grid2Builder::grid_origin(double x, double y, double z)
{
    if (hasGrid())
        m_grid_shape->setOrigin(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
}

void Grid2Builder::grid_spacing(double di, double dj)
{
    if (!hasGrid())
        return;
    m_grid_shape->setISpacing(di * m_xyMapping);
    m_grid_shape->setJSpacing(dj * m_xyMapping);
}

void Grid2Builder::grid_orientation(double radians)
{
    if (m_grid_shape)
        m_grid_shape->setOrientation(radians, false);
}

void Grid2Builder::rotate(double degrees, double, double)
{
    const double radians = double(float(degrees * M_PI / 180.0));
    if (m_grid_shape)
        m_grid_shape->setOrientation(radians, false);
    if (m_sampling_grid)
        m_sampling_grid->setOrientation(radians, false);
}

bool Grid2Builder::initialize()
{
    if (!hasGrid())
        return true;
    m_sampling_grid = std::make_shared<ConstructionGrid2D>(m_grid_shape->getOrigin(), m_grid_shape->getISpacing(),
        m_grid_shape->getJSpacing(), m_grid_shape->getISize(), m_grid_shape->getJSize(),
        m_grid_shape->getOrientation());
    return true;
}

bool Grid2Builder::canAllocateGrid(int ni, int nj) const
{
    if (ni <= 2 || nj <= 2)
        return false;
    // A header with absurd counts must not reach the sizing of the grid,
    // which would then fail halfway through the read: node keys are 32-bit
    // in the grid's iterators, and the heights must fit in memory.
    const std::uint64_t nodes = std::uint64_t(ni) * std::uint64_t(nj);
    const bool fits = nodes <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
    double* trial = fits ? new (std::nothrow) double[nodes] : nullptr;
    if (!trial) {
        housekeeping::ErrorHandler::instance().report_exception("Grid2Builder::canAllocateGrid exception");
        return false;
    }
    delete[] trial;
    return true;
}

std::uint64_t Grid2Builder::insert_vertex(std::uint64_t i, std::uint64_t j, double z)
{
    if (!hasGrid())
        return NULL_KEY;
    // A node given twice (overlapping records of a file) keeps its last
    // height and is listed once.
    if (i < std::uint64_t(m_grid_shape->getISize()) && j < std::uint64_t(m_grid_shape->getJSize())
        && m_grid_shape->isVertex(int(i), int(j))) {
        m_grid_shape->z(int(i), int(j), z * m_zMapping);
        return m_grid_shape->getVertexKeyFromGridPair(GridPair(int(i), int(j)));
    }
    const std::uint64_t key = m_grid_shape->addVertex(GridPair(int(i), int(j)), z * m_zMapping);
    // A node off the lattice is not stored; recording its null key would
    // make later vertex indices point at nothing.
    if (key != NULL_KEY)
        m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t Grid2Builder::insert_vertex(double x, double y, double z)
{
    if (m_sampling_grid)
        m_sampling_grid->addVertex(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), 1.0);
    return NULL_KEY;
}

std::uint64_t Grid2Builder::insert_vertex(std::uint64_t, double, double, double)
{
    NQUAREX_CHECK(false);
    return NULL_KEY;
}

void Grid2Builder::attach_attribute_to_vertex(
    std::uint64_t i, std::uint64_t j, const std::string& attribute_type, int property, const std::any& value)
{
    const std::uint64_t ni = m_grid_shape ? std::uint64_t(m_grid_shape->getISize()) : 0;
    attach_scalar_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, j * ni + i, attribute_type, property, value);
}

void Grid2Builder::attach_vector_attribute_to_vertex(std::uint64_t i, std::uint64_t j,
    const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    const std::uint64_t ni = m_grid_shape ? std::uint64_t(m_grid_shape->getISize()) : 0;
    attach_vector_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, j * ni + i, attribute_type, property, values);
}

void Grid2Builder::addConstructionGrid2D(std::shared_ptr<const Geo> source, bool copyAttributes)
{
    if (!source)
        return;
    auto grid = std::dynamic_pointer_cast<const ConstructionGrid2D>(source->shape());
    if (!grid || !m_geo)
        return;
    const bool same = m_grid_shape && grid->getISize() == m_grid_shape->getISize()
        && grid->getJSize() == m_grid_shape->getJSize() && grid->getISpacing() == m_grid_shape->getISpacing()
        && grid->getJSpacing() == m_grid_shape->getJSpacing()
        && grid->getOrigin().x() == m_grid_shape->getOrigin().x()
        && grid->getOrigin().y() == m_grid_shape->getOrigin().y()
        && grid->getOrigin().z() == m_grid_shape->getOrigin().z()
        && grid->getOrientation() == m_grid_shape->getOrientation();
    if (same) {
        auto sourceAttributes = source->attributes();
        auto sourceSet
            = sourceAttributes ? sourceAttributes->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) : nullptr;
        const bool copy = copyAttributes && sourceSet && !sourceSet->empty() && m_geo->attributes();
        for (auto it = grid->begin(); it != grid->end(); ++it) {
            if ((*it).w == 0.0f)
                continue;
            const std::uint64_t key = m_grid_shape->addVertex(GridPair(it.i(), it.j()), (*it).z);
            if (copy && key != NULL_KEY) {
                const std::uint64_t sourceKey = std::uint64_t(it.j()) * grid->getISize() + it.i();
                m_geo->attributes()->paste_attributes(AttributeHandler::VERTEX_ATTACHMENT, key,
                    sourceAttributes->copy_attributes(AttributeHandler::VERTEX_ATTACHMENT, sourceKey), true);
            }
        }
    }
    m_geo->setColor(source->color());
}

std::shared_ptr<Geo> Grid2Builder::complete(bool attach)
{
    if (attach && m_sampling_grid && m_grid_shape) {
        m_sampling_grid->normalize();
        for (auto it = m_sampling_grid->begin(); it != m_sampling_grid->end(); ++it) {
            if ((*it).w != 0.0f && !ConstructionGrid2D::isGridNan((*it).z))
                setNode(*m_grid_shape, it.i(), it.j(), (*it).z);
        }
    }
    return AbstractGeoBuilder::complete(attach);
}

} // namespace nquarex::model::builder
