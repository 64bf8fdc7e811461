#include "base/core/FullMatrix.h"

namespace rkx::rkUtils::rkMath {

template class FullMatrix<double>;

} // namespace rkx::rkUtils::rkMath
