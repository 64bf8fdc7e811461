#pragma once

#include "base/qt/units/UnitRegistry.h"

#include <QColor>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nquarex::model {

class Attribute;
class Model;

// The property definitions of one model: which named attributes exist, of
// which system type, with which unit category, units, precision, colour,
// usage flags and allowed values, and the property index under which
// handlers, sets and containers keep their values. A property index never
// changes while its property exists: erasing frees the slot without moving
// the others, and insertion by name always appends.
//
// Every model makes its registry in its constructor and owns it; the registry
// keeps a plain pointer back to the model. A new registry holds the standard
// property set; product features add their sets, users and importers add
// their own properties. The first registration of a name decides its
// definition; later ones change nothing.
//
// Names are looked up without regard to letter case; "color" and "Color"
// stand for "Colour" and "Time_or_depth" for "InTime" in property_index and
// the two virtual insertions. Properties are inserted from the GUI thread and
// from algorithm threads: a lock serialises the insertions and erasures, and
// insertions, erasures and constraint changes are announced with property
// messages while the model belongs to an open document. The lock is held
// while messages are delivered, so a subscriber must not insert or erase
// properties of the same registry from its handler.
class AttributeRegistry : public rkBase::UnitRegistry
{
public:
    // The standard property set is registered here; a model under
    // construction belongs to no document, so nothing is announced.
    explicit AttributeRegistry(Model* model);
    ~AttributeRegistry() override;

    // A copy of the definitions over the same model; the caller owns it.
    AttributeRegistry* clone() const override;

    // -1 when the name is not registered.
    int property_index(const std::string& name) const override;

    using rkBase::UnitRegistry::insert_property;
    // Registers with the type of the name's table entry (the given type only
    // for names without one), usage flags 4, the default colour and the
    // name's unit category, precision and display unit.
    std::pair<iterator, bool> insert_property(const std::string& name, const std::string& system_type);
    // Registers with the type of the name's table entry; a name without one
    // gets no system type.
    std::pair<iterator, bool> insert_property(const std::string& name, unsigned int usage_flags,
        const QColor& colour, const std::string& category, const int& precision, const int& display_unit);
    // The type of the name's table entry wins over system_type; -1 for the
    // precision or display unit takes the name's table entry. The category
    // goes on as given (an empty one is derived from the name). An empty
    // name logs a failed check and registers nothing. A name registered in
    // any letter case answers its entry with false and changes nothing.
    std::pair<iterator, bool> insert_property(const std::string& name, const std::string& system_type,
        std::uint32_t usage_flags, const QColor& colour, const std::string& category, const int& precision,
        const int& display_unit) override;
    // The same at the given index when that slot is free, else at the end;
    // precision and display unit go to the unit registry unchanged.
    std::pair<iterator, bool> insert_property(int index, const std::string& name,
        const std::string& system_type, std::uint32_t usage_flags, const QColor& colour,
        const std::string& category, const int& precision, const int& display_unit) override;

    // Removes the property's values from every geo of the model and
    // announces the changed geos, then removes the definition. A default
    // property keeps its definition (false), an unregistered name changes
    // nothing (false). The model must belong to an open document.
    bool erase_property(const std::string& name) override;
    bool rename_property(const std::string& old_name, const std::string& new_name) override;

    using rkBase::UnitRegistry::is_property_used;
    // Whether any geo of the model holds values of the property; sets and the
    // model's own attributes are not asked.
    bool is_property_used(int index) const override;

    // A new value of a system type from the attribute factory; throws
    // std::runtime_error for a type without a value kind.
    std::shared_ptr<Attribute> create_attribute(const std::string& system_type) const;
    // A new value of the property's system type; empty for an unregistered
    // name or a property without a type.
    std::shared_ptr<Attribute> create_attribute_from_property(const std::string& name) const;

    // The unit registry's operations, announced while the model belongs to
    // an open document (even when nothing was added).
    void add_constraint(int index, const QVariant& key, const QVariant& value) override;
    void add_constraints(
        int index, const std::vector<rkBase::UnitRegistry::AttributeInfo::ConstrainedValue>& values) override;

    // The product-family property sets; running one twice changes nothing.
    void populate_2DStrain_properties();
    void populate_4DKarvel_properties();
    void populate_4DLomira_properties();
    void populate_FaultAnalysis_properties();
    void populate_FaultResponseModelling_properties();
    void populate_StressAnalysis_properties();

    // The text shown to users for an attribute name; the name itself when
    // it has no display text of its own.
    static std::string displayName(const std::string& name);

    // The short form of a name for field names of at most ten characters;
    // names without one come back unchanged.
    static std::string abbreviatedName(const std::string& name);
    // The attribute name of a short form; other texts come back unchanged.
    static std::string unAbbreviatedName(const QString& short_form);

protected:
    AttributeRegistry(const AttributeRegistry& other);

    using rkBase::UnitRegistry::display_name;
    // The display text of a new definition.
    std::string display_name(const std::string& name) const override;

private:
    friend class AttributeRegistryTestAccess;

    // The system type registered for a name whatever type its caller asks
    // for; empty when the caller's type applies.
    static std::string attribute_type(const std::string& name);
    // Decimals shown for the name; -1 when the category decides.
    static int attribute_precision(const std::string& name);
    // The display unit of the name within its category; -1 when the
    // category decides.
    static int attribute_unitDisplay(const std::string& name);
    // The unit category of the name; "dimensionless" for names without one.
    static std::string unit_category(const std::string& name);

    static void initAttributeNameToAbbreviatedAttributeName();
    static void ensureAbbreviations();

    // Registers a property of the predefined sets with the name's own
    // defaults and makes it a default property, which cannot be erased.
    // Takes no lock and announces nothing.
    void insert_default_property(const std::string& name, int usage_flags);
    void populate_standard_properties();

    // The name under which a property is looked up and registered.
    static std::string alias(const std::string& name);

    // The model's side: messages to its document and its geos' values.
    bool model_in_open_document() const;
    void send_property_message(const std::string& name, int change_type) const;
    // Removes the property's values from every geo and announces the geos
    // that held some; false when the model belongs to no open document.
    void erase_from_geos(int index);

    Model* m_parent = nullptr;
    std::unique_ptr<QMutex> m_lock;

    // Attribute name to short form; empty until first needed.
    static QMap<std::string, std::string> m_AttributeNameToAbbreviatedAttributeName;
};

} // namespace nquarex::model
