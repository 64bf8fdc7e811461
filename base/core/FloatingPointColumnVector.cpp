#include "base/core/FloatingPointColumnVector.h"

namespace rkx::rkUtils::rkMath {

template class FloatingPointColumnVector<double>;

} // namespace rkx::rkUtils::rkMath
