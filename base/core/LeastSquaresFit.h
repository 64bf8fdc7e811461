#pragma once

#include "base/core/OneVariablePolynomial.h"

#include <vector>

namespace rkx::rkUtils::rkMath {

// Least-squares fit of a polynomial y = c0 + c1·x + … + cm·x^m to sample
// pairs (x, y), through the normal equations solved by LU decomposition.
//
// The object refers to the caller's two vectors and copies nothing: they must
// outlive it and keep their contents while it fits. With scaling, x and y are
// divided by their ranges first, and the coefficients returned are those of
// the scaled problem.
class LeastSquaresFit
{
public:
    LeastSquaresFit(const std::vector<double>& x, const std::vector<double>& y, bool scale);

    const std::vector<double>& getX() const { return m_x; }
    const std::vector<double>& getY() const { return m_y; }

    // The degree + 1 coefficients c0 … cm, or an empty vector with ok false
    // when the fit cannot be made: x and y of different lengths, fewer
    // distinct x values than coefficients, normal equations singular within
    // 1e-6, a range of 0 to scale by, or coefficients that are not finite. A
    // negative degree throws InvalidArgumentException.
    std::vector<double> fit(int degree, bool& ok) const;
    // The fit as a polynomial with the terms ci·x^i in increasing exponent,
    // zero coefficients included; without terms when ok is false.
    OneVariablePolynomial<double> fitPolynomial(int degree, bool& ok) const;

private:
    std::vector<double> fitImpl(
        const std::vector<double>& xs, const std::vector<double>& ys, int degree, bool& ok) const;

    const std::vector<double>& m_x;
    const std::vector<double>& m_y;
    bool m_scale;
};

} // namespace rkx::rkUtils::rkMath
