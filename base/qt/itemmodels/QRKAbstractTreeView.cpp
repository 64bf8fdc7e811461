#include "base/qt/itemmodels/QRKAbstractTreeView.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowser.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKAbstractTreeItemModel.h"
#include "base/qt/itemmodels/QRKTreeItemDelegate.h"
#include "base/qt/itemmodels/QRKTreeItemSelectionModel.h"
#include "base/qt/itemmodels/QRKTreeProxyItemModel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace rkBase {

namespace {

// Raises a flag for a scope, restoring its value on every way out.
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

} // namespace

QRKAbstractTreeView::QRKAbstractTreeView(QRKAbstractModelBrowser* browser, QWidget* parent)
    : QTreeView(parent)
    , m_modelBrowser(browser)
{
    setUp();
}

QRKAbstractTreeView::QRKAbstractTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setUp();
}

QRKAbstractTreeView::~QRKAbstractTreeView() = default;

void QRKAbstractTreeView::setUp()
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setTextElideMode(Qt::ElideMiddle);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setDragEnabled(true);
    connect(this, &QTreeView::collapsed, this, &QRKAbstractTreeView::itemCollapsed);
    connect(this, &QTreeView::expanded, this, &QRKAbstractTreeView::itemExpanded);
    setItemDelegateForColumn(0, new QRKTreeItemDelegate(this));
}

void QRKAbstractTreeView::setModelBrowser(QRKAbstractModelBrowser* browser)
{
    m_modelBrowser = browser;
}

QRKAbstractModelBrowser* QRKAbstractTreeView::modelBrowser() const
{
    return m_modelBrowser;
}

void QRKAbstractTreeView::selectAll()
{
}

QRKAbstractItemModelNode* QRKAbstractTreeView::nodeFromProxyIndex(const QModelIndex& index) const
{
    if (auto* proxy = qobject_cast<QRKTreeProxyItemModel*>(model())) {
        const QModelIndex source = proxy->mapToSource(index);
        auto* sourceModel = qobject_cast<QRKAbstractItemModel*>(proxy->sourceModel());
        if (sourceModel && (!index.isValid() || source.isValid()))
            return sourceModel->nodeFromIndex(source);
        return nullptr;
    }
    if (auto* direct = qobject_cast<QRKAbstractItemModel*>(model()))
        return direct->nodeFromIndex(index);
    return nullptr;
}

QRKAbstractItemModelNode* QRKAbstractTreeView::currentNode() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? nodeFromProxyIndex(current) : nullptr;
}

QRKAbstractSubject* QRKAbstractTreeView::currentSubject() const
{
    QRKAbstractItemModelNode* node = currentNode();
    return node ? node->subject() : nullptr;
}

void QRKAbstractTreeView::setExpandStateFromModelNodes(const QModelIndex& index)
{
    QAbstractItemModel* viewModel = model();
    if (!viewModel)
        return;
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromProxyIndex(index));
    if (!node)
        return;
    if (index.isValid()) {
        const bool wasBlocked = blockSignals(true);
        setExpanded(index, node->expanded());
        blockSignals(wasBlocked);
    }
    const int rows = viewModel->rowCount(index);
    for (int row = 0; row < rows; ++row)
        setExpandStateFromModelNodes(viewModel->index(row, 0, index));
}

void QRKAbstractTreeView::matchSelectionFromModelNodes()
{
    if (!isVisible() || !selectionModel())
        return;
    FlagGuard guard(m_syncing);
    if (auto* tree = qobject_cast<QRKAbstractTreeItemModel*>(model())) {
        scheduleDelayedItemsLayout();
        selectionModel()->select(
            tree->getSelectionFromSubjects(QModelIndex()), QItemSelectionModel::ClearAndSelect);
        return;
    }
    auto* proxy = qobject_cast<QRKTreeProxyItemModel*>(model());
    auto* source = proxy ? qobject_cast<QRKAbstractTreeItemModel*>(proxy->sourceModel()) : nullptr;
    if (source) {
        scheduleDelayedItemsLayout();
        const QItemSelection selection
            = proxy->mapSelectionFromSource(source->getSelectionFromSubjects(QModelIndex()));
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
}

bool QRKAbstractTreeView::makeCurrent(QRKAbstractSubject* subject, const QModelIndex& parent)
{
    QAbstractItemModel* viewModel = model();
    if (!isVisible() || !viewModel || !selectionModel())
        return false;
    for (int row = 0;; ++row) {
        const QModelIndex index = viewModel->index(row, 0, parent);
        if (!index.isValid())
            break;
        QRKAbstractItemModelNode* node = nodeFromProxyIndex(index);
        if (node && node->subject() == subject) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::Current);
            return true;
        }
        if (makeCurrent(subject, index))
            return true;
    }
    return false;
}

