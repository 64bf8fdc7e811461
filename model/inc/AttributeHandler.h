#pragma once

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/ModelExceptions.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtGlobal>

#include <map>
#include <memory>
#include <string>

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
    // -1 for a name that is not registered.
    int property_to_index(const std::string& name) const;
    const std::string& index_to_property(int property_index) const;

    // Object attributes.
    void set_object_attribute(int property_index, std::shared_ptr<Attribute> value);
    std::shared_ptr<const Attribute> object_attribute_ptr(int property_index) const;
    // The value as its class A; throws UndefinedAttributeValueException (5010)
    // when the index holds no value. Ask object_attribute_defined first.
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
    // A new value of the property's type; empty when the type has no kind.
    std::shared_ptr<Attribute> default_value(const std::string& name) const;

    AttributeRegistry* m_registry = nullptr;
    ObjectAttributeMap m_object_attributes;
    PartAttributeMap m_part_attributes;
    bool m_dirty = true;
};

template<class A>
const A& AttributeHandler::object_attribute(int property_index) const
{
    const Attribute* base_attribute = base_object_attribute(property_index);
    if (base_attribute) {
        const A* typed = dynamic_cast<const A*>(base_attribute);
        NQUAREX_CHECK_TEXT(
            typed == base_attribute, "dynamic_cast<const A *>(base_attribute) == base_attribute");
        if (typed)
            return *typed;
    }
    throw_undefined_value(__FILE__, __LINE__);
}

} // namespace nquarex::model
