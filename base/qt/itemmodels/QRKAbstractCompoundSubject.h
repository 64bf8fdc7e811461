#pragma once

#include "base/qt/itemmodels/QRKAbstractSubject.h"

#include <Qt>

namespace rkBase {

// A subject with child subjects: a set and its members, a folder and its
// contents. Its tree nodes are compound nodes that order their children by
// the subject's sort field. The children are not owned. GUI thread only.
class QRKAbstractCompoundSubject : public QRKAbstractSubject
{
public:
    ~QRKAbstractCompoundSubject() override;

    // A new compound node for this subject, ordering its children by
    // sortField(), listed among the subject's nodes.
    QRKAbstractItemModelNode* createTreeNode(QRKAbstractItemModel* model) override;
    // Only the visibility (field -5 in the check-state role) is taken: it goes
    // to every child, then the children and the subject are touched.
    bool setData(int field, const QVariant& value, int role) override;
    // Selects or deselects every child; the subject keeps no flag of its own.
    void setSelected(bool selected) override;
    // True when there are children and every one is selected.
    bool isSelected() const override;
    // The children with every compound child opened up, depth first: a
    // compound child contributes itself first when it is included in the
    // table, then its own leaves. A subject that is a child of several
    // compound subjects appears once for each.
    virtual QList<QRKAbstractSubject*> leafSubjects() const;

    // Appends; null or already present is ignored.
    void addChild(QRKAbstractSubject* child);
    // Removes the first occurrence; absent is ignored.
    void removeChild(QRKAbstractSubject* child);
    // Null out of range.
    QRKAbstractSubject* child(int i) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    const QList<QRKAbstractSubject*>& children() const { return m_children; }
    // The field by which the nodes of this subject order their children.
    int sortField() const { return m_sortField; }
    // Whether the subject itself gets a row of the object table (otherwise
    // only its leaves do).
    bool includeInTable() const { return m_includeInTable; }
    // Touches every child, then the subject itself.
    void touchChildren();

protected:
    QRKAbstractCompoundSubject() = default;

    void setSortField(int field) { m_sortField = field; }
    void setIncludeInTable(bool include) { m_includeInTable = include; }
    // The children's common visibility; Qt::PartiallyChecked when they differ,
    // Qt::Unchecked without children.
    Qt::CheckState checkState() const;

private:
    QList<QRKAbstractSubject*> m_children;
    int m_sortField = NameField;
    bool m_includeInTable = false;
};

} // namespace rkBase
