#pragma once

// The snapping interfaces answered by the model's own shapes, geos and
// builders, and the snapping services that the product installs. The shape
// adapters share the wrapped shape: what the snapping changes through them
// changes the shape itself.

#include "model/geo/geo_shapes/SnapGeo.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapMeshBuilder.h"
#include "model/geo/geo_shapes/SnapPolygonBuilder.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapPolylines.h"
#include "model/geo/geo_shapes/SnapServices.h"

#include <memory>

namespace nquarex::model {
class Geo;
class Model;
namespace builder {
class MeshBuilder;
class PolygonBuilder;
class PolylineBuilder;
} // namespace builder
} // namespace nquarex::model

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;
class GeoTriangleMesh;

class ModelSnapPolylines : public SnapPolylines
{
public:
    explicit ModelSnapPolylines(std::shared_ptr<GeoPolylineCollection> shape);

    // The collection behind lines of any kind: the wrapped one, or a new one
    // with a copy of the lines.
    static std::shared_ptr<GeoPolylineCollection> collectionOf(const std::shared_ptr<SnapPolylines>& lines);
    const std::shared_ptr<GeoPolylineCollection>& collection() const { return m_shape; }

    std::shared_ptr<SnapPolylines> createEmpty() const override;
    std::shared_ptr<SnapPolylines> clone() const override;
    std::uint64_t numberVertices() const override;
    Point3<double> getVertexByKey(Key key) const override;
    Point3<double> getVertexByIndex(std::uint64_t index) const override;
    std::vector<Key> vertexKeys() const override;
    std::size_t numberPolylines() const override;
    std::vector<Key> polyline(std::size_t index) const override;
    Key addVertex(const Point3<double>& p) override;
    Key addVertexEnd(const Point3<double>& p) override;
    void addPolyline() override;
    Key addVertexAfter(const Point3<double>& p, std::size_t position, std::size_t polyline) override;
    void clearVertices() override;
    void removeVerticesByKey(const std::set<Key>& keys) override;
    void removeEmptyPolylines() override;
    void reverse() override;
    void joinPolyLines(double distance) override;
    void joinAllPolyLines(double distance) override;
    void transform(const Matrix4x4<double>& matrix) override;

private:
    std::shared_ptr<GeoPolylineCollection> m_shape;
};

class ModelSnapMesh : public SnapMesh
{
public:
    explicit ModelSnapMesh(std::shared_ptr<GeoTriangleMesh> mesh);

    // The triangle mesh behind a mesh of any kind: the wrapped one, or a new
    // one with a copy of the vertices and triangles.
    static std::shared_ptr<GeoTriangleMesh> meshOf(const SnapMesh& mesh);
    const std::shared_ptr<GeoTriangleMesh>& mesh() const { return m_mesh; }

    std::shared_ptr<SnapMesh> clone() const override;
    void transform(const Matrix4x4<double>& matrix) override;
    std::uint64_t numberVertices() const override;
    Point3<double> getVertexByKey(std::uint64_t key) const override;
    std::vector<std::uint64_t> triangleKeys() const override;
    SnapTriangle triangle(std::uint64_t key) const override;
    Point3<double> averageNormal() const override;
    Point3<double> centroid() const override;
    BoundingBox<double> getBoundingBox() const override;
    std::vector<std::vector<std::uint64_t>> boundaryRings() const override;
    std::vector<SnapBoundary> boundaryTree() const override;
    void fixComplexOrientations() override;

private:
    std::shared_ptr<GeoTriangleMesh> m_mesh;
};

class ModelSnapGeo : public SnapGeo
{
public:
    explicit ModelSnapGeo(std::shared_ptr<Geo> geo);
    // Empty for an empty geo.
    static std::shared_ptr<SnapGeo> wrap(std::shared_ptr<Geo> geo);
    const std::shared_ptr<Geo>& geo() const { return m_geo; }

    GeoId id() const override;
    BoundingBox<double> bounding_box() const override;
    std::shared_ptr<SnapMesh> mesh() const override;
    std::shared_ptr<SnapPolylines> lines() const override;
    void setOwner(Model* model) override;

private:
    std::shared_ptr<Geo> m_geo;
};

class ModelSnapPolylineBuilder : public SnapPolylineBuilder
{
public:
    explicit ModelSnapPolylineBuilder(std::shared_ptr<builder::PolylineBuilder> builder);
    const std::shared_ptr<builder::PolylineBuilder>& builder() const { return m_builder; }

