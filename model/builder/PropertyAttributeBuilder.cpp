#include "model/builder/PropertyAttributeBuilder.h"

#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

#include <QColor>

namespace nquarex::model::builder {

PropertyAttributeBuilder::PropertyAttributeBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

PropertyAttributeBuilder::PropertyAttributeBuilder(Model* model)
{
    setModel(model);
}

PropertyAttributeBuilder::~PropertyAttributeBuilder() = default;

std::shared_ptr<PropertyAttributeBuilder> PropertyAttributeBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<PropertyAttributeBuilder>(document);
}

int PropertyAttributeBuilder::create_property(
    const std::string& name, const std::string& system_type, unsigned int flags, const std::string& category)
{
    AttributeRegistry& registry = model().attribute_registry();
    if (registry.insert_property(name, system_type, flags, QColor(), category, -1, -1).second)
        return registry.property_index(name);
    const int existing = registry.property_index(name);
    if (existing < 0)
        return -1;
    return registry.property_to_system_type(existing) == system_type ? existing : -1;
}

int PropertyAttributeBuilder::create_property(const std::string& name, const std::string& system_type, unsigned int flags)
{
    return create_property(name, system_type, flags, std::string());
}

int PropertyAttributeBuilder::create_property(
    int index, const std::string& name, const std::string& system_type, unsigned int flags, const std::string& category)
{
    AttributeRegistry& registry = model().attribute_registry();
    registry.insert_property(index, name, system_type, flags, QColor(), category, -1, -1);
    return registry.property_index(name);
}

int PropertyAttributeBuilder::create_property(
    int index, const std::string& name, const std::string& system_type, unsigned int flags)
{
    return create_property(index, name, system_type, flags, std::string());
}

QString PropertyAttributeBuilder::create_category(const std::string& key, const std::string& name, const std::string& unit)
{
    model().attribute_registry().insert_category(key, name, unit);
    return QString::fromStdString(key);
}

void PropertyAttributeBuilder::set_category(const std::string& property, const std::string& category)
{
    model().attribute_registry().set_property_category(property, category);
}

void PropertyAttributeBuilder::set_category_display_unit(const QString& category, int unit)
{
    model().attribute_registry().setCategoryDisplayUnit(category, unit);
}

void PropertyAttributeBuilder::set_category_precision(const QString& category, int precision)
{
    model().attribute_registry().setCategoryPrecision(category, precision);
}

void PropertyAttributeBuilder::set_color(const std::string& property, int red, int green, int blue)
{
    model().attribute_registry().set_property_color(property, QColor(red, green, blue, 255));
}

void PropertyAttributeBuilder::set_precision(const std::string& property, const int& precision)
{
    model().attribute_registry().set_property_precision(property, precision);
}

void PropertyAttributeBuilder::set_precisionEditable(const std::string& property, const bool& editable)
{
    model().attribute_registry().set_property_precisionEditable(property, editable);
}

void PropertyAttributeBuilder::set_unit(const std::string& property, const QString& unit)
{
    model().attribute_registry().set_property_unitDisplay(property, unit);
}

void PropertyAttributeBuilder::set_unitEditable(const std::string& property, const bool& editable)
{
    model().attribute_registry().set_property_unitEditable(property, editable);
}

void PropertyAttributeBuilder::add_constraint(int property, const QVariant& first, const QVariant& second)
{
    model().attribute_registry().add_constraint(property, first, second);
}

} // namespace nquarex::model::builder
