#pragma once

#include <string>

namespace nquarex::utilities {

// Today's date for records and file names.
class TimeDate
{
public:
    // Today on the local clock as YYYY-MM-DD.
    static std::string current_iso_date();
};

} // namespace nquarex::utilities
