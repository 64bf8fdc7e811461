#include "import/InsertCommandConstructionException.h"

#include <ostream>

namespace nquarex::import {

InsertCommandConstructionException::InsertCommandConstructionException(
    unsigned number, std::string text, const char* file, unsigned line)
    : Exception(number, std::move(text), file, line)
{
}

InsertCommandConstructionException::InsertCommandConstructionException(
    unsigned number, const QString& text, const char* file, unsigned line)
    : Exception(number, text.toStdString(), file, line)
{
}

InsertCommandConstructionException::InsertCommandConstructionException(
    unsigned number, const char* text, const char* file, unsigned line)
    : Exception(number, text, file, line)
{
}

InsertCommandConstructionException::InsertCommandConstructionException(
    const InsertCommandConstructionException& other)
    = default;

InsertCommandConstructionException& InsertCommandConstructionException::operator=(
    const InsertCommandConstructionException& other)
    = default;

InsertCommandConstructionException::~InsertCommandConstructionException() = default;

void InsertCommandConstructionException::log_information(std::ostream& out) const
{
    Exception::log_information(out);
}

} // namespace nquarex::import
