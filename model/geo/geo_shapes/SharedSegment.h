#pragma once

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {

class SnapPolylines;

// A stretch along which a source edge and a target line coincide: one
// polyline of a cut line, bounded by a plane at each end that faces away
// from the polyline.
struct SharedSegment
{
    // From the polyline with the given index of the line. The record is
    // invalid when that polyline does not exist or has fewer than two
    // vertices, or when an end plane has no normal (repeated end vertices).
    SharedSegment(const SnapPolylines& line, std::size_t polylineIndex, std::uint64_t id, double tolerance);

    std::uint64_t id = 0; // ordinal among the valid records; the key of the section it ends
    Plane3D startPlane; // through the first vertex, normal first − second
    Plane3D endPlane; // through the last vertex, normal last − second-to-last
    Point3<double> startPoint;
    Point3<double> endPoint;
    double tolerance = 0.0;
    bool valid = false;
};

} // namespace nquarex::model::geo::geo_shapes
