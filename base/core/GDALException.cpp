#include "base/core/GDALException.h"

#include <ostream>

namespace rkx::rkUtils {

GDALException::GDALException(const std::string& message)
    : m_message(message)
{
}

GDALException::GDALException(int, const std::string& message, const char*, int)
    : m_message(message)
{
}

GDALException::~GDALException() = default;

const char* GDALException::what() const noexcept
{
    return m_message.c_str();
}

void GDALException::Print(std::ostream& os) const
{
    os << "Exception" << std::endl
       << "{" << std::endl
       << "exception: " << m_message << std::endl
       << "}" << std::endl;
}

} // namespace rkx::rkUtils
