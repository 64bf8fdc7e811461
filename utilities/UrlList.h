#pragma once

#include <string>
#include <vector>

namespace nquarex::utilities {

// Paths or URLs of files handed on together, as files dropped on the main
// window are.
using UrlList = std::vector<std::string>;

} // namespace nquarex::utilities
