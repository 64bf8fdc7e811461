#include "base/core/FloatingPointVector.h"

namespace rkx::rkUtils::rkMath {

template class FloatingPointVector<double>;

} // namespace rkx::rkUtils::rkMath
