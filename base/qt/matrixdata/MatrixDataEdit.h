#pragma once

#include "base/qt/matrixdata/MatrixData.h"

namespace rkBase {

// A table whose rows may be locked against editing by a second table of booleans:
// a row is not editable while the lock table holds true at that row, column 0.
class MatrixDataEdit : public MatrixData
{
public:
    // `lockTable` is not owned and must outlive this table; it may be null.
    MatrixDataEdit(const QString& name, int rows, int columns, QVariant::Type type, bool initializeNow,
        MatrixData* lockTable);
    ~MatrixDataEdit() override;

    bool isValueEditable(int row, int column) override;

private:
    MatrixData* m_lockTable = nullptr;
};

} // namespace rkBase
