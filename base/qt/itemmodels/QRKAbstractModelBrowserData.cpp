#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"
#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"
#include "base/qt/itemmodels/QRKTableItemModel.h"

namespace rkBase {

QRKAbstractModelBrowserData::QRKAbstractModelBrowserData() = default;

QRKAbstractModelBrowserData::~QRKAbstractModelBrowserData() = default;

void QRKAbstractModelBrowserData::restart()
{
    if (m_objectTypesModel)
        m_objectTypesModel->restart();
    if (m_setsModel)
        m_setsModel->restart();
    if (m_tableModel)
        m_tableModel->restart();
    if (m_objectTypesModel && m_tableModel && m_objectTypesModel->rootNode())
        m_tableModel->setTreeRootNode(m_objectTypesModel->rootNode());
}

void QRKAbstractModelBrowserData::touch()
{
    if (m_objectTypesModel)
        m_objectTypesModel->touch();
    if (m_setsModel)
        m_setsModel->touch();
    if (m_tableModel)
        m_tableModel->touch();
}

void QRKAbstractModelBrowserData::touchReset()
{
    if (m_objectTypesModel)
        m_objectTypesModel->touchReset();
    if (m_setsModel)
        m_setsModel->touchReset();
    if (m_tableModel)
        m_tableModel->touchReset();
}

void QRKAbstractModelBrowserData::nodeChanged(QRKAbstractItemModel*, QRKAbstractItemModelNode* node)
{
    if (!node || !node->subject())
        return;
    const QList<QRKAbstractItemModelNode*> nodes = node->subject()->nodes();
    for (QRKAbstractItemModelNode* other : nodes)
        if (other != node)
            other->touch();
}

void QRKAbstractModelBrowserData::updateDocument()
{
}

} // namespace rkBase
