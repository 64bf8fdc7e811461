#pragma once

#include "base/core/NVariableTerm.h"
#include "base/core/Vector.h"

namespace rkx::rkUtils::rkMath {

// A polynomial in several variables as a list of terms with distinct
// exponents, kept in the order in which they were first added.
template<typename T>
class NVariablePolynomial
{
public:
    NVariablePolynomial() = default;
    NVariablePolynomial(const NVariablePolynomial&) = default;
    NVariablePolynomial& operator=(const NVariablePolynomial&) = default;
    virtual ~NVariablePolynomial() = default;

    // Adds the coefficient into the first term with the same exponents, or
    // appends a copy of the term.
    void addTerm(const NVariableTerm<T>& term);

    const Vector<NVariableTerm<T>>& getTerms() const { return m_terms; }
    int getNumberOfTerms() const { return m_terms.getNumberOfElements(); }

    // The sum of the terms' values at the point, in term order.
    T evaluate(const Vector<T>& point) const;

protected:
    Vector<NVariableTerm<T>> m_terms;
};

template<typename T>
void NVariablePolynomial<T>::addTerm(const NVariableTerm<T>& term)
{
    for (int i = 0; i < m_terms.getNumberOfElements(); ++i) {
        if (m_terms[i].sameExponents(term)) {
            m_terms[i] += term;
            return;
        }
    }
    m_terms.append(term);
}

template<typename T>
T NVariablePolynomial<T>::evaluate(const Vector<T>& point) const
{
    T sum = T(0);
    for (int i = 0; i < m_terms.getNumberOfElements(); ++i)
        sum += m_terms[i].evaluate(point);
    return sum;
}

extern template class Vector<NVariableTerm<double>>;
extern template class NVariablePolynomial<double>;

} // namespace rkx::rkUtils::rkMath
