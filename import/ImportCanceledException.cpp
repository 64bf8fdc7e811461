#include "import/ImportCanceledException.h"

#include <ostream>

namespace nquarex::import {

ImportCanceledException::ImportCanceledException(
    unsigned number, std::string text, const char* file, unsigned line)
    : Exception(number, std::move(text), file, line)
{
}

ImportCanceledException::ImportCanceledException(
    unsigned number, const QString& text, const char* file, unsigned line)
    : Exception(number, text.toStdString(), file, line)
{
}

ImportCanceledException::ImportCanceledException(
    unsigned number, const char* text, const char* file, unsigned line)
    : Exception(number, text, file, line)
{
}

ImportCanceledException::ImportCanceledException(const ImportCanceledException& other) = default;

ImportCanceledException& ImportCanceledException::operator=(const ImportCanceledException& other) = default;

ImportCanceledException::~ImportCanceledException() = default;

void ImportCanceledException::log_information(std::ostream& out) const
{
    Exception::log_information(out);
}

} // namespace nquarex::import
