#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"

namespace rkBase {

QRKAbstractCompoundSubject::~QRKAbstractCompoundSubject() = default;

QRKAbstractItemModelNode* QRKAbstractCompoundSubject::createTreeNode(QRKAbstractItemModel* model)
{
    auto* node = new QRKAbstractItemModelCompoundNode(this, nullptr, model);
    addNode(node);
    return node;
}

bool QRKAbstractCompoundSubject::setData(int field, const QVariant& value, int role)
{
    if (field != VisibilityField || role != Qt::CheckStateRole)
        return false;
    const QList<QRKAbstractSubject*> children = m_children;
    for (QRKAbstractSubject* child : children)
        child->setData(VisibilityField, value, Qt::CheckStateRole);
    touchChildren();
    return true;
}

void QRKAbstractCompoundSubject::setSelected(bool selected)
{
    const QList<QRKAbstractSubject*> children = m_children;
    for (QRKAbstractSubject* child : children)
        child->setSelected(selected);
}

bool QRKAbstractCompoundSubject::isSelected() const
{
    if (m_children.isEmpty())
        return false;
    for (const QRKAbstractSubject* child : m_children)
        if (!child->isSelected())
            return false;
    return true;
}

QList<QRKAbstractSubject*> QRKAbstractCompoundSubject::leafSubjects() const
{
    QList<QRKAbstractSubject*> leaves;
    for (QRKAbstractSubject* child : m_children) {
        if (auto* compound = dynamic_cast<QRKAbstractCompoundSubject*>(child)) {
            if (compound->includeInTable())
                leaves.append(compound);
            leaves.append(compound->leafSubjects());
        } else {
            leaves.append(child);
        }
    }
    return leaves;
}

void QRKAbstractCompoundSubject::addChild(QRKAbstractSubject* child)
{
    if (child && !m_children.contains(child))
        m_children.append(child);
}

void QRKAbstractCompoundSubject::removeChild(QRKAbstractSubject* child)
{
    m_children.removeOne(child);
}

QRKAbstractSubject* QRKAbstractCompoundSubject::child(int i) const
{
    if (i < 0 || i >= m_children.size())
        return nullptr;
    return m_children.at(i);
}

void QRKAbstractCompoundSubject::touchChildren()
{
    const QList<QRKAbstractSubject*> children = m_children;
    for (QRKAbstractSubject* child : children)
        child->touch();
    touch();
}

Qt::CheckState QRKAbstractCompoundSubject::checkState() const
{
    if (m_children.isEmpty())
        return Qt::Unchecked;
    const int first = m_children.first()->data(VisibilityField, Qt::DisplayRole).toInt();
    for (const QRKAbstractSubject* child : m_children)
        if (child->data(VisibilityField, Qt::DisplayRole).toInt() != first)
            return Qt::PartiallyChecked;
    return static_cast<Qt::CheckState>(first);
}

} // namespace rkBase
