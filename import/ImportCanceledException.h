#pragma once

#include "utilities/Exception.h"

#include <string>

namespace nquarex::import {

// Raised inside an import to unwind it when the user cancelled.
class ImportCanceledException : public Exception
{
public:
    ImportCanceledException(unsigned number, std::string text, const char* file, unsigned line);
    ImportCanceledException(unsigned number, const QString& text, const char* file, unsigned line);
    ImportCanceledException(unsigned number, const char* text, const char* file, unsigned line);
    ImportCanceledException(const ImportCanceledException& other);
    ImportCanceledException& operator=(const ImportCanceledException& other);
    ~ImportCanceledException() override;

    // The trail as Exception writes it, nothing more.
    void log_information(std::ostream& out) const override;
};

} // namespace nquarex::import
