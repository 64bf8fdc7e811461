#pragma once

#include <QAbstractItemModel>
#include <QList>

namespace rkBase {

class QRKAbstractItemModelCompoundNode;
class QRKAbstractItemModelNode;
class QRKAbstractModelBrowserData;
class QRKAbstractSubject;
class QRKSubjectListMimeData;

// The common base of the model browser's item models: a Qt item model over a
// tree of nodes whose indices carry their node as the internal pointer. It
// turns an item role into a field number (fieldFromIndex), answers data and
// edits through the node and its subject, packs dragged rows' subjects into a
// subject list, announces changes (touch) and removes nodes and subjects with
// the proper row notifications. Its browser data is also its QObject parent.
//
// The root node is made by restart() of the concrete model; destroying the
// model takes every node off its subject and deletes the tree. GUI thread only.
class QRKAbstractItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit QRKAbstractItemModel(QRKAbstractModelBrowserData* data);
    ~QRKAbstractItemModel() override;

    QRKAbstractItemModelCompoundNode* rootNode() const { return m_rootNode; }
    QRKAbstractModelBrowserData* parentModel() const { return m_parentModel; }

    // Builds (or rebuilds) the model's nodes.
    virtual void restart() = 0;
    // Lets the views repaint the node's row (all columns).
    virtual void touch(QRKAbstractItemModelNode* node);
    // Lets the views repaint the root's rows.
    virtual void touch();
    // Lets the views repaint the parent's direct children (column 0).
    virtual void touchChildren(QRKAbstractItemModelCompoundNode* parent);
    // The node of a valid index; the root node for an invalid one.
    virtual QRKAbstractItemModelNode* nodeFromIndex(const QModelIndex& index) const;
    // The index of the node in this model; invalid when it has none here.
    virtual QModelIndex indexFromNode(const QRKAbstractItemModelNode* node, int column) const = 0;
    // The field number that the index shows in the role; -99 for none.
    virtual int fieldFromIndex(const QModelIndex& index, int role) const = 0;
    // Removes the rows of the subject's nodes in this model (nothing more).
    virtual void removeSubject(QRKAbstractSubject* subject);
    // Removes the node's row after its children; a parent that empties and
    // whose subject asks for it goes as well, and so on upwards. False when
    // the node has no index here.
    virtual bool removeNode(QRKAbstractItemModelNode* node);
    // A new, empty subject list for this model; subclasses return their own kind.
    virtual QRKSubjectListMimeData* createMimeData() const;

    // The node's subject; null without a node.
    QRKAbstractSubject* subjectFromIndex(const QModelIndex& index) const;
    // The subjects of the indices' nodes, each once, in order of appearance.
    QList<QRKAbstractSubject*> subjectsFromIndexes(const QList<QModelIndex>& indexes) const;
    // Lets the views read everything again.
    void touchReset();

    // Invalid for an invalid index, or where the role shows no field.
    QVariant data(const QModelIndex& index, int role) const override;
    // The edit goes to the node's subject, which touches what changed; the
    // other models showing the subject repaint. While a visibility is set,
    // the browser data is told to ignore the touches that the edit causes.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // "text/plain" and the product's own subject-list format.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

protected:
    void setRootNode(QRKAbstractItemModelCompoundNode* root) { m_rootNode = root; }
    // Deletes a node that no parent lists, with everything below it, taking
    // each node off its subject (a folder node with its folder). For folders
    // that a model keeps while they are out of the tree.
    static void destroyDetached(QRKAbstractItemModelNode* node);

private:
    QRKAbstractItemModelCompoundNode* m_rootNode = nullptr;
    QRKAbstractModelBrowserData* m_parentModel = nullptr;
};

} // namespace rkBase
