#include "base/qt/itemmodels/QRKSimpleFolderNode.h"

#include "base/qt/itemmodels/QRKAbstractItemModel.h"
#include "base/qt/itemmodels/QRKSimpleFolder.h"

namespace rkBase {

QRKSimpleFolderNode::QRKSimpleFolderNode(
    const QString& name, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model)
    : QRKAbstractItemModelCompoundNode(nullptr, parent, model)
{
    auto* folder = new QRKSimpleFolder(name);
    folder->addNode(this);
    setSubject(folder);
    m_icon = QIcon(QStringLiteral(":/model/Resources/icon_folder.png"));
    if (model)
        model->touch(this);
    if (parent)
        if (auto* parentFolder = dynamic_cast<QRKSimpleFolder*>(parent->subject()))
            parentFolder->addChild(folder);
}

QRKSimpleFolderNode::QRKSimpleFolderNode(
    QRKAbstractSubject* subject, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model)
    : QRKAbstractItemModelCompoundNode(subject, parent, model)
{
}

QRKSimpleFolderNode::~QRKSimpleFolderNode()
{
    QRKAbstractSubject* owned = subject();
    forgetSubject();
    if (owned) {
        owned->forgetNode(this);
        delete owned;
    }
}

void QRKSimpleFolderNode::setSubject(QRKAbstractSubject* subject)
{
    if (!this->subject())
        QRKAbstractItemModelCompoundNode::setSubject(subject);
}

Qt::ItemFlags QRKSimpleFolderNode::flags(int field) const
{
    Qt::ItemFlags flags = Qt::ItemIsDropEnabled;
    if (subject() && subject()->isCheckable(field))
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable;
    if (childCount() > 0)
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return flags;
}

QVariant QRKSimpleFolderNode::data(int field, int role) const
{
    if (role == Qt::DecorationRole && !m_icon.isNull())
        return m_icon;
    if (role == Qt::CheckStateRole) {
        QRKSimpleFolder* f = folder();
        if (f && f->isCheckable(QRKAbstractSubject::VisibilityField))
            return checkState();
        return QVariant();
    }
    return QRKAbstractItemModelCompoundNode::data(field, role);
}

void QRKSimpleFolderNode::addChild(QRKAbstractItemModelNode* node)
{
    QRKAbstractItemModelCompoundNode::addChild(node);
    if (QRKSimpleFolder* f = folder(); f && node && node->subject())
        f->addChild(node->subject());
}

void QRKSimpleFolderNode::removeChild(QRKAbstractItemModelNode* node)
{
    if (!node)
        return;
    if (QRKSimpleFolder* f = folder(); f && node->subject())
        f->removeChild(node->subject());
    QRKAbstractItemModelCompoundNode::removeChild(node);
}

void QRKSimpleFolderNode::setCheckable(bool checkable)
{
    if (QRKSimpleFolder* f = folder())
        f->setCheckable(checkable);
}

void QRKSimpleFolderNode::setName(const QString& name)
{
    if (QRKSimpleFolder* f = folder())
        f->setName(name);
}

void QRKSimpleFolderNode::setDecoration(const QIcon& icon)
{
    m_icon = icon;
    if (model())
        model()->touch(this);
}

QRKSimpleFolder* QRKSimpleFolderNode::folder() const
{
    return dynamic_cast<QRKSimpleFolder*>(subject());
}

} // namespace rkBase
