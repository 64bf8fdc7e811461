#pragma once

#include "model/builder/AbstractGeoEdgeBuilder.h"
#include "model/inc/BoundingBox.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model {
class Model;
namespace geo::geo_shapes {
class GeoPolylineCollection;
class GeoTriangleMesh;
} // namespace geo::geo_shapes
} // namespace nquarex::model

namespace nquarex::model::builder {

// Makes geos whose shape is a polyline collection: digitised horizons and
// faults, section traces, guide and construction lines, the lines of line
// formats. Vertices go to the current line; newLine begins the next one.
// An attached completion of a geo that names an existing polyline in
// "$parentGeoId" appends the built line to that parent instead of making a
// geo of its own.
class PolylineBuilder : public AbstractGeoEdgeBuilder
{
public:
    explicit PolylineBuilder(const housekeeping::DocumentId& document);
    explicit PolylineBuilder(Model* model);
    ~PolylineBuilder() override;

    static std::shared_ptr<PolylineBuilder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<PolylineBuilder> create(Model* model);
    // A started builder holding the twelve edges of the box in six lines.
    static std::shared_ptr<PolylineBuilder> create(const housekeeping::DocumentId& document, const BoundingBox<double>& box);

    // Also begins at the first line again, so that a builder reused after an
    // unattached completion makes no empty leading lines.
    GeoId start(const GeoId& id) override;
    void clear() override;
    // More than one vertex.
    bool valid() const override;
    double objLength() override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    // The key of an existing vertex within tolerance (model units) in x, y
    // and z, else of the appended point; only new vertices enter the table.
    virtual std::uint64_t insert_unique_vertex(double x, double y, double z, double tolerance);
    void setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape) override;
    void newPart() override { newLine(); }
    // Begins the next line once the current one holds a vertex; never makes
    // an empty line.
    void newLine() override;

    void setClosed();
    void setGuideLine(bool direction);
    // Moves the vertex at index to the scaled point; NULL_KEY beyond the shape.
    std::uint64_t setVertexByIndex(int index, double x, double y, double z);
    std::uint64_t numberVertices() const override;
    void addMeshBoundary(std::shared_ptr<const geo::geo_shapes::GeoTriangleMesh> mesh,
        const std::vector<std::uint64_t>& boundary, bool new_line);

    std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> polylineShape() { return m_polyline_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoPolylineCollection> polylineShape() const { return m_polyline_shape; }

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    bool checkShape() const;

    int m_currentLine = 0;
    std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> m_polyline_shape;
};

} // namespace nquarex::model::builder
