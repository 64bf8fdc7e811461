#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <memory>
#include <vector>

namespace rkBase {
class ContourSettings;
}

namespace nquarex::model::geo::geo_shapes {

class CutSurface;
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
