#include "base/qt/matrixdata/MatrixDataRestoreProxy.h"

#include "base/qt/matrixdata/MatrixData.h"

#include <stdexcept>

namespace rkBase {

namespace {

[[noreturn]] void throwSubscript()
{
    throw std::out_of_range("invalid vector<T> subscript");
}

MatrixDataRestore* copyRecord(const MatrixDataRestore* record)
{
    if (!record)
        return nullptr;
    if (auto* proxy = dynamic_cast<const MatrixDataRestoreProxy*>(record))
        return new MatrixDataRestoreProxy(*proxy);
    return new MatrixDataRestore(*record);
}

} // namespace

MatrixDataRestoreProxy::MatrixDataRestoreProxy() = default;

MatrixDataRestoreProxy::MatrixDataRestoreProxy(const MatrixDataRestoreProxy& other)
    : MatrixDataRestore(other)
{
    copyRecordsFrom(other);
}

MatrixDataRestoreProxy& MatrixDataRestoreProxy::operator=(const MatrixDataRestoreProxy& other)
{
    if (&other == this)
        return *this;
    MatrixDataRestore::operator=(other);
    clearRecords();
    copyRecordsFrom(other);
    return *this;
}

MatrixDataRestoreProxy::~MatrixDataRestoreProxy()
{
    clearRecords();
}

void MatrixDataRestoreProxy::clearRecords()
{
    for (MatrixDataRestore* record : m_records)
        delete record;
    m_records.clear();
    m_tables.clear();
}

void MatrixDataRestoreProxy::copyRecordsFrom(const MatrixDataRestoreProxy& other)
{
    for (const MatrixDataRestore* record : other.m_records)
        m_records.push_back(copyRecord(record));
    m_tables = other.m_tables;
}

void MatrixDataRestoreProxy::addToList(MatrixDataRestore* record, MatrixData* table)
{
    m_records.push_back(record);
    m_tables.push_back(table);
}

void MatrixDataRestoreProxy::addDataStore(int index, int row, const QVariant& value)
{
    if (index < 0 || static_cast<size_t>(index) >= m_records.size())
        throwSubscript();
    m_records[static_cast<size_t>(index)]->dataStore(row, value);
}

MatrixDataRestore* MatrixDataRestoreProxy::firstNode()
{
    if (m_records.empty())
        throwSubscript();
    return m_records.front();
}

void MatrixDataRestoreProxy::restore(MatrixDataRestoreProxy*& counter)
{
    if (!counter)
        counter = new MatrixDataRestoreProxy();
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (i >= m_tables.size())
            throwSubscript();
        MatrixData* table = m_tables[i];
        MatrixDataRestore* copy = new MatrixDataRestore(m_records[i]);
        m_records[i]->MatrixDataRestore::restore(table ? table->parent() : nullptr, copy, false);
        counter->addToList(copy, table);
    }
}

} // namespace rkBase
