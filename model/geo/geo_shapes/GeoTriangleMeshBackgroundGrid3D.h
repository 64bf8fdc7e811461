#pragma once

#include "model/geo/geo_shapes/CellArrayBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoTriangleMeshBackgroundGridCell3D.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class Ray3D;

// A background grid over a triangle mesh: each cell lists the keys of the
// triangles whose boxes reach it, so that box, segment, polyline and ray
// queries test only the triangles of a few cells. Built and filled once; it
// keeps the mesh alive and does not follow its later edits.
class GeoTriangleMeshBackgroundGrid3D : public CellArrayBackgroundGrid3D<GeoTriangleMeshBackgroundGridCell3D>
{
public:
    // A triangle key and a point on that triangle.
    using Hit = std::pair<std::uint64_t, Point3<double>>;

    // Counts, centre and widths from the mesh's box and vertex count; no
    // cells for a mesh thin in two or more directions.
    explicit GeoTriangleMeshBackgroundGrid3D(std::shared_ptr<const GeoTriangleMesh> mesh);
    GeoTriangleMeshBackgroundGrid3D(std::shared_ptr<const GeoTriangleMesh> mesh, int nI, int nJ, int nK,
        const Point3<double>& centre, double xWidth, double yWidth, double zWidth);
    ~GeoTriangleMeshBackgroundGrid3D() override;

    bool fillCells();
    // Inserts the triangle keys of the cells near the box (with exact, only
    // those whose own box meets it); false when the box reaches no cell.
    bool trianglesIntersectedByBBox(const BoundingBox<double>& box, std::set<std::uint64_t>& keys, bool exact);
    // Appends (key, crossing) for each triangle the segment a-b crosses,
    // each triangle once per call.
    void trianglesIntersectedBySegment(const Point3<double>& a, const Point3<double>& b, std::vector<Hit>& hits);
    // Clears the output; the segment query for each pair of points.
    bool trianglesIntersectedByPolyline(const std::vector<Point3<double>>& points, std::vector<Hit>& hits);
    // Clears the output; (key, hit) for each triangle the ray's line meets,
    // in no fixed order.
    void trianglesIntersectedByRay(const Ray3D& ray, std::vector<Hit>& hits);
    // Whether the plane of a listed triangle lies closer than distance to
    // the point; the second form also gives the nearest entry's position and
    // whether the point lies below its plane.
    bool isVertexWithinDistanceOfTrianglePlanes(
        const std::vector<Hit>& entries, const Point3<double>& point, double distance) const;
    bool isVertexWithinDistanceOfTrianglePlanes(const std::vector<Hit>& entries, const Point3<double>& point,
        double distance, int& nearest, bool& below) const;
    // The listed point nearest to the point; false for no entry.
    bool nearestIntersection(std::vector<Hit> entries, const Point3<double>& point, Point3<double>& nearestPoint) const;
    bool addTriangleKeyToCell(std::uint64_t key, const Point3<double>& p);
    std::vector<std::uint64_t> cellTriangleKeys(const Point3<double>& p) const;
    GeoTriangleMeshBackgroundGridCell3D* vertexCell(const Point3<double>& p) { return cellOf(p); }

    // The box of a triangle's three corners; empty for a key the mesh does
    // not hold.
    static BoundingBox<double> triangleBoundingBox(const GeoTriangleMesh& mesh, std::uint64_t key);

private:
    bool corners(std::uint64_t key, Point3<double> (&p)[3]) const;

    std::shared_ptr<const GeoTriangleMesh> m_shape;
};

} // namespace nquarex::model::geo::geo_shapes
