#pragma once

namespace nquarex::model::geo::geo_shapes {

// Whether the segment from (0, 0) to (sx, sy) and the triangle with the
// corners (x0, y0), (x1, y1), (x2, y2) share a stretch of positive length
// (a single touching point does not count), decided in exact arithmetic. A
// flat triangle counts by its sides; a segment of zero length never overlaps.
bool segmentOverlapsTriangleExactly(double sx, double sy, const double (&triangle)[6]);

} // namespace nquarex::model::geo::geo_shapes
