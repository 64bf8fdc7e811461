#include "utilities/RegValue.h"

namespace nquarex::utilities::regvalue {

std::string RegKeyValue(const std::string& /*key*/, const std::string& /*name*/)
{
    return std::string();
}

} // namespace nquarex::utilities::regvalue
