#include "base/qt/itemmodels/QRKObjectTypesTreeView.h"

#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"
#include "base/qt/itemmodels/QRKTreeItemSelectionModel.h"
#include "base/qt/itemmodels/QRKTreeProxyItemModel.h"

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
