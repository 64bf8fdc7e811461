#include "housekeeping/AbstractCommand.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandExceptions.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/CommandMessage.h"
#include "housekeeping/CompositeCommand.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"

#include <QObject>

#include <exception>

namespace nquarex::housekeeping {

namespace {

// The description part and the outcome of one row of a command's log entry.
std::string outcome_row(const AbstractCommand& command, bool succeeded)
{
    std::string row;
    if (!command.details().description().empty())
        row += ": " + command.details().description();
    row += " - ";
    row += succeeded ? "Succeeded." : "Failed.";
    row += "\n";
    return row;
}

// The rows of a composite's children: a tab, "* ", the child and its outcome.
std::string children_rows(const AbstractCommand& command)
{
    const auto* composite = dynamic_cast<const CompositeCommand*>(&command);
    if (!composite)
        return std::string();
    std::string rows;
    for (const auto& [child, done] : composite->commands()) {
        if (child)
            rows += "\t* " + child->name() + outcome_row(*child, done);
    }
    return rows;
}

void send_message(AbstractCommand& command, CommandMessage::CommandType type, bool redo)
{
    CommandMessage* message = CommandMessage::instance();
    message->id(command.id());
    message->command(&command);
    message->document_id(command.document_id());
    message->setAsRedoCommand(redo);
    message->command_type(type);
    Message::dispatch(message);
}

} // namespace

AbstractCommand::AbstractCommand(DocumentId document, const std::string& name)
    : m_details(name, std::string(), QIcon())
    , m_id(CommandManager::instance().createId())
    , m_document_id(document)
{
}

AbstractCommand::~AbstractCommand() = default;

std::uint64_t AbstractCommand::size() const
{
    return 1;
}

void AbstractCommand::rememberGeo(std::uint64_t)
{
}

bool AbstractCommand::stackWith(std::shared_ptr<AbstractCommand>)
{
    return false;
}

void AbstractCommand::finished(bool)
{
}

void AbstractCommand::appendDescription(const std::string& text)
{
    if (m_details.description().empty())
        m_details.setDescription(text);
    else
        m_details.setDescription(m_details.description() + ", " + text);
}

std::unique_ptr<AbstractCommand::Execute> AbstractCommand::execute_runnable()
{
    auto runnable = std::make_unique<Execute>(this);
    DocumentManager::instance().document_from_id(m_document_id).modified(true);
    return runnable;
}

std::unique_ptr<AbstractCommand::UnExecute> AbstractCommand::unexecute_runnable()
{
    return std::make_unique<UnExecute>(this);
}

void AbstractCommand::progress(unsigned percentage) const
{
    if (!m_progress)
        return;
    NQUAREX_CHECK(100 >= percentage);
    throw_if_cancelled();
    m_progress->set_progress(static_cast<int>(percentage));
}

void AbstractCommand::progress_text(const std::string& text) const
{
    if (m_progress)
        m_progress->set_caption(QString::fromStdString(text));
}

void AbstractCommand::throw_if_cancelled() const
{
    if (m_cancelled)
        throw CancelCommandException(1028, QObject::tr("Command was cancelled by user!"), __FILE__, __LINE__);
}

AbstractCommand::Execute::Execute(AbstractCommand* command)
    : m_command(command)
{
}

AbstractCommand::Execute::~Execute() = default;

void AbstractCommand::Execute::run(bool redo)
{
    AbstractCommand& command = *m_command;
    std::string text = "DO>\t" + command.name();
    bool success = true;
    if (command.m_progress)
        command.m_progress->start_progress(false);

    command.remember();
    m_outcome = Succeeded;
    try {
        command.do_command();
    } catch (CancelCommandException&) {
        command.rollback();
        command.m_cancelled = false;
        success = false;
        m_outcome = RolledBack;
    } catch (FailedCommandException& failure) {
        failure.caught_here(__FILE__, __LINE__);
        ErrorHandler::instance().message("Error", failure, QMessageBox::Ok);
        command.rollback();
        success = false;
        m_outcome = RolledBack;
    } catch (nquarex::Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        ErrorHandler::instance().fatal_error(error);
        success = false;
        m_outcome = Fatal;
    } catch (const std::exception& error) {
        ErrorHandler::instance().fatal_error(
            std::string("An unknown serious error has occured in this Command : ") + error.what());
        success = false;
        m_outcome = Fatal;
    } catch (...) {
        ErrorHandler::instance().fatal_error(HousekeepingException(
            2, QObject::tr("An unknown serious error has occured in this Command"), __FILE__, __LINE__));
        success = false;
        m_outcome = Fatal;
    }

    command.finished(success);
    if (command.m_progress)
        command.m_progress->finish_progress();

    text += outcome_row(command, success) + children_rows(command);
    send_message(command, success ? CommandMessage::Done : CommandMessage::Failed, redo);
    ErrorHandler::instance().report_command(text);
}

AbstractCommand::UnExecute::UnExecute(AbstractCommand* command)
    : m_command(command)
{
}

AbstractCommand::UnExecute::~UnExecute() = default;

void AbstractCommand::UnExecute::run(bool redo)
{
    AbstractCommand& command = *m_command;
    std::string text = "UNDO>\t" + command.name();
    if (command.m_progress)
        command.m_progress->start_progress(false);

    const std::string serious = "An unknown serious error has occured in this Command UNDO";
    try {
        command.undo_command();
    } catch (HousekeepingException& error) {
        ErrorHandler::instance().fatal_error(serious + " : " + error.what());
    } catch (nquarex::Exception& error) {
        ErrorHandler::instance().fatal_error(serious + " : " + error.what());
    } catch (const std::exception& error) {
        ErrorHandler::instance().fatal_error(serious + " : " + error.what());
    } catch (...) {
        ErrorHandler::instance().fatal_error(serious);
    }

    command.finished(true);
    if (command.m_progress)
        command.m_progress->finish_progress();

    text += outcome_row(command, true) + children_rows(command);
    send_message(command, CommandMessage::Undone, redo);
    ErrorHandler::instance().report_command(text);
}

} // namespace nquarex::housekeeping
