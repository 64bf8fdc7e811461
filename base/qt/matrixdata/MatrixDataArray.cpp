#include "base/qt/matrixdata/MatrixDataArray.h"

namespace rkBase {

MatrixDataArray::MatrixDataArray(const QString& name, int rows, int columns, QVariant::Type type)
    : MatrixData(name, -1, -1, type, true)
{
    setRowCountField(rows);
    setValidValueRowCount(rows);
    setColumnCountField(columns);
    allocate();
}

MatrixDataArray::MatrixDataArray(const MatrixDataArray& other)
    : MatrixData(other, false)
    , m_array(other.m_array)
{
}

void MatrixDataArray::operator=(const MatrixDataArray& other)
{
    if (&other == this)
        return;
    MatrixData::operator=(other);
    // The base copied the cells into its own store; this table keeps them in the array.
    cells().clear();
    m_array = other.m_array;
}

MatrixDataArray::~MatrixDataArray() = default;

void MatrixDataArray::allocate()
{
    m_array.clear();
    if (rowCount() > 0 && columnCount() > 0)
        m_array.assign(static_cast<size_t>(rowCount()) * static_cast<size_t>(columnCount()), QVariant());
}

QVariant MatrixDataArray::cell(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_array.size() ? m_array[static_cast<size_t>(index)]
                                                                     : QVariant();
}

QVariant MatrixDataArray::value(const QModelIndex& index)
{
    return cell(index.row() + index.column() * rowCount());
}

QVariant MatrixDataArray::value(int row, int column)
{
    if (rowCount() < 0 || columnCount() < 0)
        return QVariant(name());
    return cell(row + column * rowCount());
}

double MatrixDataArray::toDouble(int row, int column) const
{
    const QVariant value = cell(row + column * rowCount());
    return value.isNull() ? 99999.0 : value.toDouble();
}

int MatrixDataArray::toInt(int row, int column) const
{
    const QVariant value = cell(row + column * rowCount());
    return value.isNull() ? 99999 : value.toInt();
}

void MatrixDataArray::setValue(int index, const QVariant& value)
{
    if (index >= 0 && static_cast<size_t>(index) < m_array.size())
        m_array[static_cast<size_t>(index)] = value;
}

void MatrixDataArray::setValue(const QModelIndex& index, const QVariant& value)
{
    setValue(index.row() + index.column() * rowCount(), value);
}

void MatrixDataArray::setValue(int row, int column, const QVariant& value)
{
    setValue(row + column * rowCount(), value);
}

void MatrixDataArray::addValue(int row, int column, const double& step)
{
    const int index = row + column * rowCount();
    setValue(index, QVariant(cell(index).toDouble() + step));
}

void MatrixDataArray::reserve(int rows, int columns)
{
    setRowCountField(rows);
    setColumnCountField(columns);
    allocate();
}

void MatrixDataArray::clearData()
{
    m_array.clear();
}

} // namespace rkBase
