#include "import/ImportException.h"

#include <ostream>

namespace nquarex::import {

ImportException::ImportException(
    unsigned number, std::string text, const char* file, unsigned line, std::string fileName)
    : Exception(number, std::move(text), file, line)
    , m_file_name(std::move(fileName))
{
}

ImportException::ImportException(
    unsigned number, const QString& text, const char* file, unsigned line, std::string fileName)
    : Exception(number, text.toStdString(), file, line)
    , m_file_name(std::move(fileName))
{
}

ImportException::ImportException(
    unsigned number, const char* text, const char* file, unsigned line, std::string fileName)
    : Exception(number, text, file, line)
    , m_file_name(std::move(fileName))
{
}

ImportException::ImportException(const ImportException& other) = default;

ImportException& ImportException::operator=(const ImportException& other) = default;

ImportException::~ImportException() = default;

void ImportException::log_information(std::ostream& out) const
{
    Exception::log_information(out);
    out << "Error, cannot open file : = \"" << m_file_name << "\"\n";
}

} // namespace nquarex::import
