#pragma once

#include "model/inc/Point3.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// One crossing of two polyline collections (or of a collection and a
// segment). Segments are positions of their start key within their
// polyline; a crossing on an extension beyond a line's start has segment -1,
// one beyond its end the polyline's vertex count. A second polyline of -1
// means the second shape was a straight segment. Parameters are fractions of
// the polyline's length, -1 when not collected.
struct GeoPolylineCollectionIntersectionInfo
{
    Point3<double> point {0.0, 0.0, 0.0};
    std::int32_t firstPolyline = -1;
    std::int32_t firstSegment = -1;
    std::int32_t secondPolyline = -1;
    std::int32_t secondSegment = -1;
    double firstParameter = -1.0;
    double secondParameter = -1.0;
};

} // namespace nquarex::model::geo::geo_shapes
