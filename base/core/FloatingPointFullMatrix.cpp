#include "base/core/FloatingPointFullMatrix.h"

namespace rkx::rkUtils::rkMath {

template class FloatingPointFullMatrix<double>;

} // namespace rkx::rkUtils::rkMath
