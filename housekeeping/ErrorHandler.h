#pragma once

#include "base/core/TrkDestructor.h"

#include <QMessageBox>
#include <QObject>

#include <exception>
#include <memory>
#include <string>

namespace nquarex {
class Exception;
}

namespace nquarex::housekeeping {

// The user-facing side of error reporting: logs and shows warnings
// (message), logs exceptions and command texts without showing anything
// (report_exception, report_command), and ends the application on an error
// it cannot recover from (fatal_error): the error is logged, shown in a
// critical box that names the log file, the user is offered to save a copy
// of the log, and the main loop is asked to end. The fatal road returns to
// its caller; the application ends when control is back in the event loop.
//
// Boxes and dialogs appear on the handler's thread, the GUI thread, only. A
// warning asked for on another thread while the main loop runs is shown on
// the GUI thread and the asking thread waits for the answer; such a thread
// must not be one that the GUI thread is waiting for. Without a running main
// loop the warning is logged and answered Ok.
//
// A singleton torn down in destruction phase 5.
class ErrorHandler : public QObject
{
    Q_OBJECT

public:
    static ErrorHandler& instance();
    static const ErrorHandler& const_instance();

    // Logs the text and shows a warning box; returns the button pressed.
    QMessageBox::StandardButton message(
        const std::string& title, const std::string& text, QMessageBox::StandardButtons buttons);
    // Logs the exception; the box shows its text.
    QMessageBox::StandardButton message(
        const std::string& title, const nquarex::Exception& exception, QMessageBox::StandardButtons buttons);
    QMessageBox::StandardButton message(
        const std::string& title, const std::exception& exception, QMessageBox::StandardButtons buttons);

    void report_exception(const std::string& text);
    void report_exception(const nquarex::Exception& exception);
    void report_exception(const std::exception& exception);
    // Writes the text to the log as it is (command texts end their lines).
    void report_command(const std::string& text);

    void fatal_error(const std::string& text);
    void fatal_error(const nquarex::Exception& exception);
    void fatal_error(const std::exception& exception);

    // Asks whether to save the log; true when it was saved.
    bool request_save_log_file(const std::string& title) const;
    // Lets the user choose a file and copies the log there.
    bool save_log_file() const;

private:
    friend class rkBase::TrkDestructor<ErrorHandler>;
    friend struct std::default_delete<ErrorHandler>;

    ErrorHandler();
    ~ErrorHandler() override;
    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;

    static std::unique_ptr<ErrorHandler>& get_instance();
    static void destroy_instance();
    static std::unique_ptr<ErrorHandler> s_holder;

    bool on_handler_thread() const;
    // The warning box, on the handler's thread; from another thread it is
    // shown there while the caller waits, or answered Ok without a loop.
    QMessageBox::StandardButton warning(
        const std::string& title, const std::string& text, QMessageBox::StandardButtons buttons);
    // Shows the failure text and offers the log, or writes the text to the
    // standard error stream; then leaves the main loop.
    void fatal_road(const std::string& detail, bool boxWithoutWindow);
    std::string failure_error_message(const std::string& detail) const;
};

} // namespace nquarex::housekeeping
