#include "housekeeping/InvalidPath.h"

namespace nquarex::housekeeping {

InvalidPath::InvalidPath(unsigned number, std::string text, const char* file, unsigned line, std::string path)
    : HousekeepingException(number, std::move(text), file, line)
    , m_path(std::move(path))
{
}

InvalidPath::InvalidPath(
    unsigned number, const QString& text, const char* file, unsigned line, std::string path)
    : HousekeepingException(number, text, file, line)
    , m_path(std::move(path))
{
}

InvalidPath::~InvalidPath() = default;

void InvalidPath::log_information(std::ostream& out) const
{
    HousekeepingException::log_information(out);
    out << "Faulty path = \"" << m_path << "\"\n";
}

} // namespace nquarex::housekeeping
