#pragma once

#include "model/inc/BoundingBox.h"

#include <memory>
#include <utility>
#include <vector>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::geo::geo_shapes {

class SnapGeo;
class SnapMesh;
class SnapMeshBuilder;
class SnapPolygonBuilder;
class SnapPolylineBuilder;
class SnapPolylines;

// The builders and the surface algorithms that the snapping operations call:
// builder creation on the model's document, the mesh-intersection engine,
// surfaces between lines, mesh merging, polygon projection and surface
// extension. One implementation serves the whole process and is installed
// with setInstance; without one the snapping operations report failure.
class SnapServices
{
public:
    virtual ~SnapServices();

    static std::shared_ptr<SnapServices> instance();
    static void setInstance(const std::shared_ptr<SnapServices>& services);
    // The installed services working on the given model: the instance's own
    // answer to forModel, else the instance itself.
    static std::shared_ptr<SnapServices> instanceFor(Model* model);

    // Services that make their builders for the given model; empty when this
    // object serves every model as it is.
    virtual std::shared_ptr<SnapServices> forModel(Model* model);

    // New, unstarted builders for the document of the model.
    virtual std::shared_ptr<SnapPolylineBuilder> createPolylineBuilder() = 0;
    virtual std::shared_ptr<SnapMeshBuilder> createMeshBuilder() = 0;
    virtual std::shared_ptr<SnapPolygonBuilder> createPolygonBuilder() = 0;
    // The union of the valid boxes of the model's geos.
    virtual BoundingBox<double> modelBoundingBox() = 0;

    // The mesh-intersection engine with the given tolerance. The cut gives
    // the line along which the mesh cuts the surface and the pieces into
    // which the surface falls (both empty when they do not meet).
    virtual std::pair<std::shared_ptr<SnapPolylineBuilder>, std::vector<std::shared_ptr<SnapMeshBuilder>>>
    cut_surface_with_surface(const std::shared_ptr<SnapGeo>& surface, const SnapMesh& mesh, double tolerance)
        = 0;
    // The intersection lines of two meshes, or an empty pointer.
    virtual std::shared_ptr<SnapPolylineBuilder> intersect_surface_with_surface(
        const SnapMesh& first, const SnapMesh& second, double tolerance)
        = 0;
    // The line draped vertically onto the mesh (its ends first extended), or
    // an empty pointer when the line does not meet the mesh.
    virtual std::shared_ptr<SnapPolylineBuilder> project_line_to_surface(
        const std::shared_ptr<SnapGeo>& line, const SnapMesh& mesh, double tolerance)
        = 0;

    // A mesh joining consecutive lines by triangles (sorted first with the
    // sort flag; coincident vertices shared within the tolerance with the
    // unique flag), or an empty pointer.
    virtual std::shared_ptr<SnapMeshBuilder> build_mesh_surface_from_lines(
        const std::vector<std::shared_ptr<const SnapPolylines>>& lines, double joiningFactor, bool sortLines,
        bool uniqueVertices, double tolerance)
        = 0;
    // One mesh of all the meshes; with the flag coincident vertices merged.
    virtual std::shared_ptr<SnapMeshBuilder> mergeMeshes(
        const std::vector<std::shared_ptr<SnapGeo>>& meshes, bool mergeVertices)
        = 0;
    // The area of the surfaces that the polygon covers, or an empty pointer.
    virtual std::shared_ptr<SnapMeshBuilder> project_polygon_to_surfaces(
        const std::shared_ptr<SnapGeo>& polygon, const std::vector<std::shared_ptr<SnapGeo>>& surfaces,
        bool flag)
        = 0;
    // The surface extended to cover the box, or an empty pointer when the
    // geo is no mesh surface or the extension fails.
    virtual std::shared_ptr<SnapMeshBuilder> extendSurfaceToBBox(
        const std::shared_ptr<SnapGeo>& surface, const BoundingBox<double>& box)
        = 0;
};

} // namespace nquarex::model::geo::geo_shapes
