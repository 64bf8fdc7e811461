#pragma once

#include <string>

// Reading one text value of the machine-wide settings registry.
namespace nquarex::utilities::regvalue {

// The text of the value name under the machine-wide key; empty when the key
// or the value is missing or empty. This desktop keeps no such registry, so
// every value is missing.
std::string RegKeyValue(const std::string& key, const std::string& name);

} // namespace nquarex::utilities::regvalue
