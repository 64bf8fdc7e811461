#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model {

// The area of the triangle by Heron's formula; 0 when s(s-a)(s-b)(s-c)
// falls below the general tolerance 1e-6, so that slivers count as empty.
double triangleAreaHeron(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2);

// Twice the area over the square of the one longest edge; 1 when the
// longest edge is not unique.
double triangleShapeRatio(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2);

} // namespace nquarex::model
