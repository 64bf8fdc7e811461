#pragma once

#include <string>

namespace nquarex::import::rkx {

// Reads one attribute value from an XML file before its reader is chosen:
// the importer takes the schema version of "main.xml" with it.
class SAXAttributeValueFinder
{
public:
    // The value of the first attribute with the local name `name` in document
    // order, empty when there is none. Xerces-C must be initialised. A file
    // that is not well-formed XML before the match throws the Xerces
    // SAXParseException, which reaches the caller.
    static std::string attribute_value(const std::string& file, const std::string& name);
};

} // namespace nquarex::import::rkx
