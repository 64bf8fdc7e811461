#pragma once

#include "model/builder/AbstractGeoEdgeBuilder.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {
class GeoPin;
class GeoPolylineCollection;
} // namespace nquarex::model::geo::geo_shapes

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// Makes pins: small objects of one or more lines. Vertices go to the current
// line; newLine begins the next once the current one holds a vertex.
class Pin2Builder : public AbstractGeoEdgeBuilder
{
public:
    explicit Pin2Builder(const housekeeping::DocumentId& document);
    explicit Pin2Builder(Model* model);
    ~Pin2Builder() override;

    static std::shared_ptr<Pin2Builder> create(const housekeeping::DocumentId& document);

    // Also begins at the first line again, so that a second pin made by the
    // same builder has no empty leading lines.
    GeoId start(const GeoId& id) override;
    void clear() override;
    // More than one vertex.
    bool valid() const override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::uint64_t numberVertices() const override;
    // A collection that is no pin leaves the builder and the geo shapeless.
    void setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape) override;
    void newPart() override { newLine(); }
    void newLine() override;

    std::shared_ptr<geo::geo_shapes::GeoPin> pinShape() { return m_pin_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoPin> pinShape() const { return m_pin_shape; }

private:
    bool checkShape() const;

    std::shared_ptr<geo::geo_shapes::GeoPin> m_pin_shape;
    int m_currentLine = 0;
};

} // namespace nquarex::model::builder
