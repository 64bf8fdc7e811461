#include "model/geo/geo_shapes/SnapEdgeOverlap.h"

#include "model/geo/geo_shapes/IntersectTriangleWithSegments.h"

namespace nquarex::model::geo::geo_shapes {

bool segmentOverlapsTriangleExactly(double sx, double sy, const double (&t)[6])
{
    return SegmentTriangleIntersection2D(0.0, 0.0, sx, sy).overlapsTriangle(t[0], t[1], t[2], t[3], t[4], t[5]);
}

} // namespace nquarex::model::geo::geo_shapes
