#pragma once

#include "model/builder/AbstractBuilder.h"
#include "model/inc/GeoId.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class AttributeHandler;
class ModelEntity;
} // namespace nquarex::model

namespace nquarex::model::builder {

// Builds one model entity (a geo or a set): keeps the build status and the
// identifier chosen for the entity, and writes the entity's name, colour,
// flags and object attributes while it is being built. The entity itself
// belongs to the concrete builder; every operation on it does nothing (or
// answers false) while there is none, that is before start.
//
// Object attributes of type Real are single-precision: doubles are narrowed.
class AbstractEntityBuilder : public AbstractBuilder
{
public:
    enum Status : std::int32_t
    {
        prestart = 0,
        started = 1,
        completed = 2
    };

    ~AbstractEntityBuilder() override;

    virtual GeoId finish() = 0;
    // Back to the state before start: status prestart, null identifier.
    virtual void clear();
    virtual std::shared_ptr<ModelEntity> entity() = 0;
    virtual std::shared_ptr<const ModelEntity> entity() const = 0;

    bool is_started() const { return m_status == started; }
    Status status() const { return m_status; }
    const GeoId& startId() const { return m_startId; }

    // The entity's attribute handler; null without an entity.
    std::shared_ptr<AttributeHandler> attributes();
    std::shared_ptr<const AttributeHandler> attributes() const;
    // The property index of the name in the model's registry; -1 when unknown.
    int property_to_id(const std::string& name) const;

    // The name without its line feeds, as the object attribute "Name".
    void setName(const std::string& name);
    // The same; return the name as given. The flag has no effect.
    std::string setName(const std::string& name, bool flag);
    // Does nothing for an empty text.
    std::string setName(const char* name, bool flag);
    void setQName(const QString& name);
    void setColor(const QColor& colour);
    void setInTime(bool inTime);
    void setDisplayText(bool display);
    void setIsFieldNote(bool fieldNote);

    bool set_object_attribute(const std::string& name, const std::string& value);
    bool set_object_attribute(const std::string& name, const GeoId& value);
    bool set_object_attribute(const std::string& name, const QColor& value);
    bool set_object_attribute(const std::string& name, const QString& value);
    bool set_object_attribute(const std::string& name, const QVariant& value);
    bool set_object_attribute(const std::string& name, int value);
    bool set_object_attribute(const std::string& name, float value);
    bool set_object_attribute(const std::string& name, double value);
    bool set_object_attribute(const std::string& name, bool value);
    bool set_object_attribute(int property, const std::string& value);
    bool set_object_attribute(int property, const GeoId& value);
    bool set_object_attribute(int property, const QColor& value);
    bool set_object_attribute(int property, const QString& value);
    bool set_object_attribute(int property, const QVariant& value);
    bool set_object_attribute(int property, int value);
    bool set_object_attribute(int property, float value);
    bool set_object_attribute(int property, double value);
    bool set_object_attribute(int property, bool value);
    // A text literal is a text, not a bool.
    bool set_object_attribute(const std::string& name, const char* value)
    {
        return set_object_attribute(name, std::string(value));
    }
    bool set_object_attribute(int property, const char* value) { return set_object_attribute(property, std::string(value)); }

    bool object_attribute(const std::string& name, float& value) const;
    bool object_attribute(int property, float& value) const;
    void remove_object_attribute(const std::string& name);
    void remove_object_attribute(int property);
    void copy_object_attributes(std::shared_ptr<const ModelEntity> source, bool overwrite);

    // Registers the property (name's own type) on the entity; its index.
    int create_property(const std::string& name);
    // Registers the property with the system type unless the name is known:
    // its index, or -1 when the name is registered with another type or the
    // registry refused it. The flags go to the registry unchanged.
    int create_property(const std::string& name, const std::string& system_type, unsigned int flags);

    // Stores a loosely typed value under the property, converted by the
    // property's registered system type (Boolean and Text values of another
    // type throw std::bad_any_cast; Integer and Real ones are ignored).
    void attach_attribute_to_object(const std::string& attribute_type, int property, const std::any& value);
    void attach_vector_attribute_to_object(
        const std::string& attribute_type, int property, const std::vector<std::any>& values);

protected:
    AbstractEntityBuilder() = default;
    AbstractEntityBuilder(const AbstractEntityBuilder&) = default;
    AbstractEntityBuilder& operator=(const AbstractEntityBuilder&) = default;

    Status m_status = prestart;
    GeoId m_startId;

private:
    template<class T>
    bool set_named(const std::string& name, const T& value);
    template<class T>
    bool set_indexed(int property, const T& value);
};

} // namespace nquarex::model::builder
