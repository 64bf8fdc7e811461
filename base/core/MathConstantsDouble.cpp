#include "base/core/MathConstantsDouble.h"

namespace rkx::rkUtils::rkMath {

MathConstantsDouble::~MathConstantsDouble() = default;

} // namespace rkx::rkUtils::rkMath
