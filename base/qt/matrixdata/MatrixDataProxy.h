#pragma once

#include "base/qt/matrixdata/MatrixData.h"

#include <vector>

namespace rkBase {

// One column made of the rows of several tables in turn: proxied table i covers the
// rows that follow those of tables 0 to i − 1. Reads and writes go to the covering
// table at its local row. The proxied tables are not owned and must outlive the proxy.
class MatrixDataProxy : public MatrixData
{
public:
    MatrixDataProxy(const QString& name, int rows, QVariant::Type type);
    // A proxy that starts without rows; every table added brings its rows.
    MatrixDataProxy(const QString& name, QVariant::Type type);
    MatrixDataProxy(const MatrixDataProxy& other);
    void operator=(const MatrixDataProxy& other);
    ~MatrixDataProxy() override;

    void incrementRows(int n) override;
    void decrementRows(int n) override;
    // True when any proxied table is editable.
    bool isNodeEditable() const override;
    void setNodeEditable(bool editable) override;
    bool isValueEditable(int row, int column) override;
    QVariant value(const QModelIndex& index) override;
    QVariant value(int row, int column) override;
    // A null cell reads as 0.
    double toDouble(int row, int column) const override;
    int toInt(int row, int column) const override;
    void setValue(int key, const QVariant& value) override;
    void setValue(const QModelIndex& index, const QVariant& value) override;
    void setValue(int row, int column, const QVariant& value) override;
    void clearWriteContainer(int row) override;
    void removeRowIndices(int index) override;
    void getMinMaxForColumn(const int& column, double& minimum, double& maximum, double& sum, int& count,
        const boost::dynamic_bitset<>& selection) override;
    // The position of the part holding `row`, with its table (null beyond the
    // proxied tables) and the row within it; -1, null and -1 past the end.
    virtual int getProxyPos(int row, MatrixData*& table, int& localRow) const;

    using MatrixData::rowCount;
    // Appends the table and adds its rows to the proxy's.
    void addMatrixData(MatrixData* table);
    // The proxied table at `index`, which must lie within the list.
    MatrixData* matrixData(int index) const { return m_tables.at(static_cast<size_t>(index)); }
    int size() const { return static_cast<int>(m_tables.size()); }
    // Appends the row count of every proxied table.
    void rowCount(std::vector<int>& counts) const;
    // The table covering `row`, with the row within it; null when none does.
    MatrixData* row(int row, int& localRow) const;
    // The position of the part holding `row`; -1 past the end.
    int getProxyPos(int row) const;

protected:
    // The number of rows of part `index` and the number of parts.
    virtual int rowCount(int index) const;
    virtual quint64 numberOfGeos() const;

private:
    std::vector<MatrixData*> m_tables;
};

} // namespace rkBase
