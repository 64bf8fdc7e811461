#include "base/core/NVariablePolynomial.h"

namespace rkx::rkUtils::rkMath {

template class Vector<NVariableTerm<double>>;
template class NVariablePolynomial<double>;

} // namespace rkx::rkUtils::rkMath
