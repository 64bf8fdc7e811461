// Cells, conversions and the forward row operations of the attribute table.

#include "base/qt/matrixdata/AbstractMatrixDataID.h"
#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataRestore.h"

#include <algorithm>
#include <functional>

namespace rkBase {

namespace {

const QString insertRowAction = QStringLiteral("Row Operation: Insert Row: value=");
const QString removeRowAction = QStringLiteral("Row Operation: Remove Row: value=");
const QString removeAllRowsAction = QStringLiteral("Row Operation: Remove All Rows: value=");

} // namespace

// ---- Reading cells ----

QVariant MatrixData::value(int row, int column)
{
    if (m_rowCount < 0 || m_columnCount < 0)
        return QVariant(m_name);
    return m_cells.value(row + column * m_rowCount);
}

QVariant MatrixData::value(const QModelIndex& index)
{
    return m_cells.value(index.row() + index.column() * m_rowCount);
}

QVariant MatrixData::rawValue(const QVariant&)
{
    return QVariant();
}

QVariant MatrixData::rawValue(int row)
{
    return value(row, 0);
}

QVariant MatrixData::rawValue(const QModelIndex& index)
{
    return value(index.row(), index.column());
}

double MatrixData::toDouble(int row, int column) const
{
    return m_cells.toDouble(row + column * m_rowCount, 99999.0);
}

int MatrixData::toInt(int row, int column) const
{
    return m_cells.toInt(row + column * m_rowCount, 99999);
}

double MatrixData::toDisplayDouble(QVariant value) const
{
    return convertModelToDisplay(value.toDouble());
}

bool MatrixData::isValueEditable(int, int)
{
    return m_nodeEditable;
}

bool MatrixData::isValueValid(int, int) const
{
    return true;
}

bool MatrixData::isValueAllowed(const QVariant& value)
{
    if (m_nodeCanBeNegative)
        return true;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return !(ok && number < 0.0);
}

bool MatrixData::hasWriteValues() const
{
    return std::any_of(
        m_children.begin(), m_children.end(), [](const MatrixData* node) { return node->hasWriteValues(); });
}

void MatrixData::clearWriteContainer(int)
{
}

void MatrixData::removeRowIndices(int)
{
}

// ---- Writing cells ----

void MatrixData::setValue(int key, const QVariant& value)
{
    m_cells.insert(key, value);
}

void MatrixData::setValue(const QModelIndex& index, const QVariant& value)
{
    m_cells.insert(index.row() + index.column() * m_rowCount, value);
}

void MatrixData::setValue(int row, int column, const QVariant& value)
{
    m_cells.insert(row + column * m_rowCount, value);
    if (column == 0 && row >= m_rowCount)
        m_rowCount = m_cells.size();
}

void MatrixData::setInt(int row, int column, const int& value)
{
    setValue(row, column, value == 99999 ? QVariant() : QVariant(value));
}

void MatrixData::setDouble(int row, int column, const double& value)
{
    setValue(row, column, value == 99999.0 ? QVariant() : QVariant(value));
}

void MatrixData::insertValue(int key, const QVariant& value)
{
    m_cells.insert(key, value);
}

void MatrixData::insertValueTypeDependend(int key, const QString& text)
{
    if (text.isEmpty()) {
        m_cells.insertNull(key);
        return;
    }
    switch (m_cellType) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::Double: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok)
            insertNumberTypeDependend(key, number);
        else
            m_cells.insertNull(key);
        break;
    }
    case QVariant::String:
    case QVariant::Color:
        m_cells.insert(key, text);
        break;
    default:
        break;
    }
}

void MatrixData::setValueTypeDependend(int key, const QString& text)
{
    if (text.isEmpty()) {
        m_cells.insert(key, QVariant());
        return;
    }
    switch (m_cellType) {
    case QVariant::Int:
        m_cells.insert(key, text.toInt());
        break;
    case QVariant::Double:
        m_cells.insert(key, text.toDouble());
        break;
    case QVariant::String:
    case QVariant::Color:
        m_cells.insert(key, text);
        break;
    default:
        break;
    }
}

