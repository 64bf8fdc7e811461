#pragma once

#include "import/ImportException.h"

#include <QString>

#include <string>

namespace nquarex::import::rkx {

// An error that makes an XML model file unreadable: a file error with a
// description of what was met. Element parsers throw it; the importer
// reports it in its summary.
class RKXImportException : public ImportException
{
public:
    RKXImportException(unsigned number, const std::string& text, const char* file, unsigned line,
        const std::string& fileName, const std::string& description);
    RKXImportException(unsigned number, const QString& text, const char* file, unsigned line,
        const std::string& fileName, const std::string& description);
    RKXImportException(const RKXImportException& other);
    RKXImportException& operator=(const RKXImportException& other);
    ~RKXImportException() override;

    const std::string& description() const { return m_description; }
    // What the file error writes, then "Error, description" and the description.
    void log_information(std::ostream& out) const override;

private:
    std::string m_description;
};

} // namespace nquarex::import::rkx
