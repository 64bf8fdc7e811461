#include "base/qt/units/UnitRegistry.h"

#include "base/qt/matrixdata/MatrixData.h"

#include <QRegExp>

#include <locale>
#include <utility>

namespace rkBase {

const std::string UnitRegistry::CATEGORY_AGE = "age";
const std::string UnitRegistry::CATEGORY_AREA = "area";
const std::string UnitRegistry::CATEGORY_DENSITY = "density";
const std::string UnitRegistry::CATEGORY_DEPTH_COEFFICENT = "depth coefficient";
const std::string UnitRegistry::CATEGORY_DIMENSION = "dimension";
const std::string UnitRegistry::CATEGORY_DIMENSIONLESS = "dimensionless";
const std::string UnitRegistry::CATEGORY_DIMENSION_FREQUENCY = "dimension frequency";
// Stored property definitions refer to this text, not to the constant's name.
const std::string UnitRegistry::CATEGORY_DIMENSION_FREQUENCY_SQUARED = "inverse length squared";
const std::string UnitRegistry::CATEGORY_ELEVATION = "elevation";
const std::string UnitRegistry::CATEGORY_FRACTION = "fraction";
const std::string UnitRegistry::CATEGORY_FREQUENCY = "frequency";
const std::string UnitRegistry::CATEGORY_GRAIN_SIZE = "grain size";
const std::string UnitRegistry::CATEGORY_HEAT_CAPACITY = "heat capacity";
const std::string UnitRegistry::CATEGORY_ORIENTATION = "orientation";
const std::string UnitRegistry::CATEGORY_P32 = "p32";
const std::string UnitRegistry::CATEGORY_PERCENT = "percent";
const std::string UnitRegistry::CATEGORY_PERMEABILITY = "permeability";
const std::string UnitRegistry::CATEGORY_PER_VOLUME = "pervolume";
const std::string UnitRegistry::CATEGORY_PHYSICAL_SIZE = "physical size";
const std::string UnitRegistry::CATEGORY_PRESSURE = "pressure";
const std::string UnitRegistry::CATEGORY_TEMPERATURE = "temperature";
const std::string UnitRegistry::CATEGORY_THERMAL_CONDUCTIVITY = "thermal conductivity";
const std::string UnitRegistry::CATEGORY_THERMAL_DIFFUSIVITY = "thermal diffusivity";
const std::string UnitRegistry::CATEGORY_TIME = "time";
const std::string UnitRegistry::CATEGORY_VELOCITY = "velocity";
const std::string UnitRegistry::CATEGORY_VOLUME = "volume";
const std::string UnitRegistry::CATEGORY_XY = "xy";
const std::string UnitRegistry::CATEGORY_ZDIMENSION = "zdimension";

const std::string UnitRegistry::UNKNOWN_SYSTEM_TYPE = "Unknown";
const std::string UnitRegistry::BOOLEAN_SYSTEM_TYPE = "Boolean";
const std::string UnitRegistry::COLOR_SYSTEM_TYPE = "Color";
const std::string UnitRegistry::COLORMAP_SYSTEM_TYPE = "Colormap";
const std::string UnitRegistry::DIP_SYSTEM_TYPE = "Dip";
const std::string UnitRegistry::FLAG_SYSTEM_TYPE = "Flag";
const std::string UnitRegistry::INTEGER_SYETEM_TYPE = "Integer";
const std::string UnitRegistry::MAPPED_IMAGE_SYSTEM_TYPE = "MappedImage";
const std::string UnitRegistry::PATTERN_SYSTEM_TYPE = "Pattern";
const std::string UnitRegistry::PROJECTED_IMAGE_SYSTEM_TYPE = "ProjectedImage";
const std::string UnitRegistry::REAL_SYSTEM_TYPE = "Real";
const std::string UnitRegistry::REAL_VECTOR2_SYSTEM_TYPE = "RealVector2";
const std::string UnitRegistry::REAL_VECTOR3_SYSTEM_TYPE = "RealVector3";
const std::string UnitRegistry::TEXT_SYSTEM_TYPE = "Text";
const std::string UnitRegistry::VERTEX_DISPLAY_SYSTEM_TYPE = "VertexDisplay";

std::string UnitRegistry::m_emptyString;
bool UnitRegistry::m_s_showHiddenAttributes = false;

namespace {

// Usage bits that hide a property from the user, and the bit that makes it editable.
constexpr std::uint32_t hiddenUsageBits = 8 | 16 | 32;
constexpr std::uint32_t editableUsageBit = 256;

bool isRealType(int id)
{
    return id >= UnitRegistry::RealSystemType && id <= UnitRegistry::RealVector3SystemType;
}

// Answered for a property index that names no property.
const UnitRegistry::AttributeInfo& noProperty()
{
    static const UnitRegistry::AttributeInfo info;
    return info;
}

// Shows the property's values in `unit` of the manager's table.
void showInUnit(UnitRegistry::AttributeInfo& info, const UnitManager& manager, int unit)
{
    info.display_unit = unit;
    info.display_unit_name = manager.getUnitName(unit);
    info.display_unit_tag = manager.getUnitTag(unit);
}

// Model and display unit of a property that moves to the manager's category:
// indices into the new table, as the old ones would name other units there.
void takeCategoryUnits(UnitRegistry::AttributeInfo& info, const UnitManager& manager)
{
    info.model_unit = manager.modelUnit();
    showInUnit(info, manager, manager.displayUnit());
}

// The category a property without one takes from its lower-cased name.
std::string categoryFromName(const std::string& name)
{
    const QString lower = QString::fromStdString(name).toLower();
    const auto has = [&lower](const char* word) { return lower.contains(QLatin1String(word)); };
    if (has("dip") || has("azimuth") || has("strike"))
        return UnitRegistry::CATEGORY_ORIENTATION;
    if (has("size") || has("width"))
        return UnitRegistry::CATEGORY_DIMENSION;
    if (has("frac_")) {
        if (has("porosity"))
            return UnitRegistry::CATEGORY_FRACTION;
        if (has("p32"))
            return UnitRegistry::CATEGORY_P32;
        if (has("perm"))
            return UnitRegistry::CATEGORY_PERMEABILITY;
        if (has("anisotropy") || has("sigma") || has("conn"))
            return UnitRegistry::CATEGORY_FRACTION;
    }
    return UnitRegistry::CATEGORY_DIMENSIONLESS;
}

} // namespace

// ---------------------------------------------------------------------------
// AttributeInfo

UnitRegistry::AttributeInfo::AttributeInfo(DisplayUnitManager* manager)
    : display_unit_manager(manager)
{
}

bool UnitRegistry::AttributeInfo::canHaveCategory() const
{
    return system_type_id == IntegerSystemType || isRealType(system_type_id);
}

bool UnitRegistry::AttributeInfo::canHavePrecision() const
{
    return isRealType(system_type_id);
}

QList<QVariant> UnitRegistry::AttributeInfo::constrainedKeys() const
{
    QList<QVariant> keys;
    for (const ConstrainedValue& c : constraints)
        keys.append(c.key);
    return keys;
}

QStringList UnitRegistry::AttributeInfo::displayConstrainedKeys() const
{
    QStringList keys;
    for (const ConstrainedValue& c : constraints)
        keys.append(c.key.toString());
    return keys;
}

QStringList UnitRegistry::AttributeInfo::displayConstrainedValues() const
{
    QStringList values;
    for (const ConstrainedValue& c : constraints)
        values.append(c.value.toString());
    return values;
}

void UnitRegistry::AttributeInfo::addConstraint(const QVariant& key, const QVariant& value)
{
    for (const ConstrainedValue& c : constraints) {
        if (c.key == key)
            return;
    }
    constraints.emplace_back(key, value);
}

bool UnitRegistry::AttributeInfo::validValue(const QVariant& v) const
{
    if (constraints.empty())
        return true;
    if (v.isValid() && v.toString().isEmpty())
        return true;
    for (const ConstrainedValue& c : constraints) {
        if (c.value == v)
            return true;
    }
    return false;
}

QVariant UnitRegistry::AttributeInfo::valueFromKey(const QVariant& key) const
{
    for (const ConstrainedValue& c : constraints) {
        if (c.key == key)
            return c.value;
    }
    return QVariant();
}

QVariant UnitRegistry::AttributeInfo::valueKey(const QVariant& value) const
{
    for (const ConstrainedValue& c : constraints) {
        if (c.value == value)
            return c.key;
    }
    return QVariant();
}

QString UnitRegistry::AttributeInfo::getCategoryNameDisplay(const std::string& key) const
{
    return display_unit_manager != nullptr ? display_unit_manager->getCategoryDisplayName(key) : QString();
}

std::string UnitRegistry::AttributeInfo::getCategoryFromNameDisplay(const QString& text) const
{
    return display_unit_manager != nullptr ? display_unit_manager->getCategoryFromDisplayName(text)
                                           : std::string();
}

// ---------------------------------------------------------------------------
// Construction

UnitRegistry::UnitRegistry()
    : QObject(nullptr)
    , m_displayUnitManager(new DisplayUnitManager(this))
{
    // The default categories are entered silently; receivers connect afterwards.
    const bool blocked = m_displayUnitManager->blockSignals(true);
    addDefaultCategories();
    setCategoryTable(0);
    m_displayUnitManager->blockSignals(blocked);
    connectDisplayUnitManager();
}

UnitRegistry::UnitRegistry(const UnitRegistry& other)
    : QObject(nullptr)
    , m_displayUnitManager(other.m_displayUnitManager)
    , m_categories(other.m_categories)
    , m_properties(other.m_properties)
    , m_propertyIndex(other.m_propertyIndex)
    , m_extraText(other.m_extraText)
    , m_extraValues(other.m_extraValues)
    , m_defaultCategoryKeys(other.m_defaultCategoryKeys)
    , m_defaultPropertyKeys(other.m_defaultPropertyKeys)
{
    connectDisplayUnitManager();
}

UnitRegistry::~UnitRegistry() = default;

void UnitRegistry::connectDisplayUnitManager()
{
    if (m_displayUnitManager.isNull())
        return;
    connect(m_displayUnitManager.data(), &DisplayUnitManager::precisionChanged, this,
        &UnitRegistry::onPrecisionUnitChanged);
    connect(
        m_displayUnitManager.data(), &DisplayUnitManager::unitChanged, this, &UnitRegistry::onUnitChanged);
    connect(m_displayUnitManager.data(), &DisplayUnitManager::updateAllAttributes, this,
        &UnitRegistry::onUpdateAllAttribute);
}

UnitRegistry* UnitRegistry::clone() const
{
    return new UnitRegistry(*this);
}

// ---------------------------------------------------------------------------
// Look-up

std::string UnitRegistry::lowerName(const std::string& name)
{
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
    std::string lower = name;
    for (char& c : lower)
        c = ctype.tolower(c);
    return lower;
}

UnitRegistry::iterator UnitRegistry::find_property(const std::string& name)
{
    return m_propertyIndex.find(lowerName(name));
}

UnitRegistry::const_iterator UnitRegistry::find_property(const std::string& name) const
{
    return m_propertyIndex.find(lowerName(name));
}

UnitRegistry::AttributeInfo* UnitRegistry::findInfo(const std::string& name)
{
    return const_cast<AttributeInfo*>(std::as_const(*this).findInfo(name));
}

const UnitRegistry::AttributeInfo* UnitRegistry::findInfo(const std::string& name) const
{
    const auto it = find_property(name);
    if (it == m_propertyIndex.end() || !isSlot(it->second))
        return nullptr;
    return &m_properties[static_cast<size_t>(it->second)];
}

std::shared_ptr<UnitManager> UnitRegistry::unitManagerOf(const AttributeInfo& info) const
{
    if (info.category.empty())
        return nullptr;
    return getCategory(info.category);
}

int UnitRegistry::property_index(const std::string& name) const
{
    const auto it = find_property(name);
    return it == m_propertyIndex.end() ? -1 : it->second;
}

const std::string& UnitRegistry::property_name(const iterator& it) const
{
    return property_name(it->second);
}

const std::string& UnitRegistry::property_name(const const_iterator& it) const
{
    return property_name(it->second);
}

const std::string& UnitRegistry::property_name(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].name : m_emptyString;
}

