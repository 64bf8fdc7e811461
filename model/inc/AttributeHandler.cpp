#include "model/inc/AttributeHandler.h"

#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"

#include <QObject>

#include <stdexcept>

namespace nquarex::model {

namespace {

// The display states that belong to the entity that set them; copying
// attributes into another entity does not carry them over.
bool isDisplayStateName(const std::string& name)
{
    return name == AttributeName::DISPLAY_VISIBLE_3D || name == AttributeName::DISPLAY_VISIBLE_SECTION
        || name == AttributeName::DISPLAY_FLAGS_SECTION || name == AttributeName::DISPLAY_VISIBLE_MAP
        || name == AttributeName::DISPLAY_FLAGS_MAP;
}

const std::string& noText()
{
    static const std::string empty;
    return empty;
}

} // namespace

AttributeHandler::AttributeHandler(AttributeRegistry* registry)
    : m_registry(registry)
{
}

AttributeHandler::AttributeHandler(const AttributeHandler& other)
    : m_registry(other.m_registry)
    , m_object_attributes(other.m_object_attributes)
{
    for (const auto& [part, set] : other.m_part_attributes) {
        if (set)
            m_part_attributes.emplace(part, std::make_shared<AttributeSet>(*set));
    }
}

AttributeHandler& AttributeHandler::operator=(const AttributeHandler& other)
{
    if (this != &other) {
        m_object_attributes.clear();
        m_object_attributes = other.m_object_attributes;
    }
    return *this;
}

AttributeHandler::~AttributeHandler() = default;

void AttributeHandler::throw_undefined_value(const char* file, unsigned line)
{
    throw UndefinedAttributeValueException(
        5010, QObject::tr("Undefined attribute object value").toStdString(), file, line);
}

AttributeRegistry& AttributeHandler::registry()
{
    NQUAREX_CHECK(m_registry);
    return *m_registry;
}

const AttributeRegistry& AttributeHandler::registry() const
{
    NQUAREX_CHECK(m_registry);
    return *m_registry;
}

int AttributeHandler::property_to_index(const std::string& name) const
{
    NQUAREX_CHECK(m_registry);
    return m_registry ? m_registry->property_index(name) : -1;
}

const std::string& AttributeHandler::index_to_property(int property_index) const
{
    NQUAREX_CHECK(m_registry);
    return m_registry ? m_registry->property_name(property_index) : noText();
}

void AttributeHandler::setRegistry(AttributeRegistry* registry)
{
    if (registry == m_registry)
        return;
    // Without either registry there are no names to go by; the values stay
    // under their indices.
    if (m_registry && registry) {
        ObjectAttributeMap rekeyed;
        for (const auto& [index, value] : m_object_attributes)
            rekeyed[registry->property_index(m_registry->property_name(index))] = value;
        m_object_attributes.swap(rekeyed);
    }
    m_registry = registry;
    for (auto& entry : m_part_attributes)
        entry.second->registry(registry);
}

bool AttributeHandler::empty() const
{
    return m_object_attributes.empty() && m_part_attributes.empty();
}

void AttributeHandler::clear()
{
    m_object_attributes.clear();
}

bool AttributeHandler::property_exists(int property_index) const
{
    if (object_attribute_defined(property_index))
        return true;
    for (const auto& entry : m_part_attributes) {
        if (entry.second->attribute_defined(property_index))
            return true;
    }
    return false;
}

bool AttributeHandler::property_exists(const std::string& name) const
{
    const int index = property_to_index(name);
    return index != -1 && property_exists(index);
}

bool AttributeHandler::erase_property(int property_index)
{
    bool erased = false;
    if (object_attribute_defined(property_index)) {
        remove_object_attribute(property_index);
        erased = true;
    }
    for (auto& entry : m_part_attributes) {
        if (entry.second->attribute_defined(property_index)) {
            entry.second->erase_container(property_index);
            erased = true;
        }
    }
    return erased;
}

// ---------------------------------------------------------------------------
// Object attributes

void AttributeHandler::set_object_attribute(int property_index, std::shared_ptr<Attribute> value)
{
    m_object_attributes[property_index] = std::move(value);
}

void AttributeHandler::base_object_attribute(int property_index, std::shared_ptr<Attribute> value)
{
    m_object_attributes[property_index] = std::move(value);
}

void AttributeHandler::base_object_attribute(int property_index, Attribute* value)
{
    NQUAREX_CHECK(property_index != -1);
    m_object_attributes[property_index] = std::shared_ptr<Attribute>(value);
}

Attribute* AttributeHandler::base_object_attribute(int property_index) const
{
    const auto it = m_object_attributes.find(property_index);
    return it == m_object_attributes.end() ? nullptr : it->second.get();
}

std::shared_ptr<const Attribute> AttributeHandler::object_attribute_ptr(int property_index) const
{
    const auto it = m_object_attributes.find(property_index);
    return it == m_object_attributes.end() ? nullptr : it->second;
}

bool AttributeHandler::object_attribute_defined(int property_index) const
{
    const auto it = m_object_attributes.find(property_index);
    return it != m_object_attributes.end() && it->second;
}

void AttributeHandler::remove_object_attribute(int property_index)
{
    m_object_attributes.erase(property_index);
    NQUAREX_CHECK(!object_attribute_defined(property_index));
}

bool AttributeHandler::hasAllObjectAttributes(const AttributeHandler& other) const
{
    for (const auto& entry : m_object_attributes) {
        if (!other.object_attribute_defined(entry.first))
            return false;
    }
    return true;
}

void AttributeHandler::copy_object_attributes(std::shared_ptr<const AttributeHandler> source, bool overwrite)
{
    if (!source || source.get() == this)
        return;
    for (const auto& [index, value] : source->m_object_attributes) {
        // An entry without a value has nothing to copy.
        if (!value)
            continue;
        const auto existing = m_object_attributes.find(index);
        if (existing != m_object_attributes.end()) {
            if (overwrite)
                existing->second.reset(value->clone());
            continue;
        }
        if (!source->m_registry || !m_registry)
            continue;
        const std::string name = source->m_registry->property_name(index);
        if (isDisplayStateName(name))
            continue;
        if (source->m_registry == m_registry) {
            m_object_attributes[index].reset(value->clone());
            continue;
        }
        int target = m_registry->property_index(name);
        if (target == -1) {
            const rkBase::UnitRegistry::AttributeInfo& info = source->m_registry->property_info(name);
            target = create_property(name, info.system_type, info.color, info.category);
            if (target == -1)
                continue;
            m_object_attributes[target].reset(value->clone());
        } else if (m_registry->property_to_system_type(name)
            == source->m_registry->property_to_system_type(name)) {
            if (m_object_attributes.count(target) == 0)
                m_object_attributes[target].reset(value->clone());
        }
    }
}

// ---------------------------------------------------------------------------
// Properties

// A property whose system type has no value kind gets an empty value: the
// factory's error is logged instead of ending the caller's operation.
std::shared_ptr<Attribute> AttributeHandler::default_value(const std::string& name) const
{
    try {
        return m_registry->create_attribute_from_property(name);
    } catch (const std::runtime_error& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        return nullptr;
    }
}

int AttributeHandler::create_property(const std::string& name, const std::string& system_type,
    const QColor& colour, const std::string& category)
{
    NQUAREX_CHECK(m_registry);
    if (!m_registry)
        return -1;
    int index = m_registry->property_index(name);
    if (index == -1) {
        const QColor registered = colour.isValid() ? colour : QColor(Qt::green);
        const auto inserted = m_registry->insert_property(name, system_type, 4, registered, category, -1, -1);
        NQUAREX_CHECK_TEXT(inserted.second, "pqAttIter.second");
        if (!inserted.second)
            return -1;
        index = inserted.first->second;
    }
    if (!object_attribute_defined(index))
        set_object_attribute(index, default_value(name));
    return index;
}

int AttributeHandler::create_property(
    const std::string& name, const QColor& colour, const std::string& category)
{
    NQUAREX_CHECK(m_registry);
    if (!m_registry)
        return -1;
    int index = m_registry->property_index(name);
    if (index == -1) {
        const auto inserted = m_registry->insert_property(name, 4u, colour, category, -1, -1);
        if (!inserted.second)
            return -1;
        index = inserted.first->second;
    }
    if (!object_attribute_defined(index))
        set_object_attribute(index, default_value(name));
    return index;
}

// ---------------------------------------------------------------------------
// Part sets and containers

std::shared_ptr<AttributeSet> AttributeHandler::get_attribute_set(PartAttachment part)
{
    std::shared_ptr<AttributeSet>& set = m_part_attributes[part];
    if (!set)
        set = std::make_shared<AttributeSet>(m_registry);
    return set;
}

std::shared_ptr<const AttributeSet> AttributeHandler::get_attribute_set(PartAttachment part) const
{
    const auto it = m_part_attributes.find(part);
    return it == m_part_attributes.end() ? nullptr : it->second;
}

bool AttributeHandler::has_attributes(PartAttachment part) const
{
    return m_part_attributes.count(part) != 0;
}

bool AttributeHandler::has_attributes(PartAttachment part, int property_index) const
{
    const auto set = get_attribute_set(part);
    if (!set)
        return false;
    NQUAREX_CHECK(property_index != -1);
    return property_index != -1 && set->attribute_defined(property_index);
}

bool AttributeHandler::has_attributes(PartAttachment part, const std::string& name) const
{
    const int index = property_to_index(name);
    return index != -1 && has_attributes(part, index);
}

AttributeSet::TypeNameMap AttributeHandler::attributes_type_name(PartAttachment part) const
{
    const auto set = get_attribute_set(part);
    return set ? set->get_type_name_map() : AttributeSet::TypeNameMap();
}

std::shared_ptr<AttributeContainer> AttributeHandler::create_attribute_container(PartAttachment part,
    const std::string& name, const std::string& system_type, const QColor& colour,
    const std::string& category)
{
    const std::shared_ptr<AttributeSet> set = get_attribute_set(part);
    int index = property_to_index(name);
    if (index == -1) {
        NQUAREX_CHECK(m_registry);
        if (!m_registry)
            return nullptr;
        const auto inserted = m_registry->insert_property(name, system_type, 4, colour, category, -1, -1);
        if (!inserted.second)
            return nullptr;
        index = inserted.first->second;
    }
    return set->container(index);
}

std::shared_ptr<AttributeContainer> AttributeHandler::create_attribute_container(
    PartAttachment part, int property_index)
{
    if (property_index == -1)
        return nullptr;
    return get_attribute_set(part)->container(property_index);
}

std::shared_ptr<AttributeContainer> AttributeHandler::create_vertex_attribute_container(
    const std::string& name, const std::string& system_type, const QColor& colour,
    const std::string& category)
{
    return create_attribute_container(VERTEX_ATTACHMENT, name, system_type, colour, category);
}

std::shared_ptr<AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, const std::string& name)
{
    return get_attribute_container(part, property_to_index(name));
}

