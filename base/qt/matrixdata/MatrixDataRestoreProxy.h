#pragma once

#include "base/qt/matrixdata/MatrixDataRestore.h"

#include <vector>

namespace rkBase {

// One undo step that touched several tables: a sub-record per table, with the
// table it belongs to. The proxy owns its sub-records (a copy of a proxy copies
// them) but not the tables.
class MatrixDataRestoreProxy : public MatrixDataRestore
{
public:
    MatrixDataRestoreProxy();
    MatrixDataRestoreProxy(const MatrixDataRestoreProxy& other);
    MatrixDataRestoreProxy& operator=(const MatrixDataRestoreProxy& other);
    ~MatrixDataRestoreProxy() override;

    // Appends a sub-record (the proxy takes it over) and the table it belongs to.
    void addToList(MatrixDataRestore* record, MatrixData* table);
    // dataStore(row, value) on sub-record `index`; throws std::out_of_range
    // ("invalid vector<T> subscript") for an index outside the list.
    void addDataStore(int index, int row, const QVariant& value);
    // The first sub-record; throws std::out_of_range when there is none.
    MatrixDataRestore* firstNode();

    int size() const { return static_cast<int>(m_records.size()); }
    void setParent(MatrixData* parent) { setParentTable(parent); }
    const std::vector<MatrixDataRestore*>& records() const { return m_records; }
    const std::vector<MatrixData*>& tables() const { return m_tables; }

    // Applies every sub-record on the parent of its table and collects their
    // counter-records, with the tables, in `counter` (an empty proxy).
    void restore(MatrixDataRestoreProxy*& counter);
    using MatrixDataRestore::restore;

private:
    void clearRecords();
    void copyRecordsFrom(const MatrixDataRestoreProxy& other);

    std::vector<MatrixDataRestore*> m_records;
    std::vector<MatrixData*> m_tables;
};

} // namespace rkBase
