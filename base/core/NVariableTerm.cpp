#include "base/core/NVariableTerm.h"

namespace rkx::rkUtils::rkMath {

template class NVariableTerm<double>;

} // namespace rkx::rkUtils::rkMath
