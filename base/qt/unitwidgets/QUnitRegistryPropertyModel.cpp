#include "base/qt/unitwidgets/QUnitRegistryPropertyModel.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/UnitManager.h"

#include <QColor>

#include <algorithm>
#include <cctype>
#include <string>

namespace rkBase {

namespace {

enum Column
{
    NameColumn = 0,
    SystemTypeColumn = 1,
    CategoryColumn = 2,
    DisplayUnitColumn = 3,
    PrecisionColumn = 4,
    ColourColumn = 5,
    ConstraintsColumn = 6,
    ColumnCount = 7
};

// Background of cells the user can change and of those he cannot.
const QColor editableBackground(255, 255, 255);
const QColor fixedBackground(240, 240, 240);

std::string lowerBytes(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

QColor toColour(const QVariant& value)
{
    if (value.type() == QVariant::Color)
        return value.value<QColor>();
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}

} // namespace

int QUnitRegistryPropertyModel::m_iColumn = 0;

QUnitRegistryPropertyModel::QUnitRegistryPropertyModel(UnitRegistry* registry, QObject* parent)
    : QAbstractItemModel(parent)
    , m_registry(registry)
    , m_displayUnitManager(registry != nullptr ? registry->displayUnitManager() : nullptr)
{
    update_from_registry();
    if (registry != nullptr) {
        connect(
            registry, &UnitRegistry::property_changed, this, &QUnitRegistryPropertyModel::registry_changed);
        connect(registry, &UnitRegistry::property_added, this, &QUnitRegistryPropertyModel::registry_changed);
        connect(
            registry, &UnitRegistry::property_removed, this, &QUnitRegistryPropertyModel::registry_changed);
    }
    if (m_displayUnitManager != nullptr)
        connect(m_displayUnitManager, &DisplayUnitManager::displayChanged, this,
            &QUnitRegistryPropertyModel::registry_changed);
}

QUnitRegistryPropertyModel::~QUnitRegistryPropertyModel() = default;

void QUnitRegistryPropertyModel::registry_changed()
{
    update_from_registry();
}

void QUnitRegistryPropertyModel::update_from_registry()
{
    beginResetModel();
    readRows();
    sortRows();
    endResetModel();
}

void QUnitRegistryPropertyModel::readRows()
{
    m_rows.clear();
    if (!m_registry)
        return;
    for (auto it = m_registry->properties_begin(); it != m_registry->properties_end(); ++it) {
        const UnitRegistry::AttributeInfo& info = m_registry->property_info(it);
        const std::string& name = m_registry->property_name(it);
        if (!m_registry->visible_to_user(it))
            continue;
        if (info.system_type_id == UnitRegistry::VertexDisplaySystemType
            || info.system_type_id == UnitRegistry::ColormapSystemType)
            continue;
        if (!m_filter.isEmpty() && !QString::fromStdString(name).contains(m_filter, Qt::CaseInsensitive))
            continue;
        if (!m_showDefaults && m_registry->is_default_property(name))
            continue;
        m_rows.push_back(info);
    }
}

void QUnitRegistryPropertyModel::updateFilter(bool showDefaults, const QString& filter)
{
    m_showDefaults = showDefaults;
    m_filter = filter;
    update_from_registry();
}

void QUnitRegistryPropertyModel::sort(int column, Qt::SortOrder order)
{
    m_order = order;
    m_iColumn = column;
    beginResetModel();
    sortRows();
    endResetModel();
}

void QUnitRegistryPropertyModel::sortRows()
{
    std::sort(m_rows.begin(), m_rows.end(), &QUnitRegistryPropertyModel::lessThanCaseInsensitive);
    if (m_order == Qt::DescendingOrder)
        std::reverse(m_rows.begin(), m_rows.end());
}

bool QUnitRegistryPropertyModel::lessThanCaseInsensitive(
    const UnitRegistry::AttributeInfo& a, const UnitRegistry::AttributeInfo& b)
{
    std::string left;
    std::string right;
    switch (m_iColumn) {
    case SystemTypeColumn:
        left = a.system_type;
        right = b.system_type;
        break;
    case CategoryColumn:
        left = a.getCategoryNameDisplay(a.category).toUtf8().toStdString();
        right = b.getCategoryNameDisplay(b.category).toUtf8().toStdString();
        break;
    default:
        left = a.name;
        right = b.name;
        break;
    }
    // Byte-wise, as unsigned bytes; a prefix comes first.
    int order = lowerBytes(left).compare(lowerBytes(right));
    if (order == 0)
        order = lowerBytes(a.name).compare(lowerBytes(b.name));
    return order < 0;
}

bool QUnitRegistryPropertyModel::categoryChangeable(const UnitRegistry::AttributeInfo& info) const
{
    return m_registry && m_registry->editable(info.name) && info.canHaveCategory()
        && !m_registry->is_property_used(info.index);
}

bool QUnitRegistryPropertyModel::unitLockShown(const UnitRegistry::AttributeInfo& info) const
{
    if (!m_registry || !info.canHaveCategory())
        return false;
    const std::shared_ptr<UnitManager> manager = m_registry->property_unit_manager(info.name);
    return manager && manager->numUnits() > 1;
}

QModelIndex QUnitRegistryPropertyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || !hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex QUnitRegistryPropertyModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int QUnitRegistryPropertyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QUnitRegistryPropertyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QUnitRegistryPropertyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return QVariant();
    const UnitRegistry::AttributeInfo& info = m_rows[static_cast<size_t>(index.row())];
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case NameColumn:
            return QString::fromStdString(info.name);
        case SystemTypeColumn:
            if (info.system_type == UnitRegistry::COLOR_SYSTEM_TYPE)
                return tr("Colour");
            return QString::fromStdString(info.system_type);
        case CategoryColumn:
            return info.getCategoryNameDisplay(info.category);
        case DisplayUnitColumn:
            return info.display_unit_name;
        case PrecisionColumn:
            return info.canHavePrecision() ? QString("%1").arg(info.precision) : QString();
        case ConstraintsColumn:
            if (info.hasConstraints())
                return tr("%1 Permitted Values ").arg(info.constraints.size());
            return QVariant();
        default:
            return QVariant();
        }
    case Qt::BackgroundRole:
        switch (column) {
        case CategoryColumn:
            return categoryChangeable(info) ? editableBackground : fixedBackground;
        case DisplayUnitColumn:
            return info.unitEditable ? editableBackground : fixedBackground;
        case PrecisionColumn:
            return info.precisionEditable ? editableBackground : fixedBackground;
        case ColourColumn:
            return info.color;
        default:
            return fixedBackground;
        }
    case Qt::CheckStateRole:
        if (column == DisplayUnitColumn && unitLockShown(info))
            return info.unitEditable ? Qt::Checked : Qt::Unchecked;
        if (column == PrecisionColumn && info.canHavePrecision())
            return info.precisionEditable ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column <= CategoryColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

bool QUnitRegistryPropertyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_registry || !index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return false;
    // A copy: the registry's signals rebuild the rows while the setters run.
    const UnitRegistry::AttributeInfo info = m_rows[static_cast<size_t>(index.row())];
    const std::string& name = info.name;

