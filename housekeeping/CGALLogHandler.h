#pragma once

#include <string>

namespace nquarex::housekeeping {

// Routes CGAL's failed checks into the error protocol: CGAL is told to go
// on after an error or a warning (its CONTINUE behaviour), and each report
// is written to the log as one entry. CGAL's headers stay in the source
// file, which builds in the heavy-compile pool.
class CGALLogHandler
{
public:
    // Sets both behaviours to CONTINUE and installs both handlers.
    static void install();

    // The log entry of an error (warning false) or a warning: the line "A
    // CGAL runtime error has been trapped" (or warning), "CGAL error: " (or
    // warning) with the failure kind and a line break when CGAL gives one,
    // the lines "Expr: " and "File: " when given, and last "Line: ".
    static std::string report(
        bool warning, const char* kind, const char* expression, const char* file, int line);

private:
    CGALLogHandler() = delete;
};

} // namespace nquarex::housekeeping
