#include "housekeeping/QuickHelpInputModel.h"

#include "housekeeping/AbstractQuickHelpInputEntry.h"

#include <iterator>

namespace nquarex::housekeeping {

QuickHelpInputModel::QuickHelpInputModel(const QString& name, QObject* parent)
    : QAbstractListModel(parent)
    , m_name(name)
{
}

QuickHelpInputModel::~QuickHelpInputModel() = default;

int QuickHelpInputModel::row_of(QuickHelpEntryId id) const
{
    return static_cast<int>(std::distance(m_entries.begin(), m_entries.lower_bound(id)));
}

const AbstractQuickHelpInputEntry* QuickHelpInputModel::entry_at(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return nullptr;
    return std::next(m_entries.begin(), row)->second;
}

bool QuickHelpInputModel::addInput(const AbstractQuickHelpInputEntry* entry)
{
    if (!entry || m_entries.count(entry->id()))
        return false;
    const int row = row_of(entry->id());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.emplace(entry->id(), entry);
    endInsertRows();
    connect(entry, &AbstractQuickHelpEntry::entryChanged, this, &QuickHelpInputModel::updateInput);
    return true;
}

bool QuickHelpInputModel::updateInput(QuickHelpEntryId id)
{
    if (!m_entries.count(id))
        return false;
    const QModelIndex changed = index(row_of(id));
    emit dataChanged(changed, changed, QVector<int>());
    return true;
}

bool QuickHelpInputModel::removeInput(QuickHelpEntryId id)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || !found->second)
        return false;
    disconnect(found->second, &AbstractQuickHelpEntry::entryChanged, this, &QuickHelpInputModel::updateInput);
    const int row = row_of(id);
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(found);
    endRemoveRows();
    return true;
}

int QuickHelpInputModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant QuickHelpInputModel::headerData(int, Qt::Orientation, int) const
{
    return m_name;
}

QVariant QuickHelpInputModel::data(const QModelIndex& index, int role) const
{
    const AbstractQuickHelpInputEntry* entry = entry_at(index.row());
    if (!entry)
        return QVariant();
    switch (role) {
    case Description:
        return entry->description();
    case Visible:
        return entry->visible();
    case DocId:
        return QVariant::fromValue<qulonglong>(entry->documentId().getId());
    default:
        return entry->input();
    }
}

QHash<int, QByteArray> QuickHelpInputModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names[Command] = "command";
    names[Description] = "description";
    names[Visible] = "visible";
    names[DocId] = "docId";
    return names;
}

} // namespace nquarex::housekeeping
