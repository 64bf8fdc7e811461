#include "model/utilities/QAttributeSetModel.h"

#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"

namespace nquarex::model::mdl_utilities {

namespace {

bool visible(const AttributeSet& set, int index)
{
    const AttributeRegistry* registry = set.registry();
    return registry && registry->visible_to_user(registry->property_name(index));
}

// The property index of the visible property at row; -1 past the last.
int propertyAtRow(const AttributeSet& set, int row)
{
    if (row < 0)
        return -1;
    int visibleRow = 0;
    for (const auto& entry : set) {
        if (!visible(set, entry.first))
            continue;
        if (visibleRow == row)
            return entry.first;
        ++visibleRow;
    }
    return -1;
}

} // namespace

QAttributeSetModel::QAttributeSetModel(std::shared_ptr<const AttributeSet> attributes)
    : m_attributes(std::move(attributes))
{
}

void QAttributeSetModel::setAttributes(std::shared_ptr<const AttributeSet> attributes)
{
    m_attributes = std::move(attributes);
    beginResetModel();
    endResetModel();
}

QModelIndex QAttributeSetModel::attributeIndex(const std::string& name) const
{
    if (!m_attributes || !m_attributes->registry())
        return QModelIndex();
    const int wanted = m_attributes->registry()->property_index(name);
    if (wanted == -1 || !m_attributes->container(wanted))
        return QModelIndex();
    int row = 0;
    for (const auto& entry : *m_attributes) {
        if (entry.first == wanted)
            return createIndex(row, 0);
        if (visible(*m_attributes, entry.first))
            ++row;
    }
    return QModelIndex();
}

int QAttributeSetModel::rowCount(const QModelIndex&) const
{
    if (!m_attributes)
        return 0;
    int rows = 0;
    for (const auto& entry : *m_attributes) {
        if (visible(*m_attributes, entry.first))
            ++rows;
    }
    return rows;
}

int QAttributeSetModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QModelIndex QAttributeSetModel::index(int row, int column, const QModelIndex&) const
{
    return createIndex(row, column);
}

QModelIndex QAttributeSetModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant QAttributeSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_attributes)
        return QVariant();
    const int property = propertyAtRow(*m_attributes, index.row());
    if (property == -1)
        return QVariant();
    const AttributeRegistry& registry = *m_attributes->registry();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(registry.property_name(property));
    case Qt::ToolTipRole:
        return QString::fromStdString(registry.property_to_system_type(property));
    default:
        return QVariant();
    }
}

QVariant QAttributeSetModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags QAttributeSetModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool QAttributeSetModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

} // namespace nquarex::model::mdl_utilities
