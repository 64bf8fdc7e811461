#include "base/qt/QRKObjectTypesTreeView.h"

#include "base/qt/QRKAbstractModelBrowserData.h"
#include "base/qt/QRKObjectTypesTreeItemModel.h"
#include "base/qt/QRKTreeItemSelectionModel.h"
#include "base/qt/QRKTreeProxyItemModel.h"

#include <QHeaderView>

namespace rkBase {

QRKObjectTypesTreeView::QRKObjectTypesTreeView(QRKAbstractModelBrowser* browser, QWidget* parent)
    : QRKAbstractTreeView(browser, parent)
{
    header()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(
        header(), &QHeaderView::sortIndicatorChanged, this, &QRKObjectTypesTreeView::sortIndicatorChanged);
}

void QRKObjectTypesTreeView::setSourceModel(QRKAbstractModelBrowserData* data)
{
    attachTreeModel(data ? data->objectTypesModel() : nullptr, m_proxy, m_treeSelectionModel);
}

} // namespace rkBase
