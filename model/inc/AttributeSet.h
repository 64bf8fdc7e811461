#pragma once

#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {

class Attribute;
class AttributeContainer;
class AttributeRegistry;

// The per-part values of one part attachment of one entity (its vertices,
// faces, cells or polylines): one container per property, keyed by the
// property index of the model's registry, walked in index order. A missing
// container is made on first use from the property's system type.
//
// The set does not own the registry (the model does). Copy construction
// clones every container; copy assignment shares the source's containers.
// No locks: one thread at a time.
class AttributeSet
{
public:
    using ContainerMap = std::map<int, std::shared_ptr<AttributeContainer>>;
    using iterator = ContainerMap::iterator;
    using const_iterator = ContainerMap::const_iterator;
    // One part's values: property index to value.
    using Row = std::map<int, QVariant>;
    using TypeNameMap = std::map<std::string, std::vector<std::string>>;

    explicit AttributeSet(AttributeRegistry* registry);
    AttributeSet(const AttributeSet& other);
    AttributeSet& operator=(const AttributeSet& other);
    ~AttributeSet();

    // The property's container, made when missing from the property's system
    // type and named after it. Empty for the index -1 and for a system type
    // without a container kind (the factory's error is logged).
    std::shared_ptr<AttributeContainer> container(int index);
    // The stored container; never makes one.
    std::shared_ptr<const AttributeContainer> container(int index) const;
    std::shared_ptr<AttributeContainer> container(const std::string& name);
    std::shared_ptr<const AttributeContainer> container(const std::string& name) const;

    // Stores the container under the index, replacing any entry. A negative
    // index or an empty container is refused with a logged check.
    void set_container(int index, const std::shared_ptr<AttributeContainer>& container);
    void set_container(const std::string& name, const std::shared_ptr<AttributeContainer>& container);
    // Under the index of the container's own name.
    void set_container(const std::shared_ptr<AttributeContainer>& container);
    void erase_container(int index);

    // Stores a value object at a part, making the container when missing.
    void set_attribute(quint64 key, int index, const std::shared_ptr<Attribute>& value);

    // Whether the set has a container for the property.
    bool attribute_defined(int index) const;
    bool attribute_defined(const std::string& name) const;
    // Whether the property's container holds a value for the part.
    bool attribute_defined(const std::string& name, quint64 key) const;
    bool attribute_defined(int index, quint64 key) const;

    bool empty() const { return m_containers.empty(); }
    int size() const { return static_cast<int>(m_containers.size()); }
    void clear() { m_containers.clear(); }
    iterator begin() { return m_containers.begin(); }
    iterator end() { return m_containers.end(); }
    const_iterator begin() const { return m_containers.begin(); }
    const_iterator end() const { return m_containers.end(); }

    // Whether any container changed since its mark was cleared.
    bool dirty() const;
    void setDirty();
    void clearDirty();

    // Every container drops the part's value.
    void erase(quint64 key);
    // The same except for the containers named in keep (exact names).
    void erase(quint64 key, const QStringList& keep);

    // One part's values, one entry per container: the value, or an invalid
    // QVariant without one (false for boolean and flag containers when
    // booleansAsFalse is set).
    Row copy(quint64 key, bool booleansAsFalse) const;
    // Writes one part's values; null values are skipped (their containers
    // are still made), existing values are kept unless overwrite is set, and
    // with visibleOnly properties hidden from users are skipped.
    void paste(quint64 key, const Row& row, bool overwrite, bool visibleOnly);
    // Re-keys a row of another registry's indices to this set's registry;
    // names this registry does not know are dropped.
    void map(Row& row, AttributeRegistry* source) const;

    AttributeRegistry* registry() const { return m_registry; }
    // Re-keys the containers by property name in the new registry; those
    // whose name it does not know are dropped. The containers keep their
    // names and values.
    void registry(AttributeRegistry* registry);

    // System type to the names of the set's properties of that type.
    TypeNameMap get_type_name_map() const;
    // Whether every property of this set has a container in the other set.
    bool hasAllAttributes(const AttributeSet& other) const;

    const std::string& property_name(int index) const;
    const std::string& property_to_system_type(int index) const;
    const std::string& property_to_system_type(const std::string& name) const;
    int property_to_system_type_id(int index) const;
    bool visible_to_user(int index) const;

private:
    int index_of(const std::string& name) const;

    ContainerMap m_containers;
    AttributeRegistry* m_registry = nullptr;
};

} // namespace nquarex::model
