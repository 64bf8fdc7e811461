#include "base/qt/itemmodels/QRKTableItemModel.h"

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"
#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKSimpleFolderNode.h"
#include "base/qt/units/UnitManager.h"

#include <QIcon>
#include <QSize>

namespace rkBase {

QRKTableItemModel::QRKTableItemModel(QRKAbstractModelBrowserData* data)
    : QRKAbstractItemModel(data)
{
}

QRKTableItemModel::~QRKTableItemModel()
{
    clearNodes();
}

void QRKTableItemModel::releaseRow(QRKAbstractItemModelNode* node)
{
    if (QRKAbstractSubject* subject = node->subject())
        subject->removeNode(node);
    else
        delete node; // its subject is gone; the row was its last link
}

void QRKTableItemModel::restart()
{
    beginResetModel();
    if (!rootNode()) {
        auto* root = new QRKSimpleFolderNode(QStringLiteral("root"), nullptr, this);
        root->setSortField(QRKAbstractSubject::NoField);
        root->setCheckable(false);
        setRootNode(root);
    } else {
        m_columns.clear();
        clearNodes();
    }
    auto column = [this](const char* name, int field, int type, bool editable) {
        ColumnInfo info;
        info.name = QString::fromLatin1(name);
        info.field = field;
        info.type = type;
        info.editable = editable;
        addColumn(info);
    };
    column("Id", QRKAbstractSubject::IdField, IdColumn, false);
    column("Name", QRKAbstractSubject::NameField, TextColumn, true);
    column("Object Type", QRKAbstractSubject::ObjectTypeField, TextColumn, false);
    column("Visible", QRKAbstractSubject::VisibilityField, CheckBoxColumn, true);
    column("In Time", QRKAbstractSubject::InTimeField, CheckBoxColumn, true);
    column("Colour", QRKAbstractSubject::ColourField, ColourColumn, true);
    column("Horizon", QRKAbstractSubject::HorizonField, TextColumn, true);
    column("Section", QRKAbstractSubject::SectionField, TextColumn, false);
    endResetModel();
}

void QRKTableItemModel::setTreeRootNode(QRKAbstractItemModelCompoundNode* node)
{
    beginResetModel();
    clearNodes();
    m_treeRootNode = node;
    QSet<QRKAbstractSubject*> seen;
    if (node)
        collectChildNodes(node, seen);
    endResetModel();
}

bool QRKTableItemModel::addSubject(QRKAbstractSubject* subject)
{
    if (!subject)
        return false;
    const QList<QRKAbstractItemModelNode*> nodes = subject->nodes();
    // A subject has one row at most, wherever its table node is listed.
    for (QRKAbstractItemModelNode* node : nodes)
        if (node->model() == this)
            return false;
    for (QRKAbstractItemModelNode* node : nodes) {
        bool below = false;
        for (QRKAbstractItemModelNode* up = node->parentNode(); up && m_treeRootNode; up = up->parentNode())
            if (up == m_treeRootNode) {
                below = true;
                break;
            }
        if (!below)
            continue;
        QRKAbstractItemModelNode* row = subject->createTableNode(this);
        if (!row)
            return false;
        const int at = static_cast<int>(m_rows.size());
        beginInsertRows(QModelIndex(), at, at);
        m_rows.append(row);
        endInsertRows();
        return true;
    }
    return false;
}

int QRKTableItemModel::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name == name)
            return i;
    return -1;
}

int QRKTableItemModel::fieldFromColumn(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QRKAbstractSubject::NoField;
    return m_columns.at(column).field;
}

void QRKTableItemModel::showColumn(int column, bool show)
{
    if (column >= 0 && column < m_columns.size())
        m_columns[column].shown = show;
}

void QRKTableItemModel::addColumn(const ColumnInfo& info)
{
    m_columns.append(info);
}

void QRKTableItemModel::clearNodes()
{
    const QList<QRKAbstractItemModelNode*> rows = m_rows;
    m_rows.clear();
    for (QRKAbstractItemModelNode* node : rows)
        releaseRow(node);
}

void QRKTableItemModel::collectChildNodes(
    QRKAbstractItemModelCompoundNode* node, QSet<QRKAbstractSubject*>& seen)
{
    if (!node)
        return;
    for (QRKAbstractItemModelNode* child : node->children()) {
        QRKAbstractSubject* subject = child->subject();
        if (auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(child)) {
            auto* compoundSubject = dynamic_cast<QRKAbstractCompoundSubject*>(subject);
            if (compoundSubject && compoundSubject->includeInTable() && !seen.contains(subject)) {
                if (QRKAbstractItemModelNode* row = subject->createTableNode(this))
                    m_rows.append(row);
                seen.insert(subject);
            }
            collectChildNodes(compound, seen);
        } else if (subject && !seen.contains(subject)) {
            if (QRKAbstractItemModelNode* row = subject->createTableNode(this))
                m_rows.append(row);
            seen.insert(subject);
        }
    }
}

