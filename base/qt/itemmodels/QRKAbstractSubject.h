#pragma once

#include <QList>
#include <QVariant>

class QPoint;
class QWidget;

namespace rkBase {

class QRKAbstractItemModel;
class QRKAbstractItemModelCompoundNode;
class QRKAbstractItemModelNode;

// What one row of a model browser stands for: a geological object, a set, a
// folder. The same subject is shown by several item models at once, in each
// by a node of its own; the subject keeps the list of those nodes, answers the
// data of every row that shows it (by field number and item role), takes
// edits and clicks, knows whether it is selected, and tells its nodes when it
// changed (touch()). The nodes hold nothing but their place in a tree.
//
// Field numbers: the negative ones below are the framework's own, positive
// ones are attribute property indices of the document's attribute registry.
//
// A subject does not own its nodes. Take them out of their models with
// clearNodes() (or, for nodes already out of their trees, destroyNodes())
// before the subject goes; nodes still listed at its destruction merely lose
// their link to it. GUI thread only.
class QRKAbstractSubject
{
public:
    static constexpr int IdField = -1;
    static constexpr int NameField = -2;
    static constexpr int ObjectTypeField = -3;
    static constexpr int ColourField = -4;
    // A check state: Qt::Unchecked, Qt::PartiallyChecked or Qt::Checked.
    static constexpr int VisibilityField = -5;
    // A check state, shown as a clock badge in the trees.
    static constexpr int InTimeField = -6;
    static constexpr int WellLengthField = -7;
    static constexpr int HorizonField = -8;
    // The age of a horizon, a real number.
    static constexpr int AgeField = -13;
    static constexpr int SectionField = -14;
    // The identifier used as the last tie-break of sorting.
    static constexpr int SortIdField = -18;
    // The stratigraphic order of a horizon, the tie-break of equal ages.
    static constexpr int StratigraphicOrderField = -19;
    // No field; as a sort field, keep the insertion order.
    static constexpr int NoField = -99;

    virtual ~QRKAbstractSubject();

    QRKAbstractSubject(const QRKAbstractSubject&) = delete;
    QRKAbstractSubject& operator=(const QRKAbstractSubject&) = delete;

    // Tells every node that shows the subject that it changed.
    virtual void touch();
    // A new plain node for this subject in a tree model, without parent, listed
    // among the subject's nodes; the model places it.
    virtual QRKAbstractItemModelNode* createTreeNode(QRKAbstractItemModel* model);
    // A new plain node for this subject in the table model, listed among the
    // subject's nodes.
    virtual QRKAbstractItemModelNode* createTableNode(QRKAbstractItemModel* model);
    virtual QVariant data(int field, int role) const = 0;
    // False: nothing is editable unless a subclass says so.
    virtual bool setData(int field, const QVariant& value, int role);
    // Rows of subjects that are not selectable are skipped when a view's
    // selection is rebuilt from the subjects.
    virtual bool isSelectable(int field) const = 0;
    // Whether tree rows get a check box.
    virtual bool isCheckable(int field) const = 0;
    virtual void setSelected(bool selected);
    virtual bool isSelected() const;
    // Gestures on a row; true when the subject handled them, so that the view
    // does nothing more. The base handles none.
    virtual bool contextMenu(const QPoint& globalPos, QRKAbstractItemModelNode* node, QWidget* viewport);
    virtual bool doubleClick(QWidget* viewport);
    virtual bool altClick(QWidget* viewport);
    // Whether the node of this subject leaves its tree when its last child goes.
    virtual bool shouldBeDeletedWhenEmpty() const;

    // Appends the node; null or already listed is ignored.
    void addNode(QRKAbstractItemModelNode* node);
    // Takes the node off the list; when it was listed, the node loses its
    // subject, which deletes a node that has no parent either.
    void removeNode(QRKAbstractItemModelNode* node);
    // Null outside 0 .. nodeCount() - 1.
    QRKAbstractItemModelNode* node(int i) const;
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    // The first node that belongs to the model; null when there is none.
    QRKAbstractItemModelNode* node(const QRKAbstractItemModel* model) const;
    const QList<QRKAbstractItemModelNode*>& nodes() const { return m_nodes; }
    // The first node of this subject that has, among its ancestors, a node
    // showing the same subject as `parent`; null for parent's own subject.
    QRKAbstractItemModelNode* childOfNode(const QRKAbstractItemModelCompoundNode* parent) const;
    // Removes every node from its model, with the model's row notifications.
    // A node that its model cannot remove is taken out of its parent and off
    // this list without notification.
    void clearNodes();
    // Deletes every node that is already out of its tree (folder nodes keep
    // their folder subject and survive). A node that a parent still lists
    // must not be destroyed this way.
    void destroyNodes();

protected:
    QRKAbstractSubject() = default;

private:
    friend class QRKAbstractItemModelNode;
    friend class QRKSimpleFolderNode;

    // Takes the node off the list without touching the node.
    void forgetNode(QRKAbstractItemModelNode* node);

    QList<QRKAbstractItemModelNode*> m_nodes;
};

} // namespace rkBase
