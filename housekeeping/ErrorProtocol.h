#pragma once

#include "base/core/TrkDestructor.h"

#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace nquarex {
class Exception;
}

namespace nquarex::housekeeping {

// The log file of the running application: one text file per run in the
// user's preferences folder, named after the product with a number from 1 to
// 20 ("QuarexViewer_3.log"), emptied at the first use and headed by the
// product, hardware and folder reports. Every entry opens the file for
// appending and closes it again, so the file is complete on disk at every
// moment and may be shown or copied while the application runs.
//
// Any thread may log: one lock serialises the entries, which never
// interleave. No operation throws; when the file cannot be opened the
// entries are dropped and the application goes on without a log.
//
// A singleton torn down in destruction phase 5. Should a singleton torn down
// after it still log, the protocol comes back and appends to the same file.
class ErrorProtocol
{
public:
    static ErrorProtocol& instance();
    static const ErrorProtocol& const_instance();

    virtual ~ErrorProtocol();

    // "%1:%2 ASSERT FAILED in %3: %4" with the source file, the line, the
    // full signature of the calling function and the failed condition's
    // source text. Called only when the check failed; the caller goes on.
    void log_assert(const char* condition, const char* function, const char* file, unsigned line) const;
    // The text and a line feed.
    void log_message(const std::string& text) const;
    // The text alone: command texts bring their own line ends.
    void log_command(const std::string& text) const;
    void log_exception(const nquarex::Exception& exception) const;
    void log_exception(const std::exception& exception) const;
    void log_fatal_error(const std::string& text) const;
    void log_fatal_error(const nquarex::Exception& exception) const;
    void log_fatal_error(const std::exception& exception) const;

    // Full path of this run's log file; empty when no folder was available.
    const std::string& log_file_name() const { return m_log_file_name; }

protected:
    // Chooses the file in the user's preferences folder, empties it and
    // writes the header.
    ErrorProtocol();
    // Logs into base + "_" + n + ".log" instead; for other products and tests.
    explicit ErrorProtocol(const std::string& base);

    // The first of base_1.log to base_20.log that does not exist; with all
    // twenty there, the one written least recently (the lower number on
    // equal times).
    static std::string choose_log_file(const std::string& base);

private:
    friend class ErrorProtocolOutput;
    friend class rkBase::TrkDestructor<ErrorProtocol>;
    friend struct std::default_delete<ErrorProtocol>;

    ErrorProtocol(const ErrorProtocol&) = delete;
    ErrorProtocol& operator=(const ErrorProtocol&) = delete;

    // Creates the singleton on first use.
    static std::unique_ptr<ErrorProtocol>& get_instance();
    // Empties the holder; nothing when it is empty already.
    static void destroy_instance();

    static std::unique_ptr<ErrorProtocol> s_holder;

    // Empties the file and writes the header.
    void open_log();
    // Opens the file for appending under the lock held by the caller; false
    // when it cannot be opened.
    bool open_for_append(std::ofstream& stream) const;
    // Writes one entry under the lock.
    template<class Writer>
    void write_entry(Writer writer) const;

    std::string m_log_file_name;
    mutable std::mutex m_mutex;
};

} // namespace nquarex::housekeeping

// A consistency check that logs and carries on: when condition is false, the
// protocol gets one "ASSERT FAILED" line with the condition's source text.
#define NQUAREX_CHECK(condition) NQUAREX_CHECK_TEXT((condition), #condition)

// The same with the condition text given, where the logged text names the
// check in other words than the expression.
#define NQUAREX_CHECK_TEXT(condition, text)                                                                  \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::nquarex::housekeeping::ErrorProtocol::const_instance().log_assert(                             \
                text, __PRETTY_FUNCTION__, __FILE__, __LINE__);                                              \
    } while (false)
