#include "model/geo/geo_shapes/IntersectSurfaceSSegment.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

void IntersectSurfaceSSegment::set(const Point3<double>& a, const Point3<double>& b)
{
    start.set(a);
    end.set(b);
}

bool IntersectSurfaceSSegment::singlePoint(double tolerance) const
{
    return std::fabs(start.point.x() - end.point.x()) <= tolerance
        && std::fabs(start.point.y() - end.point.y()) <= tolerance
        && std::fabs(start.point.z() - end.point.z()) <= tolerance;
}

bool IntersectSurfaceSSegment::runsAlongTriangleEdge(std::uint64_t a, std::uint64_t b) const
{
    return start.onTriangleEdge(a, b) && end.onTriangleEdge(a, b);
}

} // namespace nquarex::model::geo::geo_shapes
