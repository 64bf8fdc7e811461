#pragma once

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"

#include <QSet>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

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
class SnapServices;

// Closes the gap between a source surface and target surfaces: trims the
// source where targets cut it, extends it to meet every target, finds the
// part of its boundary that faces the targets and triangulates the band
// between that edge and the line where the extended source meets the
// targets. It also joins two meshes along selected boundary arcs, and lays
// lines and polygons onto the plane of a target and drapes them onto it.
//
// Nothing is inserted into the model: results go into builders that the
// caller owns and finishes; intermediate geos are finished unattached. No
// operation throws for bad geometry; each reports failure by returning
// false. One object serves one snapping operation.
class SnapToSurface
{
public:
    using TargetLines = std::map<GeoId, std::shared_ptr<SnapPolylineBuilder>>;
    using KeySet = QSet<std::uint64_t>;

    // Uses the process's snapping services for the model (SnapServices::instanceFor).
    SnapToSurface(Model* model, rkBase::AbstractProgress* progress);
    SnapToSurface(Model* model, rkBase::AbstractProgress* progress, std::shared_ptr<SnapServices> services);
    SnapToSurface(const SnapToSurface&) = default;
    SnapToSurface& operator=(const SnapToSurface&) = default;
    ~SnapToSurface();

    bool sourceTrimmed() const { return m_sourceTrimmed; }
    std::shared_ptr<SnapGeo> getUpdatedSource() { return m_updatedSource; }

    // --- Surfaces between edges ---

    // The whole snapping operation. The source-edge and target-line builders
    // must exist; a non-empty triangle set limits the source triangles whose
    // boundary edges are examined. A set stop flag makes the call fail at
    // once; every failure sets it (when given) and finishes the progress.
    bool createSurfaceFromSourceToTargets(std::shared_ptr<SnapGeo> source,
        const std::vector<std::shared_ptr<SnapGeo>>& targets, std::shared_ptr<SnapMeshBuilder>& surface,
        std::shared_ptr<SnapPolylineBuilder>& sourceEdge, std::shared_ptr<SnapPolylineBuilder>& targetLine,
        TargetLines& targetLines, const KeySet& sourceTriangles, bool* stop);
    // Triangulates the band between two lines; after a trimming that cut the
    // source, the stretches the lines share along the cut lines are left out.
    bool createSurfaceFromEdgeToEdge(std::shared_ptr<SnapMeshBuilder>& surface,
        std::shared_ptr<SnapPolylines> sourceEdge, std::shared_ptr<SnapPolylines> targetLine);
    // Joins two mesh geos by the band between their boundary arcs that span
    // the selected vertices.
    bool joinSurfacesWithVertexSelections(std::shared_ptr<SnapGeo> first, const KeySet& firstKeys,
        std::shared_ptr<SnapGeo> second, const KeySet& secondKeys, std::shared_ptr<SnapMeshBuilder>& result);
    // The intersection line of the source with one target, reduced to one polyline.
    bool createTargetLine(std::shared_ptr<const SnapGeo> source, std::shared_ptr<const SnapMesh> target,
        std::shared_ptr<SnapPolylineBuilder>& line);
    // Copies every per-target line into one builder and joins touching ends.
    bool combineTargetLines(std::shared_ptr<SnapPolylineBuilder>& combined, TargetLines& targetLines);

    // --- Source edges ---

    // The outer boundaries of the mesh, with the holes inside them on request.
    static bool addWholeSurfaceEdgeToBuilder(std::shared_ptr<const SnapMesh> mesh,
        std::shared_ptr<SnapPolylineBuilder>& builder, bool includeHoles);
    // The arc of the exterior boundary ring that spans the selected vertices.
    static bool addSurfaceEdgeIncludingKeysToBuilder(std::shared_ptr<const SnapMesh> mesh, const KeySet& keys,
        std::shared_ptr<SnapPolylineBuilder>& builder);
    // The part of the source boundary whose edges look towards the targets.
    bool getSourceEdgeFacingTarget(std::shared_ptr<const SnapMesh> source,
        std::vector<std::shared_ptr<const SnapMesh>> targets, std::shared_ptr<SnapPolylineBuilder>& builder,
        const KeySet& triangles);

    // --- Target planes and projections ---

    // The target mesh's best plane through its centroid: strike = normal ×
    // up, dip = strike × normal. An invalid plane when the geo has no mesh.
    static Plane3D getAngledSurfacePlane(std::shared_ptr<const SnapGeo> geo, Point3<double>& origin,
        Point3<double>& strike, Point3<double>& dip, Point3<double>& normal);
    // The vertical plane along the target's strike; the origin becomes the
    // centroid only with useCentroid.
    static Plane3D getVerticalSurfacePlane(std::shared_ptr<const SnapGeo> geo, Point3<double>& origin,
        Point3<double>& strike, Point3<double>& horizontalNormal, bool useCentroid);

