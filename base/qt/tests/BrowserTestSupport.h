#pragma once

#include "base/qt/itemmodels/QRKAbstractModelBrowser.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"
#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"
#include "base/qt/itemmodels/QRKTableItemModel.h"

#include <QList>

namespace item_test {

// The browser data of a document with the three models, counting updates.
class TestBrowserData : public rkBase::QRKAbstractModelBrowserData
{
public:
    TestBrowserData()
    {
        setObjectTypesModel(new rkBase::QRKObjectTypesTreeItemModel(this));
        setSetsModel(new rkBase::QRKSetsTreeItemModel(this));
        setTableModel(new rkBase::QRKTableItemModel(this));
    }
    void activate() override { }
    void deactivate() override { }
    void updateDocument() override { ++documentUpdates; }
    using QRKAbstractModelBrowserData::setRegistry;

    int documentUpdates = 0;
};

// A browser with both tree views whose selection signals reach the browser,
// recording the gestures that no subject handled.
class TestBrowser : public rkBase::QRKAbstractModelBrowser
{
public:
    TestBrowser();
    // The host widgets are the placing window's; here the browser's.
    ~TestBrowser() override;
    void activate(rkBase::QRKAbstractModelBrowserData* data);
    using QRKAbstractModelBrowser::setUpdating;

    bool contextMenu(rkBase::QRKAbstractItemModelNode* node, const QPoint&, QWidget*) override
    {
        contextNodes.append(node);
        return false;
    }
    bool doubleClick(rkBase::QRKAbstractItemModelNode* node, QMouseEvent*, QWidget*) override
    {
        doubleClickNodes.append(node);
        return false;
    }
    bool altClick(rkBase::QRKAbstractItemModelNode* node, QMouseEvent*, QWidget*) override
    {
        altClickNodes.append(node);
        return false;
    }

    QList<rkBase::QRKAbstractItemModelNode*> contextNodes;
    QList<rkBase::QRKAbstractItemModelNode*> doubleClickNodes;
    QList<rkBase::QRKAbstractItemModelNode*> altClickNodes;

protected:
    void createTreeWidget() override;
};

} // namespace item_test
