#include "base/qt/tests/BrowserTestSupport.h"

#include "base/qt/itemmodels/QRKObjectTypesTreeView.h"
#include "base/qt/itemmodels/QRKSetsTreeView.h"
#include "base/qt/itemmodels/QRKTableView.h"

#include <QLayout>
#include <QWidget>

namespace item_test {

TestBrowser::TestBrowser()
    : QRKAbstractModelBrowser(nullptr)
{
    setup(nullptr);
    connect(objectTypesTreeView(), &rkBase::QRKAbstractTreeView::treeSelectionChanged, this,
        &TestBrowser::treeSelectionChanged);
    connect(
        tableView(), &rkBase::QRKTableView::tableSelectionChanged, this, &TestBrowser::tableSelectionChanged);
}

TestBrowser::~TestBrowser()
{
    delete topWidget();
    delete tableHost();
}

void TestBrowser::createTreeWidget()
{
    QRKAbstractModelBrowser::createTreeWidget();
    auto* sets = new rkBase::QRKSetsTreeView(this, topWidget());
    topWidget()->layout()->addWidget(sets);
    setSetsTreeView(sets);
}

void TestBrowser::activate(rkBase::QRKAbstractModelBrowserData* data)
{
    setActiveData(data);
    objectTypesTreeView()->setSourceModel(data);
    setsTreeView()->setSourceModel(data);
    tableView()->setSourceModel(data);
}

} // namespace item_test
