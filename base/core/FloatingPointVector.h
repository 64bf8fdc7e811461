#pragma once

#include "base/core/MathConstantsDouble.h"
#include "base/core/Vector.h"

namespace rkx::rkUtils::rkMath {

// A vector of floating-point values that knows its range.
template<typename T>
class FloatingPointVector : public Vector<T>
{
public:
    using Vector<T>::Vector;
    FloatingPointVector() = default;

    // The smallest and largest element and their difference; all three 0
    // for an empty vector.
    void getRange(double& min, double& max, double& range) const;
};

template<typename T>
void FloatingPointVector<T>::getRange(double& min, double& max, double& range) const
{
    if (this->m_count == 0) {
        min = max = range = 0.0;
        return;
    }
    min = MathConstantsDouble::POSITIVE_INFINITE;
    max = MathConstantsDouble::NEGATIVE_INFINITE;
    for (const T& e : this->m_elements) {
        if (e < min)
            min = e;
        if (e > max)
            max = e;
    }
    range = max - min;
}

extern template class FloatingPointVector<double>;

} // namespace rkx::rkUtils::rkMath
