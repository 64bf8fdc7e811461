#pragma once

#include "model/builder/AbstractBuilder.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <string>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// Registers property definitions (system type, category, units, precision,
// colour, constraints) in the bound model's attribute registry, for readers
// that bring their own attribute definitions. It builds no model entity.
class PropertyAttributeBuilder : public AbstractBuilder
{
public:
    explicit PropertyAttributeBuilder(const housekeeping::DocumentId& document);
    explicit PropertyAttributeBuilder(Model* model);
    ~PropertyAttributeBuilder() override;

    static std::shared_ptr<PropertyAttributeBuilder> create(const housekeeping::DocumentId& document);

    // The property's index; for a name registered already its index when
    // the system types agree, else -1 (check before using the index).
    int create_property(const std::string& name, const std::string& system_type, unsigned int flags,
        const std::string& category);
    int create_property(const std::string& name, const std::string& system_type, unsigned int flags);
    // The same at a wanted index; a name registered already answers its
    // index whatever its type.
    int create_property(int index, const std::string& name, const std::string& system_type, unsigned int flags,
        const std::string& category);
    int create_property(int index, const std::string& name, const std::string& system_type, unsigned int flags);

    QString create_category(const std::string& key, const std::string& name, const std::string& unit);
    void set_category(const std::string& property, const std::string& category);
    void set_category_display_unit(const QString& category, int unit);
    void set_category_precision(const QString& category, int precision);
    void set_color(const std::string& property, int red, int green, int blue);
    void set_precision(const std::string& property, const int& precision);
    void set_precisionEditable(const std::string& property, const bool& editable);
    void set_unit(const std::string& property, const QString& unit);
    void set_unitEditable(const std::string& property, const bool& editable);
    void add_constraint(int property, const QVariant& first, const QVariant& second);
};

} // namespace nquarex::model::builder
