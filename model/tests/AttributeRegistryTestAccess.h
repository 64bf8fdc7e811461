#pragma once

#include "model/inc/AttributeRegistry.h"

#include <string>

namespace nquarex::model {

// Reaches the registry's private per-name tables, which the registry applies
// itself when it registers a property.
class AttributeRegistryTestAccess
{
public:
    static std::string type(const std::string& name) { return AttributeRegistry::attribute_type(name); }
    static int precision(const std::string& name) { return AttributeRegistry::attribute_precision(name); }
    static int displayUnit(const std::string& name) { return AttributeRegistry::attribute_unitDisplay(name); }
    static std::string category(const std::string& name) { return AttributeRegistry::unit_category(name); }
};

} // namespace nquarex::model
