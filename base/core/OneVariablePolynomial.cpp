#include "base/core/OneVariablePolynomial.h"

namespace rkx::rkUtils::rkMath {

template class OneVariablePolynomial<double>;

} // namespace rkx::rkUtils::rkMath
