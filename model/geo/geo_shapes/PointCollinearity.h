#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// Whether three points lie on one line: two of them coincide per coordinate within tol, or the unit vectors
// from p to q and to r have |dot| within tol of 1.
bool isCollinear(const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, double tol);

} // namespace nquarex::model::geo::geo_shapes
