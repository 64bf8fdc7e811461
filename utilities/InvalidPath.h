#pragma once

#include "utilities/Exception.h"

#include <string>

namespace nquarex::utilities {

// A system folder that is missing or unusable (numbers 1001 to 1020). It
// carries the faulty path as the operation had built it, empty when nothing
// could be located.
class InvalidPath : public Exception
{
public:
    InvalidPath(unsigned number, std::string text, const char* file, unsigned line, std::string path);
    InvalidPath(unsigned number, const QString& text, const char* file, unsigned line, std::string path);
    InvalidPath(const InvalidPath& other) = default;
    InvalidPath& operator=(const InvalidPath& other) = default;
    ~InvalidPath() override;

    // The trail as Exception writes it, then "Faulty path = " and the path in
    // double quotes.
    void log_information(std::ostream& out) const override;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace nquarex::utilities