std::string UnitRegistry::display_name(const std::string& name) const
{
    return name;
}

const std::string& UnitRegistry::display_name(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].display_name : m_emptyString;
}

const UnitRegistry::AttributeInfo& UnitRegistry::property_info(const iterator& it) const
{
    return property_info(it->second);
}

const UnitRegistry::AttributeInfo& UnitRegistry::property_info(const const_iterator& it) const
{
    return property_info(it->second);
}

const UnitRegistry::AttributeInfo& UnitRegistry::property_info(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)] : noProperty();
}

const UnitRegistry::AttributeInfo& UnitRegistry::property_info(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? *info : noProperty();
}

const std::string& UnitRegistry::property_to_system_type(const iterator& it) const
{
    return property_to_system_type(it->second);
}

const std::string& UnitRegistry::property_to_system_type(const const_iterator& it) const
{
    return property_to_system_type(it->second);
}

const std::string& UnitRegistry::property_to_system_type(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].system_type : m_emptyString;
}

const std::string& UnitRegistry::property_to_system_type(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->system_type : m_emptyString;
}

int UnitRegistry::property_to_system_type_id(const iterator& it) const
{
    return property_to_system_type_id(it->second);
}

int UnitRegistry::property_to_system_type_id(const const_iterator& it) const
{
    return property_to_system_type_id(it->second);
}

