#pragma once

#include "base/qt/itemmodels/QRKAbstractTreeView.h"

class QRKTreeItemSelectionModel;

namespace rkBase {

// The object-types tree of a model browser, sorted by each folder's field.
class QRKObjectTypesTreeView : public QRKAbstractTreeView
{
    Q_OBJECT

public:
    QRKObjectTypesTreeView(QRKAbstractModelBrowser* browser, QWidget* parent = nullptr);

    void setSourceModel(QRKAbstractModelBrowserData* data) override;
    QRKTreeProxyItemModel* proxy() const { return m_proxy; }

private:
    QRKTreeProxyItemModel* m_proxy = nullptr;
    QRKTreeItemSelectionModel* m_treeSelectionModel = nullptr;
};

} // namespace rkBase
