#include "housekeeping/AbstractDocumentHistory.h"

#include "housekeeping/AbstractCommand.h"
#include "housekeeping/DocumentHistoryMsg.h"

namespace nquarex::housekeeping {

namespace {

void announce()
{
    Message::dispatch(DocumentHistoryMsg::instance());
}

std::vector<CommandDetails> newest_details(
    const std::vector<std::shared_ptr<AbstractCommand>>& stack, std::uint64_t count)
{
    std::vector<CommandDetails> details;
    for (auto command = stack.rbegin(); command != stack.rend() && details.size() < count; ++command)
        details.push_back((*command)->details());
    return details;
}

} // namespace

AbstractDocumentHistory::AbstractDocumentHistory() = default;

AbstractDocumentHistory::~AbstractDocumentHistory() = default;

void AbstractDocumentHistory::insertUndoCommand(const std::shared_ptr<AbstractCommand>& command)
{
    if (command && command->validUndo()) {
        bool merged = false;
        if (!m_undo.empty()) {
            const std::shared_ptr<AbstractCommand>& newest = m_undo.back();
            if (command->stackIndenticalCommand() && newest->stackIndenticalCommand())
                merged = newest->stackWith(command);
        }
        if (!merged)
            m_undo.push_back(command);
        m_redo.clear();
    }
    announce();
}

std::shared_ptr<AbstractCommand> AbstractDocumentHistory::transferUndoCommand()
{
    if (m_undo.empty())
        return std::shared_ptr<AbstractCommand>();
    std::shared_ptr<AbstractCommand> command = m_undo.back();
    if (command->shouldClearRedoWhenUndoing())
        m_redo.clear();
    else
        m_redo.push_back(command);
    m_undo.pop_back();
    announce();
    return command;
}

std::shared_ptr<AbstractCommand> AbstractDocumentHistory::transferRedoCommand()
{
    if (m_redo.empty())
        return std::shared_ptr<AbstractCommand>();
    std::shared_ptr<AbstractCommand> command = m_redo.back();
    m_undo.push_back(command);
    m_redo.pop_back();
    announce();
    return command;
}

void AbstractDocumentHistory::removeLastUndo()
{
    if (!m_undo.empty())
        m_undo.pop_back();
}

void AbstractDocumentHistory::returnLastUndoToRedo()
{
    if (m_undo.empty())
        return;
    m_redo.push_back(m_undo.back());
    m_undo.pop_back();
}

std::shared_ptr<AbstractCommand> AbstractDocumentHistory::lastUndoCommand() const
{
    return m_undo.empty() ? std::shared_ptr<AbstractCommand>() : m_undo.back();
}

std::shared_ptr<AbstractCommand> AbstractDocumentHistory::lastRedoCommand() const
{
    return m_redo.empty() ? std::shared_ptr<AbstractCommand>() : m_redo.back();
}

std::vector<CommandDetails> AbstractDocumentHistory::getUndoCommandDetails(const std::uint64_t& count) const
{
    return newest_details(m_undo, count);
}

std::vector<CommandDetails> AbstractDocumentHistory::getRedoCommandDetails(const std::uint64_t& count) const
{
    return newest_details(m_redo, count);
}

} // namespace nquarex::housekeeping
