#include "base/qt/itemmodels/QRKSetsTreeView.h"

#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"
#include "base/qt/itemmodels/QRKTreeItemSelectionModel.h"
#include "base/qt/itemmodels/QRKTreeProxyItemModel.h"

#include <QHeaderView>

namespace rkBase {

QRKSetsTreeView::QRKSetsTreeView(QRKAbstractModelBrowser* browser, QWidget* parent)
    : QRKAbstractTreeView(browser, parent)
{
    header()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &QRKSetsTreeView::sortIndicatorChanged);
}

void QRKSetsTreeView::setSourceModel(QRKAbstractModelBrowserData* data)
{
    attachTreeModel(data ? data->setsModel() : nullptr, m_proxy, m_treeSelectionModel);
}

} // namespace rkBase