int UnitRegistry::property_to_system_type_id(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].system_type_id : 0;
}

int UnitRegistry::property_to_system_type_id(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->system_type_id : 0;
}

const std::string& UnitRegistry::property_category(const iterator& it) const
{
    return property_category(it->second);
}

const std::string& UnitRegistry::property_category(const const_iterator& it) const
{
    return property_category(it->second);
}

const std::string& UnitRegistry::property_category(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].category : m_emptyString;
}

const std::string& UnitRegistry::property_category(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->category : m_emptyString;
}

std::shared_ptr<UnitManager> UnitRegistry::property_unit_manager(const iterator& it)
{
    return property_unit_manager(it->second);
}

std::shared_ptr<UnitManager> UnitRegistry::property_unit_manager(const const_iterator& it)
{
    return property_unit_manager(it->second);
}

std::shared_ptr<UnitManager> UnitRegistry::property_unit_manager(int index)
{
    return isSlot(index) ? unitManagerOf(m_properties[static_cast<size_t>(index)]) : nullptr;
}

std::shared_ptr<UnitManager> UnitRegistry::property_unit_manager(const std::string& name)
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? unitManagerOf(*info) : nullptr;
}

int UnitRegistry::property_model_unit(const iterator& it) const
{
    return property_model_unit(it->second);
}

int UnitRegistry::property_model_unit(const const_iterator& it) const
{
    return property_model_unit(it->second);
}

int UnitRegistry::property_model_unit(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].model_unit : -1;
}

int UnitRegistry::property_model_unit(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->model_unit : -1;
}

int UnitRegistry::property_display_unit(const iterator& it) const
{
    return property_display_unit(it->second);
}

int UnitRegistry::property_display_unit(const const_iterator& it) const
{
    return property_display_unit(it->second);
}

int UnitRegistry::property_display_unit(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].display_unit : -1;
}

int UnitRegistry::property_display_unit(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->display_unit : -1;
}

