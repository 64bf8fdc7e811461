#include "base/core/Vector.h"

namespace rkx::rkUtils::rkMath {

template class Vector<double>;
template class Vector<int>;

} // namespace rkx::rkUtils::rkMath
