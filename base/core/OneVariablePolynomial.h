#pragma once

#include "base/core/NVariablePolynomial.h"
#include "base/core/OneVariableTerm.h"

namespace rkx::rkUtils::rkMath {

// A polynomial in one variable, the result of the least-squares fit.
template<typename T>
class OneVariablePolynomial : public NVariablePolynomial<T>
{
public:
    OneVariablePolynomial() = default;
    OneVariablePolynomial(const OneVariablePolynomial&) = default;
    OneVariablePolynomial& operator=(const OneVariablePolynomial&) = default;

    using NVariablePolynomial<T>::evaluate;
    // The value at x: every term evaluated at the one-value point (x), added in term order.
    T evaluate(T x) const { return NVariablePolynomial<T>::evaluate(Vector<T>(1, x)); }
};

extern template class OneVariablePolynomial<double>;

} // namespace rkx::rkUtils::rkMath
