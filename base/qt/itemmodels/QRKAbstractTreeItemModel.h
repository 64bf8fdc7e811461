#pragma once

#include "base/qt/itemmodels/QRKAbstractItemModel.h"

#include <QItemSelection>

namespace rkBase {

class QRKSimpleFolderNode;

// The tree shape of the browser's item models: one column, a root node that
// is never shown, compound nodes with children. Rows come and go through
// addNode, insertNode, replaceNodes and removeRows, each announced to the
// views. A view's selection can be rebuilt from the subjects' selected flags.
// GUI thread only.
class QRKAbstractTreeItemModel : public QRKAbstractItemModel
{
    Q_OBJECT

public:
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    using QObject::parent;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Takes the rows out of the parent node and off their subjects: plain and
    // compound nodes are deleted, folder nodes stay alive, detached.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Accepts nothing; a model that takes drops overrides it.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    QModelIndex indexFromNode(const QRKAbstractItemModelNode* node, int column) const override;
    // The name (-2) for the display and edit roles, the colour (-4) for the
    // decoration and the visibility (-5) for the check state.
    int fieldFromIndex(const QModelIndex& index, int role) const override;

    // Appends the node to the parent, announced; false when it is already a child there.
    virtual bool addNode(QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* parent);
    // Inserts the node at `row` (0 .. child count), announced; false when it
    // is already a child there.
    virtual bool insertNode(
        QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* parent, int row);
    // Replaces all children of the parent by the nodes, announced. The nodes
    // must survive the removal: folder nodes, nodes not yet placed, or nodes
    // that were not children of the parent.
    virtual bool replaceNodes(
        QRKAbstractItemModelCompoundNode* parent, const QList<QRKAbstractItemModelNode*>& nodes);
    // Removes everything below the parent, deepest levels first, announced.
    virtual bool clearNodes(QRKAbstractItemModelCompoundNode* parent);

    // The rows below `parent` whose subjects are selected, as runs of whole
    // rows; children of not selectable subjects neither extend nor end a run.
    QItemSelection getSelectionFromSubjects(const QModelIndex& parent) const;

protected:
    explicit QRKAbstractTreeItemModel(QRKAbstractModelBrowserData* data);

    // Keeps only the children that are compound nodes with children of their
    // own; false when nothing was dropped or the parent has no index.
    virtual bool clearEmptyChildren(QRKAbstractItemModelCompoundNode* parent);
    // A folder node under the parent, placed at once without notifications:
    // call it while building, before views read the model or inside a reset.
    virtual QRKSimpleFolderNode* createDefaultFolderNode(
        const QString& name, QRKAbstractItemModelNode* parent);
};

} // namespace rkBase
