#pragma once

#include "housekeeping/HousekeepingException.h"

#include <string>

namespace nquarex::housekeeping {

// A folder or file of the frame that is missing or unusable; carries the
// faulty path as the operation had built it.
class InvalidPath : public HousekeepingException
{
public:
    InvalidPath(unsigned number, std::string text, const char* file, unsigned line, std::string path);
    InvalidPath(unsigned number, const QString& text, const char* file, unsigned line, std::string path);
    InvalidPath(const InvalidPath& other) = default;
    InvalidPath& operator=(const InvalidPath& other) = default;
    ~InvalidPath() override;

    // The trail, then "Faulty path = " and the path in double quotes.
    void log_information(std::ostream& out) const override;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace nquarex::housekeeping
