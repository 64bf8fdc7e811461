#include "base/qt/itemmodels/QRKAbstractModelBrowser.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"
#include "base/qt/itemmodels/QRKObjectTypesTreeView.h"
#include "base/qt/itemmodels/QRKSetsTreeView.h"
#include "base/qt/itemmodels/QRKTableItemModel.h"
#include "base/qt/itemmodels/QRKTableView.h"

#include <QApplication>
#include <QShortcut>
#include <QVBoxLayout>

namespace rkBase {

namespace {

class FlagGuard
{
public:
    explicit FlagGuard(bool& flag)
        : m_flag(flag)
        , m_saved(flag)
    {
        m_flag = true;
    }
    ~FlagGuard() { m_flag = m_saved; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

// Shows the busy cursor for a scope.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QWidget* hostWidget()
{
    auto* host = new QWidget();
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    return host;
}

} // namespace

QRKAbstractModelBrowser::QRKAbstractModelBrowser(QObject* parent)
    : QObject(parent)
{
}

QRKAbstractModelBrowser::~QRKAbstractModelBrowser() = default;

void QRKAbstractModelBrowser::setup(QMainWindow*)
{
    createTreeWidget();
    createTableWidget();
    auto refreshKey = [this](QWidget* view, Qt::ShortcutContext context) {
        if (!view)
            return;
        auto* shortcut = new QShortcut(QKeySequence::Refresh, view);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, &QRKAbstractModelBrowser::restart);
    };
    refreshKey(m_objectTypesTreeView, Qt::WidgetShortcut);
    refreshKey(m_setsTreeView, Qt::WidgetShortcut);
    refreshKey(m_tableView, Qt::WidgetWithChildrenShortcut);
}

void QRKAbstractModelBrowser::createTreeWidget()
{
    m_topWidget = hostWidget();
    m_objectTypesTreeView = new QRKObjectTypesTreeView(this, m_topWidget);
    m_topWidget->layout()->addWidget(m_objectTypesTreeView);
}

void QRKAbstractModelBrowser::createTableWidget()
{
    m_tableHost = hostWidget();
    m_tableView = new QRKTableView(this, m_tableHost);
    m_tableHost->layout()->addWidget(m_tableView);
}

void QRKAbstractModelBrowser::attachViews(QRKAbstractModelBrowserData* data)
{
    if (m_objectTypesTreeView)
        m_objectTypesTreeView->setSourceModel(data);
    if (m_setsTreeView)
        m_setsTreeView->setSourceModel(data);
    if (m_tableView)
        m_tableView->setSourceModel(data);
}

void QRKAbstractModelBrowser::releaseData(QRKAbstractModelBrowserData* data)
{
    if (!data || data != m_activeData)
        return;
    attachViews(nullptr);
    m_activeData = nullptr;
}

void QRKAbstractModelBrowser::restart()
{
    if (!m_activeData)
        return;
    BusyCursor busy;
    attachViews(nullptr);
    m_activeData->restart();
    attachViews(m_activeData);
}

void QRKAbstractModelBrowser::touch()
{
    if (m_activeData)
        m_activeData->touch();
}

void QRKAbstractModelBrowser::touchReset()
{
    if (!m_activeData)
        return;
    m_activeData->touchReset();
    for (QRKAbstractTreeView* view : {static_cast<QRKAbstractTreeView*>(m_objectTypesTreeView),
             static_cast<QRKAbstractTreeView*>(m_setsTreeView)}) {
        if (!view)
            continue;
        view->setExpandStateFromModelNodes(QModelIndex());
        view->matchSelectionFromModelNodes();
    }
}

void QRKAbstractModelBrowser::clearSelection()
{
    FlagGuard guard(m_updating);
    if (m_objectTypesTreeView)
        m_objectTypesTreeView->clearSelection();
    if (m_setsTreeView)
        m_setsTreeView->clearSelection();
    if (m_tableView)
        m_tableView->m_tableView->clearSelection();
}

void QRKAbstractModelBrowser::matchSelection()
{
    if (m_updating)
        return;
    FlagGuard guard(m_updating);
    if (m_objectTypesTreeView)
        m_objectTypesTreeView->matchSelectionFromModelNodes();
    if (m_setsTreeView)
        m_setsTreeView->matchSelectionFromModelNodes();
    if (m_tableView)
        m_tableView->matchSelectionFromModelNodes();
}

void QRKAbstractModelBrowser::makeCurrent(QRKAbstractSubject* subject)
{
    if (subject && m_tableView)
        m_tableView->makeCurrent(subject);
}

bool QRKAbstractModelBrowser::contextMenu(QRKAbstractItemModelNode*, const QPoint&, QWidget*)
{
    return false;
}

bool QRKAbstractModelBrowser::doubleClick(QRKAbstractItemModelNode*, QMouseEvent*, QWidget*)
{
    return false;
}

bool QRKAbstractModelBrowser::altClick(QRKAbstractItemModelNode*, QMouseEvent*, QWidget*)
{
    return false;
}

void QRKAbstractModelBrowser::treeSelectionChanged(
    const QItemSelection& selected, const QItemSelection& deselected, bool)
{
    if (!m_activeData || !m_activeData->objectTypesModel())
        return;
    FlagGuard guard(m_updating);
    QRKObjectTypesTreeItemModel* model = m_activeData->objectTypesModel();
    const QList<QRKAbstractSubject*> off = model->subjectsFromIndexes(deselected.indexes());
    const QList<QRKAbstractSubject*> on = model->subjectsFromIndexes(selected.indexes());
    for (QRKAbstractSubject* subject : off)
        subject->setSelected(false);
    for (QRKAbstractSubject* subject : on)
        subject->setSelected(true);
    if (selected.indexes().size() != 1 || !m_objectTypesTreeView)
        return;
    QRKAbstractItemModelNode* node = m_objectTypesTreeView->currentNode();
    if (!node)
        return;
    node->filterTable(m_tableView);
    if (m_tableView) {
        m_tableView->matchSelectionFromModelNodes();
        m_tableView->makeCurrent(node->subject());
    }
}

void QRKAbstractModelBrowser::tableSelectionChanged(
    const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!m_activeData || !m_activeData->tableModel())
        return;
    QRKTableItemModel* model = m_activeData->tableModel();
    const QList<QRKAbstractSubject*> off = model->subjectsFromIndexes(deselected.indexes());
    const QList<QRKAbstractSubject*> on = model->subjectsFromIndexes(selected.indexes());
    for (QRKAbstractSubject* subject : off)
        subject->setSelected(false);
    for (QRKAbstractSubject* subject : on)
        subject->setSelected(true);
    if (m_objectTypesTreeView)
        m_objectTypesTreeView->matchSelectionFromModelNodes();
}

} // namespace rkBase
