#pragma once

#include "base/core/FloatingPointVector.h"

namespace rkx::rkUtils::rkMath {

// A floating-point vector taken as a column: the right-hand sides and
// solutions of linear systems.
template<typename T>
class FloatingPointColumnVector : public FloatingPointVector<T>
{
public:
    using FloatingPointVector<T>::FloatingPointVector;
    FloatingPointColumnVector() = default;
};

extern template class FloatingPointColumnVector<double>;

} // namespace rkx::rkUtils::rkMath
