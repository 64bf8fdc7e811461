#include "base/core/MathException.h"

#include <ostream>

namespace rkx::rkUtils::rkMath {

MathException::MathException(const std::string& message)
    : m_message(message)
{
}

MathException::MathException(int, const std::string& message, const char*, int)
    : m_message(message)
{
}

MathException::~MathException() = default;

const char* MathException::what() const noexcept
{
    return m_message.c_str();
}

void MathException::Print(std::ostream& os) const
{
    printAs(os, "Exception");
}

void MathException::printAs(std::ostream& os, const char* header) const
{
    os << header << std::endl
       << "{" << std::endl
       << "exception: " << m_message << std::endl
       << "}" << std::endl;
}

} // namespace rkx::rkUtils::rkMath
