#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model::mdl_utilities::VertexTools2D {

// The plan (x-y) distance from p to the segment a-b, z ignored; 0 when p
// lies within 1e-6 of an end on both axes.
double getMinimumDistanceToSegment(const Point3<double>& a, const Point3<double>& b, const Point3<double>& p);

} // namespace nquarex::model::mdl_utilities::VertexTools2D
