#include "utilities/XMLSchema.h"

#include <algorithm>
#include <array>

namespace nquarex {

namespace {

const std::array<const char*, 14> systemAttributeTypes
    = {"Real", "Integer", "Boolean", "Flag", "Text", "Color", "Pattern", "MappedImage", "RealVector2",
        "RealVector3", "Colormap", "Orientation", "Dip", "VertexDisplay"};

} // namespace

std::string XMLSchema::root()
{
    return "<GeoList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns=\"http://www.kestrane.com/schemas/rkx/rkx1_2.xsd\" schemaVersion=\"1.2\">\n";
}

bool XMLSchema::isSystemAttributeType(const std::string& type)
{
    return std::any_of(systemAttributeTypes.begin(), systemAttributeTypes.end(),
        [&type](const char* systemType) { return type == systemType; });
}

} // namespace nquarex
