#include "base/qt/matrixdata/MatrixDataEdit.h"

namespace rkBase {

MatrixDataEdit::MatrixDataEdit(const QString& name, int rows, int columns, QVariant::Type type,
    bool initializeNow, MatrixData* lockTable)
    : MatrixData(name, rows, columns, type, initializeNow)
    , m_lockTable(lockTable)
{
}

MatrixDataEdit::~MatrixDataEdit() = default;

bool MatrixDataEdit::isValueEditable(int row, int column)
{
    if (m_lockTable && m_lockTable->value(row, 0).toBool())
        return false;
    return MatrixData::isValueEditable(row, column);
}

} // namespace rkBase
