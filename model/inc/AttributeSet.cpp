#include "model/inc/AttributeSet.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeRegistry.h"

#include <stdexcept>

namespace nquarex::model {

namespace {

const std::string& noText()
{
    static const std::string empty;
    return empty;
}

} // namespace

AttributeSet::AttributeSet(AttributeRegistry* registry)
    : m_registry(registry)
{
}

AttributeSet::AttributeSet(const AttributeSet& other)
    : m_registry(other.m_registry)
{
    for (const auto& [index, container] : other.m_containers) {
        if (container)
            m_containers.emplace(index, std::shared_ptr<AttributeContainer>(container->clone()));
    }
}

AttributeSet& AttributeSet::operator=(const AttributeSet& other)
{
    if (this != &other) {
        m_containers.clear();
        m_containers = other.m_containers;
        m_registry = other.m_registry;
    }
    return *this;
}

AttributeSet::~AttributeSet() = default;

int AttributeSet::index_of(const std::string& name) const
{
    NQUAREX_CHECK(m_registry);
    return m_registry ? m_registry->property_index(name) : -1;
}

std::shared_ptr<AttributeContainer> AttributeSet::container(int index)
{
    NQUAREX_CHECK(m_registry);
    const auto it = m_containers.find(index);
    if (it != m_containers.end())
        return it->second;
    if (index == -1 || !m_registry)
        return nullptr;

    const std::string& system_type = m_registry->property_to_system_type(index);
    NQUAREX_CHECK(!system_type.empty());
    std::shared_ptr<AttributeContainer> result;
    try {
        result = AttributeContainerFactory::create(system_type);
    } catch (const std::runtime_error& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        return nullptr;
    }
    NQUAREX_CHECK_TEXT(result, "utilities::valid_pointer(result)");
    if (!result)
        return nullptr;

    const std::string& name = m_registry->property_name(index);
    result->name(QString::fromStdString(name));
    result->setDisplayName(QString::fromStdString(AttributeRegistry::displayName(name)));
    m_containers[index] = result;
    return result;
}

std::shared_ptr<const AttributeContainer> AttributeSet::container(int index) const
{
    const auto it = m_containers.find(index);
    return it == m_containers.end() ? nullptr : it->second;
}

std::shared_ptr<AttributeContainer> AttributeSet::container(const std::string& name)
{
    return container(index_of(name));
}

std::shared_ptr<const AttributeContainer> AttributeSet::container(const std::string& name) const
{
    return container(index_of(name));
}

// Empty containers are refused, so that every entry holds a container.
void AttributeSet::set_container(int index, const std::shared_ptr<AttributeContainer>& container)
{
    NQUAREX_CHECK(index >= 0);
    NQUAREX_CHECK_TEXT(container, "utilities::valid_pointer(container)");
    if (index < 0 || !container)
        return;
    m_containers[index] = container;
}

void AttributeSet::set_container(
    const std::string& name, const std::shared_ptr<AttributeContainer>& container)
{
    set_container(index_of(name), container);
}

void AttributeSet::set_container(const std::shared_ptr<AttributeContainer>& container)
{
    NQUAREX_CHECK_TEXT(container, "utilities::valid_pointer(container)");
    if (container)
        set_container(container->name().toStdString(), container);
}

void AttributeSet::erase_container(int index)
{
    m_containers.erase(index);
}

void AttributeSet::set_attribute(quint64 key, int index, const std::shared_ptr<Attribute>& value)
{
    const std::shared_ptr<AttributeContainer> target = container(index);
    NQUAREX_CHECK_TEXT(target, "utilities::valid_pointer(container)");
    if (target && value)
        target->attribute(key, *value);
}

bool AttributeSet::attribute_defined(int index) const
{
    return m_containers.count(index) != 0;
}

bool AttributeSet::attribute_defined(const std::string& name) const
{
    return attribute_defined(index_of(name));
}

bool AttributeSet::attribute_defined(const std::string& name, quint64 key) const
{
    return attribute_defined(index_of(name), key);
}

bool AttributeSet::attribute_defined(int index, quint64 key) const
{
    const auto it = m_containers.find(index);
    return it != m_containers.end() && it->second && it->second->attribute_defined(key);
}

bool AttributeSet::dirty() const
{
    for (const auto& entry : m_containers) {
        if (entry.second && entry.second->dirty())
            return true;
    }
    return false;
}

void AttributeSet::setDirty()
{
    for (auto& entry : m_containers) {
        if (entry.second)
            entry.second->setDirty();
    }
}

void AttributeSet::clearDirty()
{
    for (auto& entry : m_containers) {
        if (entry.second)
            entry.second->clearDirty();
    }
}

void AttributeSet::erase(quint64 key)
{
    for (auto& entry : m_containers) {
        if (entry.second)
            entry.second->attribute_erase(key);
    }
}

void AttributeSet::erase(quint64 key, const QStringList& keep)
{
    for (auto& entry : m_containers) {
        if (entry.second && !keep.contains(entry.second->name(), Qt::CaseSensitive))
            entry.second->attribute_erase(key);
    }
}

AttributeSet::Row AttributeSet::copy(quint64 key, bool booleansAsFalse) const
{
    Row row;
    for (const auto& [index, c] : m_containers) {
        if (!c)
            continue;
        if (c->attribute_defined(key))
            row[index] = c->value(key);
        else if (booleansAsFalse && c->qvariant_type() == QVariant::Bool)
            row[index] = QVariant(false);
        else
            row[index] = QVariant();
    }
    return row;
}

void AttributeSet::paste(quint64 key, const Row& row, bool overwrite, bool visibleOnly)
{
    for (const auto& [index, value] : row) {
        const std::shared_ptr<AttributeContainer> c = container(index);
        if (!c || value.isNull())
            continue;
        if (!overwrite && c->attribute_defined(key))
            continue;
        if (visibleOnly && m_registry && !m_registry->visible_to_user(c->name().toStdString()))
            continue;
        c->setValue(key, value);
    }
}

void AttributeSet::map(Row& row, AttributeRegistry* source) const
{
    if (source == m_registry)
        return;
    Row mapped;
    if (source && m_registry) {
        for (const auto& [index, value] : row) {
            const std::string& name = source->property_name(index);
            if (name.empty())
                continue;
            const int target = m_registry->property_index(name);
            if (target != -1)
                mapped.emplace(target, value);
        }
    }
    row.swap(mapped);
}

void AttributeSet::registry(AttributeRegistry* registry)
{
    if (registry == m_registry)
        return;
    if (registry) {
        ContainerMap rekeyed;
        for (const auto& [index, c] : m_containers) {
            // Without a registry of its own the set goes by the names the
            // containers carry.
            const std::string name = m_registry ? m_registry->property_name(index)
                                                : (c ? c->name().toStdString() : std::string());
            const int target = registry->property_index(name);
            if (target != -1)
                rekeyed[target] = c;
        }
        m_containers.swap(rekeyed);
    }
    m_registry = registry;
}

AttributeSet::TypeNameMap AttributeSet::get_type_name_map() const
{
    TypeNameMap types;
    if (!m_registry)
        return types;
    for (const auto& entry : m_containers)
        types[m_registry->property_to_system_type(entry.first)].push_back(
            m_registry->property_name(entry.first));
    return types;
}

bool AttributeSet::hasAllAttributes(const AttributeSet& other) const
{
    for (const auto& entry : m_containers) {
        if (other.m_containers.count(entry.first) == 0)
            return false;
    }
    return true;
}

const std::string& AttributeSet::property_name(int index) const
{
    return m_registry ? m_registry->property_name(index) : noText();
}

const std::string& AttributeSet::property_to_system_type(int index) const
{
    return m_registry ? m_registry->property_to_system_type(index) : noText();
}

const std::string& AttributeSet::property_to_system_type(const std::string& name) const
{
    return m_registry ? m_registry->property_to_system_type(name) : noText();
}

int AttributeSet::property_to_system_type_id(int index) const
{
    return m_registry ? m_registry->property_to_system_type_id(index) : 0;
}

bool AttributeSet::visible_to_user(int index) const
{
    return m_registry && m_registry->visible_to_user(m_registry->property_name(index));
}

} // namespace nquarex::model
