#pragma once

#include "model/builder/AbstractGeoVertexBuilder.h"

#include <cstdint>
#include <memory>

namespace nquarex::model {
class Model;
namespace geo::geo_shapes {
class GeoVertexCloud;
}
} // namespace nquarex::model

namespace nquarex::model::builder {

// Makes point-cloud geos (a GeoVertexCloud with per-vertex attributes):
// imported points and dip data, algorithm results. On completion it derives
// the per-vertex label attribute ("Point Label Text", the property indices
// printed beside each point) from the horizon, dip, plunge and name values,
// and, unless given, the size and colour display settings.
class VertexCloudBuilder : public AbstractGeoVertexBuilder
{
public:
    explicit VertexCloudBuilder(const housekeeping::DocumentId& document);
    explicit VertexCloudBuilder(Model* model);
    ~VertexCloudBuilder() override;

    static std::shared_ptr<VertexCloudBuilder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<VertexCloudBuilder> create(Model* model);

    GeoId start(const GeoId& id) override;
    void clear() override;
    // Before start: a logged check and NULL_KEY.
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;

    std::shared_ptr<geo::geo_shapes::GeoVertexCloud> vertexCloudShape() { return m_vertexcloud_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoVertexCloud> vertexCloudShape() const { return m_vertexcloud_shape; }

    // Point data is drawn with the enhanced symbols: the object attribute
    // "Enhanced Symbol Rendering" of the cloud under construction.
    void setEnhancedSymbolRendering();

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    void deriveLabels();

    std::shared_ptr<geo::geo_shapes::GeoVertexCloud> m_vertexcloud_shape;
};

} // namespace nquarex::model::builder
