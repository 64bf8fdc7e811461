#include "import/rkx/src/RKXImportException.h"

#include <ostream>

namespace nquarex::import::rkx {

RKXImportException::RKXImportException(unsigned number, const std::string& text, const char* file,
    unsigned line, const std::string& fileName, const std::string& description)
    : ImportException(number, text, file, line, fileName)
    , m_description(description)
{
}

RKXImportException::RKXImportException(unsigned number, const QString& text, const char* file, unsigned line,
    const std::string& fileName, const std::string& description)
    : ImportException(number, text.toStdString(), file, line, fileName)
    , m_description(description)
{
}

RKXImportException::RKXImportException(const RKXImportException& other) = default;

RKXImportException& RKXImportException::operator=(const RKXImportException& other)
{
    if (this != &other) {
        ImportException::operator=(other);
        m_description = other.m_description;
    }
    return *this;
}

RKXImportException::~RKXImportException() = default;

void RKXImportException::log_information(std::ostream& out) const
{
    ImportException::log_information(out);
    out << "Error, description" << m_description << '\n';
}

} // namespace nquarex::import::rkx