QString UnitRegistry::property_unit_tag(const iterator& it)
{
    return property_unit_tag(it->second);
}

QString UnitRegistry::property_unit_tag(const const_iterator& it)
{
    return property_unit_tag(it->second);
}

QString UnitRegistry::property_unit_tag(int index)
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].display_unit_tag : QString();
}

QString UnitRegistry::property_unit_tag(const std::string& name)
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->display_unit_tag : QString();
}

QString UnitRegistry::property_model_unit_name(const iterator& it)
{
    return property_model_unit_name(it->second);
}

QString UnitRegistry::property_model_unit_name(const const_iterator& it)
{
    return property_model_unit_name(it->second);
}

QString UnitRegistry::property_model_unit_name(int index)
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].display_unit_name : QString();
}

QString UnitRegistry::property_model_unit_name(const std::string& name)
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->display_unit_name : QString();
}

QColor UnitRegistry::property_color(const iterator& it)
{
    return property_color(it->second);
}

QColor UnitRegistry::property_color(const const_iterator& it)
{
    return property_color(it->second);
}

QColor UnitRegistry::property_color(int index)
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].color : QColor();
}

QColor UnitRegistry::property_color(const std::string& name)
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->color : QColor();
}

int UnitRegistry::property_precision(const iterator& it) const
{
    return property_precision(it->second);
}

int UnitRegistry::property_precision(const const_iterator& it) const
{
    return property_precision(it->second);
}

int UnitRegistry::property_precision(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].precision : -1;
}

int UnitRegistry::property_precision(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->precision : -1;
}

std::uint32_t UnitRegistry::usage_flag(const iterator& it) const
{
    return usage_flag(it->second);
}

std::uint32_t UnitRegistry::usage_flag(const const_iterator& it) const
{
    return usage_flag(it->second);
}

std::uint32_t UnitRegistry::usage_flag(int index) const
{
    return isSlot(index) ? m_properties[static_cast<size_t>(index)].usage_flag : 0;
}

std::uint32_t UnitRegistry::usage_flag(const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    return info != nullptr ? info->usage_flag : 0;
}

bool UnitRegistry::visible_to_user(const iterator& it) const
{
    return visible_to_user(it->second);
}

bool UnitRegistry::visible_to_user(const const_iterator& it) const
{
    return visible_to_user(it->second);
}

bool UnitRegistry::visible_to_user(int index) const
{
    if (showHiddenAttributes())
        return true;
    if (!isSlot(index))
        return false;
    const AttributeInfo& info = m_properties[static_cast<size_t>(index)];
    if (!info.name.empty() && info.name[0] == '$')
        return false;
    if ((info.usage_flag & hiddenUsageBits) != 0)
        return false;
    return info.system_type_id != VertexDisplaySystemType;
}

bool UnitRegistry::visible_to_user(const std::string& name) const
{
    return visible_to_user(property_index(name));
}

bool UnitRegistry::editable(const iterator& it) const
{
    return editable(it->second);
}

bool UnitRegistry::editable(const const_iterator& it) const
{
    return editable(it->second);
}

bool UnitRegistry::editable(int index) const
{
    return isSlot(index) && (m_properties[static_cast<size_t>(index)].usage_flag & editableUsageBit) != 0;
}

bool UnitRegistry::editable(const std::string& name) const
{
    return editable(property_index(name));
}

// ---------------------------------------------------------------------------
// Properties

std::pair<UnitRegistry::iterator, bool> UnitRegistry::insert_property(
    const std::string& name, const AttributeInfo& info)
{
    const auto existing = find_property(name);
    if (existing != m_propertyIndex.end())
        return {existing, false};

    const int index = static_cast<int>(m_properties.size());
    m_properties.push_back(info);
    m_properties.back().index = index;
    const auto entry = m_propertyIndex.emplace(lowerName(name), index).first;
    emit property_added(name, index);
    return {entry, true};
}

std::pair<UnitRegistry::iterator, bool> UnitRegistry::insert_property(int index, const std::string& name,
    const std::string& type, std::uint32_t usage, const QColor& color, const std::string& category,
    const int& precision, const int& unit)
{
    const auto existing = find_property(name);
    if (existing != m_propertyIndex.end())
        return {existing, false};

    // The slot: the end for a negative index or a slot in use; an index beyond
    // the end grows the vector with free slots.
    const int size = static_cast<int>(m_properties.size());
    int slot = index;
    if (slot < 0 || (slot < size && m_properties[static_cast<size_t>(slot)].index != -1))
        slot = size;
    if (slot >= size)
        m_properties.resize(static_cast<size_t>(slot) + 1);

    AttributeInfo info(m_displayUnitManager.data());
    info.name = name;
    info.display_name = display_name(name);
    info.index = slot;
    info.system_type = type == "Colour" ? COLOR_SYSTEM_TYPE : type;
    info.system_type_id = system_type_id(info.system_type);
    info.usage_flag = usage;

    const std::string chosenCategory = category.empty() ? categoryFromName(name) : category;

    // Precision: only the real types have one. -1 follows the category as passed.
    info.precisionEditable = false;
    if (isRealType(info.system_type_id)) {
        if (precision == -1) {
            info.precision
                = m_displayUnitManager.isNull() ? 2 : m_displayUnitManager->displayPrecision(category);
        } else {
            info.precision = precision;
            info.precisionEditable = true;
        }
    } else {
        info.precision = -1;
    }

    if (color.isValid())
        info.color = color;
    else if (type == COLOR_SYSTEM_TYPE)
        info.color = MatrixData::getDefaultColor(false);
    else
        info.color = QColor(Qt::white);

    // Units: only integers and reals of a registered category have them.
    info.unitEditable = false;
    const std::shared_ptr<UnitManager> manager = getCategory(chosenCategory);
    if (!manager || !info.canHaveCategory()) {
        info.category.clear();
        info.display_unit_name.clear();
        info.display_unit_tag.clear();
        info.model_unit = -1;
        info.display_unit = -1;
    } else {
        info.category = chosenCategory;
        info.model_unit = manager->modelUnit();
        int shown = unit;
        if (unit == -1) {
            shown
                = m_displayUnitManager.isNull() ? 0 : m_displayUnitManager->displayUnit(manager->category());
        } else {
            info.unitEditable = true;
        }
        showInUnit(info, *manager, shown);
    }

    const auto entry = m_propertyIndex.emplace(lowerName(name), slot).first;
    m_properties[static_cast<size_t>(slot)] = info;
    emit property_added(name, slot);
    return {entry, true};
}

