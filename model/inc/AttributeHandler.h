#pragma once

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/GeoId.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/ModelExceptions.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtGlobal>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace nquarex::model {

class AttributeContainer;
class AttributeRegistry;

// All attribute values of one model entity (a geo, a set, the model itself):
// object attributes, one value per property for the entity as a whole, and
// for each kind of shape part one attribute set of per-part value containers.
// Both are keyed by the property index of the entity's registry; names are
// resolved through the registry (without regard to case, with its aliases).
//
// Copies share the object attribute values, which are never changed in place
// once stored (setters store new value objects), and get copies of the
// attribute sets, which are never shared between handlers.
//
// No locks: callers serialise the use of one handler.
class AttributeHandler
{
public:
    // The kind of shape part that carries per-part values.
    enum PartAttachment
    {
        VERTEX_ATTACHMENT = 0,
        FACE_ATTACHMENT = 1, // triangles
        CELL_ATTACHMENT = 2, // tetrahedra, corner-point cells
        LINE_ATTACHMENT = 3 // polylines
    };
    using ObjectAttributeMap = std::map<int, std::shared_ptr<Attribute>>;
    using PartAttributeMap = std::map<PartAttachment, std::shared_ptr<AttributeSet>>;
    using iterator = ObjectAttributeMap::iterator;
    using const_iterator = ObjectAttributeMap::const_iterator;

    // A new handler counts as changed.
    explicit AttributeHandler(AttributeRegistry* registry = nullptr);
    // Shares the object attribute values, copies the attribute sets.
    AttributeHandler(const AttributeHandler& other);
    // Takes over the object attributes only; registry, sets and the changed
    // mark stay as they are.
    AttributeHandler& operator=(const AttributeHandler& other);
    virtual ~AttributeHandler();

    // Re-keys the object attributes by property name in the new registry
    // (names it does not know end up under -1) and switches the sets.
    virtual void setRegistry(AttributeRegistry* registry);
    // No object attribute and no attribute set (an empty set counts).
    virtual bool empty() const;
    // Drops the object attributes; the attribute sets stay.
    virtual void clear();
    // An object attribute or a container of any part with that index.
    virtual bool property_exists(int property_index) const;
    // Drops the object attribute and the containers of the index; true when
    // anything was dropped.
    virtual bool erase_property(int property_index);

    // The registry; logs a failed check "m_registry" when there is none, and
    // then there is no registry to use: a handler must be given one first.
    AttributeRegistry& registry();
    const AttributeRegistry& registry() const;
    // Whether the handler has been given a registry (asks silently).
    bool hasRegistry() const { return m_registry != nullptr; }
    // The registry or null, without the check: for callers that refuse their
    // work on an entity that has no registry yet.
    AttributeRegistry* registry_or_null() const { return m_registry; }
    // -1 for a name that is not registered.
    int property_to_index(const std::string& name) const;
    const std::string& index_to_property(int property_index) const;

    // Object attributes.
    void set_object_attribute(int property_index, std::shared_ptr<Attribute> value);
    std::shared_ptr<const Attribute> object_attribute_ptr(int property_index) const;
    // The value as its class A; throws UndefinedAttributeValueException (5010)
    // when the index holds no value and when the value is of another class
    // (logged as a failed check as well). Ask object_attribute_defined first.
    template<class A>
    const A& object_attribute(int property_index) const;
    bool object_attribute_defined(int property_index) const;
    void remove_object_attribute(int property_index);
    iterator beginObjectProperties() { return m_object_attributes.begin(); }
    iterator endObjectProperties() { return m_object_attributes.end(); }
    const_iterator beginObjectProperties() const { return m_object_attributes.begin(); }
    const_iterator endObjectProperties() const { return m_object_attributes.end(); }
    // Whether the other handler holds a value under every index of this one.
    bool hasAllObjectAttributes(const AttributeHandler& other) const;
    // Copies the source's object attributes (clones of its values) into this
    // handler, by index within one registry and by name across registries,
    // creating missing properties; display visibility and section and map
    // flags are not copied into a handler that lacks them.
    void copy_object_attributes(std::shared_ptr<const AttributeHandler> source, bool overwrite);

    // Registers the property when missing (green when the colour is not
    // valid) and gives the entity its default value when it has none; the
    // property index, or -1.
    int create_property(const std::string& name, const std::string& system_type, const QColor& colour,
        const std::string& category);
    // The same with the type of the name's table entry.
    int create_property(const std::string& name, const QColor& colour, const std::string& category);
    bool property_exists(const std::string& name) const;

    // Part sets and containers.
    std::shared_ptr<AttributeSet> get_attribute_set(PartAttachment part);
    std::shared_ptr<const AttributeSet> get_attribute_set(PartAttachment part) const;
    bool has_attributes(PartAttachment part) const;
    bool has_attributes(PartAttachment part, int property_index) const;
    bool has_attributes(PartAttachment part, const std::string& name) const;
    AttributeSet::TypeNameMap attributes_type_name(PartAttachment part) const;

    // The part's container of the property, registering the property first
    // when the registry does not know the name; empty when that fails.
    std::shared_ptr<AttributeContainer> create_attribute_container(PartAttachment part,
        const std::string& name, const std::string& system_type, const QColor& colour,
        const std::string& category);
    std::shared_ptr<AttributeContainer> create_attribute_container(PartAttachment part, int property_index);
    std::shared_ptr<AttributeContainer> create_vertex_attribute_container(const std::string& name,
        const std::string& system_type, const QColor& colour, const std::string& category);
    // Creating look-ups: the part's set and the property's container are
    // made when missing.
    std::shared_ptr<AttributeContainer> get_attribute_container(PartAttachment part, const std::string& name);
    std::shared_ptr<AttributeContainer> get_attribute_container(PartAttachment part, int property_index);
    // Plain look-ups; they never make anything.
    std::shared_ptr<const AttributeContainer> get_attribute_container(
        PartAttachment part, const std::string& name) const;
    std::shared_ptr<const AttributeContainer> get_attribute_container(
        PartAttachment part, int property_index) const;
    std::shared_ptr<const AttributeContainer> get_vertex_attribute_container(const std::string& name) const;
    bool vertex_attribute_container_exists(const std::string& name) const;
    // The part's colour container: "Vertex_colour" unless it is missing or
    // empty, else "Colour". The creating form makes the containers of the
    // registered colour properties on the way.
    std::shared_ptr<AttributeContainer> get_colour_attribute_container(PartAttachment part);
    std::shared_ptr<const AttributeContainer> get_colour_attribute_container(PartAttachment part) const;

    // Drops one part's value of the property (the container may be made on
    // the way).
    void remove_attribute(PartAttachment part, quint64 key, int property_index);
    // Drops the property's container from the part's set.
    void remove_attributes(PartAttachment part, int property_index);
    // One part's values by property index.
    AttributeSet::Row copy_attributes(PartAttachment part, quint64 key) const;
    void paste_attributes(PartAttachment part, quint64 key, const AttributeSet::Row& values, bool overwrite);
    void copy_attributes(PartAttachment part, quint64 key, std::shared_ptr<const AttributeHandler> source,
        quint64 source_key, bool overwrite);
    // Whether the other handler has a container for every property of this
    // handler's set of the part (true when this handler has no such set).
    bool hasAllPartAttributes(const AttributeHandler& other, PartAttachment part) const;
    // The same for the vertex, face and cell parts.
    bool hasAllPartAttributes(const AttributeHandler& other) const;

    // Typed access. Object attributes by property name or index, part
    // attributes by part, part key and property name or index: the value is
    // converted between the requested type and the property's system type
    // (Boolean, Color, Integer, Real, Text; Pattern for object attributes).
    // Getters answer true and set out when a value was read; setters answer
    // true when a value was stored. Unknown names, missing values, other
    // system types and failed conversions answer false; nothing throws.
#define NQ_TYPED_ACCESS(Type, Arg)                                                                           \
    bool object_attribute(const std::string& name, Type& out) const;                                         \
    bool object_attribute(int property_index, Type& out) const;                                              \
    bool set_object_attribute(const std::string& name, Arg value);                                           \
    bool set_object_attribute(int property_index, Arg value);                                                \
    bool attribute(PartAttachment part, quint64 key, int property_index, Type& out) const;                   \
    bool attribute(PartAttachment part, quint64 key, const std::string& name, Type& out) const;              \
    bool set_attribute(PartAttachment part, quint64 key, int property_index, Arg value);                     \
    bool set_attribute(PartAttachment part, quint64 key, const std::string& name, Arg value);
    NQ_TYPED_ACCESS(int, int)
    NQ_TYPED_ACCESS(float, float)
    NQ_TYPED_ACCESS(bool, bool)
    NQ_TYPED_ACCESS(std::string, const std::string&)
    NQ_TYPED_ACCESS(GeoId, const GeoId&)
    NQ_TYPED_ACCESS(QColor, const QColor&)
    NQ_TYPED_ACCESS(QString, const QString&)
    NQ_TYPED_ACCESS(QVariant, const QVariant&)
#undef NQ_TYPED_ACCESS
    // A text literal is a text, not a bool.
    bool set_object_attribute(const std::string& name, const char* value)
    {
        return set_object_attribute(name, QString::fromUtf8(value));
    }
    bool set_object_attribute(int property_index, const char* value)
    {
        return set_object_attribute(property_index, QString::fromUtf8(value));
    }
    // A null value object, not a text.
    void set_object_attribute(int property_index, std::nullptr_t)
    {
        set_object_attribute(property_index, std::shared_ptr<Attribute>());
    }

    // Whether the part's container of the property holds a value at key.
    bool has_attribute(PartAttachment part, quint64 key, int property_index) const;
    bool has_attribute(PartAttachment part, quint64 key, const std::string& name) const;
    // Stores a value object at a part key (the part's set and the property's
    // container are made when missing).
    void set_attribute(PartAttachment part, quint64 key, int property_index, std::shared_ptr<Attribute> value);
    // The same for a value held by reference; a property without container
    // is logged as a failed check and nothing is stored.
    template<class A, class = std::enable_if_t<std::is_base_of_v<Attribute, A>>>
    void set_attribute(PartAttachment part, quint64 key, int property_index, const A& value);
    bool set_attribute(PartAttachment part, quint64 key, int property_index, const char* value)
    {
        return set_attribute(part, key, property_index, QString::fromUtf8(value));
    }

    // Changed: the handler's own mark or any set's.
    bool dirty() const;
    void setDirty();
    void clearDirty();

protected:
    void base_object_attribute(int property_index, std::shared_ptr<Attribute> value);
    // Takes ownership of value.
    void base_object_attribute(int property_index, Attribute* value);
    Attribute* base_object_attribute(int property_index) const;

private:
    [[noreturn]] static void throw_undefined_value(const char* file, unsigned line);
    // The value under the index is of another class than the one asked for.
    [[noreturn]] static void throw_wrong_class(const char* file, unsigned line);
    // A new value of the property's type; empty when the type has no kind.
    std::shared_ptr<Attribute> default_value(const std::string& name) const;

    template<class T>
    bool read_object(const std::string& name, T& out) const;
    template<class T>
    bool write_object(const std::string& name, const T& value);
    template<class T>
    bool read_part(PartAttachment part, quint64 key, int property_index, T& out) const;
    template<class T>
    bool write_part(PartAttachment part, quint64 key, int property_index, const T& value);
    bool read_object_variant(const std::string& name, QVariant& out) const;
    bool read_part_variant(PartAttachment part, quint64 key, int property_index, QVariant& out) const;

    AttributeRegistry* m_registry = nullptr;
    ObjectAttributeMap m_object_attributes;
    PartAttributeMap m_part_attributes;
    bool m_dirty = true;
};

template<class A>
const A& AttributeHandler::object_attribute(int property_index) const
{
    const Attribute* base_attribute = base_object_attribute(property_index);
    if (!base_attribute)
        throw_undefined_value(__FILE__, __LINE__);
    const A* typed = dynamic_cast<const A*>(base_attribute);
    NQUAREX_CHECK_TEXT(typed, "dynamic_cast<const A *>(base_attribute) == base_attribute");
    if (!typed)
        throw_wrong_class(__FILE__, __LINE__);
    return *typed;
}

template<class A, class>
void AttributeHandler::set_attribute(PartAttachment part, quint64 key, int property_index, const A& value)
{
    const std::shared_ptr<AttributeContainer> container =
        property_index == -1 ? nullptr : get_attribute_container(part, property_index);
    NQUAREX_CHECK_TEXT(container, "nquarex::utilities::valid_pointer(container)");
    if (container)
        container->attribute(key, value);
}

} // namespace nquarex::model
