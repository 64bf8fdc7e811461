#include "base/qt/matrixdata/MatrixDataStrike.h"

namespace rkBase {

MatrixDataStrike::MatrixDataStrike(MatrixData* azimuth, MatrixData* dip)
    : MatrixData(QStringLiteral("strike"), -1, -1, QVariant::Double, true)
    , m_azimuth(azimuth)
    , m_dip(dip)
{
    setNodeComputed(true);
    setInterfaceName(QStringLiteral("Strike"));
    setRowCountField(azimuth->rowCount());
    setValidValueRowCount(azimuth->rowCount());
    setUnitManager(azimuth->unitManager());
    setRegistry(azimuth->registry());
    setColor(azimuth->color());
    setColumnCountField(1);
    setMinMax(0, boost::dynamic_bitset<>());
}

MatrixDataStrike::~MatrixDataStrike() = default;

QVariant MatrixDataStrike::strike(int row) const
{
    const QVariant azimuthCell = m_azimuth->value(row, 0);
    if (azimuthCell.toString().isEmpty())
        return azimuthCell;
    const QVariant dipCell = m_dip->value(row, 0);
    if (dipCell.toString().isEmpty())
        return dipCell;
    const double azimuthValue = azimuthCell.toDouble();
    if (dipCell.toDouble() == 0.0 && azimuthValue == 0.0)
        return QVariant(0.0);
    // An azimuth of 90 gives a strike of 360, not 0.
    const double t = 90.0 - azimuthValue;
    return QVariant(t < 0.0 ? azimuthValue - 90.0 : 360.0 - t);
}

QVariant MatrixDataStrike::azimuth(const QVariant& strikeValue, int row) const
{
    if (strikeValue.toString().isEmpty())
        return strikeValue;
    const QVariant dipCell = m_dip->value(row, 0);
    if (dipCell.toString().isEmpty())
        return dipCell;
    const double strikeNumber = strikeValue.toDouble();
    if (dipCell.toDouble() == 0.0 && strikeNumber == 0.0)
        return QVariant(0.0);
    double result = strikeNumber + 90.0;
    if (result > 360.0)
        result -= 360.0;
    return QVariant(result);
}

bool MatrixDataStrike::isValueEditable(int row, int column)
{
    return m_azimuth->isValueEditable(row, column);
}

QVariant MatrixDataStrike::value(int row, int)
{
    return strike(row);
}

QVariant MatrixDataStrike::value(const QModelIndex& index)
{
    return strike(index.row());
}

double MatrixDataStrike::toDouble(int row, int) const
{
    const QVariant value = strike(row);
    return value.isNull() ? 99999.0 : value.toDouble();
}

int MatrixDataStrike::toInt(int row, int) const
{
    const QVariant value = strike(row);
    return value.isNull() ? 99999 : value.toInt();
}

void MatrixDataStrike::setValue(int row, int column, const QVariant& value)
{
    m_azimuth->setValue(row, column, azimuth(value, row));
}

void MatrixDataStrike::setValue(int key, const QVariant& value)
{
    m_azimuth->setValue(key, azimuth(value, key));
}

void MatrixDataStrike::setValue(const QModelIndex& index, const QVariant& value)
{
    m_azimuth->setValue(index.row(), azimuth(value, index.row()));
}

void MatrixDataStrike::setMinMax(const int& column, const boost::dynamic_bitset<>& selection)
{
    MatrixData::setMinMax(column, selection);
    m_azimuth->setMinMax(column, selection);
}

} // namespace rkBase
