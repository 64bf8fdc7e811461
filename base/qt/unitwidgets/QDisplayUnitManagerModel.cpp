#include "base/qt/unitwidgets/QDisplayUnitManagerModel.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

#include <algorithm>

namespace rkBase {

QDisplayUnitManagerModel::QDisplayUnitManagerModel(DisplayUnitManager* manager, QObject* parent)
    : QAbstractItemModel(parent)
    , m_manager(manager)
{
    update();
    if (manager != nullptr) {
        connect(manager, &DisplayUnitManager::unitRegistered, this, &QDisplayUnitManagerModel::update);
        connect(manager, &DisplayUnitManager::displayChanged, this, &QDisplayUnitManagerModel::update);
    }
}

QDisplayUnitManagerModel::~QDisplayUnitManagerModel() = default;

void QDisplayUnitManagerModel::update()
{
    beginResetModel();
    m_keys.clear();
    if (m_manager) {
        // The categories users change most often lead the list.
        const std::string first[] = {UnitRegistry::CATEGORY_DIMENSIONLESS, UnitRegistry::CATEGORY_XY,
            UnitRegistry::CATEGORY_DIMENSION, UnitRegistry::CATEGORY_ELEVATION,
            UnitRegistry::CATEGORY_ZDIMENSION};
        for (const std::string& key : first) {
            if (m_manager->find(key) != m_manager->end())
                m_keys.push_back(key);
        }
        for (const auto& entry : *m_manager) {
            if (std::find(std::begin(first), std::end(first), entry.first) == std::end(first))
                m_keys.push_back(entry.first);
        }
    }
    endResetModel();
}

std::string QDisplayUnitManagerModel::categoryKey(int row) const
{
    return row >= 0 && row < static_cast<int>(m_keys.size()) ? m_keys[static_cast<size_t>(row)]
                                                             : std::string();
}

QModelIndex QDisplayUnitManagerModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || !hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex QDisplayUnitManagerModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int QDisplayUnitManagerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

int QDisplayUnitManagerModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant QDisplayUnitManagerModel::data(const QModelIndex& index, int role) const
{
    if (!m_manager || !index.isValid())
        return QVariant();
    const auto entry = m_manager->find(categoryKey(index.row()));
    if (entry == m_manager->end())
        return QVariant();
    const DisplayUnitManager::UnitInfo& info = entry->second;

    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return info.displayName;
        case 1:
            return info.unitNames.value(info.unit);
        case 2:
            return info.precision;
        default:
            return QVariant();
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == 2)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

bool QDisplayUnitManagerModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_manager || !index.isValid() || role != Qt::EditRole || index.column() != 2)
        return false;
    const std::string key = categoryKey(index.row());
    if (key.empty() || value.toInt() == m_manager->displayPrecision(key))
        return false;
    {
        // Listeners hear of the change once, through updateUnitManager.
        const QSignalBlocker blocker(m_manager.data());
        m_manager->setPrecision(key, value.toInt());
    }
    m_manager->updateUnitManager(QString::fromStdString(key));
    return true;
}

QVariant QDisplayUnitManagerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Category");
    case 1:
        return tr("Display Unit");
    case 2:
        return tr("Precision");
    default:
        return QVariant();
    }
}

Qt::ItemFlags QDisplayUnitManagerModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractItemModel::flags(index);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 1 || index.column() == 2)
        flags |= Qt::ItemIsEditable;
    return flags;
}

} // namespace rkBase
