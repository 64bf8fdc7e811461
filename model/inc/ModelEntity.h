#pragma once

#include "model/inc/GeoId.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>

namespace nquarex::model {

class Attribute;
class AttributeHandler;
class AttributeRegistry;
class Model;

// The base of every identified object of a model: geos, sets and section
// sets, labels, fracture sets and map layers. It holds the identifier, a
// plain pointer to the model that owns it and the attribute handler with the
// object's attributes (name, colour, line style and width, in-time flag and
// any user property), and gives typed access to them.
//
// An entity is created unowned (null identifier, a registry of its own) or
// owned; a model takes an unowned one with setOwner, which moves its
// attributes onto the model's registry. From then on the identifier and the
// registry are fixed. Misuse is logged as a failed consistency check and
// leaves the entity as it was; only setId on an owned entity throws.
class ModelEntity
{
public:
    explicit ModelEntity(std::shared_ptr<AttributeHandler> attributes);
    virtual ~ModelEntity();

    // Takes the entity into model (once); see the class comment.
    virtual void setOwner(Model* model);
    // The owning model. Without one the check "m_owner" is logged and a
    // ModelException thrown: test isOwnerValid() first.
    virtual Model& owner();
    virtual const Model& owner() const;
    // The entity's type key.
    virtual const std::string& key() const = 0;
    virtual QString qDisplayName();
    // The name, followed by the identifier in square brackets when the
    // application shows entity identifiers.
    virtual std::string displayName();
    virtual void setInTime(bool inTime);
    virtual bool inTime() const;
    virtual bool empty() const = 0;
    // Removes the object attributes.
    virtual void clear();
    // Moves the attributes onto another registry; refused (and logged) for
    // an owned entity.
    virtual void setRegistry(AttributeRegistry* registry);
    virtual bool property_exists(int property_index) const;
    virtual bool erase_property(int property_index);

    const GeoId& id() const { return m_id; }
    // Throws the model's identifier exception (5011) for an owned entity.
    void setId(const GeoId& id);
    bool isOwnerValid() const { return m_owner != nullptr; }

    AttributeRegistry& registry();
    const AttributeRegistry& registry() const;
    std::shared_ptr<AttributeHandler> attributes() { return m_attributes; }
    std::shared_ptr<const AttributeHandler> attributes() const { return m_attributes; }
    void setAttributes(std::shared_ptr<AttributeHandler> attributes) { m_attributes = std::move(attributes); }

    // Typed object attributes by name or property index: true and the value
    // when the attribute is set (readers), true when stored (writers).
    bool object_attribute(const std::string& name, int& value) const;
    bool object_attribute(const std::string& name, float& value) const;
    bool object_attribute(const std::string& name, bool& value) const;
    bool object_attribute(const std::string& name, QString& value) const;
    bool object_attribute(const std::string& name, QColor& value) const;
    bool object_attribute(const std::string& name, std::string& value) const;
    bool object_attribute(const std::string& name, GeoId& value) const;
    bool object_attribute(const std::string& name, QVariant& value) const;
    bool object_attribute(int property_index, int& value) const;
    bool object_attribute(int property_index, float& value) const;
    bool object_attribute(int property_index, bool& value) const;
    bool object_attribute(int property_index, QString& value) const;
    bool object_attribute(int property_index, QColor& value) const;
    bool object_attribute(int property_index, std::string& value) const;
    bool object_attribute(int property_index, GeoId& value) const;
    bool object_attribute(int property_index, QVariant& value) const;
    // Stores an attribute object under the index.
    void object_attribute(int property_index, std::shared_ptr<Attribute> value);

    bool set_object_attribute(const std::string& name, int value);
    bool set_object_attribute(const std::string& name, float value);
    bool set_object_attribute(const std::string& name, bool value);
    bool set_object_attribute(const std::string& name, const QString& value);
    bool set_object_attribute(const std::string& name, const QColor& value);
    bool set_object_attribute(const std::string& name, const std::string& value);
    bool set_object_attribute(const std::string& name, const GeoId& value);
    bool set_object_attribute(const std::string& name, const QVariant& value);
    bool set_object_attribute(const std::string& name, const char* value);
    bool set_object_attribute(int property_index, int value);
    bool set_object_attribute(int property_index, float value);
    bool set_object_attribute(int property_index, bool value);
    bool set_object_attribute(int property_index, const QString& value);
    bool set_object_attribute(int property_index, const QColor& value);
    bool set_object_attribute(int property_index, const std::string& value);
    bool set_object_attribute(int property_index, const GeoId& value);
    bool set_object_attribute(int property_index, const QVariant& value);
    bool set_object_attribute(int property_index, const char* value);

    void remove_object_attribute(const std::string& name);
    void remove_object_attribute(int property_index);
    bool object_attribute_defined(const std::string& name) const;
    bool object_attribute_defined(int property_index) const;
    // The number of object attributes; the entity must have a handler.
    std::uint64_t object_attribute_size() const;
    bool property_exists(const std::string& name) const;
    int property_to_index(const std::string& name) const;
    const std::string& index_to_property(int property_index) const;
    // Registers the property; an empty type takes the registry's default type
    // for the name. Returns its index.
    int create_property(
        const std::string& name, const std::string& type, const QColor& colour, const std::string& category);
    void copy_object_attributes(std::shared_ptr<const ModelEntity> other, bool overwrite);

    // The name; empty when not set.
    std::string name() const;
    QString qName() const;
    // Stores the text without its line feeds.
    void setName(const std::string& name);
    void setQName(const QString& name);
    // An invalid colour when not set.
    QColor color() const;
    void setColor(const QColor& colour);
    // 1 when not set.
    int lineStyle() const;
    int lineWidth() const;
    // Whether the in-time flag is set at all, whatever its value.
    bool timeAttributeSet() const;

protected:
    explicit ModelEntity(AttributeRegistry* registry = nullptr);
    // An owned entity with a fresh identifier of model.
    ModelEntity(Model* model, AttributeRegistry* registry);
    // Unowned with a null identifier and a copy of the other's attributes.
    ModelEntity(const ModelEntity& other);
    // Keeps identifier and owner; takes a copy of the other's attributes.
    ModelEntity& operator=(const ModelEntity& other);

    // Names the entity base + "_" + its identifier (encoded when base holds a
    // blank); the model names inserted geos that have no name this way.
    void default_name(const std::string& base);
    // Makes the entity white.
    void default_color();

private:
    friend class Model;

    // The property index of a name; -1 without handler or registry.
    int indexOf(const std::string& name) const;

    GeoId m_id;
    Model* m_owner = nullptr;
    std::shared_ptr<AttributeHandler> m_attributes;
};

} // namespace nquarex::model
