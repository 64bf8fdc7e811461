#pragma once

// Small in-memory shapes, builders and surface services for the snapping
// tests: enough geometry to drape lines and polygons vertically onto meshes
// and to find mesh boundaries, with a record of what the snapping asked.

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/SnapGeo.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapMeshBuilder.h"
#include "model/geo/geo_shapes/SnapPolygonBuilder.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapPolylines.h"
#include "model/geo/geo_shapes/SnapServices.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace snaptest {

using nquarex::model::BoundingBox;
using nquarex::model::GeoId;
using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using namespace nquarex::model::geo::geo_shapes;

class FakeLines : public SnapPolylines
{
public:
    FakeLines() = default;
    // One polyline through the points.
    explicit FakeLines(const std::vector<Point3<double>>& points);

    std::shared_ptr<SnapPolylines> createEmpty() const override { return std::make_shared<FakeLines>(); }
    std::shared_ptr<SnapPolylines> clone() const override { return std::make_shared<FakeLines>(*this); }
    std::uint64_t numberVertices() const override { return m_order.size(); }
    Point3<double> getVertexByKey(Key key) const override;
    Point3<double> getVertexByIndex(std::uint64_t index) const override;
    std::vector<Key> vertexKeys() const override { return m_order; }
    std::size_t numberPolylines() const override { return m_lines.size(); }
    std::vector<Key> polyline(std::size_t index) const override { return m_lines.at(index); }
    Key addVertex(const Point3<double>& p) override;
    Key addVertexEnd(const Point3<double>& p) override { return addVertex(p); }
    void addPolyline() override { m_lines.emplace_back(); }
    Key addVertexAfter(const Point3<double>& p, std::size_t position, std::size_t polyline) override;
    void clearVertices() override;
    void removeVerticesByKey(const std::set<Key>& keys) override;
    void removeEmptyPolylines() override;
    void reverse() override;
    void joinPolyLines(double distance) override;
    void joinAllPolyLines(double distance) override { joinPolyLines(distance); }
    void transform(const Matrix4x4<double>& matrix) override;

    // The positions of the polyline, in order.
    std::vector<Point3<double>> positions(std::size_t index = 0) const;

private:
    Key newKey(const Point3<double>& p);

    std::map<Key, Point3<double>> m_points;
    std::vector<Key> m_order;
    std::vector<std::vector<Key>> m_lines;
    Key m_next = 1;
};

class FakeMesh : public SnapMesh
{
public:
    FakeMesh() = default;
    // Vertices get the keys 1, 2, ... in order; triangles the keys 1, 2, ...
    FakeMesh(const std::vector<Point3<double>>& vertices, const std::vector<std::array<int, 3>>& triangles);
    // A rectangular grid of (nx + 1)·(ny + 1) vertices, two triangles per
    // cell, anticlockwise seen from above; z from the function; the cells
    // (i, j) listed in holes are left out.
    static std::shared_ptr<FakeMesh> grid(double x0, double y0, double step, int nx, int ny,
        const std::function<double(double, double)>& z, const std::vector<std::pair<int, int>>& holes = {});

    std::shared_ptr<SnapMesh> clone() const override { return std::make_shared<FakeMesh>(*this); }
    void transform(const Matrix4x4<double>& matrix) override;
    std::uint64_t numberVertices() const override { return m_points.size(); }
    Point3<double> getVertexByKey(std::uint64_t key) const override { return m_points.at(key); }
    std::vector<std::uint64_t> triangleKeys() const override;
    SnapTriangle triangle(std::uint64_t key) const override { return m_triangles.at(key); }
    Point3<double> averageNormal() const override;
    Point3<double> centroid() const override;
    BoundingBox<double> getBoundingBox() const override;
    std::vector<std::vector<std::uint64_t>> boundaryRings() const override;
    std::vector<SnapBoundary> boundaryTree() const override;
    void fixComplexOrientations() override { ++fixCalls; }

