#include "base/qt/matrixdata/MatrixDataDelta.h"

#include <algorithm>

namespace rkBase {

MatrixDataDelta::MatrixDataDelta(MatrixData* first, MatrixData* second, const QString& name)
    : MatrixData(name, -1, -1, QVariant::Double, true)
    , m_first(first)
    , m_second(second)
{
    setNodeEditable(false);
    setRowCountField(std::max(first->rowCount(), second->rowCount()));
    setName(QStringLiteral("Delta ") + first->name());
    setInterfaceName(QStringLiteral("Delta ") + first->interfaceName());
    setRegistry(first->registry());
    setUnitManager(first->unitManager());
    setColor(first->color());
    setColumnCountField(1);
    setMinMax(0, boost::dynamic_bitset<>());
}

MatrixDataDelta::~MatrixDataDelta() = default;

double MatrixDataDelta::toDouble(int row, int) const
{
    return m_first->toDouble(row, 0) - m_second->toDouble(row, 0);
}

int MatrixDataDelta::toInt(int row, int column) const
{
    return static_cast<int>(toDouble(row, column));
}

QVariant MatrixDataDelta::value(int row, int column)
{
    return QVariant(toDouble(row, column));
}

QVariant MatrixDataDelta::value(const QModelIndex& index)
{
    return value(index.row(), 0);
}

void MatrixDataDelta::setValue(int, const QVariant&)
{
}

void MatrixDataDelta::setValue(const QModelIndex&, const QVariant&)
{
}

void MatrixDataDelta::setValue(int, int, const QVariant&)
{
}

} // namespace rkBase