std::pair<UnitRegistry::iterator, bool> UnitRegistry::insert_property(const std::string& name,
    const std::string& type, std::uint32_t usage, const QColor& color, const std::string& category,
    const int& precision, const int& unit)
{
    // Always a new slot at the end; the base's own index form, whatever a subclass adds to it.
    return UnitRegistry::insert_property(
        static_cast<int>(m_properties.size()), name, type, usage, color, category, precision, unit);
}

bool UnitRegistry::erase_property(const std::string& name)
{
    if (is_default_property(name))
        return false;
    const auto it = find_property(name);
    if (it == m_propertyIndex.end())
        return false;
    const int index = it->second;
    m_propertyIndex.erase(it);
    // The slot stays, so the indices of the other properties do not move.
    if (isSlot(index))
        m_properties[static_cast<size_t>(index)].index = -1;
    emit property_removed(name, index);
    return true;
}

bool UnitRegistry::rename_property(const std::string& old_name, const std::string& new_name)
{
    if (find_property(new_name) != m_propertyIndex.end())
        return false;
    const auto it = find_property(old_name);
    if (it == m_propertyIndex.end())
        return false;
    const int index = it->second;
    m_propertyIndex.erase(it);
    m_propertyIndex.emplace(lowerName(new_name), index);
    if (isSlot(index))
        m_properties[static_cast<size_t>(index)].name = new_name;
    return true;
}

bool UnitRegistry::is_default_property(const std::string& name)
{
    return m_defaultPropertyKeys.count(lowerName(name)) != 0;
}

void UnitRegistry::add_constraint(int index, const QVariant& key, const QVariant& value)
{
    if (!value.isValid() || !isSlot(index))
        return;
    AttributeInfo& info = m_properties[static_cast<size_t>(index)];
    info.addConstraint(key, value);
    emit property_changed(info.name, index);
}

void UnitRegistry::add_constraints(int index, const std::vector<AttributeInfo::ConstrainedValue>& values)
{
    if (!isSlot(index))
        return;
    std::vector<AttributeInfo::ConstrainedValue>& constraints
        = m_properties[static_cast<size_t>(index)].constraints;
    constraints.insert(constraints.begin(), values.begin(), values.end());
}

void UnitRegistry::clear_constraints(int index)
{
    if (isSlot(index))
        m_properties[static_cast<size_t>(index)].constraints.clear();
}

bool UnitRegistry::is_property_used(int) const
{
    return false;
}

bool UnitRegistry::is_property_used(const std::string& name) const
{
    return is_property_used(property_index(name));
}

// ---------------------------------------------------------------------------
// Categories

bool UnitRegistry::erase_category(const std::string& key)
{
    if (is_default_category(key))
        return false;
    const auto category = m_categories.find(key);
    if (category == m_categories.end())
        return false;

    // The properties fall back to the dimensionless category. Their units follow
    // it too: indices and texts of the erased category's table would otherwise
    // label values with units they are no longer converted to.
    const std::shared_ptr<UnitManager> dimensionless = getCategory(CATEGORY_DIMENSIONLESS);
    for (const auto& entry : m_propertyIndex) {
        if (!isSlot(entry.second))
            continue;
        AttributeInfo& info = m_properties[static_cast<size_t>(entry.second)];
        if (info.category != key)
            continue;
        info.category = CATEGORY_DIMENSIONLESS;
        if (dimensionless)
            takeCategoryUnits(info, *dimensionless);
        emit property_changed(entry.first, entry.second);
    }
    m_categories.erase(category);
    return true;
}

bool UnitRegistry::is_default_category(const std::string& key)
{
    return m_defaultCategoryKeys.count(key) != 0;
}

std::pair<UnitRegistry::category_iterator, bool> UnitRegistry::insert_category(
    const std::string& key, const std::string&, const std::string&)
{
    return {m_categories.find(key), false};
}

std::shared_ptr<UnitManager> UnitRegistry::getCategory(const std::string& key) const
{
    const auto it = m_categories.find(key);
    return it == m_categories.end() ? nullptr : it->second;
}

