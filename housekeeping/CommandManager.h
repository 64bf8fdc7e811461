#pragma once

#include "base/core/TrkDestructor.h"
#include "housekeeping/CommandId.h"
#include "housekeeping/DocumentId.h"
#include "utilities/IdCreator.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace nquarex::housekeeping {

class AbstractCommand;

// The single road by which a change enters a document: insert() records a
// command in its document's history and runs it, undo() and redo() move
// commands between the history's stacks and run their steps. All three run
// behind one lock, with the document marked busy while a command that asks
// for it runs; every run ends with a CommandMessage.
//
// A do run that was cancelled or failed (and so rolled back) leaves the
// history as it was before: a new command is taken off the undo stack, a
// redone one goes back onto the redo stack. A later undo therefore never
// reverts a change that was not made.
//
// The lock is not recursive: a command's steps and the receivers of the
// messages sent during a run must not insert, undo or redo. All callers are
// on the GUI thread. A singleton torn down in destruction phase 5.
class CommandManager : public utilities::IdCreator
{
public:
    static CommandManager& instance();
    static const CommandManager& const_instance();

    virtual ~CommandManager();

    // A new command identifier; may be called at any time, also inside a run.
    CommandId createId();

    // Records and runs the command; the flag has no effect. After finish()
    // the command is dropped. Raises "Document does not exist" for a closed
    // document before anything is recorded.
    void insert(std::shared_ptr<AbstractCommand> command, bool flag = false);
    // Undoes the newest undoable command of the document; nothing without one.
    void undo(DocumentId document);
    // Redoes the most recently undone command of the document.
    void redo(DocumentId document);
    // From now on insert() drops every command; undo and redo still work.
    void finish();

private:
    friend class rkBase::TrkDestructor<CommandManager>;
    friend struct std::default_delete<CommandManager>;

    CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    static std::unique_ptr<CommandManager>& get_instance();
    static void destroy_instance();
    static std::unique_ptr<CommandManager> s_holder;

    std::mutex m_mutex;
    std::atomic<bool> m_finished {false};
};

} // namespace nquarex::housekeeping
