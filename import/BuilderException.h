#pragma once

#include "utilities/Exception.h"

#include <string>

namespace nquarex::import {

// An error while an importer builds the objects of a file.
class BuilderException : public Exception
{
public:
    BuilderException(unsigned number, std::string text, const char* file, unsigned line);
    BuilderException(unsigned number, const QString& text, const char* file, unsigned line);
    BuilderException(unsigned number, const char* text, const char* file, unsigned line);
    BuilderException(const BuilderException& other);
    BuilderException& operator=(const BuilderException& other);
    ~BuilderException() override;

    // The trail as Exception writes it, then a line "Builder Error".
    void log_information(std::ostream& out) const override;
};

} // namespace nquarex::import
