#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

class QPoint;
class QWidget;

namespace rkBase {

class QRKAbstractItemModel;
class QRKAbstractSubject;
class QRKTableView;

// The place of one subject in one item model: a leaf of a tree, or a row of
// the table. A model index of the framework's models carries its node as the
// internal pointer. Content questions (data, edits, flags, gestures) go to
// the subject; the node adds what depends on its place.
//
// Ownership: a node that has a subject belongs to that subject's node list; a
// node without a subject belongs to its parent; a node that loses its last
// link (no parent and no subject) deletes itself at that moment. GUI thread
// only.
class QRKAbstractItemModelNode
{
public:
    // Stores the three links and, when the parent is a compound node, appends
    // the new node to it. The node does not list itself with the subject.
    QRKAbstractItemModelNode(
        QRKAbstractSubject* subject, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model);
    // Leaves its parent's children and its subject's node list when still on
    // them.
    virtual ~QRKAbstractItemModelNode();

    QRKAbstractItemModelNode(const QRKAbstractItemModelNode&) = delete;
    QRKAbstractItemModelNode& operator=(const QRKAbstractItemModelNode&) = delete;

    QRKAbstractItemModelNode* parentNode() const { return m_parentNode; }
    QRKAbstractSubject* subject() const { return m_subject; }
    QRKAbstractItemModel* model() const { return m_model; }
    void setModel(QRKAbstractItemModel* model) { m_model = model; }
    // Sets the parent link only (the parent's children are the caller's);
    // without a parent and a subject the node deletes itself.
    void setParentNode(QRKAbstractItemModelNode* parent);

    // Without a subject and a parent the node deletes itself.
    virtual void setSubject(QRKAbstractSubject* subject);
    // Selectable, drag-enabled and enabled; user-checkable when the node has
    // no subject or the subject is checkable for the field.
    virtual Qt::ItemFlags flags(int field) const;
    // The subject's data; invalid without a subject.
    virtual QVariant data(int field, int role) const;
    virtual bool setData(int field, const QVariant& value, int role);
    // The subject's gestures; false without a subject. True means that the
    // subject handled the gesture and the view does nothing more.
    virtual bool contextMenu(const QPoint& globalPos, QWidget* viewport);
    virtual bool doubleClick(QWidget* viewport);
    virtual bool altClick(QWidget* viewport);
    // Lets the model's views repaint the node's row.
    virtual void touch();
    // Whether this node orders before `other` by the field, with the
    // framework's fall-back fields for ties and missing values. Nodes with a
    // value order before nodes without one.
    virtual bool lessThan(const QRKAbstractItemModelNode* other, int field) const;
    // False: a leaf does not restrict the object table.
    virtual bool filterTable(QRKTableView* view);

    // Natural comparison of two texts: runs of digits compare as numbers
    // ("Layer 2" before "Layer 10"), a run that starts with 0 as a fraction
    // digit by digit. Negative, zero or positive.
    static int naturalCompare(const QString& a, const QString& b, Qt::CaseSensitivity caseSensitivity);

private:
    friend class QRKAbstractSubject;
    friend class QRKAbstractItemModelCompoundNode;
    friend class QRKSimpleFolderNode;

    // Clears the parent link without the self-deletion rule.
    void forgetParent() { m_parentNode = nullptr; }
    // Clears the subject link without the self-deletion rule; the subject is
    // being destroyed.
    void forgetSubject() { m_subject = nullptr; }

    QRKAbstractItemModelNode* m_parentNode = nullptr;
    QRKAbstractSubject* m_subject = nullptr;
    QRKAbstractItemModel* m_model = nullptr;
};

} // namespace rkBase
