#pragma once

#include "base/core/NVariableTerm.h"

namespace rkx::rkUtils::rkMath {

// A term c·x^e of a polynomial in one variable.
template<typename T>
class OneVariableTerm : public NVariableTerm<T>
{
public:
    OneVariableTerm(T coefficient, int exponent)
        : NVariableTerm<T>(coefficient, Vector<int>(1, exponent))
    {
    }
    OneVariableTerm(const OneVariableTerm&) = default;
    OneVariableTerm& operator=(const OneVariableTerm&) = default;

    int getExponent() const { return this->m_exponents[0]; }
    using NVariableTerm<T>::evaluate;
    T evaluate(T x) const { return NVariableTerm<T>::evaluate(Vector<T>(1, x)); }
};

extern template class OneVariableTerm<double>;

} // namespace rkx::rkUtils::rkMath
