#pragma once

#include "housekeeping/CommandDetails.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::housekeeping {

class AbstractCommand;

// The undo and redo stacks of one document's commands, newest at the back.
// The command manager records, transfers and runs commands through it, the
// undo and redo controller lists the commands' details; every change of the
// stacks is announced with a DocumentHistoryMsg. The history owns its
// commands. No lock of its own: it is changed inside the command manager's
// lock and read on the GUI thread.
class AbstractDocumentHistory
{
public:
    AbstractDocumentHistory();
    AbstractDocumentHistory(const AbstractDocumentHistory&) = delete;
    AbstractDocumentHistory& operator=(const AbstractDocumentHistory&) = delete;
    virtual ~AbstractDocumentHistory();

    bool empty() const { return m_undo.empty() && m_redo.empty(); }
    std::uint64_t undoSize() const { return m_undo.size(); }
    std::uint64_t redoSize() const { return m_redo.size(); }

    // Records a command that is about to run: merged into the newest one
    // when both allow it, else pushed; either way the redo stack is cleared.
    // A command that keeps no history changes nothing. Always announced.
    void insertUndoCommand(const std::shared_ptr<AbstractCommand>& command);
    // Takes the newest command off the undo stack for undoing, onto the redo
    // stack unless it clears that when undone; empty when there is none.
    std::shared_ptr<AbstractCommand> transferUndoCommand();
    // Takes the newest command off the redo stack back onto the undo stack.
    std::shared_ptr<AbstractCommand> transferRedoCommand();
    // Drops the newest command of the undo stack, when there is one; sends
    // no message.
    void removeLastUndo();
    // Puts the newest command of the undo stack back onto the redo stack,
    // after a redo of it failed and was rolled back; sends no message.
    void returnLastUndoToRedo();

    // The newest command of each stack, or empty.
    std::shared_ptr<AbstractCommand> lastUndoCommand() const;
    std::shared_ptr<AbstractCommand> lastRedoCommand() const;

    // Copies of the details of at most count newest commands, newest first.
    std::vector<CommandDetails> getUndoCommandDetails(const std::uint64_t& count) const;
    std::vector<CommandDetails> getRedoCommandDetails(const std::uint64_t& count) const;

private:
    std::vector<std::shared_ptr<AbstractCommand>> m_undo;
    std::vector<std::shared_ptr<AbstractCommand>> m_redo;
};

} // namespace nquarex::housekeeping
