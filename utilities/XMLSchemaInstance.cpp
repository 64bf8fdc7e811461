#include "utilities/XMLSchemaInstance.h"

namespace nquarex {

void XMLSchemaInstance::addDefaultPropertyToSystemAttributeTypes()
{
    static const std::pair<const char*, const char*> defaults[]
        = {{"real", "Real"}, {"integer", "Integer"}, {"boolean", "Boolean"}, {"flag", "Flag"},
            {"text", "Text"}, {"color", "Color"}, {"pattern", "Pattern"}, {"mapped_image", "MappedImage"},
            {"real_vector2", "RealVector2"}, {"real_vector3", "RealVector3"}, {"color_map", "Colormap"},
            {"orientation", "Orientation"}, {"dip", "Dip"}, {"vertex_display", "VertexDisplay"}};
    for (const auto& entry : defaults)
        m_propertyToSystem[entry.first] = entry.second;
}

bool XMLSchemaInstance::addPropertyToSystemAttributeType(
    std::string propertyType, std::string systemType, const bool& check)
{
    if (check && (!isSystemAttributeType(systemType) || isPropertyType(propertyType)))
        return false;
    m_propertyToSystem[std::move(propertyType)] = std::move(systemType);
    return true;
}

bool XMLSchemaInstance::isPropertyType(const std::string& propertyType) const
{
    return m_propertyToSystem.count(propertyType) != 0;
}

std::string XMLSchemaInstance::propertyToSystemTypesXML() const
{
    if (m_propertyToSystem.empty())
        return std::string();
    std::string xml = "<PropertyToSystemTypes>\n";
    for (const auto& [property, system] : m_propertyToSystem)
        xml += "<PropertyToSystem property_type=\"" + property + "\" system_type=\"" + system + "\" />\n";
    xml += "</PropertyToSystemTypes>\n";
    return xml;
}

void XMLSchemaInstance::serialise(std::ostream& out) const
{
    out << "XMLSchemaInstance" << std::endl;
    out << "{" << std::endl;
    for (const auto& [property, system] : m_propertyToSystem)
        out << "property_type: " << property << ", system_type: " << system << std::endl;
    out << "}" << std::endl;
}

std::ostream& operator<<(std::ostream& out, const XMLSchemaInstance& instance)
{
    instance.serialise(out);
    return out;
}

} // namespace nquarex
