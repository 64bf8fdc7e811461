#include "housekeeping/ErrorProtocolOutput.h"

#include "housekeeping/ErrorProtocol.h"

#include <limits>

namespace nquarex::housekeeping {

ErrorProtocolOutput::ErrorProtocolOutput()
    : m_protocol(ErrorProtocol::const_instance())
    , m_lock(m_protocol.m_mutex)
{
    const std::string& name = m_protocol.log_file_name();
    if (!name.empty())
        open(name, std::ios::out | std::ios::app);
}

ErrorProtocolOutput::~ErrorProtocolOutput()
{
    if (is_open()) {
        static_cast<std::ostream&>(*this) << '\n';
        close();
    }
}

ErrorProtocolOutput& operator<<(ErrorProtocolOutput& out, std::size_t value)
{
    if (value == std::numeric_limits<std::size_t>::max())
        static_cast<std::ostream&>(out) << "NULL";
    else
        static_cast<std::ostream&>(out) << value;
    return out;
}

} // namespace nquarex::housekeeping
