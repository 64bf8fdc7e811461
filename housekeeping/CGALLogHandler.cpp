#include "housekeeping/CGALLogHandler.h"

#include "housekeeping/ErrorProtocol.h"

#include <CGAL/assertions.h>

namespace nquarex::housekeeping {

namespace {

void error_handler(const char* kind, const char* expression, const char* file, int line, const char*)
{
    ErrorProtocol::const_instance().log_message(CGALLogHandler::report(false, kind, expression, file, line));
}

void warning_handler(const char* kind, const char* expression, const char* file, int line, const char*)
{
    ErrorProtocol::const_instance().log_message(CGALLogHandler::report(true, kind, expression, file, line));
}

bool given(const char* text)
{
    return text && *text;
}

} // namespace

void CGALLogHandler::install()
{
    CGAL::set_error_behaviour(CGAL::CONTINUE);
    CGAL::set_warning_behaviour(CGAL::CONTINUE);
    CGAL::set_error_handler(&error_handler);
    CGAL::set_warning_handler(&warning_handler);
}

std::string CGALLogHandler::report(
    bool warning, const char* kind, const char* expression, const char* file, int line)
{
    std::string text = warning ? "A CGAL runtime warning has been trapped\nCGAL warning: "
                               : "A CGAL runtime error has been trapped\nCGAL error: ";
    if (given(kind))
        text += std::string(kind) + "\n";
    if (given(expression))
        text += "Expr: " + std::string(expression) + "\n";
    if (given(file))
        text += "File: " + std::string(file) + "\n";
    text += "Line: " + std::to_string(line);
    return text;
}

} // namespace nquarex::housekeeping