    switch (index.column()) {
    case CategoryColumn:
        m_registry->set_property_category(name, info.getCategoryFromNameDisplay(value.toString()));
        return true;
    case DisplayUnitColumn:
        if (role == Qt::CheckStateRole) {
            m_registry->set_property_unitEditable(name, value.toBool());
            update_from_registry();
        } else {
            m_registry->set_property_unitDisplay(name, value.toString());
        }
        return true;
    case PrecisionColumn:
        if (role == Qt::CheckStateRole) {
            m_registry->set_property_precisionEditable(name, value.toBool());
            update_from_registry();
        } else {
            m_registry->set_property_precision(name, value.toInt());
        }
        return true;
    case ColourColumn:
        m_registry->set_property_color(name, toColour(value));
        return true;
    default:
        return false;
    }
}

QVariant QUnitRegistryPropertyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SystemTypeColumn:
        return tr("System Type");
    case CategoryColumn:
        return tr("Category");
    case DisplayUnitColumn:
        return tr("Display Unit");
    case PrecisionColumn:
        return tr("Precision");
    case ColourColumn:
        return tr("Colour");
    case ConstraintsColumn:
        return tr("Constraints");
    default:
        return QVariant();
    }
}

Qt::ItemFlags QUnitRegistryPropertyModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractItemModel::flags(index);
    const Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.row() >= static_cast<int>(m_rows.size()))
        return readOnly;
    const UnitRegistry::AttributeInfo& info = m_rows[static_cast<size_t>(index.row())];

    switch (index.column()) {
    case CategoryColumn:
        return categoryChangeable(info) ? readOnly | Qt::ItemIsEditable : readOnly;
    case DisplayUnitColumn:
        // Locks of both columns follow whether the property has a precision:
        // an integer shows its unit lock but cannot change it.
        if (!info.canHavePrecision())
            return readOnly;
        return info.unitEditable ? readOnly | Qt::ItemIsUserCheckable | Qt::ItemIsEditable
                                 : readOnly | Qt::ItemIsUserCheckable;
    case PrecisionColumn:
        if (!info.canHavePrecision())
            return readOnly;
        return info.precisionEditable ? readOnly | Qt::ItemIsUserCheckable | Qt::ItemIsEditable
                                      : readOnly | Qt::ItemIsUserCheckable;
    case ColourColumn:
        return readOnly | Qt::ItemIsEditable;
    default:
        return readOnly;
    }
}

} // namespace rkBase
