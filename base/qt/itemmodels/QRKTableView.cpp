#include "base/qt/itemmodels/QRKTableView.h"

#include "base/qt/unitwidgets/QConstrainedAttributeItemDelegate.h"
#include "base/qt/unitwidgets/QDisplayUnitValueDelegate.h"
#include "base/qt/unitwidgets/QItemColorFromBackgroundDelegate.h"

#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowser.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKTableItemModel.h"
#include "base/qt/itemmodels/QRKTableProxyItemModel.h"
#include "base/qt/units/UnitRegistry.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QRegularExpression>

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

void setBold(QListWidgetItem* item, bool bold)
{
    if (!item)
        return;
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
}

} // namespace

QRKTableView::QRKTableView(QRKAbstractModelBrowser* browser, QWidget* parent)
    : QWidget(parent)
    , m_modelBrowser(browser)
{
    setupUi(this);
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_tableView->setSortingEnabled(true);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_tableView->setTextElideMode(Qt::ElideMiddle);
    m_splitter->setStretchFactor(0, 2);
    m_splitter->setStretchFactor(1, 10);
    connect(m_columnListWidget, &QListWidget::itemChanged, this, &QRKTableView::listItemChanged);
    connect(m_columnListWidget, &QListWidget::itemDoubleClicked, this, &QRKTableView::listItemDoubleClicked);
    connect(m_filterReset, &QToolButton::clicked, this, &QRKTableView::resetFilter);
    connect(m_filter, &QLineEdit::textChanged, this, &QRKTableView::filterChanged);
    connect(m_tableView, &QTableView::doubleClicked, this, &QRKTableView::tableItemDoubleClicked);
}

QRKTableView::~QRKTableView() = default;

QRKAbstractModelBrowser* QRKTableView::modelBrowser() const
{
    return m_modelBrowser;
}

QItemSelectionModel* QRKTableView::selectionModel() const
{
    return m_tableView->selectionModel();
}

QRKAbstractItemModelNode* QRKTableView::currentNode() const
{
    const QModelIndex current = m_tableView->currentIndex();
    return current.isValid() ? nodeFromProxyIndex(current) : nullptr;
}

QRKAbstractSubject* QRKTableView::currentSubject() const
{
    QRKAbstractItemModelNode* node = currentNode();
    return node ? node->subject() : nullptr;
}

QRKAbstractItemModelNode* QRKTableView::nodeFromProxyIndex(const QModelIndex& index) const
{
    auto* proxy = qobject_cast<QRKTableProxyItemModel*>(m_tableView->model());
    if (!proxy)
        return nullptr;
    const QModelIndex source = proxy->mapToSource(index);
    auto* table = qobject_cast<QRKTableItemModel*>(proxy->sourceModel());
    if (table && (!index.isValid() || source.isValid()))
        return table->nodeFromIndex(source);
    return nullptr;
}

QRKTableView::DelegateKind QRKTableView::columnDelegateKind(int column, QStringList* values) const
{
    auto* table = m_proxy ? qobject_cast<QRKTableItemModel*>(m_proxy->sourceModel()) : nullptr;
    if (!table || column < 0 || column >= table->columns().size())
        return DelegateKind::Default;
    const QRKTableItemModel::ColumnInfo& info = table->columns().at(column);
    if (info.type == QRKTableItemModel::ColourColumn)
        return DelegateKind::Colour;
    DelegateKind kind = info.unitManager ? DelegateKind::UnitValue : DelegateKind::Default;
    if (info.constrained && info.field > 0 && m_data && m_data->registry()) {
        const QStringList constrained
            = m_data->registry()->property_info(info.field).displayConstrainedValues();
        if (!constrained.isEmpty()) {
            if (values)
                *values = constrained;
            kind = DelegateKind::ConstrainedValue;
        }
    }
    return kind;
}

QAbstractItemDelegate* QRKTableView::createColumnDelegate(
    DelegateKind kind, int column, const QStringList& values)
{
    switch (kind) {
    case DelegateKind::Colour:
        return new QItemColorFromBackgroundDelegate(this);
    case DelegateKind::UnitValue: {
        auto* table = m_proxy ? qobject_cast<QRKTableItemModel*>(m_proxy->sourceModel()) : nullptr;
        if (!table || column < 0 || column >= table->columns().size())
            return nullptr;
        return new QDisplayUnitValueDelegate(table->columns().at(column).unitManager, this);
    }
    case DelegateKind::ConstrainedValue:
        return new QConstrainedAttributeItemDelegate(values, this);
    case DelegateKind::Default:
        break;
    }
    return nullptr;
}

