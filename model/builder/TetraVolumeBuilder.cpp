#include "model/builder/TetraVolumeBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

namespace nquarex::model::builder {

using geo::geo_shapes::GeoTetraVolume;

TetraVolumeBuilder::TetraVolumeBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

TetraVolumeBuilder::~TetraVolumeBuilder()
{
    TetraVolumeBuilder::clear();
}

std::shared_ptr<TetraVolumeBuilder> TetraVolumeBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<TetraVolumeBuilder>(document);
}

std::shared_ptr<TetraVolumeBuilder> TetraVolumeBuilder::create(const housekeeping::DocumentId& document,
    std::shared_ptr<GeoTetraVolume> shape, std::shared_ptr<AttributeHandler> attributes)
{
    auto builder = create(document);
    if (!shape) {
        builder->start(GeoId());
        return builder;
    }
    AttributeRegistry* registry
        = attributes ? &attributes->registry() : &builder->model().attribute_registry();
    builder->m_geo = std::make_shared<Geo>(registry, Geo::eTypeUnknown);
    builder->m_tetra_shape = std::move(shape);
    builder->m_geo->setShape(builder->m_tetra_shape);
    if (attributes)
        builder->m_geo->setAttributes(std::move(attributes));
    builder->m_status = started;
    builder->setValidId(GeoId());
    return builder;
}

GeoId TetraVolumeBuilder::start(const GeoId& id)
{
    m_tetra_shape = std::make_shared<GeoTetraVolume>();
    begin_geo(m_tetra_shape);
    m_vertexIndexToKey.clear();
    return setValidId(id);
}

void TetraVolumeBuilder::clear()
{
    AbstractGeoBuilder::clear();
    m_tetra_shape.reset();
}

bool TetraVolumeBuilder::valid() const
{
    return m_tetra_shape && m_tetra_shape->numberTetrahedra() > 0;
}

std::uint64_t TetraVolumeBuilder::addVertex(std::uint64_t key, bool keyed, double x, double y, double z)
{
    NQUAREX_CHECK_TEXT(m_tetra_shape != nullptr, "utilities::valid_pointer( m_tetra_shape )");
    if (!m_tetra_shape)
        return NULL_KEY;
    const Point3<double> point(x * m_xyMapping, y * m_xyMapping, z * m_zMapping);
    const std::uint64_t stored = keyed ? m_tetra_shape->addVertex(key, point) : m_tetra_shape->addVertex(point);
    m_vertexIndexToKey.push_back(stored);
    return stored;
}

std::uint64_t TetraVolumeBuilder::insert_vertex(double x, double y, double z)
{
    return addVertex(NULL_KEY, false, x, y, z);
}

std::uint64_t TetraVolumeBuilder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    return addVertex(key, true, x, y, z);
}

std::uint64_t TetraVolumeBuilder::insert_cell(std::uint64_t i0, std::uint64_t i1, std::uint64_t i2, std::uint64_t i3)
{
    NQUAREX_CHECK_TEXT(m_tetra_shape != nullptr, "utilities::valid_pointer( m_tetra_shape )");
    if (!m_tetra_shape)
        return NULL_KEY;
    std::uint64_t keys[4];
    const std::uint64_t indices[4] = {i0, i1, i2, i3};
    for (int n = 0; n < 4; ++n) {
        // A file's cell that names a vertex it never gave must not read
        // past the table.
        if (!vertexKey(indices[n], keys[n]) || keys[n] == NULL_KEY)
            return NULL_KEY;
    }
    return m_tetra_shape->addTetrahedron(GeoTetraVolume::Tetrahedron(keys[0], keys[1], keys[2], keys[3]));
}

std::uint64_t TetraVolumeBuilder::insert_cell_by_key(
    std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, std::uint64_t k4)
{
    // A cell whose corner is no vertex would leave the volume referring to
    // points it does not hold.
    if (!m_tetra_shape || !m_tetra_shape->isVertexKey(k1) || !m_tetra_shape->isVertexKey(k2)
        || !m_tetra_shape->isVertexKey(k3) || !m_tetra_shape->isVertexKey(k4))
        return NULL_KEY;
    return m_tetra_shape->addTetrahedron(GeoTetraVolume::Tetrahedron(k1, k2, k3, k4));
}

std::uint64_t TetraVolumeBuilder::insert_cell_by_key(
    std::uint64_t, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, std::uint64_t k4)
{
    return insert_cell_by_key(k1, k2, k3, k4);
}

void TetraVolumeBuilder::insert_facet(const std::vector<std::uint64_t>&)
{
    NQUAREX_CHECK(false);
}

} // namespace nquarex::model::builder
