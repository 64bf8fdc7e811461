#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"

#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKSimpleFolderNode.h"

namespace rkBase {

QRKSetsTreeItemModel::QRKSetsTreeItemModel(QRKAbstractModelBrowserData* data)
    : QRKAbstractTreeItemModel(data)
{
}

QRKSetsTreeItemModel::~QRKSetsTreeItemModel()
{
    // Folders out of the tree are kept here only; the root takes the others.
    for (QRKAbstractItemModelCompoundNode* folder : {m_surfaceFolder, m_horizonFolder, m_sectionFolder,
             m_faultBlockFolder, m_fractureSetFolder, m_setFolder})
        if (folder && !folder->parentNode())
            destroyDetached(folder);
}

void QRKSetsTreeItemModel::restart()
{
    if (!rootNode()) {
        beginResetModel();
        auto* root = new QRKSimpleFolderNode(QStringLiteral("root"), nullptr, this);
        root->setSortField(QRKAbstractSubject::NoField);
        root->setCheckable(false);
        setRootNode(root);
        auto folder = [&](const char* name) {
            QRKSimpleFolderNode* node = createDefaultFolderNode(QString::fromLatin1(name), root);
            node->setExpanded(true);
            node->setCheckable(false);
            return node;
        };
        m_surfaceFolder = folder("1. Surfaces");
        m_horizonFolder = folder("2. Horizons");
        m_horizonFolder->setSortField(QRKAbstractSubject::AgeField);
        m_sectionFolder = folder("3. Sections");
        m_faultBlockFolder = folder("4. Fault Blocks");
        m_fractureSetFolder = folder("5. Fracture Sets");
        m_setFolder = folder("6. Sets");
        endResetModel();
        return;
    }
    // Empty the sets but keep their rows.
    for (QRKAbstractItemModelCompoundNode* folder : {m_fractureSetFolder, m_surfaceFolder, m_horizonFolder,
             m_sectionFolder, m_faultBlockFolder, m_setFolder}) {
        if (!folder)
            continue;
        const QList<QRKAbstractItemModelNode*> sets = folder->children();
        for (QRKAbstractItemModelNode* set : sets)
            if (auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(set))
                clearNodes(compound);
    }
}

void QRKSetsTreeItemModel::addToFolder(
    QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* folder)
{
    QRKAbstractItemModelCompoundNode* root = rootNode();
    if (!node || !folder || !root)
        return;
    if (root->childIndex(folder) < 0)
        addNode(folder, root);
    addNode(node, folder);
}

#define RK_SETS_ADD(Name, folder)                                                                            \
    void QRKSetsTreeItemModel::Name(QRKAbstractItemModelNode* node)                                          \
    {                                                                                                        \
        addToFolder(node, folder);                                                                           \
    }                                                                                                        \
    QRKAbstractItemModelNode* QRKSetsTreeItemModel::Name(QRKAbstractSubject* subject)                        \
    {                                                                                                        \
        QRKAbstractItemModelNode* node = subject ? subject->createTreeNode(this) : nullptr;                  \
        if (node)                                                                                            \
            Name(node);                                                                                      \
        return node;                                                                                         \
    }

RK_SETS_ADD(addSection, m_sectionFolder)
RK_SETS_ADD(addHorizon, m_horizonFolder)
RK_SETS_ADD(addFaultBlock, m_faultBlockFolder)
RK_SETS_ADD(addSurface, m_surfaceFolder)
RK_SETS_ADD(addFractureSet, m_fractureSetFolder)
RK_SETS_ADD(addSet, m_setFolder)

#undef RK_SETS_ADD

} // namespace rkBase