std::shared_ptr<AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, int property_index)
{
    const std::shared_ptr<AttributeSet> set = get_attribute_set(part);
    return property_index == -1 ? nullptr : set->container(property_index);
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, const std::string& name) const
{
    return get_attribute_container(part, property_to_index(name));
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, int property_index) const
{
    const auto set = get_attribute_set(part);
    return set ? set->container(property_index) : nullptr;
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_vertex_attribute_container(
    const std::string& name) const
{
    return get_attribute_container(VERTEX_ATTACHMENT, name);
}

bool AttributeHandler::vertex_attribute_container_exists(const std::string& name) const
{
    return get_vertex_attribute_container(name) != nullptr;
}

std::shared_ptr<AttributeContainer> AttributeHandler::get_colour_attribute_container(PartAttachment part)
{
    std::shared_ptr<AttributeContainer> result = get_attribute_container(part, AttributeName::VERTEX_COLOUR);
    if (!result || result->empty())
        result = get_attribute_container(part, AttributeName::COLOUR);
    if (!result || result->empty())
        result = get_attribute_container(part, std::string("Color"));
    return result;
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_colour_attribute_container(
    PartAttachment part) const
{
    std::shared_ptr<const AttributeContainer> result
        = get_attribute_container(part, AttributeName::VERTEX_COLOUR);
    if (!result)
        result = get_attribute_container(part, AttributeName::COLOUR);
    if (!result)
        result = get_attribute_container(part, std::string("Color"));
    return result;
}

void AttributeHandler::remove_attribute(PartAttachment part, quint64 key, int property_index)
{
    const std::shared_ptr<AttributeContainer> container = get_attribute_container(part, property_index);
    if (container)
        container->attribute_erase(key);
}

void AttributeHandler::remove_attributes(PartAttachment part, int property_index)
{
    get_attribute_set(part)->erase_container(property_index);
}

AttributeSet::Row AttributeHandler::copy_attributes(PartAttachment part, quint64 key) const
{
    const auto set = get_attribute_set(part);
    return set ? set->copy(key, false) : AttributeSet::Row();
}

void AttributeHandler::paste_attributes(
    PartAttachment part, quint64 key, const AttributeSet::Row& values, bool overwrite)
{
    get_attribute_set(part)->paste(key, values, overwrite, false);
}

void AttributeHandler::copy_attributes(PartAttachment part, quint64 key,
    std::shared_ptr<const AttributeHandler> source, quint64 source_key, bool overwrite)
{
    if (source)
        paste_attributes(part, key, source->copy_attributes(part, source_key), overwrite);
}

bool AttributeHandler::hasAllPartAttributes(const AttributeHandler& other, PartAttachment part) const
{
    const auto set = get_attribute_set(part);
    if (!set)
        return true;
    const auto otherSet = other.get_attribute_set(part);
    return otherSet && set->hasAllAttributes(*otherSet);
}

bool AttributeHandler::hasAllPartAttributes(const AttributeHandler& other) const
{
    return hasAllPartAttributes(other, VERTEX_ATTACHMENT) && hasAllPartAttributes(other, FACE_ATTACHMENT)
        && hasAllPartAttributes(other, CELL_ATTACHMENT);
}

// ---------------------------------------------------------------------------
// Changed state

bool AttributeHandler::dirty() const
{
    if (m_dirty)
        return true;
    for (const auto& entry : m_part_attributes) {
        if (entry.second->dirty())
            return true;
    }
    return false;
}

void AttributeHandler::setDirty()
{
    m_dirty = true;
    for (auto& entry : m_part_attributes)
        entry.second->setDirty();
}

void AttributeHandler::clearDirty()
{
    m_dirty = false;
    for (auto& entry : m_part_attributes)
        entry.second->clearDirty();
}

} // namespace nquarex::model
