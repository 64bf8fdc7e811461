#include "base/core/OneVariableTerm.h"

namespace rkx::rkUtils::rkMath {

template class OneVariableTerm<double>;

} // namespace rkx::rkUtils::rkMath
