#pragma once

namespace rkx::rkUtils::rkMath {

// Interface of the dense matrices: element access by row and column, both
// counted from 0. getValue and setValue check the position; element and
// setElement leave the check to the storage.
template<typename T>
class Matrix
{
public:
    Matrix() = default;
    Matrix(int rows, int cols)
        : m_rows(rows)
        , m_cols(cols)
    {
    }
    Matrix(const Matrix&) = default;
    Matrix& operator=(const Matrix&) = default;
    virtual ~Matrix() = default;

    virtual const T& getValue(int row, int col) const = 0;
    virtual T& getValue(int row, int col) = 0;
    virtual const T& element(const int& row, const int& col) const = 0;
    virtual T& element(const int& row, const int& col) = 0;
    // Stores value at (row, col); add asks to add it to what is there, where
    // the matrix supports that. True when stored.
    virtual bool setValue(const T& value, int row, int col, const bool& add) = 0;
    virtual void setElement(const T& value, const int& row, const int& col) = 0;

    int getRows() const { return m_rows; }
    int getCols() const { return m_cols; }

protected:
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace rkx::rkUtils::rkMath
