#pragma once

#include "base/core/FloatingPointColumnVector.h"
#include "base/core/FullMatrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace rkx::rkUtils::rkMath {

// A dense floating-point matrix that solves linear systems by LU
// decomposition with implicit partial pivoting (Crout's method).
//
// A system counts as singular when some row has no entry of magnitude tol or
// more, or when elimination leaves a pivot of magnitude below tol; the
// decomposition then answers ok = false rather than going on with a
// meaningless pivot.
template<typename T>
class FloatingPointFullMatrix : public FullMatrix<T>
{
public:
    FloatingPointFullMatrix(int rows, int cols, T value = T())
        : FullMatrix<T>(rows, cols, value)
    {
    }
    // Copies sizes and elements.
    FloatingPointFullMatrix(const FullMatrix<T>& other)
        : FullMatrix<T>(other)
    {
    }
    FloatingPointFullMatrix(const FloatingPointFullMatrix&) = default;
    FloatingPointFullMatrix& operator=(const FloatingPointFullMatrix&) = default;

    // As in FullMatrix, but add true adds value to the stored element.
    bool setValue(const T& value, int row, int col, const bool& add) override;

    // Swaps rows a and b; a row outside the matrix throws InvalidArgumentException.
    void interchangeRows(int a, int b);

    // The LU decomposition of this square matrix in one matrix (unit lower
    // triangle below the diagonal, upper triangle on and above it), with the
    // row interchanges in permutation. ok is false for a singular matrix (see
    // the class comment); the matrix returned then holds the elimination as
    // far as it went. A matrix that is not square throws InvalidObjectException.
    std::unique_ptr<FloatingPointFullMatrix> LUDecomposition(
        Vector<int>& permutation, bool& ok, double tol) const;
    // Solves this·x = b with this matrix as LUDecomposition made it. ok is
    // false when the solution is not finite. A matrix that is not square
    // throws InvalidObjectException, b or x of another size than the rows
    // InvalidArgumentException. x and b may be one object.
    void luSolution(const Vector<int>& permutation, const FloatingPointColumnVector<T>& b,
        FloatingPointColumnVector<T>& x, bool& ok) const;
    // The solution x of this·x = b: decomposed tells whether the
    // decomposition succeeded, ok whether a solution was found; an empty
    // vector when not.
    FloatingPointColumnVector<T> solveLinearSystem(
        const FloatingPointColumnVector<T>& b, bool& decomposed, bool& ok, double tol) const;
};

template<typename T>
bool FloatingPointFullMatrix<T>::setValue(const T& value, int row, int col, const bool& add)
{
    if (!this->contains(row, col))
        throw InvalidArgumentException(
            "FloatingPointFullMatrix::setValue(...,row,col,...); invalid (row,col) indexing");
    T& element = this->m_values.getValue(this->position(row, col));
    if (add)
        element += value;
    else
        element = value;
    return true;
}

template<typename T>
void FloatingPointFullMatrix<T>::interchangeRows(int a, int b)
{
    if (a < 0 || a >= this->m_rows || b < 0 || b >= this->m_rows)
        throw InvalidArgumentException();
    if (a == b)
        return;
    for (int col = 0; col < this->m_cols; ++col)
        std::swap(this->element(a, col), this->element(b, col));
}

template<typename T>
std::unique_ptr<FloatingPointFullMatrix<T>> FloatingPointFullMatrix<T>::LUDecomposition(
    Vector<int>& permutation, bool& ok, double tol) const
{
    if (this->m_rows != this->m_cols)
        throw InvalidObjectException("FloatingPointFullMatrix::LUDecomposition(rows,cols)");

    const int n = this->m_rows;
    permutation = Vector<int>(n, 0);
    auto lu = std::make_unique<FloatingPointFullMatrix>(*this);
    FloatingPointFullMatrix& a = *lu;

    // Implicit scaling: each row is weighed by its largest entry.
    Vector<double> scale(n, 0.0);
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j)
            big = std::max(big, double(std::fabs(a.element(i, j))));
        if (tol > big) {
            ok = false;
            return lu;
        }
        scale[i] = 1.0 / big;
    }

    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            T sum = a.element(i, j);
            for (int k = 0; k < i; ++k)
                sum -= a.element(i, k) * a.element(k, j);
            a.element(i, j) = sum;
        }
        double best = 0.0;
        int imax = j;
        for (int i = j; i < n; ++i) {
            T sum = a.element(i, j);
            for (int k = 0; k < j; ++k)
                sum -= a.element(i, k) * a.element(k, j);
            a.element(i, j) = sum;
            const double weighed = scale[i] * std::fabs(sum);
            if (weighed >= best) {
                best = weighed;
                imax = i;
            }
        }
        if (imax != j) {
            a.interchangeRows(j, imax);
            scale[imax] = scale[j];
        }
        permutation[j] = imax;
        // A vanishing pivot means a singular system: replacing it by a tiny
        // value would only turn the solution into huge meaningless numbers.
        const T pivot = a.element(j, j);
        if (pivot == T(0) || !(std::fabs(pivot) >= tol)) {
            ok = false;
            return lu;
        }
        const T inverse = T(1) / pivot;
        for (int i = j + 1; i < n; ++i)
            a.element(i, j) *= inverse;
    }
    ok = true;
    return lu;
}

template<typename T>
void FloatingPointFullMatrix<T>::luSolution(const Vector<int>& permutation,
    const FloatingPointColumnVector<T>& b, FloatingPointColumnVector<T>& x, bool& ok) const
{
    const int n = this->m_rows;
    if (n != this->m_cols)
        throw InvalidObjectException("FloatingPointFullMatrix::luSolution(); matrix must be square");
    if (b.getNumberOfElements() != n)
        throw InvalidArgumentException("FloatingPointFullMatrix::luSolution(...,b,...); number of rows of b "
                                       "differs from that of matrix");
    if (x.getNumberOfElements() != n)
        throw InvalidArgumentException("FloatingPointFullMatrix::luSolution(...,x,...); number of rows of x "
                                       "differs from that of matrix");
    if (&x != &b)
        x = b;

    // Forward substitution, undoing the row interchanges on the way.
    int first = -1;
    for (int i = 0; i < n; ++i) {
        const int p = permutation[i];
        T sum = x[p];
        x[p] = x[i];
        if (first != -1) {
            for (int k = first; k < i; ++k)
                sum -= this->element(i, k) * x[k];
        } else if (sum != T(0)) {
            first = i;
        }
        x[i] = sum;
    }
    // Back substitution.
    ok = true;
    for (int i = n - 1; i >= 0; --i) {
        T sum = x[i];
        for (int k = i + 1; k < n; ++k)
            sum -= this->element(i, k) * x[k];
        x[i] = sum / this->element(i, i);
        if (!std::isfinite(x[i]))
            ok = false;
    }
}

template<typename T>
FloatingPointColumnVector<T> FloatingPointFullMatrix<T>::solveLinearSystem(
    const FloatingPointColumnVector<T>& b, bool& decomposed, bool& ok, double tol) const
{
    Vector<int> permutation;
    const std::unique_ptr<FloatingPointFullMatrix> lu = LUDecomposition(permutation, decomposed, tol);
    if (!decomposed) {
        ok = false;
        return FloatingPointColumnVector<T>();
    }
    FloatingPointColumnVector<T> x(this->m_rows, T(0));
    lu->luSolution(permutation, b, x, ok);
    if (!ok)
        return FloatingPointColumnVector<T>();
    return x;
}

extern template class FloatingPointFullMatrix<double>;

} // namespace rkx::rkUtils::rkMath
