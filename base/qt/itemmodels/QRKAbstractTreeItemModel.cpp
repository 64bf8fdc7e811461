#include "base/qt/itemmodels/QRKAbstractTreeItemModel.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKSimpleFolderNode.h"

namespace rkBase {

QRKAbstractTreeItemModel::QRKAbstractTreeItemModel(QRKAbstractModelBrowserData* data)
    : QRKAbstractItemModel(data)
{
}

QModelIndex QRKAbstractTreeItemModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!rootNode() || column < 0 || column >= columnCount(parent))
        return QModelIndex();
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromIndex(parent));
    if (!node)
        return QModelIndex();
    QRKAbstractItemModelNode* child = node->child(row);
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex QRKAbstractTreeItemModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    QRKAbstractItemModelNode* node = nodeFromIndex(index);
    auto* parent = node ? dynamic_cast<QRKAbstractItemModelCompoundNode*>(node->parentNode()) : nullptr;
    if (!parent)
        return QModelIndex();
    return indexFromNode(parent, 0);
}

int QRKAbstractTreeItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromIndex(parent));
    return node ? node->childCount() : 0;
}

int QRKAbstractTreeItemModel::columnCount(const QModelIndex&) const
{
    return 1;
}

Qt::ItemFlags QRKAbstractTreeItemModel::flags(const QModelIndex& index) const
{
    QRKAbstractItemModelNode* node = nodeFromIndex(index);
    // The invalid index stands for the root, which can only take drops.
    if (!index.isValid())
        return node ? node->flags(QRKAbstractSubject::NameField) & Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    if (!node)
        return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    return node->flags(fieldFromIndex(index, Qt::DisplayRole));
}

bool QRKAbstractTreeItemModel::removeRows(int row, int count, const QModelIndex& parent)
{
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromIndex(parent));
    if (!node || count <= 0 || row < 0 || row + count > node->childCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        QRKAbstractItemModelNode* child = node->child(row);
        QRKAbstractSubject* subject = child->subject();
        node->removeChild(child); // deletes a child without a subject
        if (subject)
            subject->removeNode(child); // deletes it unless it is a folder node
    }
    endRemoveRows();
    return true;
}

bool QRKAbstractTreeItemModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&)
{
    return false;
}

Qt::DropActions QRKAbstractTreeItemModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions QRKAbstractTreeItemModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QModelIndex QRKAbstractTreeItemModel::indexFromNode(const QRKAbstractItemModelNode* node, int column) const
{
    if (!node)
        return QModelIndex();
    auto* parent = dynamic_cast<QRKAbstractItemModelCompoundNode*>(node->parentNode());
    if (!parent)
        return QModelIndex();
    const int row = parent->childIndex(node);
    if (row < 0)
        return QModelIndex();
    return createIndex(row, column, const_cast<QRKAbstractItemModelNode*>(node));
}

int QRKAbstractTreeItemModel::fieldFromIndex(const QModelIndex&, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QRKAbstractSubject::NameField;
    case Qt::DecorationRole:
        return QRKAbstractSubject::ColourField;
    case Qt::CheckStateRole:
        return QRKAbstractSubject::VisibilityField;
    default:
        return QRKAbstractSubject::NoField;
    }
}

bool QRKAbstractTreeItemModel::addNode(
    QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* parent)
{
    if (!node || !parent || parent->childIndex(node) >= 0)
        return false;
    const int row = parent->childCount();
    beginInsertRows(indexFromNode(parent, 0), row, row);
    parent->addChild(node);
    endInsertRows();
    return true;
}

bool QRKAbstractTreeItemModel::insertNode(
    QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* parent, int row)
{
    if (!node || !parent || parent->childIndex(node) >= 0)
        return false;
    row = qBound(0, row, parent->childCount());
    beginInsertRows(indexFromNode(parent, 0), row, row);
    parent->insertChild(node, row);
    endInsertRows();
    return true;
}

bool QRKAbstractTreeItemModel::replaceNodes(
    QRKAbstractItemModelCompoundNode* parent, const QList<QRKAbstractItemModelNode*>& nodes)
{
    if (!parent)
        return false;
    const QModelIndex parentIndex = indexFromNode(parent, 0);
    if (parent->childCount() > 0 && !removeRows(0, parent->childCount(), parentIndex))
        return false;
    QList<QRKAbstractItemModelNode*> unique;
    for (QRKAbstractItemModelNode* node : nodes)
        if (node && !unique.contains(node))
            unique.append(node);
    if (!unique.isEmpty()) {
        beginInsertRows(parentIndex, 0, static_cast<int>(unique.size()) - 1);
        for (QRKAbstractItemModelNode* node : unique)
            parent->addChild(node);
        endInsertRows();
    }
    return true;
}

bool QRKAbstractTreeItemModel::clearNodes(QRKAbstractItemModelCompoundNode* parent)
{
    if (!parent || parent->childCount() == 0)
        return true;
    const QList<QRKAbstractItemModelNode*> children = parent->children();
    for (QRKAbstractItemModelNode* child : children)
        if (auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(child))
            clearNodes(compound);
    return removeRows(0, parent->childCount(), indexFromNode(parent, 0));
}

bool QRKAbstractTreeItemModel::clearEmptyChildren(QRKAbstractItemModelCompoundNode* parent)
{
    if (!parent || !indexFromNode(parent, 0).isValid())
        return false;
    QList<QRKAbstractItemModelNode*> kept;
    for (QRKAbstractItemModelNode* child : parent->children()) {
        auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(child);
        if (compound && compound->childCount() > 0)
            kept.append(child);
    }
    if (kept.size() == parent->childCount())
        return false;
    replaceNodes(parent, kept);
    return true;
}

QRKSimpleFolderNode* QRKAbstractTreeItemModel::createDefaultFolderNode(
    const QString& name, QRKAbstractItemModelNode* parent)
{
    return new QRKSimpleFolderNode(name, parent, this);
}

QItemSelection QRKAbstractTreeItemModel::getSelectionFromSubjects(const QModelIndex& parent) const
{
    QItemSelection selection;
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromIndex(parent));
    if (!node)
        return selection;
    const int lastColumn = columnCount(parent) - 1;
    int first = -1;
    int last = -1;
    auto closeRun = [&]() {
        if (first >= 0)
            selection.select(index(first, 0, parent), index(last, lastColumn, parent));
        first = -1;
    };
    for (int row = 0; row < node->childCount(); ++row) {
        const QModelIndex child = index(row, 0, parent);
        selection.merge(getSelectionFromSubjects(child), QItemSelectionModel::Select);
        const QRKAbstractSubject* subject = node->child(row)->subject();
        if (!subject || !subject->isSelectable(QRKAbstractSubject::NameField))
            continue;
        if (subject->isSelected()) {
            if (first < 0)
                first = row;
            last = row;
        } else {
            closeRun();
        }
    }
    closeRun();
    return selection;
}

} // namespace rkBase