    // The height of the mesh below (x, y), if a triangle covers it.
    bool heightAt(double x, double y, double& z) const;

    bool repeatFirstKey = false;
    int fixCalls = 0;

private:
    void linkNeighbours();

    std::map<std::uint64_t, Point3<double>> m_points;
    std::map<std::uint64_t, SnapTriangle> m_triangles;
};

class FakeGeo : public SnapGeo
{
public:
    FakeGeo(std::uint64_t id, std::shared_ptr<SnapMesh> mesh, std::shared_ptr<SnapPolylines> lines = nullptr)
        : m_id(GeoId::build(id))
        , m_mesh(std::move(mesh))
        , m_lines(std::move(lines))
    {
    }
    GeoId id() const override { return m_id; }
    BoundingBox<double> bounding_box() const override;
    std::shared_ptr<SnapMesh> mesh() const override { return m_mesh; }
    std::shared_ptr<SnapPolylines> lines() const override { return m_lines; }
    void setOwner(nquarex::model::Model* model) override { owner = model; }

    nquarex::model::Model* owner = nullptr;
    BoundingBox<double> fixedBox; // used instead of the shape's box when valid

private:
    GeoId m_id;
    std::shared_ptr<SnapMesh> m_mesh;
    std::shared_ptr<SnapPolylines> m_lines;
};

class FakePolylineBuilder : public SnapPolylineBuilder
{
public:
    void start(GeoId) override;
    bool started() const override { return m_started; }
    std::uint64_t numberVertices() const override { return m_shape ? m_shape->numberVertices() : 0; }
    std::shared_ptr<SnapGeo> finish_unattached() override;
    void clear() override;
    void newLine() override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::shared_ptr<SnapPolylines> polylineShape() const override { return m_shape; }
    void setShape(const std::shared_ptr<SnapPolylines>& shape) override { m_shape = shape; }

private:
    bool m_started = false;
    std::shared_ptr<SnapPolylines> m_shape;
};

class FakeMeshBuilder : public SnapMeshBuilder
{
public:
    explicit FakeMeshBuilder(std::shared_ptr<SnapMesh> mesh = nullptr)
        : m_mesh(std::move(mesh))
    {
    }
    void start(GeoId) override
    {
        m_started = true;
        m_mesh = std::make_shared<FakeMesh>();
    }
    bool started() const override { return m_started; }
    std::uint64_t numberVertices() const override { return m_mesh ? m_mesh->numberVertices() : 0; }
    std::shared_ptr<SnapGeo> finish_unattached() override;
    std::shared_ptr<SnapMesh> triangleMeshShape() const override { return m_mesh; }
    void setShape(const std::shared_ptr<SnapMesh>& shape) override { m_mesh = shape; }

    // What the surface services built this mesh from, for the tests.
    std::vector<std::shared_ptr<const SnapPolylines>> madeFrom;
    std::vector<std::shared_ptr<SnapGeo>> mergedFrom;

private:
    bool m_started = false;
    std::shared_ptr<SnapMesh> m_mesh;
};

class FakePolygonBuilder : public SnapPolygonBuilder
{
public:
    void start(GeoId) override
    {
        m_started = true;
        m_shape = std::make_shared<FakeLines>();
    }
    bool started() const override { return m_started; }
    std::uint64_t numberVertices() const override { return m_shape ? m_shape->numberVertices() : 0; }
    std::shared_ptr<SnapGeo> finish_unattached() override;
    void newPolygon() override
    {
        if (m_shape)
            m_shape->addPolyline();
    }
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::shared_ptr<SnapPolylines> polygonShape() const override { return m_shape; }
    void setShape(const std::shared_ptr<SnapPolylines>& shape) override { m_shape = shape; }

private:
    bool m_started = false;
    std::shared_ptr<SnapPolylines> m_shape;
};