    // A 3D line in 2D coordinates (u, v, 0) of a plane; the output line is
    // cleared first and receives one polyline. True when it got a vertex.
    bool getTargetLineOnAngledSurfacePlane(std::shared_ptr<const SnapPolylines> line, SnapPolylines& out,
        std::shared_ptr<const Plane3D> plane, const Point3<double>& origin);
    bool getTargetLineOnAngledSurfacePlane(std::shared_ptr<const SnapPolylines> line,
        std::shared_ptr<const SnapGeo> geo, SnapPolylines& out, Plane3D& plane);
    bool getTargetLineOnVerticalSurfacePlane(std::shared_ptr<const SnapPolylines> line, SnapPolylines& out,
        std::shared_ptr<const Plane3D> plane, const Point3<double>& origin);
    bool getTargetLineOnVerticalSurfacePlane(std::shared_ptr<const SnapPolylines> line,
        std::shared_ptr<const SnapGeo> geo, SnapPolylines& out, Plane3D& plane);
    bool getTargetLineOnHorizontalSurfacePlane(std::shared_ptr<const SnapPolylines> line,
        const Point3<double>& origin, SnapPolylines& out, const Plane3D& plane);

    // A 2D line in plane coordinates, lifted onto the plane and draped onto
    // the target along the plane's normal, into the result builder.
    bool projectAngledLineOntoTargetSurface(std::shared_ptr<const SnapGeo> geo,
        std::shared_ptr<const SnapPolylines> line, std::shared_ptr<SnapPolylineBuilder>& result);
    bool projectVerticalLineOntoTargetSurface(std::shared_ptr<const SnapGeo> geo,
        std::shared_ptr<const SnapPolylines> line, std::shared_ptr<SnapPolylineBuilder>& result);
    bool projectHorizontalLineOntoTargetSurface(std::shared_ptr<const SnapMesh> mesh,
        const Point3<double>& origin, std::shared_ptr<const SnapPolylines> line,
        std::shared_ptr<SnapPolylineBuilder>& result);
    bool projectLineOntoSurface(std::shared_ptr<const SnapMesh> mesh,
        std::shared_ptr<const SnapPolylines> line, std::shared_ptr<SnapPolylineBuilder>& result,
        std::shared_ptr<const Plane3D> plane, const Point3<double>& origin);

    // A 2D polygon in plane coordinates draped onto the target as a mesh.
    bool projectAngledPolygonOntoTargetSurface(std::shared_ptr<const SnapPolylines> polygon,
        std::shared_ptr<const SnapGeo> geo, std::shared_ptr<SnapMeshBuilder>& result);
    bool projectVerticalPolygonOntoTargetSurface(std::shared_ptr<const SnapPolylines> polygon,
        std::shared_ptr<const SnapGeo> geo, std::shared_ptr<SnapMeshBuilder>& result);
    // The 2D polygon lifted onto the plane, in a new polygon builder (empty
    // without snapping services).
    std::shared_ptr<SnapPolygonBuilder> translatePolygonOnPlaneIntoGlobalCoordinates(
        std::shared_ptr<const SnapPolylines> polygon, const Plane3D& plane, const Point3<double>& xAxis,
        const Point3<double>& yAxis, const Point3<double>& origin);

private:
    bool trimSourceToTargets(
        std::shared_ptr<SnapGeo>& source, const std::vector<std::shared_ptr<SnapGeo>>& targets);
    bool createAllTargetLines(const std::vector<std::shared_ptr<SnapGeo>>& targets, TargetLines& targetLines);
    bool doesEdgeFaceTargets(const Point3<double>& normal, const std::uint64_t& key1,
        const std::uint64_t& key2, const Point3<double>& p1, const Point3<double>& p2,
        const Point3<double>& opposite, std::vector<std::shared_ptr<const SnapMesh>> targets,
        KeySet& facing) const;
    void projectTargetLineOntoPlane(std::shared_ptr<const SnapPolylines> line, const Plane3D& plane,
        const Point3<double>& origin, const Point3<double>& direction, const Point3<double>& xAxis,
        const Point3<double>& yAxis, SnapPolylines& out);
    bool project2DLineOntoTargetSurface(const SnapPolylines& line, const Plane3D& plane,
        const Point3<double>& xAxis, const Point3<double>& yAxis, const Point3<double>& origin,
        const Point3<double>& normal, std::shared_ptr<const SnapMesh> mesh,
        std::shared_ptr<SnapPolylineBuilder>& result);
    bool projectPolygonOntoTargetSurface(std::shared_ptr<const SnapPolylines> polygon, const Plane3D& plane,
        const Point3<double>& xAxis, const Point3<double>& yAxis, const Point3<double>& origin,
        const Point3<double>& normal, std::shared_ptr<const SnapGeo> geo,
        std::shared_ptr<SnapMeshBuilder>& result);
    bool cancelled() const;

    Model* m_model;
    rkBase::AbstractProgress* m_progress;
    bool m_sourceTrimmed = false;
    std::shared_ptr<SnapGeo> m_updatedSource;
    std::vector<std::shared_ptr<const SnapPolylines>> m_cutLines;
    std::shared_ptr<SnapServices> m_services;
};

} // namespace nquarex::model::geo::geo_shapes
