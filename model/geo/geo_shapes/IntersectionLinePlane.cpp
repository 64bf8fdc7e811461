#include "model/geo/geo_shapes/Intersection.h"

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/StraightLine.h"

namespace nquarex::model::geo::geo_shapes {

bool Intersection::intersectionFiniteLinePlane(
    const StraightLine& line, const Plane3D& plane, double tolerance, Point3<double>& out)
{
    return plane.intersectSegment(line.v0(), line.v1(), out, tolerance);
}

} // namespace nquarex::model::geo::geo_shapes
