#include "model/inc/AttributeRegistry.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeFactory.h"
#include "model/inc/AttributeName.h"
#include "model/inc/PropertyMessage.h"

#include <QMutexLocker>

#include <cctype>
#include <locale>

namespace nquarex::model {

namespace {

// Lower case by the global locale, as the unit registry files names.
std::string lowerCase(const std::string& name)
{
    std::string lower = name;
    const std::locale locale;
    for (char& c : lower)
        c = std::tolower(c, locale);
    return lower;
}

} // namespace

AttributeRegistry::AttributeRegistry(Model* model)
    : m_parent(model)
    , m_lock(std::make_unique<QMutex>())
{
    populate_standard_properties();
}

// A copy may be used from within the handlers of its own messages, so its
// lock may be taken again by the thread that holds it.
AttributeRegistry::AttributeRegistry(const AttributeRegistry& other)
    : UnitRegistry(other)
    , m_parent(other.m_parent)
    , m_lock(std::make_unique<QMutex>(QMutex::Recursive))
{
}

AttributeRegistry::~AttributeRegistry() = default;

AttributeRegistry* AttributeRegistry::clone() const
{
    return new AttributeRegistry(*this);
}

std::string AttributeRegistry::alias(const std::string& name)
{
    if (name == "color" || name == "Color")
        return AttributeName::COLOUR;
    if (name == "Time_or_depth")
        return AttributeName::IN_TIME;
    return name;
}

int AttributeRegistry::property_index(const std::string& name) const
{
    return UnitRegistry::property_index(alias(name));
}

std::string AttributeRegistry::display_name(const std::string& name) const
{
    return displayName(name);
}

std::pair<AttributeRegistry::iterator, bool> AttributeRegistry::insert_property(
    const std::string& name, const std::string& system_type)
{
    return insert_property(name, system_type, 4, QColor(), unit_category(name), attribute_precision(name),
        attribute_unitDisplay(name));
}

std::pair<AttributeRegistry::iterator, bool> AttributeRegistry::insert_property(const std::string& name,
    unsigned int usage_flags, const QColor& colour, const std::string& category, const int& precision,
    const int& display_unit)
{
    return insert_property(
        name, attribute_type(name), usage_flags, colour, category, precision, display_unit);
}

std::pair<AttributeRegistry::iterator, bool> AttributeRegistry::insert_property(const std::string& name,
    const std::string& system_type, std::uint32_t usage_flags, const QColor& colour,
    const std::string& category, const int& precision, const int& display_unit)
{
    QMutexLocker locker(m_lock.get());
    NQUAREX_CHECK_TEXT(!name.empty(), "false");
    if (name.empty())
        return {properties_end(), false};

    const std::string registered = alias(name);
    std::string type = attribute_type(registered);
    if (type.empty())
        type = system_type;
    // The defaults of precision and display unit are those of the name as
    // the caller gave it, before the aliases.
    const int unit = display_unit == -1 ? attribute_unitDisplay(name) : display_unit;
    const int decimals = precision == -1 ? attribute_precision(name) : precision;

    const auto result
        = UnitRegistry::insert_property(registered, type, usage_flags, colour, category, decimals, unit);
    if (result.second)
        send_property_message(name, PropertyMessage::PropertyInserted);
    return result;
}

std::pair<AttributeRegistry::iterator, bool> AttributeRegistry::insert_property(int index,
    const std::string& name, const std::string& system_type, std::uint32_t usage_flags, const QColor& colour,
    const std::string& category, const int& precision, const int& display_unit)
{
    QMutexLocker locker(m_lock.get());
    NQUAREX_CHECK_TEXT(!name.empty(), "false");
    if (name.empty())
        return {properties_end(), false};

    const std::string registered = alias(name);
    std::string type = attribute_type(registered);
    if (type.empty())
        type = system_type;
    const auto result = UnitRegistry::insert_property(
        index, registered, type, usage_flags, colour, category, precision, display_unit);
    if (result.second)
        send_property_message(name, PropertyMessage::PropertyInserted);
    return result;
}

void AttributeRegistry::insert_default_property(const std::string& name, int usage_flags)
{
    UnitRegistry::insert_property(name, attribute_type(name), static_cast<std::uint32_t>(usage_flags),
        QColor(), unit_category(name), attribute_precision(name), attribute_unitDisplay(name));
    // Also for a name registered before: it cannot be erased from now on.
    m_defaultPropertyKeys.insert(lowerCase(name));
}

bool AttributeRegistry::erase_property(const std::string& name)
{
    QMutexLocker locker(m_lock.get());
    NQUAREX_CHECK(m_parent);
    const auto it = find_property(name);
    if (m_parent)
        erase_from_geos(it == properties_end() ? -1 : it->second);
    const bool erased = UnitRegistry::erase_property(name);
    if (erased)
        send_property_message(name, PropertyMessage::PropertyErased);
    return erased;
}

bool AttributeRegistry::rename_property(const std::string& old_name, const std::string& new_name)
{
    return UnitRegistry::rename_property(old_name, new_name);
}

std::shared_ptr<Attribute> AttributeRegistry::create_attribute(const std::string& system_type) const
{
    return AttributeFactory::create(system_type);
}

std::shared_ptr<Attribute> AttributeRegistry::create_attribute_from_property(const std::string& name) const
{
    const std::string& type = property_to_system_type(name);
    if (type.empty())
        return nullptr;
    return AttributeFactory::create(type);
}

// Announced even when the unit registry added nothing; an index that names
// no property has nothing to announce.
void AttributeRegistry::add_constraint(int index, const QVariant& key, const QVariant& value)
{
    UnitRegistry::add_constraint(index, key, value);
    const std::string& name = property_name(index);
    if (!name.empty())
        send_property_message(name, PropertyMessage::PropertyConstraintsChanged);
}

void AttributeRegistry::add_constraints(
    int index, const std::vector<rkBase::UnitRegistry::AttributeInfo::ConstrainedValue>& values)
{
    UnitRegistry::add_constraints(index, values);
    const std::string& name = property_name(index);
    if (!name.empty())
        send_property_message(name, PropertyMessage::PropertyConstraintsChanged);
}

} // namespace nquarex::model
