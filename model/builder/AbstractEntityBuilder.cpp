#include "model/builder/AbstractEntityBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/VectorAttribute.h"
#include "model/builder/BuilderUtilities.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/ModelEntity.h"

#include <algorithm>

namespace nquarex::model::builder {

AbstractEntityBuilder::~AbstractEntityBuilder() = default;

void AbstractEntityBuilder::clear()
{
    m_status = prestart;
    m_startId = GeoId();
}

std::shared_ptr<AttributeHandler> AbstractEntityBuilder::attributes()
{
    std::shared_ptr<ModelEntity> built = entity();
    return built ? built->attributes() : nullptr;
}

std::shared_ptr<const AttributeHandler> AbstractEntityBuilder::attributes() const
{
    std::shared_ptr<const ModelEntity> built = entity();
    return built ? built->attributes() : nullptr;
}

int AbstractEntityBuilder::property_to_id(const std::string& name) const
{
    return model().attribute_registry().property_index(name);
}

void AbstractEntityBuilder::setName(const std::string& name)
{
    std::string copy = name;
    copy.erase(std::remove(copy.begin(), copy.end(), '\n'), copy.end());
    set_object_attribute(AttributeName::NAME, copy);
}

std::string AbstractEntityBuilder::setName(const std::string& name, bool)
{
    setName(name);
    return name;
}

std::string AbstractEntityBuilder::setName(const char* name, bool flag)
{
    if (!name || !*name)
        return std::string();
    return setName(std::string(name), flag);
}

void AbstractEntityBuilder::setQName(const QString& name)
{
    setName(name.toStdString());
}

void AbstractEntityBuilder::setColor(const QColor& colour)
{
    const bool res = set_object_attribute(AttributeName::COLOUR, colour);
    NQUAREX_CHECK(res);
}

void AbstractEntityBuilder::setInTime(bool inTime)
{
    const bool res = set_object_attribute(AttributeName::IN_TIME, inTime);
    NQUAREX_CHECK(res);
}

void AbstractEntityBuilder::setDisplayText(bool display)
{
    create_property(AttributeName::DISPLAY_TEXT);
    const bool res = set_object_attribute(AttributeName::DISPLAY_TEXT, display);
    NQUAREX_CHECK(res);
}

void AbstractEntityBuilder::setIsFieldNote(bool fieldNote)
{
    create_property(AttributeName::FIELD_NOTE);
    const bool res = set_object_attribute(AttributeName::FIELD_NOTE, fieldNote);
    NQUAREX_CHECK(res);
}

template<class T>
bool AbstractEntityBuilder::set_named(const std::string& name, const T& value)
{
    std::shared_ptr<ModelEntity> built = entity();
    return built ? built->set_object_attribute(name, value) : false;
}

template<class T>
bool AbstractEntityBuilder::set_indexed(int property, const T& value)
{
    std::shared_ptr<ModelEntity> built = entity();
    return built ? built->set_object_attribute(property, value) : false;
}

bool AbstractEntityBuilder::set_object_attribute(const std::string& name, const std::string& value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, const GeoId& value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, const QColor& value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, const QString& value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, const QVariant& value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, int value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, float value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, double value) { return set_named(name, float(value)); }
bool AbstractEntityBuilder::set_object_attribute(const std::string& name, bool value) { return set_named(name, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, const std::string& value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, const GeoId& value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, const QColor& value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, const QString& value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, const QVariant& value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, int value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, float value) { return set_indexed(property, value); }
bool AbstractEntityBuilder::set_object_attribute(int property, double value) { return set_indexed(property, float(value)); }
bool AbstractEntityBuilder::set_object_attribute(int property, bool value) { return set_indexed(property, value); }

bool AbstractEntityBuilder::object_attribute(const std::string& name, float& value) const
{
    std::shared_ptr<const ModelEntity> built = entity();
    return built ? built->object_attribute(name, value) : false;
}

bool AbstractEntityBuilder::object_attribute(int property, float& value) const
{
    std::shared_ptr<const ModelEntity> built = entity();
    return built ? built->object_attribute(property, value) : false;
}

void AbstractEntityBuilder::remove_object_attribute(const std::string& name)
{
    std::shared_ptr<ModelEntity> built = entity();
    if (built)
        built->remove_object_attribute(built->property_to_index(name));
}

void AbstractEntityBuilder::remove_object_attribute(int property)
{
    std::shared_ptr<ModelEntity> built = entity();
    if (built)
        built->remove_object_attribute(property);
}

void AbstractEntityBuilder::copy_object_attributes(std::shared_ptr<const ModelEntity> source, bool overwrite)
{
    std::shared_ptr<ModelEntity> built = entity();
    if (built)
        built->copy_object_attributes(std::move(source), overwrite);
}

int AbstractEntityBuilder::create_property(const std::string& name)
{
    std::shared_ptr<AttributeHandler> handler = attributes();
    if (!handler)
        return -1;
    return handler->create_property(name, QColor(), std::string());
}

int AbstractEntityBuilder::create_property(const std::string& name, const std::string& system_type, unsigned int flags)
{
    AttributeRegistry& registry = model().attribute_registry();
    auto found = registry.find_property(name);
    if (found == registry.properties_end()) {
        auto inserted = registry.insert_property(name, system_type, flags, QColor(), std::string(), -1, -1);
        if (!inserted.second)
            return -1;
        return registry.property_index(name);
    }
    if (registry.property_to_system_type(found) != system_type)
        return -1;
    return registry.property_index(name);
}

void AbstractEntityBuilder::attach_attribute_to_object(
    const std::string& attribute_type, int property, const std::any& value)
{
    (void)attribute_type; // the property's registered type decides
    std::shared_ptr<ModelEntity> built = entity();
    if (!built)
        return;
    AttributeRegistry& registry = model().attribute_registry();
    switch (registry.property_to_system_type_id(property)) {
    case 1: // Boolean
        set_object_attribute(property, std::any_cast<bool>(value));
        return;
    case 6: // Integer
        if (const int* i = std::any_cast<int>(&value))
            set_object_attribute(property, *i);
        else if (const double* d = std::any_cast<double>(&value))
            set_object_attribute(property, int(*d));
        else if (const float* f = std::any_cast<float>(&value))
            set_object_attribute(property, int(*f));
        return;
    case 10: // Real
        if (const double* d = std::any_cast<double>(&value))
            set_object_attribute(property, float(*d));
        else if (const int* i = std::any_cast<int>(&value))
            set_object_attribute(property, float(*i));
        else if (const float* f = std::any_cast<float>(&value))
            set_object_attribute(property, *f);
        return;
    case 13: // Text
        set_object_attribute(property, std::any_cast<std::string>(value));
        return;
    default:
        built->object_attribute(property, create_attribute(registry.property_to_system_type(property), value));
    }
}

void AbstractEntityBuilder::attach_vector_attribute_to_object(
    const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    std::shared_ptr<ModelEntity> built = entity();
    if (built)
        built->object_attribute(property, create_vector_attribute(attribute_type, values));
}

} // namespace nquarex::model::builder
