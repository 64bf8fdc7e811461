#pragma once

#include "model/builder/AbstractGeoVertexBuilder.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>

namespace nquarex::model {
class Model;
namespace geo::geo_shapes {
class ConstructionGrid2D;
class GeoGrid;
class GeoVertexSurface;
} // namespace geo::geo_shapes
} // namespace nquarex::model

namespace nquarex::model::builder {

// Makes regular-grid surface geos (a GeoGrid: a rotated lattice of nodes with
// one height each). A reader either sets node (i, j) directly, or calls
// initialize() and hands scattered points, which are averaged into the nodes
// of a sampling grid of the same geometry when the build completes attached.
// Node keys are j * (I size) + i; grid attributes are addressed by (i, j).
//
// Units: grid_origin and grid_spacing scale by the unit factors, the
// initialize with arguments scales the spacings but keeps the origin as
// given, node heights scale by the z factor; orientation is in radians except
// for rotate, which takes degrees.
class Grid2Builder : public AbstractGeoVertexBuilder
{
public:
    explicit Grid2Builder(const housekeeping::DocumentId& document);
    explicit Grid2Builder(Model* model);
    ~Grid2Builder() override;

    static std::shared_ptr<Grid2Builder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<Grid2Builder> create(Model* model);
    // A started builder around an existing grid (fresh identifier); without a
    // grid, a builder started on an empty one.
    static std::shared_ptr<Grid2Builder> create(
        const housekeeping::DocumentId& document, std::shared_ptr<geo::geo_shapes::GeoGrid> grid);
    // A started builder filled from a construction grid: mode 1 sizes the
    // grid like the source and sets each weighted node through
    // insert_vertex(i, j, z) (z factor applies), mode 2
    // takes the source's geometry and copies its weighted nodes unscaled. The
    // caller finishes the builder.
    static std::shared_ptr<Grid2Builder> create(const housekeeping::DocumentId& document,
        std::shared_ptr<geo::geo_shapes::ConstructionGrid2D> source, int mode);

    GeoId start(const GeoId& id) override;
    void clear() override;

    std::shared_ptr<geo::geo_shapes::GeoGrid> gripShape() { return m_grid_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoGrid> gripShape() const { return m_grid_shape; }
    // Null when the shape is not a grid.
    void setShape(std::shared_ptr<geo::geo_shapes::GeoVertexSurface> shape);
    std::shared_ptr<geo::geo_shapes::ConstructionGrid2D> samplingGrid() const { return m_sampling_grid; }

    // Origin as given; spacings in source units; orientation in radians. The
    // last argument is not used.
    void initialize(const Point3<double>& origin, double di, double dj, int ni, int nj, double orientation, bool);
    void grid_size(std::uint64_t ni, std::uint64_t nj);
    void grid_origin(double x, double y, double z);
    void grid_spacing(double di, double dj);
    void grid_orientation(double radians);
    // Degrees, rounded to single precision after conversion; turns the
    // sampling grid too. The pivot arguments are not used.
    void rotate(double degrees, double, double);
    // Starts sampling scattered points into a grid of the same geometry.
    bool initialize();
    // False for fewer than three nodes along an axis or when memory is gone.
    bool canAllocateGrid(int ni, int nj) const;

    // Sets node (i, j); its key, which also joins the vertex-index table. A
    // node set again keeps the last height; off the lattice: the null key.
    virtual std::uint64_t insert_vertex(std::uint64_t i, std::uint64_t j, double z);
    // A scattered point for the sampling grid; ignored without one. Always
    // the null key: the point becomes no node of its own.
    std::uint64_t insert_vertex(double x, double y, double z) override;

    using AbstractGeoVertexBuilder::attach_attribute_to_vertex;
    void attach_attribute_to_vertex(
        std::uint64_t i, std::uint64_t j, const std::string& attribute_type, int property, const std::any& value);
    void attach_vector_attribute_to_vertex(std::uint64_t i, std::uint64_t j, const std::string& attribute_type,
        int property, const std::vector<std::any>& values);
    using AbstractGeoVertexBuilder::attach_vector_attribute_to_vertex;

    // Copies the nodes (and optionally the vertex attributes) of a
    // construction-grid geo of exactly the same geometry; takes its colour in
    // any case.
    void addConstructionGrid2D(std::shared_ptr<const Geo> source, bool copyAttributes);

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    // Nodes are addressed by (i, j), never by a key of the caller's choosing.
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    bool hasGrid() const;

    std::shared_ptr<geo::geo_shapes::GeoGrid> m_grid_shape;
    std::shared_ptr<geo::geo_shapes::ConstructionGrid2D> m_sampling_grid;
};

} // namespace nquarex::model::builder