std::shared_ptr<UnitManager> UnitRegistry::getCategory(const QString& key) const
{
    return getCategory(key.toStdString());
}

std::shared_ptr<UnitManager> UnitRegistry::getAgeUnitManager() const
{
    return getCategory(CATEGORY_AGE);
}

std::shared_ptr<UnitManager> UnitRegistry::getAreaUnitManager() const
{
    return getCategory(CATEGORY_AREA);
}

std::shared_ptr<UnitManager> UnitRegistry::getDensityUnitManager() const
{
    return getCategory(CATEGORY_DENSITY);
}

std::shared_ptr<UnitManager> UnitRegistry::getDepthCoefficientUnitManager() const
{
    return getCategory(CATEGORY_DEPTH_COEFFICENT);
}

std::shared_ptr<UnitManager> UnitRegistry::getDimensionFrequencySquaredUnitManager() const
{
    return getCategory(CATEGORY_DIMENSION_FREQUENCY_SQUARED);
}

std::shared_ptr<UnitManager> UnitRegistry::getDimensionFrequencyUnitManager() const
{
    return getCategory(CATEGORY_DIMENSION_FREQUENCY);
}

std::shared_ptr<UnitManager> UnitRegistry::getDimensionUnitManager() const
{
    return getCategory(CATEGORY_DIMENSION);
}

std::shared_ptr<UnitManager> UnitRegistry::getDimensionlessUnitManager() const
{
    return getCategory(CATEGORY_DIMENSIONLESS);
}

std::shared_ptr<UnitManager> UnitRegistry::getElevationUnitManager() const
{
    return getCategory(CATEGORY_ELEVATION);
}

std::shared_ptr<UnitManager> UnitRegistry::getFractionUnitManager() const
{
    return getCategory(CATEGORY_FRACTION);
}

std::shared_ptr<UnitManager> UnitRegistry::getFrequencyUnitManager() const
{
    return getCategory(CATEGORY_FREQUENCY);
}

std::shared_ptr<UnitManager> UnitRegistry::getGrainSizeUnitManager() const
{
    return getCategory(CATEGORY_GRAIN_SIZE);
}

std::shared_ptr<UnitManager> UnitRegistry::getHeatCapacityUnitManager() const
{
    return getCategory(CATEGORY_HEAT_CAPACITY);
}

std::shared_ptr<UnitManager> UnitRegistry::getOrientationUnitManager() const
{
    return getCategory(CATEGORY_ORIENTATION);
}

std::shared_ptr<UnitManager> UnitRegistry::getP32UnitManager() const
{
    return getCategory(CATEGORY_P32);
}

std::shared_ptr<UnitManager> UnitRegistry::getPerVolumeUnitManager() const
{
    return getCategory(CATEGORY_PER_VOLUME);
}

std::shared_ptr<UnitManager> UnitRegistry::getPercentUnitManager() const
{
    return getCategory(CATEGORY_PERCENT);
}

std::shared_ptr<UnitManager> UnitRegistry::getPermeabilityUnitManager() const
{
    return getCategory(CATEGORY_PERMEABILITY);
}

std::shared_ptr<UnitManager> UnitRegistry::getPhysicalSizeUnitManager() const
{
    return getCategory(CATEGORY_PHYSICAL_SIZE);
}

std::shared_ptr<UnitManager> UnitRegistry::getPressureUnitManager() const
{
    return getCategory(CATEGORY_PRESSURE);
}

std::shared_ptr<UnitManager> UnitRegistry::getTemperatureUnitManager() const
{
    return getCategory(CATEGORY_TEMPERATURE);
}

std::shared_ptr<UnitManager> UnitRegistry::getThermalConductivityUnitManager() const
{
    return getCategory(CATEGORY_THERMAL_CONDUCTIVITY);
}

std::shared_ptr<UnitManager> UnitRegistry::getThermalDiffusivityUnitManager() const
{
    return getCategory(CATEGORY_THERMAL_DIFFUSIVITY);
}

std::shared_ptr<UnitManager> UnitRegistry::getTimeUnitManager() const
{
    return getCategory(CATEGORY_TIME);
}

std::shared_ptr<UnitManager> UnitRegistry::getVelocityUnitManager() const
{
    return getCategory(CATEGORY_VELOCITY);
}

std::shared_ptr<UnitManager> UnitRegistry::getVolumeUnitManager() const
{
    return getCategory(CATEGORY_VOLUME);
}

std::shared_ptr<UnitManager> UnitRegistry::getXyUnitManager() const
{
    return getCategory(CATEGORY_XY);
}

std::shared_ptr<UnitManager> UnitRegistry::getZDimensionUnitManager() const
{
    return getCategory(CATEGORY_ZDIMENSION);
}

void UnitRegistry::setCategoryDisplayUnit(const QString& key, int unit)
{
    if (const std::shared_ptr<UnitManager> manager = getCategory(key))
        manager->displayUnit(unit);
}

void UnitRegistry::setCategoryPrecision(const QString& key, int precision)
{
    if (const std::shared_ptr<UnitManager> manager = getCategory(key))
        manager->precision(precision);
}

