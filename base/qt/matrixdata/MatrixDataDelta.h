#pragma once

#include "base/qt/matrixdata/MatrixData.h"

namespace rkBase {

// A read-only column holding, row by row, the difference of column 0 of two
// tables; a missing cell on either side enters as 99999. The two tables are not
// owned and must outlive the delta table.
class MatrixDataDelta : public MatrixData
{
public:
    MatrixDataDelta(MatrixData* first, MatrixData* second, const QString& name);
    ~MatrixDataDelta() override;

    QVariant value(const QModelIndex& index) override;
    QVariant value(int row, int column) override;
    double toDouble(int row, int column) const override;
    int toInt(int row, int column) const override;
    // A delta table cannot be written: the three forms do nothing.
    void setValue(int key, const QVariant& value) override;
    void setValue(const QModelIndex& index, const QVariant& value) override;
    void setValue(int row, int column, const QVariant& value) override;

private:
    MatrixData* m_first = nullptr;
    MatrixData* m_second = nullptr;
};

} // namespace rkBase