    void start(GeoId id) override;
    bool started() const override;
    std::uint64_t numberVertices() const override;
    std::shared_ptr<SnapGeo> finish_unattached() override;
    void clear() override;
    void newLine() override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::shared_ptr<SnapPolylines> polylineShape() const override;
    void setShape(const std::shared_ptr<SnapPolylines>& shape) override;

private:
    std::shared_ptr<builder::PolylineBuilder> m_builder;
};

class ModelSnapMeshBuilder : public SnapMeshBuilder
{
public:
    explicit ModelSnapMeshBuilder(std::shared_ptr<builder::MeshBuilder> builder);
    const std::shared_ptr<builder::MeshBuilder>& builder() const { return m_builder; }

    void start(GeoId id) override;
    bool started() const override;
    std::uint64_t numberVertices() const override;
    std::shared_ptr<SnapGeo> finish_unattached() override;
    std::shared_ptr<SnapMesh> triangleMeshShape() const override;
    void setShape(const std::shared_ptr<SnapMesh>& shape) override;

private:
    std::shared_ptr<builder::MeshBuilder> m_builder;
};

class ModelSnapPolygonBuilder : public SnapPolygonBuilder
{
public:
    explicit ModelSnapPolygonBuilder(std::shared_ptr<builder::PolygonBuilder> builder);
    const std::shared_ptr<builder::PolygonBuilder>& builder() const { return m_builder; }

    void start(GeoId id) override;
    bool started() const override;
    std::uint64_t numberVertices() const override;
    std::shared_ptr<SnapGeo> finish_unattached() override;
    void newPolygon() override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::shared_ptr<SnapPolylines> polygonShape() const override;
    void setShape(const std::shared_ptr<SnapPolylines>& shape) override;

private:
    std::shared_ptr<builder::PolygonBuilder> m_builder;
};

// The snapping services of the product. The instance installed while the
// library loads serves no model of its own; SnapToSurface asks it for
// services bound to the model it works on, whose builders belong to that
// model. Without a model no builder can be made and the operations that
// need one report failure.
//
// Built here: the builders, the model's box, the vertical drape of lines
// onto a mesh, mesh merging, the band of triangles between consecutive
// lines and the intersection lines of two meshes. The cut of a surface by
// a mesh, the surface extension and the polygon drape have no engine yet:
// they answer empty, so the operations that need them report failure.
class ModelSnapServices : public SnapServices
{
public:
    explicit ModelSnapServices(Model* model = nullptr);

    std::shared_ptr<SnapServices> forModel(Model* model) override;

    std::shared_ptr<SnapPolylineBuilder> createPolylineBuilder() override;
    std::shared_ptr<SnapMeshBuilder> createMeshBuilder() override;
    std::shared_ptr<SnapPolygonBuilder> createPolygonBuilder() override;
    BoundingBox<double> modelBoundingBox() override;

    std::pair<std::shared_ptr<SnapPolylineBuilder>, std::vector<std::shared_ptr<SnapMeshBuilder>>>
    cut_surface_with_surface(const std::shared_ptr<SnapGeo>& surface, const SnapMesh& mesh, double tolerance) override;
    std::shared_ptr<SnapPolylineBuilder> intersect_surface_with_surface(
        const SnapMesh& first, const SnapMesh& second, double tolerance) override;
    std::shared_ptr<SnapPolylineBuilder> project_line_to_surface(
        const std::shared_ptr<SnapGeo>& line, const SnapMesh& mesh, double tolerance) override;
    std::shared_ptr<SnapMeshBuilder> build_mesh_surface_from_lines(
        const std::vector<std::shared_ptr<const SnapPolylines>>& lines, double joiningFactor, bool sortLines,
        bool uniqueVertices, double tolerance) override;
    std::shared_ptr<SnapMeshBuilder> mergeMeshes(
        const std::vector<std::shared_ptr<SnapGeo>>& meshes, bool mergeVertices) override;
    std::shared_ptr<SnapMeshBuilder> project_polygon_to_surfaces(const std::shared_ptr<SnapGeo>& polygon,
        const std::vector<std::shared_ptr<SnapGeo>>& surfaces, bool flag) override;
    std::shared_ptr<SnapMeshBuilder> extendSurfaceToBBox(
        const std::shared_ptr<SnapGeo>& surface, const BoundingBox<double>& box) override;

private:
    Model* m_model;
};

} // namespace nquarex::model::geo::geo_shapes
