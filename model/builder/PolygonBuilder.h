#pragma once

#include "model/builder/AbstractGeoEdgeBuilder.h"

#include <cstdint>
#include <memory>

namespace nquarex::model {
class Model;
namespace geo::geo_shapes {
class GeoPolygon;
class GeoPolylineCollection;
} // namespace geo::geo_shapes
} // namespace nquarex::model

namespace nquarex::model::builder {

// Makes polygon geos: one or more closed rings (areas, heave and fault
// polygons, outlines). Vertices go to the current ring; newPolygon begins
// the next. It can also close the area between two open lines. An attached
// completion gives the geo a default fill pattern, or appends the ring to a
// polygon named in "$parentGeoId".
class PolygonBuilder : public AbstractGeoEdgeBuilder
{
public:
    explicit PolygonBuilder(const housekeeping::DocumentId& document);
    explicit PolygonBuilder(Model* model);
    ~PolygonBuilder() override;

    static std::shared_ptr<PolygonBuilder> create(const housekeeping::DocumentId& document);

    // Also begins at the first ring again (see PolylineBuilder::start).
    GeoId start(const GeoId& id) override;
    void clear() override;
    // More than two vertices.
    bool valid() const override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::uint64_t numberVertices() const override;
    void setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape) override;
    void setShape(std::shared_ptr<geo::geo_shapes::GeoPolygon> shape);
    void newPart() override { newPolygon(); }
    virtual void newPolygon();
    // Fills the builder (started when it is not) with the ring formed by the
    // first line and the second, the second turned round when that closes
    // the ring with the shorter jumps; the lines' ends that touch the other
    // line within 0.01 trim it. False for missing lines, lines of other than
    // one polyline, a builder that holds vertices already, or vertices lost
    // on the way.
    virtual bool polygonBetween2GeoPolylineCollections(std::shared_ptr<const geo::geo_shapes::GeoPolylineCollection> first,
        std::shared_ptr<const geo::geo_shapes::GeoPolylineCollection> second);

    std::uint64_t setVertexByIndex(int index, double x, double y, double z);
    double getArea() const;

    std::shared_ptr<geo::geo_shapes::GeoPolygon> polygonShape() { return m_polygon_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoPolygon> polygonShape() const { return m_polygon_shape; }

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    bool checkShape() const;

    std::shared_ptr<geo::geo_shapes::GeoPolygon> m_polygon_shape;
    int m_currentPolygon = 0;
};

} // namespace nquarex::model::builder
