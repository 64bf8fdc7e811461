#pragma once

#include "base/qt/matrixdata/MatrixData.h"

#include <vector>

namespace rkBase {

// A table whose cells live in one array of rows × columns values (the cell of a
// row and a column at row + column × row count) instead of the hash of the base.
// Indices outside the array read as null and are not written.
class MatrixDataArray : public MatrixData
{
public:
    MatrixDataArray(const QString& name, int rows, int columns, QVariant::Type type);
    MatrixDataArray(const MatrixDataArray& other);
    void operator=(const MatrixDataArray& other);
    ~MatrixDataArray() override;

    QVariant value(const QModelIndex& index) override;
    QVariant value(int row, int column) override;
    double toDouble(int row, int column) const override;
    int toInt(int row, int column) const override;
    void setValue(int index, const QVariant& value) override;
    void setValue(const QModelIndex& index, const QVariant& value) override;
    void setValue(int row, int column, const QVariant& value) override;

    // The cell becomes (cell as a number) + step.
    void addValue(int row, int column, const double& step);
    // Releases the array and makes a new one of null cells; the valid-value row count stays.
    void reserve(int rows, int columns);
    // Releases the array; the counts stay.
    void clearData();

private:
    QVariant cell(int index) const;
    void allocate();

    std::vector<QVariant> m_array;
};

} // namespace rkBase
