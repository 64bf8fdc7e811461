#include "base/qt/itemmodels/QRKAbstractItemModel.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKSimpleFolderNode.h"
#include "base/qt/itemmodels/QRKSubjectListMimeData.h"

#include <QSet>

namespace rkBase {

namespace {

// Restores the browser data's ignore flag on every way out.
class IgnoreTouchGuard
{
public:
    explicit IgnoreTouchGuard(QRKAbstractModelBrowserData* data)
        : m_data(data)
    {
        if (m_data)
            m_data->ignoreTouch(true);
    }
    ~IgnoreTouchGuard()
    {
        if (m_data)
            m_data->ignoreTouch(false);
    }
    IgnoreTouchGuard(const IgnoreTouchGuard&) = delete;
    IgnoreTouchGuard& operator=(const IgnoreTouchGuard&) = delete;

private:
    QRKAbstractModelBrowserData* m_data;
};

} // namespace

void QRKAbstractItemModel::destroyDetached(QRKAbstractItemModelNode* node)
{
    if (!node || node->parentNode())
        return;
    if (auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(node)) {
        while (compound->childCount() > 0) {
            QRKAbstractItemModelNode* child = compound->child(0);
            const bool survives = child->subject() != nullptr;
            compound->removeChild(child); // deletes a child without a subject
            if (survives)
                destroyDetached(child);
        }
    }
    // Folder nodes own their subject.
    if (dynamic_cast<QRKSimpleFolderNode*>(node)) {
        delete node;
        return;
    }
    if (QRKAbstractSubject* subject = node->subject())
        subject->removeNode(node); // deletes the node, which has no parent
    else
        delete node;
}

QRKAbstractItemModel::QRKAbstractItemModel(QRKAbstractModelBrowserData* data)
    : QAbstractItemModel(data)
    , m_parentModel(data)
{
}

QRKAbstractItemModel::~QRKAbstractItemModel()
{
    if (m_rootNode) {
        if (auto* parent = dynamic_cast<QRKAbstractItemModelCompoundNode*>(m_rootNode->parentNode()))
            parent->removeChild(m_rootNode);
        destroyDetached(m_rootNode);
        m_rootNode = nullptr;
    }
}

void QRKAbstractItemModel::touch(QRKAbstractItemModelNode* node)
{
    const QModelIndex first = indexFromNode(node, 0);
    if (!first.isValid())
        return;
    const int lastColumn = qMax(0, columnCount(first.parent()) - 1);
    emit dataChanged(first, first.sibling(first.row(), lastColumn));
}

void QRKAbstractItemModel::touch()
{
    touchChildren(m_rootNode);
}

void QRKAbstractItemModel::touchChildren(QRKAbstractItemModelCompoundNode* parent)
{
    if (!parent || parent->childCount() == 0)
        return;
    const QModelIndex first = indexFromNode(parent->child(0), 0);
    const QModelIndex last = indexFromNode(parent->child(parent->childCount() - 1), 0);
    if (first.isValid() && last.isValid())
        emit dataChanged(first, last);
}

QRKAbstractItemModelNode* QRKAbstractItemModel::nodeFromIndex(const QModelIndex& index) const
{
    if (index.isValid())
        return static_cast<QRKAbstractItemModelNode*>(index.internalPointer());
    return m_rootNode;
}

QRKAbstractSubject* QRKAbstractItemModel::subjectFromIndex(const QModelIndex& index) const
{
    QRKAbstractItemModelNode* node = nodeFromIndex(index);
    return node ? node->subject() : nullptr;
}

QList<QRKAbstractSubject*> QRKAbstractItemModel::subjectsFromIndexes(const QList<QModelIndex>& indexes) const
{
    QList<QRKAbstractSubject*> subjects;
    QSet<QRKAbstractSubject*> seen;
    for (const QModelIndex& index : indexes) {
        QRKAbstractSubject* subject = subjectFromIndex(index);
        if (subject && !seen.contains(subject)) {
            seen.insert(subject);
            subjects.append(subject);
        }
    }
    return subjects;
}

void QRKAbstractItemModel::touchReset()
{
    beginResetModel();
    endResetModel();
}

void QRKAbstractItemModel::removeSubject(QRKAbstractSubject* subject)
{
    if (!subject)
        return;
    QList<QRKAbstractItemModelNode*> mine;
    for (QRKAbstractItemModelNode* node : subject->nodes())
        if (node->model() == this)
            mine.append(node);
    for (QRKAbstractItemModelNode* node : mine) {
        // An earlier removal may have taken this node with it.
        if (!subject->nodes().contains(node))
            continue;
        const QModelIndex index = indexFromNode(node, 0);
        if (index.isValid())
            removeRows(index.row(), 1, index.parent());
    }
}

bool QRKAbstractItemModel::removeNode(QRKAbstractItemModelNode* node)
{
    if (!node)
        return false;
    if (auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(node)) {
        while (compound->childCount() > 0) {
            QRKAbstractItemModelNode* child = compound->child(0);
            // Removing the last child climbs to this node when its subject
            // asks for it; the node is then gone and must not be touched.
            const bool climbs = compound->childCount() == 1 && compound->subject()
                && compound->subject()->shouldBeDeletedWhenEmpty() && indexFromNode(compound, 0).isValid();
            const bool removed = removeNode(child);
            if (climbs)
                return removed;
            if (compound->childCount() > 0 && compound->child(0) == child)
                return false; // the child could not be removed
        }
    }
    const QModelIndex index = indexFromNode(node, 0);
    if (!index.isValid())
        return false;
    auto* parent = dynamic_cast<QRKAbstractItemModelCompoundNode*>(node->parentNode());
    const bool result = removeRows(index.row(), 1, index.parent());
    // An emptied parent goes too when its subject asks for it. The climb ends
    // below the root, which has no row to remove: the node's removal has
    // succeeded all the same.
    if (parent && parent->childCount() == 0 && parent->subject()
        && parent->subject()->shouldBeDeletedWhenEmpty() && indexFromNode(parent, 0).isValid())
        return removeNode(parent);
    return result;
}

QRKSubjectListMimeData* QRKAbstractItemModel::createMimeData() const
{
    return new QRKSubjectListMimeData(this);
}

QVariant QRKAbstractItemModel::data(const QModelIndex& index, int role) const
{
    // The root stands behind the invalid index but is never shown.
    if (!index.isValid())
        return QVariant();
    const int field = fieldFromIndex(index, role);
    QRKAbstractItemModelNode* node = nodeFromIndex(index);
    if (field == QRKAbstractSubject::NoField || !node)
        return QVariant();
    return node->data(field, role);
}

bool QRKAbstractItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    QRKAbstractItemModelNode* node = nodeFromIndex(index);
    const int field = fieldFromIndex(index, role);
    if (!node || field == QRKAbstractSubject::NoField)
        return false;
    IgnoreTouchGuard guard(field == QRKAbstractSubject::VisibilityField ? m_parentModel : nullptr);
    if (!node->setData(field, value, role))
        return false;
    if (m_parentModel)
        m_parentModel->nodeChanged(this, node);
    return true;
}

QStringList QRKAbstractItemModel::mimeTypes() const
{
    return QRKSubjectListMimeData::applicationSubjectFormats();
}

QMimeData* QRKAbstractItemModel::mimeData(const QModelIndexList& indexes) const
{
    QRKSubjectListMimeData* mime = createMimeData();
    for (const QModelIndex& index : indexes) {
        if (!index.isValid())
            continue;
        QRKAbstractItemModelNode* node = nodeFromIndex(index);
        if (node && node->subject())
            mime->addSubject(node->subject());
    }
    return mime;
}

} // namespace rkBase
