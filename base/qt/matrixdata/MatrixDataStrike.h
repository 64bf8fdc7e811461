#pragma once

#include "base/qt/matrixdata/MatrixData.h"

namespace rkBase {

// A computed column showing the strike (right-hand rule, degrees) of planes given
// by an azimuth (dip direction) table and a dip table. Writing a strike stores the
// matching azimuth in the azimuth table. Both tables are not owned and must
// outlive the strike table.
class MatrixDataStrike : public MatrixData
{
public:
    MatrixDataStrike(MatrixData* azimuth, MatrixData* dip);
    ~MatrixDataStrike() override;

    MatrixData* azimuth() const { return m_azimuth; }
    MatrixData* dip() const { return m_dip; }

    bool isValueEditable(int row, int column) override;
    QVariant value(const QModelIndex& index) override;
    QVariant value(int row, int column) override;
    // The strike as a number; 99999 for an empty row.
    double toDouble(int row, int column) const override;
    int toInt(int row, int column) const override;
    void setValue(int key, const QVariant& value) override;
    void setValue(const QModelIndex& index, const QVariant& value) override;
    void setValue(int row, int column, const QVariant& value) override;
    // The strike table's own statistics, then those of the azimuth table.
    void setMinMax(const int& column, const boost::dynamic_bitset<>& selection) override;
    using MatrixData::setMinMax;

private:
    QVariant strike(int row) const;
    QVariant azimuth(const QVariant& strike, int row) const;

    MatrixData* m_azimuth = nullptr;
    MatrixData* m_dip = nullptr;
};

} // namespace rkBase