void MatrixData::setDefaultValue1(const QVariant& value)
{
    const int rows = rowCount();
    if (rows <= 0)
        return;
    const int columns = columnCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            setValue(r, c, value);
}

void MatrixData::setDefaultValue2(double step)
{
    const int cells = rowCount() * columnCount();
    if (cells <= 0)
        return;
    m_cells.insert(0, QVariant(0));
    for (int k = 1; k < cells; ++k)
        m_cells.insert(k, QVariant(m_cells.value(k - 1).toDouble() + step));
}

// ---- Counts ----

void MatrixData::initialize(int rows, int columns)
{
    m_rowCount = rows;
    m_columnCount = columns == 0 ? 1 : columns;
    m_validValueRowCount = rows;
    m_cells.clear();
    if (rows > 0 && m_columnCount > 0) {
        m_cells.reserve(rows * m_columnCount);
        for (int c = 0; c < m_columnCount; ++c)
            for (int r = 0; r < rows; ++r)
                m_cells.insertNull(r + c * rows);
    }
    m_minValue = QVariant();
    m_maxValue = QVariant();
    m_meanValue = QVariant();
}

void MatrixData::initialize(const std::vector<double>& values)
{
    m_cells.clear();
    m_columnCount = 0;
    m_rowCount = static_cast<int>(values.size());
    m_cells.reserve(std::max(1, m_rowCount));
    for (int i = 0; i < m_rowCount; ++i)
        m_cells.insertDouble(i, values[static_cast<size_t>(i)]);
}

void MatrixData::resetRowCount(bool pad)
{
    if (m_columnCount != 1)
        return;
    m_validValueRowCount = m_cells.size();
    if (pad)
        for (int key = m_cells.size(); key < 100; ++key)
            m_cells.insert(key, QVariant());
    m_rowCount = m_cells.size();
}

// ---- Row operations on a leaf ----

void MatrixData::insertRows(const QList<int>& rows, bool after)
{
    if (rows.isEmpty())
        return;
    const int n = rows.size();
    const int a = after ? 1 : 0;
    for (int i = m_rowCount - 1; i >= rows.last() + a; --i)
        m_cells.copy(i, i + n);
    m_rowCount += n;
    m_validValueRowCount += n;
    for (int p : rows)
        m_cells.insert(p + a + n - 1, QVariant());
}

void MatrixData::removeRow(int row)
{
    --m_rowCount;
    --m_validValueRowCount;
    for (int k = row; k < m_rowCount; ++k)
        m_cells.copy(k + 1, k);
}

void MatrixData::insertOneRowForEachColumn(int row)
{
    if (row == -1) {
        appendOneRowForEachColumn();
        return;
    }
    for (MatrixData* leaf : everyLeaf())
        leaf->insertRows(QList<int>() << row, false);
}

// ---- Row operations on a root ----

int MatrixData::insertRowAtPos(int row)
{
    int result = row;
    const QList<MatrixData*> leaves = everyLeaf();
    if (m_matrixDataId) {
        result = m_matrixDataId->insertRowAt(row);
        for (MatrixData* leaf : leaves)
            leaf->incrementRows(1);
    } else {
        for (MatrixData* leaf : leaves)
            result = leaf->insertRowAtPos(row);
    }
    appendUndoAction(new MatrixDataRestore(this, insertRowAction + QString::number(row), false), true);
    return result;
}

void MatrixData::insertRowsAtPos(const QList<int>& rows, bool after, bool recurse)
{
    const int a = after ? 1 : 0;
    const QList<MatrixData*> leaves = everyLeaf();
    QString action = insertRowAction;
    if (m_matrixDataId) {
        m_matrixDataId->insertRowsAt(rows, after);
        for (MatrixData* leaf : leaves)
            leaf->incrementRows(rows.size());
        for (int r : rows)
            action += QLatin1Char(' ') + QString::number(r + a);
    } else {
        for (MatrixData* leaf : leaves) {
            if (recurse)
                leaf->insertRowsAtPos(rows, after, true);
            else
                leaf->insertRows(rows, after);
        }
        for (int r : rows)
            action += QString::number(r + a) + QLatin1Char(' ');
    }
    appendUndoAction(new MatrixDataRestore(this, action, false), true);
}

