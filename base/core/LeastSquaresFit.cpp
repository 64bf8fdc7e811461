#include "base/core/LeastSquaresFit.h"

#include "base/core/FloatingPointColumnVector.h"
#include "base/core/FloatingPointFullMatrix.h"
#include "base/core/FloatingPointVector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace rkx::rkUtils::rkMath {

namespace {

// Pivots and row maxima below this count as zero in the normal equations.
constexpr double kSingularTolerance = 1e-6;

// The values divided by their range, or false when the range is 0 or not finite.
bool scaledByRange(const std::vector<double>& values, std::vector<double>& scaled)
{
    FloatingPointVector<double> v;
    for (double value : values)
        v.append(value);
    double min = 0.0, max = 0.0, range = 0.0;
    v.getRange(min, max, range);
    if (range == 0.0 || !std::isfinite(range))
        return false;
    scaled.clear();
    for (double value : values)
        scaled.push_back(value / range);
    return true;
}

// The number of distinct values; NaN counts as none.
std::size_t distinctCount(std::vector<double> values)
{
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    std::sort(values.begin(), values.end());
    return std::size_t(std::unique(values.begin(), values.end()) - values.begin());
}

} // namespace

LeastSquaresFit::LeastSquaresFit(const std::vector<double>& x, const std::vector<double>& y, bool scale)
    : m_x(x)
    , m_y(y)
    , m_scale(scale)
{
}

std::vector<double> LeastSquaresFit::fit(int degree, bool& ok) const
{
    if (!m_scale)
        return fitImpl(m_x, m_y, degree, ok);

    // Dividing by a range of 0 would make every scaled value infinite or NaN.
    std::vector<double> xs, ys;
    if (!scaledByRange(m_x, xs) || !scaledByRange(m_y, ys)) {
        ok = false;
        return {};
    }
    return fitImpl(xs, ys, degree, ok);
}

OneVariablePolynomial<double> LeastSquaresFit::fitPolynomial(int degree, bool& ok) const
{
    const std::vector<double> coefficients = fit(degree, ok);
    OneVariablePolynomial<double> polynomial;
    if (!ok)
        return polynomial;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        polynomial.addTerm(OneVariableTerm<double>(coefficients[i], int(i)));
    return polynomial;
}

std::vector<double> LeastSquaresFit::fitImpl(
    const std::vector<double>& xs, const std::vector<double>& ys, int degree, bool& ok) const
{
    ok = false;
    const int n = int(xs.size());
    const int m = degree;

    // Powers x^0 … x^2m of every sample; a negative degree throws here.
    FloatingPointFullMatrix<double> powers(n, 2 * m + 1, 0.0);
    if (ys.size() != xs.size())
        return {};
    // Fewer distinct abscissae than coefficients leave the fit under-determined.
    if (distinctCount(xs) < std::size_t(m) + 1)
        return {};

    for (int k = 0; k < n; ++k) {
        powers(k, 0) = 1.0;
        for (int j = 1; j <= 2 * m; ++j)
            powers(k, j) = powers(k, j - 1) * xs[std::size_t(k)];
    }

    // Normal equations A·c = b.
    FloatingPointFullMatrix<double> a(m + 1, m + 1, 0.0);
    FloatingPointColumnVector<double> b(m + 1, 0.0);
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= m; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                sum += powers(k, i + j);
            a(i, j) = sum;
        }
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += powers(k, i) * ys[std::size_t(k)];
        b[i] = sum;
    }

    FloatingPointColumnVector<double> solution;
    try {
        bool decomposed = false;
        solution = a.solveLinearSystem(b, decomposed, ok, kSingularTolerance);
    } catch (const InvalidObjectException&) {
        ok = false;
    }
    if (!ok)
        return {};

    std::vector<double> coefficients;
    for (int i = 0; i < solution.getNumberOfElements(); ++i) {
        if (!std::isfinite(solution[i])) {
            ok = false;
            return {};
        }
        coefficients.push_back(solution[i]);
    }
    return coefficients;
}

} // namespace rkx::rkUtils::rkMath
