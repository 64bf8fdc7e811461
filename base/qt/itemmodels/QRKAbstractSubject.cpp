#include "base/qt/itemmodels/QRKAbstractSubject.h"

#include "base/qt/itemmodels/QRKAbstractItemModel.h"
#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"

namespace rkBase {

QRKAbstractSubject::~QRKAbstractSubject()
{
    // Nodes still listed stay where they are, without a subject: a node that
    // a parent or a table still holds must not be deleted from here.
    for (QRKAbstractItemModelNode* node : m_nodes)
        node->forgetSubject();
}

void QRKAbstractSubject::touch()
{
    const QList<QRKAbstractItemModelNode*> nodes = m_nodes;
    for (QRKAbstractItemModelNode* node : nodes)
        node->touch();
}

QRKAbstractItemModelNode* QRKAbstractSubject::createTreeNode(QRKAbstractItemModel* model)
{
    auto* node = new QRKAbstractItemModelNode(this, nullptr, model);
    m_nodes.append(node);
    return node;
}

QRKAbstractItemModelNode* QRKAbstractSubject::createTableNode(QRKAbstractItemModel* model)
{
    auto* node = new QRKAbstractItemModelNode(this, nullptr, model);
    m_nodes.append(node);
    return node;
}

bool QRKAbstractSubject::setData(int, const QVariant&, int)
{
    return false;
}

void QRKAbstractSubject::setSelected(bool)
{
}

bool QRKAbstractSubject::isSelected() const
{
    return false;
}

bool QRKAbstractSubject::contextMenu(const QPoint&, QRKAbstractItemModelNode*, QWidget*)
{
    return false;
}

bool QRKAbstractSubject::doubleClick(QWidget*)
{
    return false;
}

bool QRKAbstractSubject::altClick(QWidget*)
{
    return false;
}

bool QRKAbstractSubject::shouldBeDeletedWhenEmpty() const
{
    return true;
}

void QRKAbstractSubject::addNode(QRKAbstractItemModelNode* node)
{
    if (node && !m_nodes.contains(node))
        m_nodes.append(node);
}

void QRKAbstractSubject::removeNode(QRKAbstractItemModelNode* node)
{
    const int i = m_nodes.indexOf(node);
    if (i < 0)
        return;
    m_nodes.removeAt(i);
    node->setSubject(nullptr);
}

QRKAbstractItemModelNode* QRKAbstractSubject::node(int i) const
{
    if (i < 0 || i >= m_nodes.size())
        return nullptr;
    return m_nodes.at(i);
}

QRKAbstractItemModelNode* QRKAbstractSubject::node(const QRKAbstractItemModel* model) const
{
    for (QRKAbstractItemModelNode* node : m_nodes)
        if (node->model() == model)
            return node;
    return nullptr;
}

QRKAbstractItemModelNode* QRKAbstractSubject::childOfNode(
    const QRKAbstractItemModelCompoundNode* parent) const
{
    if (!parent)
        return nullptr;
    const QRKAbstractSubject* parentSubject = parent->subject();
    if (parentSubject == this)
        return nullptr;
    for (QRKAbstractItemModelNode* node : m_nodes) {
        for (const QRKAbstractItemModelNode* up = node->parentNode(); up; up = up->parentNode()) {
            // A parent without a subject can only be matched by itself.
            const bool same = parentSubject ? up->subject() == parentSubject : up == parent;
            if (same)
                return node;
        }
    }
    return nullptr;
}

void QRKAbstractSubject::clearNodes()
{
    while (!m_nodes.isEmpty()) {
        QRKAbstractItemModelNode* node = m_nodes.first();
        QRKAbstractItemModel* model = node->model();
        if (model && model->removeNode(node) && (m_nodes.isEmpty() || m_nodes.first() != node))
            continue;
        if (!m_nodes.isEmpty() && m_nodes.first() == node) {
            // The model could not remove it (it has no index there): take it
            // out of its parent and off this list without notifications, so
            // that the loop ends.
            if (auto* parent = dynamic_cast<QRKAbstractItemModelCompoundNode*>(node->parentNode()))
                parent->removeChild(node);
            else
                node->forgetParent();
            removeNode(node);
        }
    }
}

void QRKAbstractSubject::destroyNodes()
{
    while (!m_nodes.isEmpty()) {
        QRKAbstractItemModelNode* node = m_nodes.first();
        node->setParentNode(nullptr);
        node->setSubject(nullptr);
        // A deleted node has left the list from its destructor; a folder node
        // keeps its subject and stays alive.
        if (!m_nodes.isEmpty() && m_nodes.first() == node)
            m_nodes.removeFirst();
    }
}

void QRKAbstractSubject::forgetNode(QRKAbstractItemModelNode* node)
{
    m_nodes.removeOne(node);
}

} // namespace rkBase
