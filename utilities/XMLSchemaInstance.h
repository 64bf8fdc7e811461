#pragma once

#include "utilities/XMLSchema.h"

#include <map>
#include <ostream>
#include <string>

namespace nquarex {

// The table that maps the property types of attributes to the system
// attribute types of the native model format, ordered by property type.
class XMLSchemaInstance : public XMLSchema
{
public:
    // An empty table.
    XMLSchemaInstance() = default;

    // Sets the 14 default entries ("real" to "Real", ... "vertex_display" to
    // "VertexDisplay"), replacing those present; other entries stay.
    void addDefaultPropertyToSystemAttributeTypes();
    // With check, refuses (false) a system type that is none of the system
    // attribute types and a property type already present; without, maps
    // unconditionally, replacing an entry.
    bool addPropertyToSystemAttributeType(
        std::string propertyType, std::string systemType, const bool& check);
    bool isPropertyType(const std::string& propertyType) const;
    std::map<std::string, std::string> getSystemAttributeTypes() const { return m_propertyToSystem; }

    // The PropertyToSystemTypes element with one PropertyToSystem line per
    // entry, values unescaped; empty for an empty table.
    std::string propertyToSystemTypesXML() const;
    void serialise(std::ostream& out) const;

private:
    std::map<std::string, std::string> m_propertyToSystem;
};

std::ostream& operator<<(std::ostream& out, const XMLSchemaInstance& instance);

} // namespace nquarex