void QRKTableView::setSourceModel(QRKAbstractModelBrowserData* data)
{
    m_columnListWidget->clear();
    m_data = data;
    QRKTableItemModel* table = data ? data->tableModel() : nullptr;
    if (table) {
        if (m_proxy) {
            m_proxy->setSourceModel(table);
        } else {
            m_proxy = new QRKTableProxyItemModel(this);
            m_proxy->setFilterKeyColumn(table->columnIndex(QStringLiteral("Name")));
            m_proxy->setSourceModel(table);
            m_tableView->setModel(m_proxy);
            connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &QRKTableView::tableSelectionChangedSlot);
        }
        {
            const QSignalBlocker blocker(m_columnListWidget);
            const QList<QRKTableItemModel::ColumnInfo>& columns = table->columns();
            for (int column = 0; column < columns.size(); ++column) {
                const QRKTableItemModel::ColumnInfo& info = columns.at(column);
                auto* item = new QListWidgetItem(info.name, m_columnListWidget);
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                item->setCheckState(info.shown ? Qt::Checked : Qt::Unchecked);
                setBold(item, column == m_proxy->filterKeyColumn());

                QStringList values;
                const DelegateKind kind = columnDelegateKind(column, &values);
                QAbstractItemDelegate* old = m_tableView->itemDelegateForColumn(column);
                m_tableView->setItemDelegateForColumn(column,
                    kind == DelegateKind::Default ? nullptr : createColumnDelegate(kind, column, values));
                if (old && old->parent() == this)
                    old->deleteLater();
                m_tableView->setColumnHidden(column, !info.shown);
            }
        }
        matchSelectionFromModelNodes();
    } else if (m_proxy) {
        m_proxy->setSourceModel(nullptr);
    }
    m_filter->clear();
}

void QRKTableView::setNodeFilter(QRKAbstractItemModelCompoundNode* node, int field, const QVariant& value)
{
    if (m_proxy)
        m_proxy->setNodeFilter(node, field, value);
}

void QRKTableView::matchVisibleColumns()
{
    auto* table = m_proxy ? qobject_cast<QRKTableItemModel*>(m_proxy->sourceModel()) : nullptr;
    if (!isVisible() || !table)
        return;
    const QList<QRKTableItemModel::ColumnInfo>& columns = table->columns();
    for (int column = 0; column < columns.size(); ++column)
        m_tableView->setColumnHidden(column, !columns.at(column).shown);
}

void QRKTableView::matchSelectionFromModelNodes()
{
    auto* table = m_proxy ? qobject_cast<QRKTableItemModel*>(m_proxy->sourceModel()) : nullptr;
    if (!isVisible() || !table || !m_tableView->selectionModel())
        return;
    FlagGuard guard(m_syncing);
    const QItemSelection selection = m_proxy->mapSelectionFromSource(table->getSelectionFromSubjects());
    m_tableView->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool QRKTableView::makeCurrent(QRKAbstractSubject* subject)
{
    if (!isVisible() || !m_proxy || !m_proxy->sourceModel())
        return false;
    const int rows = m_proxy->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_proxy->index(row, 0);
        QRKAbstractItemModelNode* node = nodeFromProxyIndex(index);
        if (node && node->subject() == subject) {
            m_tableView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Current);
            return true;
        }
    }
    return false;
}

void QRKTableView::tableSelectionChangedSlot(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (m_syncing || !m_proxy)
        return;
    emit tableSelectionChanged(
        m_proxy->mapSelectionToSource(selected), m_proxy->mapSelectionToSource(deselected));
}

void QRKTableView::listItemChanged(QListWidgetItem* item)
{
    auto* table = m_proxy ? qobject_cast<QRKTableItemModel*>(m_proxy->sourceModel()) : nullptr;
    if (!item || !table)
        return;
    const int column = m_columnListWidget->row(item);
    const bool shown = item->checkState() == Qt::Checked;
    table->showColumn(column, shown);
    m_tableView->setColumnHidden(column, !shown);
}

void QRKTableView::listItemDoubleClicked(QListWidgetItem* item)
{
    auto* table = m_proxy ? qobject_cast<QRKTableItemModel*>(m_proxy->sourceModel()) : nullptr;
    if (!item || !table)
        return;
    const int column = m_columnListWidget->row(item);
    if (column < 0 || column >= table->columns().size()
        || table->columns().at(column).type != QRKTableItemModel::TextColumn)
        return;
    const int old = m_proxy->filterKeyColumn();
    if (column == old)
        return;
    setBold(m_columnListWidget->item(old), false);
    setBold(item, true);
    m_proxy->setFilterKeyColumn(column);
    // The old key column loses its filter icon, the new one gains it.
    if (old >= 0)
        m_proxy->touchHeaderData(old);
    m_proxy->touchHeaderData(column);
}

void QRKTableView::resetFilter()
{
    m_filter->clear();
}

void QRKTableView::filterChanged(QString text)
{
    if (!m_proxy)
        return;
    // The text is part of a regular expression, so its own special
    // characters act as such.
    if (text.isEmpty())
        m_proxy->setFilterRegularExpression(QRegularExpression());
    else
        m_proxy->setFilterRegularExpression(QRegularExpression(
            QStringLiteral(".*") + text + QStringLiteral(".*"), QRegularExpression::CaseInsensitiveOption));
    m_proxy->touchHeaderData(m_proxy->filterKeyColumn());
}

void QRKTableView::tableItemDoubleClicked(QModelIndex index)
{
    if (!index.isValid() || (index.flags() & Qt::ItemIsEditable))
        return;
    if (QRKAbstractItemModelNode* node = nodeFromProxyIndex(index))
        node->doubleClick(this);
}

void QRKTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint pos = m_tableView->viewport()->mapFrom(this, event->pos());
    const QModelIndex index = m_tableView->indexAt(pos);
    if (index.isValid()) {
        QRKAbstractItemModelNode* node = nodeFromProxyIndex(index);
        if (node && node->contextMenu(event->globalPos(), this))
            return;
    }
    if (m_modelBrowser)
        m_modelBrowser->contextMenu(nullptr, event->globalPos(), this);
}

} // namespace rkBase
