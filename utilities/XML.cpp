#include "utilities/XML.h"

namespace nquarex {

std::string XML::header()
{
    return "<?xml version=\"" + getVersion() + "\" encoding=\"" + getEncoding() + "\"?>\n";
}

} // namespace nquarex
