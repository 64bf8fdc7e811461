#pragma once

#include "base/qt/itemmodels/QRKSortFilterProxyModel.h"

namespace rkBase {

class QRKAbstractItemModelCompoundNode;

// Orders the object table's rows by the clicked column's field and filters
// them by a tree node (only the objects below it), a field value and the
// text filter on the key column (case-insensitive). The filter key column's
// header carries a filter icon while a filter text is set.
class QRKTableProxyItemModel : public QRKSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QRKTableProxyItemModel(QObject* parent);

    // Keeps only the rows of subjects below the node (none: no node filter)
    // whose field, unless -99, has the value; re-runs the filter.
    virtual void setNodeFilter(QRKAbstractItemModelCompoundNode* node, int field, const QVariant& value);
    QRKAbstractItemModelCompoundNode* filterNode() const { return m_filterNode; }
    int filterField() const { return m_filterField; }
    const QVariant& filterValue() const { return m_filterValue; }
    // Lets the views refresh one horizontal header section.
    void touchHeaderData(int section);
    // Whether a text filter is set.
    bool hasFilterText() const;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_filterField = -99;
    QVariant m_filterValue;
    QRKAbstractItemModelCompoundNode* m_filterNode = nullptr;
};

} // namespace rkBase