void MatrixData::removeRowFromEachColumn(int row)
{
    const QList<MatrixData*> leaves = everyLeaf();
    QList<QVariant> removed;
    if (m_matrixDataId) {
        m_matrixDataId->removeRow(row);
        for (MatrixData* leaf : leaves)
            leaf->decrementRows(1);
    } else {
        for (MatrixData* leaf : leaves) {
            removed.append(leaf->value(row, 0));
            leaf->removeRow(row);
        }
    }
    auto* record = new MatrixDataRestore(this, removeRowAction + QString::number(row), false);
    if (!m_matrixDataId)
        record->removedData(removed);
    appendUndoAction(record, true);
}

void MatrixData::removeRowsFromEachColumn()
{
    if (!m_matrixDataId)
        return;
    const int n = m_matrixDataId->removeAllRows();
    for (MatrixData* leaf : everyLeaf())
        leaf->decrementRows(n);
    appendUndoAction(new MatrixDataRestore(this, removeAllRowsAction + QString::number(n), false), true);
}

void MatrixData::removeRowsFromEachColumn(const QList<int>& rows, bool strikeAware)
{
    const QList<MatrixData*> leaves = everyLeaf();
    QList<QVariant> removed;
    if (m_matrixDataId) {
        QList<int> highestFirst = rows;
        std::sort(highestFirst.begin(), highestFirst.end(), std::greater<int>());
        for (int r : highestFirst) {
            m_matrixDataId->removeRow(r);
            for (MatrixData* leaf : leaves)
                leaf->decrementRows(1);
        }
    } else {
        for (int r : rows) {
            for (MatrixData* leaf : leaves) {
                removed.append(leaf->value(r, 0));
                if (strikeAware && leaf->name() != QLatin1String("strike"))
                    leaf->removeRowFromEachColumn(r);
                else
                    leaf->removeRow(r);
            }
        }
    }
    QString action = removeRowAction;
    for (int r : rows)
        action += QLatin1Char(' ') + QString::number(r);
    auto* record = new MatrixDataRestore(this, action, false);
    if (!m_matrixDataId)
        record->removedData(removed);
    appendUndoAction(record, true);
}

bool MatrixData::removeRowsWhereValuesUndefined(const QStringList& names)
{
    QList<MatrixData*> tables;
    for (const QString& name : names)
        if (MatrixData* table = child(name))
            tables.append(table);
    if (tables.isEmpty())
        return false;

    QList<int> marked;
    const int rows = tables.first()->rowCount();
    for (int i = 0; i < rows; ++i) {
        const bool undefined = std::any_of(
            tables.begin(), tables.end(), [i](MatrixData* table) { return !table->value(i, 0).isValid(); });
        if (undefined)
            marked.prepend(i);
    }
    for (int row : marked)
        removeRowFromEachColumn(row);
    return !marked.isEmpty();
}

// ---- Type names ----

std::string MatrixData::systemType() const
{
    switch (m_cellType) {
    case QVariant::Bool:
        return "Boolean";
    case QVariant::Int:
    case QVariant::Icon:
        return "Integer";
    case QVariant::String:
        return "Text";
    case QVariant::Color:
        return "Color";
    default:
        return "Real";
    }
}

QVariant::Type MatrixData::systemType(const QString& type)
{
    if (type == QLatin1String("Boolean"))
        return QVariant::Bool;
    if (type == QLatin1String("Integer"))
        return QVariant::Int;
    if (type == QLatin1String("Color"))
        return QVariant::Color;
    if (type == QLatin1String("Real"))
        return QVariant::Double;
    return QVariant::String;
}

} // namespace rkBase
