#include "base/qt/unitwidgets/QUnitRegistryCategoryModel.h"

#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

namespace rkBase {

QUnitRegistryCategoryModel::QUnitRegistryCategoryModel(UnitRegistry* registry, QObject* parent)
    : QAbstractItemModel(parent)
    , m_registry(registry)
{
    update();
}

QUnitRegistryCategoryModel::~QUnitRegistryCategoryModel() = default;

void QUnitRegistryCategoryModel::update()
{
    beginResetModel();
    m_keys.clear();
    if (m_registry) {
        for (auto it = m_registry->categories_begin(); it != m_registry->categories_end(); ++it)
            m_keys.push_back(it->first);
    }
    endResetModel();
}

std::shared_ptr<UnitManager> QUnitRegistryCategoryModel::category(int row, std::string* key) const
{
    if (!m_registry || row < 0 || row >= static_cast<int>(m_keys.size()))
        return nullptr;
    const std::string& rowKey = m_keys[static_cast<size_t>(row)];
    if (key != nullptr)
        *key = rowKey;
    return m_registry->getCategory(rowKey);
}

QModelIndex QUnitRegistryCategoryModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || !hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex QUnitRegistryCategoryModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int QUnitRegistryCategoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

int QUnitRegistryCategoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant QUnitRegistryCategoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    std::string key;
    const std::shared_ptr<UnitManager> manager = category(index.row(), &key);
    if (!manager)
        return QVariant();
    if (index.column() == 0)
        return QString::fromStdString(key);
    if (index.column() == 1)
        return manager->getModelUnitName();
    return QVariant();
}

QVariant QUnitRegistryCategoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Category");
    if (section == 1)
        return tr("Model Unit");
    return QVariant();
}

Qt::ItemFlags QUnitRegistryCategoryModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractItemModel::flags(index);
    if (index.column() == 1) {
        std::string key;
        category(index.row(), &key);
        // The model keeps coordinates, elevations and times in fixed units.
        if (key == UnitRegistry::CATEGORY_XY || key == UnitRegistry::CATEGORY_ELEVATION
            || key == UnitRegistry::CATEGORY_TIME)
            return Qt::ItemIsSelectable;
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace rkBase
