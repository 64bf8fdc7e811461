#pragma once

#include "model/builder/AbstractGeoCellBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model {
class AttributeHandler;
namespace geo::geo_shapes {
class GeoTetraVolume;
}
} // namespace nquarex::model

namespace nquarex::model::builder {

// Makes tetrahedral-volume geos (a GeoTetraVolume). Vertices are scaled by
// the unit factors and recorded in insertion order, so cells can be given by
// insertion index (insert_cell) or by vertex key (insert_cell_by_key). A
// finished shape can also be wrapped whole (the second create), unscaled.
class TetraVolumeBuilder : public AbstractGeoCellBuilder
{
public:
    explicit TetraVolumeBuilder(const housekeeping::DocumentId& document);
    ~TetraVolumeBuilder() override;

    static std::shared_ptr<TetraVolumeBuilder> create(const housekeeping::DocumentId& document);
    // A started builder around a finished shape (fresh identifier), over the
    // registry of the given attribute handler, which the geo then keeps;
    // without a shape, a builder started on an empty one.
    static std::shared_ptr<TetraVolumeBuilder> create(const housekeeping::DocumentId& document,
        std::shared_ptr<geo::geo_shapes::GeoTetraVolume> shape, std::shared_ptr<AttributeHandler> attributes);

    GeoId start(const GeoId& id) override;
    void clear() override;
    // A shape with at least one tetrahedron.
    bool valid() const override;

    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    // Corners by insertion index of this build. The null key, and no cell,
    // for an index beyond the vertices inserted so far.
    std::uint64_t insert_cell(std::uint64_t i0, std::uint64_t i1, std::uint64_t i2, std::uint64_t i3) override;
    // Corners by vertex key of the shape; the cell gets the shape's next
    // key. The null key, and no cell, before start or for a key that names
    // no vertex of the shape.
    std::uint64_t insert_cell_by_key(std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, std::uint64_t k4);
    // The leading cell key is not used.
    std::uint64_t insert_cell_by_key(
        std::uint64_t cellKey, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, std::uint64_t k4);

    std::shared_ptr<geo::geo_shapes::GeoTetraVolume> tetraShape() { return m_tetra_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoTetraVolume> tetraShape() const { return m_tetra_shape; }

private:
    // Volumes take no facets.
    void insert_facet(const std::vector<std::uint64_t>& keys) override;
    std::uint64_t addVertex(std::uint64_t key, bool keyed, double x, double y, double z);

    std::shared_ptr<geo::geo_shapes::GeoTetraVolume> m_tetra_shape;
};

} // namespace nquarex::model::builder
