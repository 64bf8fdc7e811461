#pragma once

#include "base/qt/itemmodels/QRKAbstractTreeView.h"

class QRKTreeItemSelectionModel;

namespace rkBase {

// The sets tree of a model browser, sorted by each folder's field.
class QRKSetsTreeView : public QRKAbstractTreeView
{
    Q_OBJECT

public:
    QRKSetsTreeView(QRKAbstractModelBrowser* browser, QWidget* parent = nullptr);

    void setSourceModel(QRKAbstractModelBrowserData* data) override;
    QRKTreeProxyItemModel* proxy() const { return m_proxy; }

private:
    QRKTreeProxyItemModel* m_proxy = nullptr;
    QRKTreeItemSelectionModel* m_treeSelectionModel = nullptr;
};

} // namespace rkBase
