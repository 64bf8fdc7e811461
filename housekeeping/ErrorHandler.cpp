#include "housekeeping/ErrorHandler.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "utilities/Exception.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QThread>

#include <iostream>
#include <sstream>

namespace nquarex::housekeeping {

std::unique_ptr<ErrorHandler> ErrorHandler::s_holder;

ErrorHandler::ErrorHandler()
{
    // Boxes belong to the GUI thread, whichever thread asked first.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (thread() != application->thread())
            moveToThread(application->thread());
    }
}

ErrorHandler::~ErrorHandler() = default;

std::unique_ptr<ErrorHandler>& ErrorHandler::get_instance()
{
    static bool destructorMade = false;
    if (!s_holder)
        s_holder.reset(new ErrorHandler());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<ErrorHandler>(s_holder.get(), rkBase::rkDestructionPhase(5));
    }
    return s_holder;
}

void ErrorHandler::destroy_instance()
{
    s_holder.reset();
}

ErrorHandler& ErrorHandler::instance()
{
    return *get_instance();
}

const ErrorHandler& ErrorHandler::const_instance()
{
    return *get_instance();
}

bool ErrorHandler::on_handler_thread() const
{
    return QThread::currentThread() == thread() && qobject_cast<QApplication*>(QCoreApplication::instance());
}

QMessageBox::StandardButton ErrorHandler::warning(
    const std::string& title, const std::string& text, QMessageBox::StandardButtons buttons)
{
    const auto show = [&title, &text, buttons] {
        return QMessageBox::warning(QApplication::activeWindow(), QString::fromStdString(title),
            QString::fromStdString(text), buttons, QMessageBox::NoButton);
    };
    if (on_handler_thread())
        return show();
    // The question goes to the GUI thread, which must be running its loop to
    // take it; the asking thread waits for the answer.
    const bool loopRuns = qobject_cast<QApplication*>(QCoreApplication::instance())
        && ApplicationManager::const_instance().in_main_loop() && QThread::currentThread() != thread();
    if (!loopRuns)
        return QMessageBox::Ok;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QMetaObject::invokeMethod(
        this, [&answer, &show] { answer = show(); }, Qt::BlockingQueuedConnection);
    return answer;
}

QMessageBox::StandardButton ErrorHandler::message(
    const std::string& title, const std::string& text, QMessageBox::StandardButtons buttons)
{
    ErrorProtocol::const_instance().log_message(text);
    return warning(title, text, buttons);
}

QMessageBox::StandardButton ErrorHandler::message(
    const std::string& title, const nquarex::Exception& exception, QMessageBox::StandardButtons buttons)
{
    ErrorProtocol::const_instance().log_exception(exception);
    return warning(title, std::string(exception.what()) + "\n", buttons);
}

QMessageBox::StandardButton ErrorHandler::message(
    const std::string& title, const std::exception& exception, QMessageBox::StandardButtons buttons)
{
    ErrorProtocol::const_instance().log_exception(exception);
    return warning(title, std::string(exception.what()) + "\n", buttons);
}

void ErrorHandler::report_exception(const std::string& text)
{
    ErrorProtocol::const_instance().log_message(text);
}

void ErrorHandler::report_exception(const nquarex::Exception& exception)
{
    ErrorProtocol::const_instance().log_exception(exception);
}

void ErrorHandler::report_exception(const std::exception& exception)
{
    ErrorProtocol::const_instance().log_exception(exception);
}

void ErrorHandler::report_command(const std::string& text)
{
    ErrorProtocol::const_instance().log_command(text);
}

void ErrorHandler::fatal_error(const std::string& text)
{
    ErrorProtocol::const_instance().log_fatal_error(text);
    fatal_road(text + "\n\n\n\n", false);
}

void ErrorHandler::fatal_error(const nquarex::Exception& exception)
{
    ErrorProtocol::const_instance().log_fatal_error(exception);
    std::ostringstream detail;
    detail << "A C++ fatal error has occured : \n" << exception << "\n";
    fatal_road(detail.str(), true);
}

void ErrorHandler::fatal_error(const std::exception& exception)
{
    ErrorProtocol::const_instance().log_fatal_error(exception);
    fatal_road(
        std::string("An Exception creating a fatal error has occured : ") + exception.what() + "\n\n\n\n",
        true);
}

void ErrorHandler::fatal_road(const std::string& detail, bool boxWithoutWindow)
{
    const std::string failure = failure_error_message(detail);
    QWidget* window = on_handler_thread() ? QApplication::activeWindow() : nullptr;
    if (on_handler_thread() && (window || boxWithoutWindow)) {
        QMessageBox::critical(window, QStringLiteral("Fatal Error"), QString::fromStdString(failure),
            QMessageBox::Ok, QMessageBox::NoButton);
        request_save_log_file("Quarex Fatal Error");
    } else {
        std::cerr << failure << std::endl;
    }
    ApplicationManager::const_instance().exit_main_loop();
}

std::string ErrorHandler::failure_error_message(const std::string& detail) const
{
    const QString text = QObject::tr("Fatal error!  ")
        + QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name())
        + QObject::tr(" has terminated unexpectedly. Please contact Kestrane with a bug report.")
        + QObject::tr("A full failure report can be found in the file : ")
        + QString::fromStdString(ErrorProtocol::const_instance().log_file_name()) + QObject::tr("\nDetail: ")
        + QString::fromStdString(detail);
    return text.toStdString();
}

bool ErrorHandler::request_save_log_file(const std::string& title) const
{
    if (!on_handler_thread())
        return false;
    const QMessageBox::StandardButton answer = QMessageBox::warning(QApplication::activeWindow(),
        QString::fromStdString(title), QObject::tr("Save error log to file for RKX support"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    return answer == QMessageBox::Yes && save_log_file();
}

bool ErrorHandler::save_log_file() const
{
    if (!on_handler_thread())
        return false;
    const QString target
        = QFileDialog::getSaveFileName(QApplication::activeWindow(), QObject::tr("Save Quarex Error Log"),
            QStringLiteral("Quarex_Error.log"), QObject::tr("Log files (*.log)"));
    if (target.isEmpty())
        return false;
    if (QFile::exists(target))
        QFile::remove(target);
    return QFile::copy(QString::fromStdString(ErrorProtocol::const_instance().log_file_name()), target);
}

} // namespace nquarex::housekeeping
