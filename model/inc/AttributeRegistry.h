#pragma once

#include "base/qt/UnitRegistry.h"

#include <QMap>
#include <QString>

#include <string>

namespace nquarex::model {

// The property definitions of one model: which named attributes exist, of
// which system type, with which unit category, units, precision, colour,
// usage flags and allowed values, and the stable property index under which
// handlers, sets and containers keep their values.
//
// The static part holds the per-name defaults applied when a property is
// registered (keyed by the exact AttributeName texts) and the short forms
// of long attribute names used as field names of exported Shapefiles.
class AttributeRegistry : public rkBase::UnitRegistry
{
public:
    // The text shown to users for an attribute name; the name itself when
    // it has no display text of its own.
    static std::string displayName(const std::string& name);

    // The short form of a name for field names of at most ten characters;
    // names without one come back unchanged.
    static std::string abbreviatedName(const std::string& name);
    // The attribute name of a short form; other texts come back unchanged.
    static std::string unAbbreviatedName(const QString& short_form);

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

    // Attribute name to short form; empty until first needed.
    static QMap<std::string, std::string> m_AttributeNameToAbbreviatedAttributeName;
};

} // namespace nquarex::model
