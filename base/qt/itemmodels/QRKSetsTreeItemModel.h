#pragma once

#include "base/qt/itemmodels/QRKAbstractTreeItemModel.h"

namespace rkBase {

// The sets tree of a model browser: the document's sets under six numbered,
// expanded folders ("1. Surfaces" to "6. Sets"); horizons are ordered by age.
// The folders show no check box. A second restart() empties every set's
// subtree but keeps the set rows. GUI thread only.
class QRKSetsTreeItemModel : public QRKAbstractTreeItemModel
{
    Q_OBJECT

public:
    explicit QRKSetsTreeItemModel(QRKAbstractModelBrowserData* data);
    ~QRKSetsTreeItemModel() override;

    void restart() override;

    // Each pair places a set of one kind in its folder, as in the object-types
    // tree; nothing happens before the folders exist.
    virtual void addSection(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addSection(QRKAbstractSubject* subject);
    virtual void addHorizon(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addHorizon(QRKAbstractSubject* subject);
    virtual void addFaultBlock(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addFaultBlock(QRKAbstractSubject* subject);
    virtual void addSurface(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addSurface(QRKAbstractSubject* subject);
    virtual void addFractureSet(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addFractureSet(QRKAbstractSubject* subject);
    virtual void addSet(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addSet(QRKAbstractSubject* subject);

    const QRKAbstractItemModelCompoundNode* surfaceFolder() const { return m_surfaceFolder; }
    const QRKAbstractItemModelCompoundNode* horizonFolder() const { return m_horizonFolder; }
    const QRKAbstractItemModelCompoundNode* sectionFolder() const { return m_sectionFolder; }
    const QRKAbstractItemModelCompoundNode* faultBlockFolder() const { return m_faultBlockFolder; }
    const QRKAbstractItemModelCompoundNode* fractureSetFolder() const { return m_fractureSetFolder; }
    const QRKAbstractItemModelCompoundNode* setFolder() const { return m_setFolder; }

protected:
    // Puts the folder back at the end of the root when it had left, then
    // appends the node to it.
    void addToFolder(QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* folder);

    QRKAbstractItemModelCompoundNode* m_surfaceFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_horizonFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_sectionFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_faultBlockFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_fractureSetFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_setFolder = nullptr;
};

} // namespace rkBase
