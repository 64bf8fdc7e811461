#pragma once

#include <string>

namespace nquarex {

// The root element of the native model format at schema version 1.2 and the
// system attribute types that its properties map to.
class XMLSchema
{
public:
    // The start tag of GeoList with the schema-instance and format namespaces
    // and schemaVersion "1.2", and a line feed.
    static std::string root();
    // One of the 14 system attribute types ("Real", "Integer", ... "VertexDisplay"),
    // compared with case.
    static bool isSystemAttributeType(const std::string& type);
};

} // namespace nquarex