void QRKAbstractTreeView::sortIndicatorChanged(int, Qt::SortOrder)
{
    setExpandStateFromModelNodes(QModelIndex());
}

void QRKAbstractTreeView::itemExpanded(QModelIndex index)
{
    if (auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromProxyIndex(index));
        node && index.isValid())
        node->setExpanded(true);
}

void QRKAbstractTreeView::itemCollapsed(QModelIndex index)
{
    if (auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(nodeFromProxyIndex(index));
        node && index.isValid())
        node->setExpanded(false);
}

void QRKAbstractTreeView::treeSelectionChangedSlot(QItemSelection selected, QItemSelection deselected)
{
    if (m_syncing)
        return;
    if (auto* proxy = qobject_cast<QRKTreeProxyItemModel*>(model())) {
        auto* treeSelection = qobject_cast<QRKTreeItemSelectionModel*>(selectionModel());
        emit treeSelectionChanged(proxy->mapSelectionToSource(selected),
            proxy->mapSelectionToSource(deselected), treeSelection ? treeSelection->cleared() : false);
        return;
    }
    emit treeSelectionChanged(selected, deselected, false);
}

void QRKAbstractTreeView::resetAltKeySettings()
{
    m_altPressed = false;
    m_altMoved = false;
}

QRKTreeProxyItemModel* QRKAbstractTreeView::createProxyModel()
{
    return new QRKTreeProxyItemModel(this);
}

void QRKAbstractTreeView::attachTreeModel(
    QAbstractItemModel* source, QRKTreeProxyItemModel*& proxy, QRKTreeItemSelectionModel*& selection)
{
    if (!source) {
        if (proxy)
            setModel(nullptr);
        return;
    }
    if (!proxy) {
        proxy = createProxyModel();
        proxy->setSourceModel(source);
        setModel(proxy);
        selection = new QRKTreeItemSelectionModel(proxy, this);
        setSelectionModel(selection);
        connect(selection, &QItemSelectionModel::selectionChanged, this,
            &QRKAbstractTreeView::treeSelectionChangedSlot);
    } else {
        // Another document's data brings its own tree model.
        if (proxy->sourceModel() != source)
            proxy->setSourceModel(source);
        setModel(proxy);
        setSelectionModel(selection);
    }
    setExpandStateFromModelNodes(QModelIndex());
    matchSelectionFromModelNodes();
}

void QRKAbstractTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::AltModifier)
        m_altPressed = true;
    QTreeView::mousePressEvent(event);
}

void QRKAbstractTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_altPressed)
        m_altMoved = true;
    QTreeView::mouseMoveEvent(event);
}

void QRKAbstractTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_altPressed && !m_altMoved) {
        QRKAbstractItemModelNode* node = nodeFromProxyIndex(indexAt(event->pos()));
        if (node
            && (node->altClick(this) || (m_modelBrowser && m_modelBrowser->altClick(node, event, this)))) {
            resetAltKeySettings();
            return;
        }
    }
    resetAltKeySettings();
    QTreeView::mouseReleaseEvent(event);
}

void QRKAbstractTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_editStarted)
        return;
    QRKAbstractItemModelNode* node = nodeFromProxyIndex(indexAt(event->pos()));
    if (node && node->doubleClick(this)) {
        m_editStarted = false;
        return;
    }
    if (m_modelBrowser && m_modelBrowser->doubleClick(node, event, this))
        return;
    QTreeView::mouseDoubleClickEvent(event);
}

void QRKAbstractTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt) {
        m_altPressed = true;
        m_altMoved = false;
    }
    QTreeView::keyPressEvent(event);
}

void QRKAbstractTreeView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt) {
        m_altPressed = false;
        QWidget::keyReleaseEvent(event);
        return;
    }
    QTreeView::keyReleaseEvent(event);
}

void QRKAbstractTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QRKAbstractItemModelNode* node = nodeFromProxyIndex(indexAt(event->pos()));
    if (node && node->contextMenu(event->globalPos(), this))
        return;
    if (m_modelBrowser && m_modelBrowser->contextMenu(node, event->globalPos(), this))
        return;
    QTreeView::contextMenuEvent(event);
}

bool QRKAbstractTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    m_editStarted = QTreeView::edit(index, trigger, event);
    return m_editStarted;
}

} // namespace rkBase
