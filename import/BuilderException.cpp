#include "import/BuilderException.h"

#include <ostream>

namespace nquarex::import {

BuilderException::BuilderException(unsigned number, std::string text, const char* file, unsigned line)
    : Exception(number, std::move(text), file, line)
{
}

BuilderException::BuilderException(unsigned number, const QString& text, const char* file, unsigned line)
    : Exception(number, text.toStdString(), file, line)
{
}

BuilderException::BuilderException(unsigned number, const char* text, const char* file, unsigned line)
    : Exception(number, text, file, line)
{
}

BuilderException::BuilderException(const BuilderException& other) = default;

BuilderException& BuilderException::operator=(const BuilderException& other) = default;

BuilderException::~BuilderException() = default;

void BuilderException::log_information(std::ostream& out) const
{
    Exception::log_information(out);
    out << "Builder Error\n";
}

} // namespace nquarex::import