void UnitRegistry::setCategoryTable(const DisplayUnitId& id)
{
    for (const auto& category : m_categories)
        category.second->setDisplayUnit(id);

    for (const auto& entry : m_propertyIndex) {
        if (!isSlot(entry.second))
            continue;
        AttributeInfo& info = m_properties[static_cast<size_t>(entry.second)];
        if (info.name.empty() || info.name[0] == '$')
            continue;
        const std::shared_ptr<UnitManager> manager = unitManagerOf(info);
        if (!manager)
            continue;
        if (isRealType(info.system_type_id) && !info.precisionEditable) {
            const int p = manager->precision();
            if (p != info.precision) {
                info.precision = p;
                emit property_changed(info.name, entry.second);
            }
        }
        if (!info.unitEditable)
            set_property_unitDisplay(info.name, manager->getDisplayUnitName());
    }
}

void UnitRegistry::saveUnitList(const DisplayUnitId& id)
{
    for (const auto& category : m_categories) {
        const int unit
            = m_displayUnitManager.isNull() ? 0 : m_displayUnitManager->displayUnit(category.first);
        category.second->setUnitList(id, unit, category.second->precision());
    }
}

// ---------------------------------------------------------------------------
// Property setters

void UnitRegistry::set_property_category(const std::string& name, const std::string& key)
{
    if (key.empty())
        return;
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || !unitManagerOf(*info) || info->category == key)
        return;
    const std::shared_ptr<UnitManager> manager = getCategory(key);
    if (!manager)
        return;

    info->category = key;
    const int p = manager->precision();
    if (p != info->precision) {
        info->precision = p;
        emit property_changed(name, info->index);
    }
    takeCategoryUnits(*info, *manager);
    emit property_changed(name, info->index);
}

void UnitRegistry::set_property_color(const std::string& name, const QColor& color)
{
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || info->color == color)
        return;
    info->color = color;
    emit property_changed(name, info->index);
}

void UnitRegistry::set_property_precision(const std::string& name, int precision)
{
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || info->precision == precision)
        return;
    info->precision = precision;
    emit property_changed(name, info->index);
}

void UnitRegistry::set_property_precisionEditable(const std::string& name, bool editable)
{
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || info->precisionEditable == editable)
        return;
    info->precisionEditable = editable;
    if (editable)
        return;
    // Back to the category's precision.
    if (const std::shared_ptr<UnitManager> manager = unitManagerOf(*info)) {
        const int p = manager->precision();
        if (p != info->precision) {
            info->precision = p;
            emit property_changed(name, info->index);
        }
    }
}

void UnitRegistry::set_property_unitDisplay(const std::string& name, const QString& unitName)
{
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || info->display_unit_name == unitName)
        return;
    const std::shared_ptr<UnitManager> manager = unitManagerOf(*info);
    if (!manager)
        return;
    const int unit = manager->getUnitKey(unitName);
    if (unit == -1)
        return;
    info->display_unit = unit;
    info->display_unit_tag = manager->getUnitTag(unit);
    info->display_unit_name = unitName;
    emit property_changed(name, info->index);
}

void UnitRegistry::set_property_unitEditable(const std::string& name, bool editable)
{
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || info->unitEditable == editable)
        return;
    info->unitEditable = editable;
    if (editable)
        return;
    // Back to the category's display unit.
    if (const std::shared_ptr<UnitManager> manager = unitManagerOf(*info))
        set_property_unitDisplay(name, manager->getDisplayUnitName());
}

void UnitRegistry::set_property_unitKey(const std::string& name, int unit)
{
    AttributeInfo* info = findInfo(name);
    if (info == nullptr || info->display_unit == unit)
        return;
    info->display_unit = unit;
    const std::shared_ptr<UnitManager> manager = unitManagerOf(*info);
    info->display_unit_tag = manager ? manager->getUnitTag(unit) : QString();
    info->display_unit_name = manager ? manager->getUnitName(unit) : QString();
    emit property_changed(name, info->index);
}

// ---------------------------------------------------------------------------
// Following the display-unit manager

void UnitRegistry::onPrecisionUnitChanged(const QString& category, int precision)
{
    // Walk by index: receivers of the signal may add properties.
    for (size_t i = 0; i < m_properties.size(); ++i) {
        AttributeInfo& info = m_properties[i];
        if (info.index == -1 || info.precisionEditable || QString::fromStdString(info.category) != category)
            continue;
        if (info.precision != precision) {
            info.precision = precision;
            const std::string name = info.name;
            emit property_changed(name, static_cast<int>(i));
        }
    }
}

void UnitRegistry::onUnitChanged(const QString& category, int unit)
{
    // Walk by index: the setter emits, and a receiver may add properties.
    for (size_t i = 0; i < m_properties.size(); ++i) {
        const AttributeInfo& info = m_properties[i];
        if (info.index == -1 || info.unitEditable || QString::fromStdString(info.category) != category)
            continue;
        const std::string name = info.name;
        set_property_unitKey(name, unit);
    }
}

