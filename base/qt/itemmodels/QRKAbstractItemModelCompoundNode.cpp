#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"
#include "base/qt/itemmodels/QRKTableView.h"

namespace rkBase {

QRKAbstractItemModelCompoundNode::QRKAbstractItemModelCompoundNode(
    QRKAbstractSubject* subject, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model)
    : QRKAbstractItemModelNode(subject, parent, model)
{
    if (auto* compound = dynamic_cast<QRKAbstractCompoundSubject*>(subject))
        m_sortField = compound->sortField();
}

QRKAbstractItemModelCompoundNode::~QRKAbstractItemModelCompoundNode()
{
    clearChildren();
}

void QRKAbstractItemModelCompoundNode::setSubject(QRKAbstractSubject* subject)
{
    if (auto* compound = dynamic_cast<QRKAbstractCompoundSubject*>(subject))
        m_sortField = compound->sortField();
    QRKAbstractItemModelNode::setSubject(subject);
}

QVariant QRKAbstractItemModelCompoundNode::data(int field, int role) const
{
    if (field == QRKAbstractSubject::VisibilityField)
        return checkState();
    QVariant value = QRKAbstractItemModelNode::data(field, role);
    if (field == QRKAbstractSubject::NameField && role == Qt::DisplayRole && !m_children.isEmpty()) {
        const QString text = value.toString();
        if (!text.isEmpty())
            value = text + QStringLiteral(" (%1)").arg(m_children.size());
    }
    return value;
}

bool QRKAbstractItemModelCompoundNode::filterTable(QRKTableView* view)
{
    if (view)
        view->setNodeFilter(this, QRKAbstractSubject::NoField, QVariant());
    return true;
}

int QRKAbstractItemModelCompoundNode::childIndex(const QRKAbstractItemModelNode* node) const
{
    return static_cast<int>(m_children.indexOf(const_cast<QRKAbstractItemModelNode*>(node)));
}

QRKAbstractItemModelNode* QRKAbstractItemModelCompoundNode::child(int row) const
{
    if (row < 0 || row >= m_children.size())
        return nullptr;
    return m_children.at(row);
}

QRKAbstractItemModelNode* QRKAbstractItemModelCompoundNode::childFromSubject(
    const QRKAbstractSubject* subject) const
{
    for (QRKAbstractItemModelNode* child : m_children)
        if (child->subject() == subject)
            return child;
    return nullptr;
}

void QRKAbstractItemModelCompoundNode::addChild(QRKAbstractItemModelNode* node)
{
    if (!node || m_children.contains(node))
        return;
    m_children.append(node);
    node->setParentNode(this);
}

void QRKAbstractItemModelCompoundNode::insertChild(QRKAbstractItemModelNode* node, int row)
{
    if (!node || m_children.contains(node))
        return;
    if (row < 0 || row >= m_children.size()) {
        addChild(node);
        return;
    }
    m_children.insert(row, node);
    node->setParentNode(this);
}

void QRKAbstractItemModelCompoundNode::removeChild(QRKAbstractItemModelNode* node)
{
    if (!node)
        return;
    const int row = static_cast<int>(m_children.indexOf(node));
    if (row < 0)
        return;
    m_children.removeAt(row);
    node->setParentNode(nullptr);
}

bool QRKAbstractItemModelCompoundNode::lessThan(int rowA, int rowB, int field) const
{
    if (field == QRKAbstractSubject::NoField) {
        field = m_sortField;
        if (field == QRKAbstractSubject::NoField)
            return rowA < rowB;
    }
    const QRKAbstractItemModelNode* a = child(rowA);
    const QRKAbstractItemModelNode* b = child(rowB);
    if (!a || !b)
        return false;
    return a->lessThan(b, field);
}

void QRKAbstractItemModelCompoundNode::clearChildren()
{
    const QList<QRKAbstractItemModelNode*> children = m_children;
    m_children.clear();
    for (QRKAbstractItemModelNode* child : children)
        child->setParentNode(nullptr);
}

bool QRKAbstractItemModelCompoundNode::includeInTable() const
{
    auto* compound = dynamic_cast<QRKAbstractCompoundSubject*>(subject());
    return compound && compound->includeInTable();
}

QVariant QRKAbstractItemModelCompoundNode::checkState() const
{
    QVariant running;
    for (const QRKAbstractItemModelNode* child : m_children) {
        if (child->subject() && !child->subject()->isCheckable(QRKAbstractSubject::VisibilityField))
            continue;
        auto* compound = dynamic_cast<const QRKAbstractItemModelCompoundNode*>(child);
        if (compound && compound->childCount() == 0)
            continue;
        const QVariant value = child->data(QRKAbstractSubject::VisibilityField, Qt::DisplayRole);
        if (!running.isValid()) {
            running = value;
            continue;
        }
        if (value.isValid() && value.toInt() != running.toInt())
            return QVariant(static_cast<int>(Qt::PartiallyChecked));
    }
    if (!running.isValid())
        return QVariant(static_cast<int>(Qt::Unchecked));
    return running;
}

} // namespace rkBase
