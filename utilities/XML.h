#pragma once

#include <string>

namespace nquarex {

// The XML declaration of the native model format.
class XML
{
public:
    static std::string getVersion() { return "1.0"; }
    static std::string getEncoding() { return "UTF-8"; }
    // <?xml version="1.0" encoding="UTF-8"?> and a line feed.
    static std::string header();
};

} // namespace nquarex
