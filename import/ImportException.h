#pragma once

#include "utilities/Exception.h"

#include <string>

namespace nquarex::import {

// A file that an importer cannot open or read; the base of the native-format
// importers' own exceptions. Carries the name of the file as the importer
// had it.
class ImportException : public Exception
{
public:
    ImportException(unsigned number, std::string text, const char* file, unsigned line, std::string fileName);
    ImportException(
        unsigned number, const QString& text, const char* file, unsigned line, std::string fileName);
    ImportException(unsigned number, const char* text, const char* file, unsigned line, std::string fileName);
    ImportException(const ImportException& other);
    ImportException& operator=(const ImportException& other);
    ~ImportException() override;

    // The trail as Exception writes it, then "Error, cannot open file : = "
    // and the file name in double quotes on a line of its own.
    void log_information(std::ostream& out) const override;

    const std::string& fileName() const { return m_file_name; }

private:
    std::string m_file_name;
};

} // namespace nquarex::import
