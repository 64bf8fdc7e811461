#include "base/qt/matrixdata/MatrixDataProxy.h"

#include <algorithm>

namespace rkBase {

MatrixDataProxy::MatrixDataProxy(const QString& name, int rows, QVariant::Type type)
    : MatrixData(name, rows, 1, type, true)
{
}

MatrixDataProxy::MatrixDataProxy(const QString& name, QVariant::Type type)
    : MatrixData(name, -1, 1, type, true)
{
    // Rows are counted from 0 so that the proxy's rows are exactly those of its tables.
    setRowCountField(0);
    setValidValueRowCount(0);
}

MatrixDataProxy::MatrixDataProxy(const MatrixDataProxy& other)
    : MatrixData(other, true)
    , m_tables(other.m_tables)
{
}

void MatrixDataProxy::operator=(const MatrixDataProxy& other)
{
    if (&other == this)
        return;
    MatrixData::operator=(other);
    m_tables = other.m_tables;
}

MatrixDataProxy::~MatrixDataProxy() = default;

void MatrixDataProxy::addMatrixData(MatrixData* table)
{
    m_tables.push_back(table);
    setRowCountField(rowCount() + table->rowCount());
}

void MatrixDataProxy::rowCount(std::vector<int>& counts) const
{
    for (const MatrixData* table : m_tables)
        counts.push_back(table->rowCount());
}

int MatrixDataProxy::rowCount(int index) const
{
    return m_tables.at(static_cast<size_t>(index))->rowCount();
}

quint64 MatrixDataProxy::numberOfGeos() const
{
    return m_tables.size();
}

MatrixData* MatrixDataProxy::row(int row, int& localRow) const
{
    localRow = -1;
    if (m_tables.empty())
        return nullptr;
    if (m_tables.size() == 1) {
        localRow = row;
        return m_tables.front();
    }
    int start = 0;
    for (size_t i = 0; i < m_tables.size(); ++i) {
        const int rows = rowCount(static_cast<int>(i));
        if (row >= start && row < start + rows) {
            localRow = row - start;
            return m_tables[i];
        }
        start += rows;
    }
    return nullptr;
}

int MatrixDataProxy::getProxyPos(int row) const
{
    const quint64 parts = numberOfGeos();
    for (quint64 i = 0; i < parts; ++i) {
        const int rows = rowCount(static_cast<int>(i));
        if (row < rows)
            return static_cast<int>(i);
        row -= rows;
    }
    return -1;
}

int MatrixDataProxy::getProxyPos(int row, MatrixData*& table, int& localRow) const
{
    const quint64 parts = numberOfGeos();
    for (quint64 i = 0; i < parts; ++i) {
        const int rows = rowCount(static_cast<int>(i));
        if (row < rows) {
            table = i < m_tables.size() ? m_tables[static_cast<size_t>(i)] : nullptr;
            localRow = row;
            return static_cast<int>(i);
        }
        row -= rows;
    }
    table = nullptr;
    localRow = -1;
    return -1;
}

QVariant MatrixDataProxy::value(int row, int column)
{
    int localRow = -1;
    MatrixData* table = this->row(row, localRow);
    return table ? table->value(localRow, column) : QVariant();
}

QVariant MatrixDataProxy::value(const QModelIndex& index)
{
    return value(index.row(), 0);
}

double MatrixDataProxy::toDouble(int row, int) const
{
    return const_cast<MatrixDataProxy*>(this)->value(row, 0).toDouble();
}

int MatrixDataProxy::toInt(int row, int) const
{
    return const_cast<MatrixDataProxy*>(this)->value(row, 0).toInt();
}

void MatrixDataProxy::setValue(int row, int column, const QVariant& value)
{
    int localRow = -1;
    if (MatrixData* table = this->row(row, localRow))
        table->setValue(localRow, column, value);
}

void MatrixDataProxy::setValue(int key, const QVariant& value)
{
    int localRow = -1;
    if (MatrixData* table = row(key, localRow))
        table->setValue(localRow, value);
}

void MatrixDataProxy::setValue(const QModelIndex& index, const QVariant& value)
{
    setValue(index.row(), value);
}

bool MatrixDataProxy::isValueEditable(int row, int column)
{
    int localRow = -1;
    MatrixData* table = this->row(row, localRow);
    return table ? table->isValueEditable(localRow, column) : false;
}

bool MatrixDataProxy::isNodeEditable() const
{
    return std::any_of(
        m_tables.begin(), m_tables.end(), [](const MatrixData* table) { return table->isNodeEditable(); });
}

void MatrixDataProxy::setNodeEditable(bool editable)
{
    for (MatrixData* table : m_tables)
        table->setNodeEditable(editable);
}

void MatrixDataProxy::incrementRows(int n)
{
    MatrixData::incrementRows(n);
    if (!m_tables.empty())
        m_tables.back()->incrementRows(n);
}

void MatrixDataProxy::decrementRows(int n)
{
    MatrixData::decrementRows(n);
    if (!m_tables.empty())
        m_tables.back()->decrementRows(n);
}

void MatrixDataProxy::clearWriteContainer(int row)
{
    int localRow = -1;
    if (MatrixData* table = this->row(row, localRow))
        table->clearWriteContainer(row);
}

void MatrixDataProxy::removeRowIndices(int index)
{
    for (MatrixData* table : m_tables)
        table->removeRowIndices(index);
}

void MatrixDataProxy::getMinMaxForColumn(const int& column, double& minimum, double& maximum, double& sum,
    int& count, const boost::dynamic_bitset<>& selection)
{
    if (m_tables.size() == 1) {
        m_tables.front()->getMinMaxForColumn(column, minimum, maximum, sum, count, selection);
        return;
    }
    minimum = maximum = sum = 0.0;
    count = 0;
    boost::dynamic_bitset<> working = selection;
    for (size_t i = 0; i < m_tables.size(); ++i) {
        // Bit 0 of the working selection stands for the first row of table i.
        if (i > 0 && !selection.empty())
            working >>= static_cast<size_t>(std::max(0, m_tables[i - 1]->rowCount()));
        double partMin = 0.0, partMax = 0.0, partSum = 0.0;
        int partCount = 0;
        m_tables[i]->getMinMaxForColumn(column, partMin, partMax, partSum, partCount, working);
        if (partCount <= 0)
            continue;
        if (count == 0 || partMin < minimum)
            minimum = partMin;
        if (count == 0 || partMax > maximum)
            maximum = partMax;
        sum += partSum;
        count += partCount;
    }
}

} // namespace rkBase
