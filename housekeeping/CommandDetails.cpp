#include "housekeeping/CommandDetails.h"

namespace nquarex::housekeeping {

CommandDetails::CommandDetails(const std::string& name, const std::string& description, const QIcon& icon)
    : m_name(name)
    , m_description(description)
    , m_icon(icon)
{
}

} // namespace nquarex::housekeeping