void UnitRegistry::onUpdateAllAttribute(const QString& category)
{
    const int precision
        = m_displayUnitManager.isNull() ? 2 : m_displayUnitManager->displayPrecision(category);
    const int unit = m_displayUnitManager.isNull() ? 0 : m_displayUnitManager->displayUnit(category);
    for (AttributeInfo& info : m_properties) {
        if (info.index == -1 || QString::fromStdString(info.category) != category)
            continue;
        if (!info.precisionEditable)
            info.precision = precision;
        const std::shared_ptr<UnitManager> manager = unitManagerOf(info);
        if (!info.unitEditable && manager)
            showInUnit(info, *manager, unit);
    }
}

// ---------------------------------------------------------------------------
// Values

double UnitRegistry::convertModelToDisplay(const double& value, const int& index) const
{
    return convertForProperty(value, index, true);
}

double UnitRegistry::convertDisplayToModel(const double& value, const int& index) const
{
    return convertForProperty(value, index, false);
}

double UnitRegistry::convertForProperty(double value, int index, bool toDisplay) const
{
    if (!isSlot(index))
        return value;
    const AttributeInfo& info = m_properties[static_cast<size_t>(index)];
    const std::shared_ptr<UnitManager> manager = unitManagerOf(info);
    if (!manager || info.display_unit == -1)
        return value;
    return toDisplay ? manager->convert(value, info.model_unit, info.display_unit)
                     : manager->convert(value, info.display_unit, info.model_unit);
}

bool UnitRegistry::parseValue(const QString& text, double& value, const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    const std::shared_ptr<UnitManager> manager = info != nullptr ? unitManagerOf(*info) : nullptr;
    if (!manager)
        return false;

    QString number = text;
    int source = info->display_unit;
    QRegExp pattern(manager->regexString(), Qt::CaseSensitive, QRegExp::RegExp);
    if (pattern.indexIn(text, 0) >= 0) {
        number = pattern.cap(1);
        // A typed tag names the unit of the number; without one the number is
        // in the property's display unit.
        const QString tag = pattern.cap(3);
        if (!tag.isEmpty() && manager->getUnitKey(tag) != -1)
            source = manager->getUnitKey(tag);
    }
    bool ok = false;
    const double read = number.toDouble(&ok);
    if (!ok)
        return false;
    value = manager->convert(read, source, info->model_unit);
    return true;
}

void UnitRegistry::printValue(QString& text, double value, const std::string& name) const
{
    const AttributeInfo* info = findInfo(name);
    const std::shared_ptr<UnitManager> manager = info != nullptr ? unitManagerOf(*info) : nullptr;
    if (!manager || info->display_unit == -1)
        return;
    text = printNumber(
        manager->convert(value, info->model_unit, info->display_unit), QString::fromStdString(name));
    const QString tag = manager->getUnitTag(info->display_unit);
    if (!tag.isEmpty())
        text += QLatin1Char(' ') + tag;
}

QString UnitRegistry::printNumber(double value, const QString& name) const
{
    int precision = property_precision(name.toStdString());
    if (precision == -1)
        precision = 6;
    return QString("%1").arg(value, 0, 'f', precision, QChar(' '));
}

void UnitRegistry::updateAll()
{
    emit property_changed(std::string(), -1);
}

std::string UnitRegistry::convertAxisKeyToUnitCategoryKey(const std::string& key) const
{
    if (key == "time")
        return CATEGORY_TIME;
    if (key == "elevation" || key == "depth")
        return CATEGORY_ELEVATION;
    return std::string();
}

// ---------------------------------------------------------------------------
// System types

int UnitRegistry::system_type_id(const std::string& type)
{
    for (int id = BooleanSystemType; id <= VertexDisplaySystemType; ++id) {
        if (system_type_id_to_property(static_cast<SystemType>(id)) == type)
            return id;
    }
    return UnknownSystemType;
}

const std::string& UnitRegistry::system_type_id_to_property(SystemType id)
{
    switch (id) {
    case BooleanSystemType:
        return BOOLEAN_SYSTEM_TYPE;
    case ColorSystemType:
        return COLOR_SYSTEM_TYPE;
    case ColormapSystemType:
        return COLORMAP_SYSTEM_TYPE;
    case DipSystemType:
        return DIP_SYSTEM_TYPE;
    case FlagSystemType:
        return FLAG_SYSTEM_TYPE;
    case IntegerSystemType:
        return INTEGER_SYETEM_TYPE;
    case MappedImageSystemType:
        return MAPPED_IMAGE_SYSTEM_TYPE;
    case PatternSystemType:
        return PATTERN_SYSTEM_TYPE;
    case ProjectedImageSystemType:
        return PROJECTED_IMAGE_SYSTEM_TYPE;
    case RealSystemType:
        return REAL_SYSTEM_TYPE;
    case RealVector2SystemType:
        return REAL_VECTOR2_SYSTEM_TYPE;
    case RealVector3SystemType:
        return REAL_VECTOR3_SYSTEM_TYPE;
    case TextSystemType:
        return TEXT_SYSTEM_TYPE;
    case VertexDisplaySystemType:
        return VERTEX_DISPLAY_SYSTEM_TYPE;
    default:
        return UNKNOWN_SYSTEM_TYPE;
    }
}

void UnitRegistry::setShowHiddenAttributes(bool show)
{
    m_s_showHiddenAttributes = show;
}

bool UnitRegistry::showHiddenAttributes()
{
    return m_s_showHiddenAttributes;
}

} // namespace rkBase
