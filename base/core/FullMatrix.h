#pragma once

#include "base/core/Matrix.h"
#include "base/core/Vector.h"

namespace rkx::rkUtils::rkMath {

// A dense matrix kept row by row: element (row, col) at position
// row·cols + col of one Vector. A matrix with no rows or no columns is 0 × 0.
template<typename T>
class FullMatrix : public Matrix<T>
{
public:
    // Negative sizes throw InvalidArgumentException.
    FullMatrix(int rows, int cols, T value = T());
    FullMatrix(const FullMatrix&) = default;
    FullMatrix& operator=(const FullMatrix&) = default;

    // Checked access: a position outside the matrix throws InvalidArgumentException.
    const T& getValue(int row, int col) const override;
    T& getValue(int row, int col) override;
    // Access to position cols·row + col, checked only against the storage,
    // so (0, cols) reaches (1, 0).
    const T& element(const int& row, const int& col) const override;
    T& element(const int& row, const int& col) override;
    // Stores value (add is not used here) and answers true; a position
    // outside the matrix throws InvalidArgumentException.
    bool setValue(const T& value, int row, int col, const bool& add) override;
    // Stores value at position cols·row + col, checked only against the storage.
    void setElement(const T& value, const int& row, const int& col) override;

    // Checked access with a message naming the row or the column.
    T& operator()(int row, int col);
    const T& operator()(int row, int col) const;

protected:
    bool contains(int row, int col) const
    {
        return row >= 0 && row < this->m_rows && col >= 0 && col < this->m_cols;
    }
    int position(int row, int col) const { return this->m_cols * row + col; }
    void checkRowCol(int row, int col) const;

    Vector<T> m_values;
};

template<typename T>
FullMatrix<T>::FullMatrix(int rows, int cols, T value)
{
    if (rows < 0 || cols < 0)
        throw InvalidArgumentException("FullMatrix.FullMatrix(...,r,c,...)");
    if (rows == 0 || cols == 0)
        return;
    this->m_rows = rows;
    this->m_cols = cols;
    m_values = Vector<T>(rows * cols, T(0));
    if (value != T(0))
        m_values = Vector<T>(rows * cols, value);
}

template<typename T>
const T& FullMatrix<T>::getValue(int row, int col) const
{
    if (!contains(row, col))
        throw InvalidArgumentException("FullMatrix::getValue(...,row,col,...)");
    return m_values.getValue(position(row, col));
}

template<typename T>
T& FullMatrix<T>::getValue(int row, int col)
{
    if (!contains(row, col))
        throw InvalidArgumentException("FullMatrix::getValue(...,row,col,...)");
    return m_values.getValue(position(row, col));
}

template<typename T>
const T& FullMatrix<T>::element(const int& row, const int& col) const
{
    return m_values.getValue(position(row, col));
}

template<typename T>
T& FullMatrix<T>::element(const int& row, const int& col)
{
    return m_values.getValue(position(row, col));
}

template<typename T>
bool FullMatrix<T>::setValue(const T& value, int row, int col, const bool& /*add*/)
{
    if (!contains(row, col))
        throw InvalidArgumentException("FullMatrix::setValue(...,row,col,...); invalid (row,col) indexing");
    m_values.getValue(position(row, col)) = value;
    return true;
}

template<typename T>
void FullMatrix<T>::setElement(const T& value, const int& row, const int& col)
{
    // The storage's own check keeps a wrong position from writing outside it.
    m_values.getValue(position(row, col)) = value;
}

template<typename T>
void FullMatrix<T>::checkRowCol(int row, int col) const
{
    if (row < 0 || row >= this->m_rows)
        throw InvalidArgumentException("FullMatrix::operator()(...,row,...)");
    if (col < 0 || col >= this->m_cols)
        throw InvalidArgumentException("FullMatrix::operator()(...,col,...)");
}

template<typename T>
T& FullMatrix<T>::operator()(int row, int col)
{
    checkRowCol(row, col);
    return m_values.getValue(position(row, col));
}

template<typename T>
const T& FullMatrix<T>::operator()(int row, int col) const
{
    checkRowCol(row, col);
    return m_values.getValue(position(row, col));
}

extern template class FullMatrix<double>;

} // namespace rkx::rkUtils::rkMath
