#pragma once

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"

#include <QIcon>

namespace rkBase {

class QRKSimpleFolder;

// A compound node that owns a folder subject and shows an icon. It never
// gives its subject up, so it survives removal from a tree and can be put
// back. The folder subjects form a tree parallel to the folder nodes. An
// empty folder is disabled and cannot be selected. GUI thread only.
class QRKSimpleFolderNode : public QRKAbstractItemModelCompoundNode
{
public:
    // Creates the folder subject named `name`, places itself under the parent
    // (without row notifications) and lets the model repaint it.
    QRKSimpleFolderNode(const QString& name, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model);
    // A folder node for a given subject, without icon.
    QRKSimpleFolderNode(
        QRKAbstractSubject* subject, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model);
    // Deletes the subject.
    ~QRKSimpleFolderNode() override;

    // Takes effect only while the node has no subject.
    void setSubject(QRKAbstractSubject* subject) override;
    // Drop-enabled; drag-enabled and user-checkable when the subject is
    // checkable for the field; selectable and enabled only with children.
    Qt::ItemFlags flags(int field) const override;
    // The icon as decoration; the check state only while the folder is
    // checkable; otherwise the compound node's data.
    QVariant data(int field, int role) const override;
    // The compound operations, keeping the folder subjects' children in step.
    void addChild(QRKAbstractItemModelNode* node) override;
    void removeChild(QRKAbstractItemModelNode* node) override;

    void setCheckable(bool checkable);
    void setName(const QString& name);
    // Sets the icon and repaints the row.
    void setDecoration(const QIcon& icon);
    const QIcon& icon() const { return m_icon; }
    // The subject as a folder; null when it is another kind.
    QRKSimpleFolder* folder() const;

private:
    QIcon m_icon;
};

} // namespace rkBase
