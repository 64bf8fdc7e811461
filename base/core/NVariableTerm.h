#pragma once

#include "base/core/Vector.h"

#include <cstdlib>

namespace rkx::rkUtils::rkMath {

// One term of a polynomial in several variables: a coefficient times the
// product of the variables raised to integer exponents, one per variable.
template<typename T>
class NVariableTerm
{
public:
    NVariableTerm() = default;
    NVariableTerm(T coefficient, const Vector<int>& exponents)
        : m_coefficient(coefficient)
        , m_exponents(exponents)
    {
    }
    NVariableTerm(const NVariableTerm&) = default;
    NVariableTerm& operator=(const NVariableTerm&) = default;
    virtual ~NVariableTerm() = default;

    T getCoefficient() const { return m_coefficient; }
    Vector<int> getExponents() const { return m_exponents; }
    // Whether both terms have the same exponents in the same order.
    bool sameExponents(const NVariableTerm& other) const;

    // Adds other's coefficient to this one's and answers the new coefficient;
    // terms with other exponents throw InvalidArgumentException.
    T operator+=(const NVariableTerm& other);

    // The term's value at the point, which must hold one value per exponent
    // (otherwise InvalidArgumentException). A negative exponent divides.
    T evaluate(const Vector<T>& point) const;

protected:
    T m_coefficient = T(0);
    Vector<int> m_exponents;
};

template<typename T>
bool NVariableTerm<T>::sameExponents(const NVariableTerm& other) const
{
    const int n = m_exponents.getNumberOfElements();
    if (n != other.m_exponents.getNumberOfElements())
        return false;
    for (int i = 0; i < n; ++i) {
        if (m_exponents[i] != other.m_exponents[i])
            return false;
    }
    return true;
}

template<typename T>
T NVariableTerm<T>::operator+=(const NVariableTerm& other)
{
    if (!sameExponents(other))
        throw InvalidArgumentException();
    m_coefficient += other.m_coefficient;
    return m_coefficient;
}

template<typename T>
T NVariableTerm<T>::evaluate(const Vector<T>& point) const
{
    const int n = m_exponents.getNumberOfElements();
    if (point.getNumberOfElements() != n)
        throw InvalidArgumentException();
    T value = m_coefficient;
    for (int i = 0; i < n; ++i) {
        const int e = m_exponents[i];
        // Repeated squaring of |e|; the magnitude of the smallest int fits in long long.
        unsigned long long k = static_cast<unsigned long long>(std::llabs(static_cast<long long>(e)));
        T base = point[i];
        T power = T(1);
        while (k != 0) {
            if (k & 1u)
                power *= base;
            base *= base;
            k >>= 1;
        }
        value *= (e < 0) ? T(1) / power : power;
    }
    return value;
}

extern template class NVariableTerm<double>;

} // namespace rkx::rkUtils::rkMath
