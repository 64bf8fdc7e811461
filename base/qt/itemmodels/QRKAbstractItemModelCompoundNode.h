#pragma once

#include "base/qt/itemmodels/QRKAbstractItemModelNode.h"

#include <QList>

namespace rkBase {

// A node with children: a folder, a set, the root of a tree. It keeps the
// expanded flag that the views follow and the field by which its children
// are ordered; its display name carries the child count and its visibility
// is the children's common check state. GUI thread only.
class QRKAbstractItemModelCompoundNode : public QRKAbstractItemModelNode
{
public:
    // The sort field is the subject's when it is a compound subject, otherwise
    // the name (-2).
    QRKAbstractItemModelCompoundNode(
        QRKAbstractSubject* subject, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model);
    // Deletes the children without a subject and detaches the others.
    ~QRKAbstractItemModelCompoundNode() override;

    // Takes over a compound subject's sort field first.
    void setSubject(QRKAbstractSubject* subject) override;
    // The visibility (-5) is the children's common check state in every role;
    // the display name gains " (n)" with the child count.
    QVariant data(int field, int role) const override;
    // Restricts the table view to the rows below this node; true.
    bool filterTable(QRKTableView* view) override;

    virtual bool expanded() const { return m_expanded; }
    virtual void setExpanded(bool expanded) { m_expanded = expanded; }
    // The row of the first occurrence; -1 when absent.
    virtual int childIndex(const QRKAbstractItemModelNode* node) const;
    // Null outside the children.
    virtual QRKAbstractItemModelNode* child(int row) const;
    // The first child showing the subject; null when none.
    virtual QRKAbstractItemModelNode* childFromSubject(const QRKAbstractSubject* subject) const;
    // Appends the node and becomes its parent; null or present is ignored.
    virtual void addChild(QRKAbstractItemModelNode* node);
    // Inserts the node at `row` (at the end for a row beyond the children) and
    // becomes its parent; a node already present is ignored.
    virtual void insertChild(QRKAbstractItemModelNode* node, int row);
    // Takes the node out and clears its parent link, which deletes a node
    // without a subject; null or absent is ignored.
    virtual void removeChild(QRKAbstractItemModelNode* node);
    // Whether the child at rowA orders before the child at rowB by the field;
    // -99 stands for this node's own sort field, and a sort field of -99
    // keeps the insertion order.
    virtual bool lessThan(int rowA, int rowB, int field) const;
    using QRKAbstractItemModelNode::lessThan;

    int childCount() const { return static_cast<int>(m_children.size()); }
    const QList<QRKAbstractItemModelNode*>& children() const { return m_children; }
    // Takes every child out: those without a subject are deleted.
    void clearChildren();
    int sortField() const { return m_sortField; }
    void setSortField(int field) { m_sortField = field; }
    // Whether the subject, a compound subject, has a row of its own in the table.
    bool includeInTable() const;

protected:
    // The children's common visibility: skips children whose subject is not
    // checkable and compound children without children; Qt::PartiallyChecked
    // when they differ, Qt::Unchecked when none counts.
    virtual QVariant checkState() const;

private:
    friend class QRKAbstractItemModelNode;

    QList<QRKAbstractItemModelNode*> m_children;
    bool m_expanded = false;
    int m_sortField = -2;
};

} // namespace rkBase
