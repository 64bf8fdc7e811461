#include "base/qt/itemmodels/QRKTableProxyItemModel.h"

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"
#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKTableItemModel.h"

#include <QIcon>
#include <QRegExp>
#include <QRegularExpression>

namespace rkBase {

QRKTableProxyItemModel::QRKTableProxyItemModel(QObject* parent)
    : QRKSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void QRKTableProxyItemModel::setNodeFilter(
    QRKAbstractItemModelCompoundNode* node, int field, const QVariant& value)
{
    // A tree node can leave its tree while it filters the table: follow its
    // model, so that a removed or reset node stops filtering rather than
    // being read after its deletion.
    if (m_filterNode && m_filterNode->model())
        disconnect(m_filterNode->model(), nullptr, this, nullptr);
    m_filterNode = node;
    m_filterField = field;
    m_filterValue = value;
    if (QAbstractItemModel* tree = node ? node->model() : nullptr) {
        connect(tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, tree](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last && m_filterNode; ++row) {
                    const auto* removed = static_cast<QRKAbstractItemModelNode*>(
                        tree->index(row, 0, parent).internalPointer());
                    for (const QRKAbstractItemModelNode* up = m_filterNode; up; up = up->parentNode())
                        if (up == removed) {
                            setNodeFilter(nullptr, m_filterField, m_filterValue);
                            break;
                        }
                }
            });
        connect(tree, &QAbstractItemModel::modelAboutToBeReset, this,
            [this]() { setNodeFilter(nullptr, m_filterField, m_filterValue); });
        connect(tree, &QObject::destroyed, this, [this]() {
            m_filterNode = nullptr;
            invalidateFilter();
        });
    }
    invalidateFilter();
}

void QRKTableProxyItemModel::touchHeaderData(int section)
{
    emit headerDataChanged(Qt::Horizontal, section, section);
}

bool QRKTableProxyItemModel::hasFilterText() const
{
    return !filterRegularExpression().pattern().isEmpty() || !filterRegExp().pattern().isEmpty();
}

QVariant QRKTableProxyItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DecorationRole && orientation == Qt::Horizontal && filterKeyColumn() != -1
        && section == filterKeyColumn() && hasFilterText())
        return QIcon(QStringLiteral(":/rkBaseQt/Resources/filter.png"));
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void QRKTableProxyItemModel::setSourceModel(QAbstractItemModel* model)
{
    QSortFilterProxyModel::setSourceModel(model);
}

bool QRKTableProxyItemModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    auto* table = qobject_cast<const QRKTableItemModel*>(sourceModel());
    const QRKAbstractItemModelNode* row
        = table && sourceRow >= 0 && sourceRow < table->nodeCount() ? table->node(sourceRow) : nullptr;
    if (row && m_filterNode) {
        const QRKAbstractSubject* subject = row->subject();
        const QRKAbstractItemModelNode* found = subject ? subject->childOfNode(m_filterNode) : nullptr;
        if (!found)
            return false;
        // Rows of a nested compound that has a row of its own belong to that row.
        const QRKAbstractSubject* filterSubject = m_filterNode->subject();
        for (const QRKAbstractItemModelNode* up = found->parentNode(); up; up = up->parentNode()) {
            if (up == m_filterNode || (filterSubject && up->subject() == filterSubject))
                break;
            auto* compound = dynamic_cast<const QRKAbstractItemModelCompoundNode*>(up);
            if (compound && compound->includeInTable())
                return false;
        }
        if (m_filterField != QRKAbstractSubject::NoField
            && found->data(m_filterField, Qt::DisplayRole) != m_filterValue)
            return false;
    } else if (row && m_filterField != QRKAbstractSubject::NoField) {
        if (row->data(m_filterField, Qt::DisplayRole) != m_filterValue)
            return false;
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool QRKTableProxyItemModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    auto* table = qobject_cast<const QRKTableItemModel*>(sourceModel());
    if (table && left.column() == right.column()) {
        const QRKAbstractItemModelNode* a = table->nodeFromIndex(left);
        const QRKAbstractItemModelNode* b = table->nodeFromIndex(right);
        if (a && b && left.isValid() && right.isValid())
            return a->lessThan(b, table->fieldFromColumn(left.column()));
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace rkBase
