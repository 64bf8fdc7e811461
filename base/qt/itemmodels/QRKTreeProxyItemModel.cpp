#include "base/qt/itemmodels/QRKTreeProxyItemModel.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKAbstractTreeItemModel.h"

namespace rkBase {

QRKTreeProxyItemModel::QRKTreeProxyItemModel(QObject* parent)
    : QRKSortFilterProxyModel(parent)
{
}

Qt::DropActions QRKTreeProxyItemModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool QRKTreeProxyItemModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    auto* source = qobject_cast<const QRKAbstractTreeItemModel*>(sourceModel());
    if (!source || left.column() != right.column())
        return QSortFilterProxyModel::lessThan(left, right);
    if (left.parent() != right.parent()) {
        const QRKAbstractItemModelNode* a = source->nodeFromIndex(left);
        const QRKAbstractItemModelNode* b = source->nodeFromIndex(right);
        return a && b && a->lessThan(b, QRKAbstractSubject::SortIdField);
    }
    auto* parent
        = dynamic_cast<const QRKAbstractItemModelCompoundNode*>(source->nodeFromIndex(left.parent()));
    if (!parent)
        return QSortFilterProxyModel::lessThan(left, right);
    return parent->lessThan(left.row(), right.row(), QRKAbstractSubject::NoField);
}

} // namespace rkBase