// Builders that remember their shapes; engines that drape vertically, join
// two lines by a ladder of triangles and merge meshes by collecting their
// vertices; scripted answers for the cuts, intersections and extensions.
class FakeServices : public SnapServices
{
public:
    std::shared_ptr<SnapPolylineBuilder> createPolylineBuilder() override
    {
        return std::make_shared<FakePolylineBuilder>();
    }
    std::shared_ptr<SnapMeshBuilder> createMeshBuilder() override
    {
        return std::make_shared<FakeMeshBuilder>();
    }
    std::shared_ptr<SnapPolygonBuilder> createPolygonBuilder() override
    {
        return std::make_shared<FakePolygonBuilder>();
    }
    BoundingBox<double> modelBoundingBox() override { return modelBox; }

    std::pair<std::shared_ptr<SnapPolylineBuilder>, std::vector<std::shared_ptr<SnapMeshBuilder>>>
    cut_surface_with_surface(
        const std::shared_ptr<SnapGeo>& surface, const SnapMesh& mesh, double tolerance) override;
    std::shared_ptr<SnapPolylineBuilder> intersect_surface_with_surface(
        const SnapMesh& first, const SnapMesh& second, double tolerance) override;
    std::shared_ptr<SnapPolylineBuilder> project_line_to_surface(
        const std::shared_ptr<SnapGeo>& line, const SnapMesh& mesh, double tolerance) override;
    std::shared_ptr<SnapMeshBuilder> build_mesh_surface_from_lines(
        const std::vector<std::shared_ptr<const SnapPolylines>>& lines, double joiningFactor, bool sortLines,
        bool uniqueVertices, double tolerance) override;
    std::shared_ptr<SnapMeshBuilder> mergeMeshes(
        const std::vector<std::shared_ptr<SnapGeo>>& meshes, bool merge) override;
    std::shared_ptr<SnapMeshBuilder> project_polygon_to_surfaces(const std::shared_ptr<SnapGeo>& polygon,
        const std::vector<std::shared_ptr<SnapGeo>>& surfaces, bool flag) override;
    std::shared_ptr<SnapMeshBuilder> extendSurfaceToBBox(
        const std::shared_ptr<SnapGeo>& surface, const BoundingBox<double>& box) override;

    // Scripted answers.
    std::vector<
        std::pair<std::shared_ptr<SnapPolylineBuilder>, std::vector<std::shared_ptr<SnapMeshBuilder>>>>
        cuts;
    std::function<std::shared_ptr<SnapPolylineBuilder>(const SnapMesh&, const SnapMesh&)> intersection;
    std::function<std::shared_ptr<SnapMeshBuilder>(const BoundingBox<double>&)> extension;
    BoundingBox<double> modelBox;

    // What was asked.
    int calls = 0;
    std::vector<BoundingBox<double>> extensionBoxes;
    std::vector<bool> uniqueFlags;
    std::vector<std::vector<Point3<double>>> drapedInputs; // the line vertices handed to the drape
    int merges = 0;
};

class FakeProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString& c) override { captions.push_back(c); }
    bool set_progress(int v) override
    {
        values.push_back(v);
        return cancelled;
    }
    int get_progress() override { return values.empty() ? 0 : values.back(); }
    void start_progress(bool) override { }
    void finish_progress() override { ++finished; }
    void pause_progress() override { }
    bool is_cancelled() override { return cancelled; }
    bool is_started() override { return true; }
    void set_non_determinate(bool) override { }

    bool cancelled = false;
    int finished = 0;
    std::vector<QString> captions;
    std::vector<int> values;
};

// A polyline builder already holding one line through the points.
std::shared_ptr<FakePolylineBuilder> lineBuilder(const std::vector<Point3<double>>& points);
// A mesh builder holding a mesh of the given number of triangles (a strip).
std::shared_ptr<FakeMeshBuilder> stripBuilder(int triangles);

} // namespace snaptest
