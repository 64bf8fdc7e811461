#pragma once

#include "utilities/Exception.h"

#include <string>

namespace nquarex::import {

// An insert command that cannot be constructed; the import manager catches it
// ahead of other exceptions and tells the user.
class InsertCommandConstructionException : public Exception
{
public:
    InsertCommandConstructionException(unsigned number, std::string text, const char* file, unsigned line);
    InsertCommandConstructionException(unsigned number, const QString& text, const char* file, unsigned line);
    InsertCommandConstructionException(unsigned number, const char* text, const char* file, unsigned line);
    InsertCommandConstructionException(const InsertCommandConstructionException& other);
    InsertCommandConstructionException& operator=(const InsertCommandConstructionException& other);
    ~InsertCommandConstructionException() override;

    // The trail as Exception writes it, nothing more.
    void log_information(std::ostream& out) const override;
};

} // namespace nquarex::import