QItemSelection QRKTableItemModel::getSelectionFromSubjects() const
{
    QItemSelection selection;
    int first = -1;
    int last = -1;
    auto closeRun = [&]() {
        if (first >= 0)
            selection.select(index(first, 0), index(last, 0));
        first = -1;
    };
    for (int row = 0; row < m_rows.size(); ++row) {
        const QRKAbstractSubject* subject = m_rows.at(row)->subject();
        if (!subject || !subject->isSelectable(QRKAbstractSubject::NameField))
            continue;
        if (subject->isSelected()) {
            if (first < 0)
                first = row;
            last = row;
        } else {
            closeRun();
        }
    }
    closeRun();
    return selection;
}

QModelIndex QRKTableItemModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, m_rows.at(row));
}

QModelIndex QRKTableItemModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int QRKTableItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QRKTableItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant QRKTableItemModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        const int column = index.column();
        if (!index.isValid() || column < 0 || column >= m_columns.size())
            return QVariant();
        const int type = m_columns.at(column).type;
        if (type == IdColumn || type == IntegerColumn || type == RealColumn)
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
    return QRKAbstractItemModel::data(index, role);
}

Qt::ItemFlags QRKTableItemModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // no cell
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int column = index.column();
    if (column < 0 || column >= m_columns.size())
        return flags;
    const ColumnInfo& info = m_columns.at(column);
    if (info.type == CheckBoxColumn)
        flags |= Qt::ItemIsUserCheckable;
    else if (info.editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant QRKTableItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QVariant();
    const ColumnInfo& info = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        if (info.unitManager)
            return info.name + QStringLiteral(" (%1)").arg(info.unitManager->getDisplayUnitTag());
        return info.name;
    case Qt::DecorationRole:
        if (!info.editable && info.type != CheckBoxColumn)
            return QIcon(QStringLiteral(":/rkBaseQt/Resources/lock2.png"));
        return QVariant();
    case Qt::ToolTipRole:
        if (info.unitManager)
            return info.unitManager->getDisplayUnitName();
        return QVariant();
    case Qt::SizeHintRole:
        if (info.type == ColourColumn)
            return QSize(50, 10);
        if (info.type == CheckBoxColumn)
            return QSize(25, 10);
        return QVariant();
    default:
        return QVariant();
    }
}

bool QRKTableItemModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row + count > m_rows.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        releaseRow(m_rows.takeAt(row));
    endRemoveRows();
    return true;
}

QModelIndex QRKTableItemModel::indexFromNode(const QRKAbstractItemModelNode* node, int column) const
{
    const int row = static_cast<int>(m_rows.indexOf(const_cast<QRKAbstractItemModelNode*>(node)));
    if (!node || row < 0)
        return QModelIndex();
    return createIndex(row, column, const_cast<QRKAbstractItemModelNode*>(node));
}

int QRKTableItemModel::fieldFromIndex(const QModelIndex& index, int role) const
{
    const int column = index.column();
    if (column < 0 || column >= m_columns.size())
        return QRKAbstractSubject::NoField;
    const ColumnInfo& info = m_columns.at(column);
    switch (role) {
    case Qt::EditRole:
        return info.field;
    case Qt::CheckStateRole:
        return info.type == CheckBoxColumn ? info.field : QRKAbstractSubject::NoField;
    case Qt::BackgroundRole:
        return info.type == ColourColumn ? info.field : QRKAbstractSubject::NoField;
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
    case Qt::WhatsThisRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::ForegroundRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
    case Qt::SizeHintRole:
    case Qt::UserRole:
        return QRKAbstractSubject::NoField;
    default:
        // The display role and every role not named above.
        if (info.type == ColourColumn || info.type == CheckBoxColumn)
            return QRKAbstractSubject::NoField;
        return info.field;
    }
}

void QRKTableItemModel::touch()
{
    if (m_rows.isEmpty() || m_columns.isEmpty())
        return;
    emit dataChanged(
        index(0, 0), index(static_cast<int>(m_rows.size()) - 1, static_cast<int>(m_columns.size()) - 1));
}

} // namespace rkBase
