#pragma once

#include "model/geo/geo_shapes/Intersection.h"
#include "model/geo/geo_shapes/Plane3D.h"

namespace nquarex::model::geo::geo_shapes {

// Where a plane cuts the twelve edges of a box: the corners of the polygon
// of the plane inside the box (a corner of the box on the plane appears
// once per edge that meets there).
class BoundingBoxPlaneIntersection : public Intersection
{
public:
    BoundingBoxPlaneIntersection(const BoundingBox<double>& box, const Plane3D& plane, double tolerance = 0.001);

    void setBoundingBox(const BoundingBox<double>& box) { m_box = box; }
    void setPlane(const Plane3D& plane) { m_plane = plane; }
    const Plane3D& getPlane() const { return m_plane; }
    const BoundingBox<double>& getBoundingBox() const { return m_box; }

    // Bottom-face edges, top-face edges, then the vertical edges; true when
    // any edge meets the plane.
    bool test();

private:
    BoundingBox<double> m_box;
    Plane3D m_plane;
};

} // namespace nquarex::model::geo::geo_shapes
