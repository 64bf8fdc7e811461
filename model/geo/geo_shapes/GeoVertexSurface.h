#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <memory>
#include <vector>

namespace rkBase {
class ContourSettings;
}

namespace nquarex::model {
class Section;
}

namespace nquarex::model::geo::geo_shapes {

class CutSurface;
class GeoPolygon;
class GeoPolylineCollection;

// The base of the surface shapes made of keyed vertices (triangle meshes,
// grids): every surface has an area, and the unit normal of a triangle of
// three positions is the same for all of them.
class GeoVertexSurface : public GeoVertexShape
{
public:
    ~GeoVertexSurface() override = default;
    // Hands the shape to a GeoVertexSurfaceVisitor (ConstGeoVertexSurfaceVisitor for the
    // const form), otherwise to the dispatch of GeoVertexShape.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;

    // The surface's boundary lines as key lists in lines; false here, for a
    // surface without a boundary of its own.
    virtual bool boundaryLines(GeoPolylineCollection& lines, bool exteriorFirst, bool adjacencyCurrent) const
    {
        (void)lines;
        (void)exteriorFirst;
        (void)adjacencyCurrent;
        return false;
    }
    // The lines in which the plane cuts the surface; null when it misses.
    // The form with a cut surface leaves the records of the cut there.
    virtual std::shared_ptr<GeoPolylineCollection> cutWithPlane(const Plane3D& plane) const = 0;
    virtual std::shared_ptr<GeoPolylineCollection> cutWithPlane(
        const Plane3D& plane, std::shared_ptr<CutSurface> cutSurface) const = 0;
    virtual double area() const = 0;
    // The iso-lines of the surface at the settings' levels, one collection
    // per level.
    virtual std::vector<std::shared_ptr<GeoPolylineCollection>> contours(
        const rkBase::ContourSettings& settings) const = 0;

    // The line laid onto the surface along direction: the cut of the
    // surface by the wall the line sweeps along direction, simplified first
    // and running the same way as the line unless the line is closed.
    std::shared_ptr<GeoPolylineCollection> projectLine(
        const std::shared_ptr<const GeoPolylineCollection>& line, const Point3<double>& direction, bool join) const;
    std::shared_ptr<GeoPolylineCollection> projectPolygon(
        const std::shared_ptr<const GeoPolygon>& polygon, const Point3<double>& direction) const;
    // Slices every polyline of lines on its own; the slice of polyline i
    // becomes polyline i of the result, which may therefore hold empty
    // polylines. Never null.
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithPolylineCollection(
        const std::shared_ptr<const GeoPolylineCollection>& lines, const Point3<double>& direction, bool trim,
        bool join) const;
    // The cut of the surface along the trace seen along direction: a
    // straight trace by the wall through its two ends, a dog-leg trace
    // segment by segment, pieces joined within 0.005. Null when the trace
    // has fewer than two vertices or nothing is cut.
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithTrace(
        const std::shared_ptr<const GeoPolylineCollection>& trace, const Point3<double>& direction, bool trim,
        bool join) const;
    // The same through a cut surface that keeps the records of the cut; it
    // cuts along the straight segment between the trace's ends.
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithTrace(
        const std::shared_ptr<const GeoPolylineCollection>& trace, const Point3<double>& direction, bool trim,
        bool join, std::shared_ptr<CutSurface> cutSurface) const;
    // Vertical slices, seen from above.
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithTrace(
        const std::shared_ptr<const GeoPolylineCollection>& trace, bool trim, bool join) const;
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithTrace(
        const std::shared_ptr<const GeoPolylineCollection>& trace, bool trim, bool join,
        std::shared_ptr<CutSurface> cutSurface) const;
    // The section's trace line, sliced vertically without trimming or joining.
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithSectionTrace(const std::shared_ptr<Section>& section) const;
    std::shared_ptr<GeoPolylineCollection> sliceSurfaceWithSectionTrace(
        const std::shared_ptr<Section>& section, std::shared_ptr<CutSurface> cutSurface) const;

    // The unit normal (b - a) x (c - a); (0, 0, 1) when that cross product
    // is within 1e-5 of zero length (collinear or coincident points).
    static Point3<double> triangleNormal(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c);

protected:
    // The cut by the plane that holds the segment's first two vertices and
    // the direction (a new cut surface, or the one given). Null for a
    // segment without two distinct vertices or a direction along it.
    std::shared_ptr<GeoPolylineCollection> cutSegment(
        const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction) const;
    std::shared_ptr<GeoPolylineCollection> cutSegment(
        const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction,
        std::shared_ptr<CutSurface> cutSurface) const;

    GeoVertexSurface() = default;
    explicit GeoVertexSurface(const VertexStorageType& type)
        : GeoVertexShape(type)
    {
    }
    explicit GeoVertexSurface(std::shared_ptr<GeoVertexShapeStorage> storage)
        : GeoVertexShape(std::move(storage))
    {
    }
    GeoVertexSurface(const GeoVertexSurface& other) = default;
    GeoVertexSurface& operator=(const GeoVertexSurface& other) = default;
};

} // namespace nquarex::model::geo::geo_shapes
