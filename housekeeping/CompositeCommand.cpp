#include "housekeeping/CompositeCommand.h"

#include "housekeeping/CommandExceptions.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"

#include <QObject>

namespace nquarex::housekeeping {

CompositeCommand::CompositeCommand(const DocumentId& document, const std::string& name, bool stack_identical)
    : AbstractCommand(document, name)
{
    m_stack_identical = stack_identical;
}

CompositeCommand::~CompositeCommand() = default;

void CompositeCommand::push_back(std::shared_ptr<AbstractCommand> command)
{
    NQUAREX_CHECK_TEXT(command, "utilities::valid_pointer(command)");
    if (command)
        m_commands.emplace_back(std::move(command), false);
}

void CompositeCommand::clear()
{
    m_commands.clear();
}

std::uint64_t CompositeCommand::size() const
{
    return m_commands.size();
}

void CompositeCommand::remember()
{
    if (details().description().empty() && m_commands.size() == 1 && m_commands.front().first)
        setDescription(m_commands.front().first->details().description());
}

void CompositeCommand::do_command()
{
    bool goOnWithoutAsking = false;
    for (std::size_t index = 0; index < m_commands.size(); ++index) {
        auto& [child, done] = m_commands[index];
        if (!child)
            continue;
        try {
            child->remember();
            done = true;
            child->do_command();
            child->finished(true);
        } catch (CancelCommandException&) {
            child->rollback();
            child->m_cancelled = false;
            done = false;
        } catch (FailedCommandException& failure) {
            if (goOnWithoutAsking)
                continue;
            const bool last = index + 1 == m_commands.size();
            const std::string text = failure.what();
            bool cancel = true;
            if (!last) {
                const QMessageBox::StandardButton answer = ErrorHandler::instance().message("Warning",
                    text + "\nContinue ?", QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel);
                cancel = answer == QMessageBox::Cancel;
                goOnWithoutAsking = answer == QMessageBox::YesToAll;
            } else {
                ErrorHandler::instance().message("Warning", text, QMessageBox::Ok);
            }
            if (cancel) {
                CancelCommandException cancellation(
                    7006, QObject::tr("Insertion Cancelled"), __FILE__, __LINE__);
                failure.caught_here(__FILE__, __LINE__);
                cancellation.catch_and_transfer(failure);
                throw cancellation;
            }
        } catch (nquarex::Exception& error) {
            error.caught_here(__FILE__, __LINE__);
            ErrorHandler::instance().fatal_error(error);
        } catch (const std::exception& error) {
            ErrorHandler::instance().fatal_error(
                std::string("An unknown serious error has occured in this Command : ") + error.what());
        } catch (...) {
            ErrorHandler::instance().fatal_error(HousekeepingException(
                2, QObject::tr("An unknown serious error has occured in this Command"), __FILE__, __LINE__));
        }
    }
}

void CompositeCommand::undo_command()
{
    for (auto child = m_commands.rbegin(); child != m_commands.rend(); ++child) {
        if (child->first && child->second) {
            child->first->undo_command();
            child->first->finished(true);
        }
    }
}

void CompositeCommand::rollback()
{
    for (auto& [child, done] : m_commands) {
        if (child && done)
            child->rollback();
    }
}

void CompositeCommand::finished(bool)
{
}

bool CompositeCommand::stackWith(std::shared_ptr<AbstractCommand> other)
{
    if (!m_stack_identical)
        return false;
    std::vector<std::shared_ptr<AbstractCommand>> partners;
    if (const auto composite = std::dynamic_pointer_cast<CompositeCommand>(other)) {
        for (const auto& child : composite->m_commands)
            partners.push_back(child.first);
    } else {
        partners.push_back(other);
    }
    bool merged = false;
    for (auto& [child, done] : m_commands) {
        if (!child)
            continue;
        for (const auto& partner : partners)
            merged = child->stackWith(partner) || merged;
    }
    return merged;
}

} // namespace nquarex::housekeeping
