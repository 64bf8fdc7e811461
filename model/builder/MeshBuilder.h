#pragma once

#include "model/builder/AbstractGeoFaceBuilder.h"
#include "model/inc/BoundingBox.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model {
class Model;
namespace geo::geo_shapes {
class ConstructionGrid2D;
class GeoTriangleMesh;
class GeoVertexSurface;
} // namespace geo::geo_shapes
} // namespace nquarex::model

namespace nquarex::model::builder {

// Makes triangle-mesh surface geos. Vertices are inserted by position and
// named afterwards by their insertion index (insert_triangle, insert_facet)
// or by the mesh's own keys (insert_triangle_by_key). A builder can also
// adopt an existing mesh whole. The builder does not reorient triangles;
// updateConnectivity makes their winding consistent on request.
class MeshBuilder : public AbstractGeoFaceBuilder
{
public:
    explicit MeshBuilder(const housekeeping::DocumentId& document);
    explicit MeshBuilder(Model* model);
    ~MeshBuilder() override;

    static std::shared_ptr<MeshBuilder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<MeshBuilder> create(Model* model);
    // A started builder over the given mesh itself (not a copy), with the
    // given attribute handler when there is one; fed by key from then on.
    static std::shared_ptr<MeshBuilder> create(
        const housekeeping::DocumentId& document, std::shared_ptr<geo::geo_shapes::GeoTriangleMesh> mesh);
    static std::shared_ptr<MeshBuilder> create(const housekeeping::DocumentId& document,
        std::shared_ptr<geo::geo_shapes::GeoTriangleMesh> mesh, std::shared_ptr<AttributeHandler> handler);

    // A started builder holding the closed box, its twelve triangles facing
    // outwards; and one holding the box's horizontal rectangle at height z,
    // facing up.
    static std::shared_ptr<MeshBuilder> create(const housekeeping::DocumentId& document, const BoundingBox<double>& box);
    static std::shared_ptr<MeshBuilder> create(
        const housekeeping::DocumentId& document, const BoundingBox<double>& box, double z);
    // A started builder holding the surface of the grid's filled nodes, in
    // model coordinates; each cell of four filled nodes is split along the
    // diagonal whose end heights differ less. Null for a null grid.
    static std::shared_ptr<MeshBuilder> create(
        const housekeeping::DocumentId& document, std::shared_ptr<geo::geo_shapes::ConstructionGrid2D> grid);

    GeoId start(const GeoId& id) override;
    void clear() override;
    // A mesh with at least one triangle.
    bool valid() const override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    // Three indices make one triangle; more make a polygon triangulated in
    // its own plane.
    void insert_facet(const std::vector<std::uint64_t>& indices) override;
    // The key of a vertex within tolerance (model units), else of a new one;
    // only new vertices get an index.
    virtual std::uint64_t insert_unique_vertex(double x, double y, double z, double tolerance);
    // Over the vertices at insertion indices i, j, k. An index beyond the
    // table (or a call before start) makes no triangle: NULL_KEY.
    virtual std::uint64_t insert_triangle(std::uint64_t i, std::uint64_t j, std::uint64_t k);
    virtual std::uint64_t insert_triangle_by_key(std::uint64_t triangleKey, std::uint64_t a, std::uint64_t b, std::uint64_t c);
    virtual std::uint64_t insert_triangle_by_key(std::uint64_t a, std::uint64_t b, std::uint64_t c);

    std::shared_ptr<geo::geo_shapes::GeoTriangleMesh> triangleMeshShape() { return m_mesh; }
    std::shared_ptr<const geo::geo_shapes::GeoTriangleMesh> triangleMeshShape() const { return m_mesh; }
    void setShape(std::shared_ptr<geo::geo_shapes::GeoVertexSurface> surface);
    void updateAdjacencyData();
    // Consistent triangle winding; false without a mesh of four vertices.
    bool updateConnectivity(rkBase::AbstractProgress* progress);
    bool hasTriangles() const { return m_triangles; }
    // Triangulates the vertices inserted in this build (Delaunay in x and y,
    // or in the least-squares plane through them with fittedPlane), the
    // triangles facing up (or along the plane's normal). False for fewer
    // than three vertices, a builder fed by key, when cancelled, or when no
    // triangle came out.
    bool defaultTessalation(rkBase::AbstractProgress* progress, bool fittedPlane);

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    bool m_triangles = false;
    std::shared_ptr<geo::geo_shapes::GeoTriangleMesh> m_mesh;
};

} // namespace nquarex::model::builder
