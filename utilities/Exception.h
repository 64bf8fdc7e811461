#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>

namespace nquarex {

// The root of every exception that stops an operation anywhere in the system.
// It carries an error number, a text and the source place of the throw, and
// a trail of the places where it was caught on its way up, newest first. The
// accessors always report the oldest entry: the root cause.
//
// A catch block that rethrows, logs or reports an exception first records its
// place with caught_here(); one that wraps a caught exception into another
// kind makes the new exception at the catch site and calls
// catch_and_transfer(), so the new one carries the whole history.
//
// Not a std::exception: catch it as nquarex::Exception.
class Exception
{
public:
    // file is the full source path of the throwing code (__FILE__), line its
    // line (__LINE__). A QString text is stored as UTF-8.
    Exception(unsigned number, std::string text, const char* file, unsigned line);
    Exception(unsigned number, const QString& text, const char* file, unsigned line);
    // Takes UTF-8; spares callers the choice between the two forms above.
    Exception(unsigned number, const char* text, const char* file, unsigned line);
    Exception(const Exception& other);
    Exception& operator=(const Exception& other);
    virtual ~Exception();

    // Writes every trail entry, oldest first, as the lines "Number : ",
    // "Text   : ", "File   : " and "Line   : " followed by a line of 40 "=".
    virtual void log_information(std::ostream& out) const;
    // The root cause's text; valid while the exception lives.
    virtual const char* what() const;

    unsigned number() const;
    const std::string& message() const;
    const std::string& file_name() const;
    unsigned line_number() const;

    // Records a catch site: an entry with number 0 and "Caught here".
    void caught_here(const char* file, unsigned line);
    // Appends the trail of other behind this one's, so that the accessors
    // report other's root cause.
    void catch_and_transfer(const Exception& other);

private:
    struct Entry
    {
        std::uint32_t number;
        std::string text;
        std::string file;
        std::uint32_t line;
    };

    const Entry& root() const { return m_trail.back(); }

    // Newest entry first; never empty.
    std::deque<Entry> m_trail;
};

// Calls log_information.
std::ostream& operator<<(std::ostream& out, const Exception& exception);

} // namespace nquarex
