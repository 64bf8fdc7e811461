#pragma once

#include "model/inc/Matrix4x4.h"

namespace nquarex::model::math {

// The inverse by cofactors; the zero matrix when |det| is at
// most MathConstantsDouble::ZERO_TOLERANCE (1e-8).
Matrix4x4<double> invert4x4(const Matrix4x4<double>& m);

} // namespace nquarex::model::math
