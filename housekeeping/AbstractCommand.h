#pragma once

#include "housekeeping/CommandDetails.h"
#include "housekeeping/CommandId.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/Runnable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::housekeeping {

// A change of a document that the user can undo: model edits, imports, set
// and attribute changes and the tools' commands all derive from it. A
// command knows its document, carries the details that the undo and redo
// lists show, and implements four steps: remember what it will change, do
// the change, undo it, and roll back a change that was interrupted.
//
// Commands are handed to CommandManager::insert in a shared pointer and
// owned by their document's history from then on; they are never run
// directly. Each run goes through a fresh Execute (do, redo) or UnExecute
// (undo) runnable, which brackets the step with the progress reporter,
// decides what an exception out of the step means, sends a CommandMessage
// and writes one log entry:
//
// - CancelCommandException: rolled back silently, the run failed;
// - FailedCommandException: shown in a box titled "Error", rolled back,
//   the run failed;
// - any other exception: the fatal road (logged, shown, the main loop ends).
//
// Runs are synchronous on the calling thread, the GUI thread.
class AbstractCommand
{
public:
    class Execute;
    class UnExecute;

    virtual ~AbstractCommand();

    // The number of elementary changes (a composite: its children).
    virtual std::uint64_t size() const;
    // Notes one geo before a model command changes it.
    virtual void rememberGeo(std::uint64_t geo);
    // Reverts what a do step changed before it was interrupted.
    virtual void rollback() = 0;
    // Merges other into this command; whether anything was merged.
    virtual bool stackWith(std::shared_ptr<AbstractCommand> other);

    const std::string& name() const { return m_details.name(); }
    void setName(const std::string& name) { m_details.setName(name); }
    void setDescription(const std::string& description) { m_details.setDescription(description); }
    // The text alone on an empty description, else joined with ", ".
    void appendDescription(const std::string& text);
    void setIcon(const QIcon& icon) { m_details.setIcon(icon); }
    const CommandDetails& details() const { return m_details; }
    const CommandId& id() const { return m_id; }
    const DocumentId& document_id() const { return m_document_id; }

    bool validUndo() const { return m_valid_undo; }
    bool set_document_busy() const { return m_document_busy; }
    bool stackIndenticalCommand() const { return m_stack_identical; }
    bool shouldClearRedoWhenUndoing() const { return m_clear_redo_when_undoing; }
    bool empty() const { return size() == 0; }

    // The reporter of the steps; may be null; not owned.
    void setProgress(rkBase::AbstractProgress* progress) { m_progress = progress; }

    // A do run of this command; marks the document modified. Raises the
    // document manager's "Document does not exist" for a closed document.
    std::unique_ptr<Execute> execute_runnable();
    std::unique_ptr<UnExecute> unexecute_runnable();

protected:
    AbstractCommand(DocumentId document, const std::string& name);
    AbstractCommand(const AbstractCommand& other) = default;
    AbstractCommand& operator=(const AbstractCommand& other) = default;

    // Captures what do_command() will change.
    virtual void remember() = 0;
    virtual void do_command() = 0;
    // Reverts exactly what the last do_command() changed.
    virtual void undo_command() = 0;
    // Told at the end of every do and undo run whether the step succeeded.
    virtual void finished(bool success);

    // Reports a percentage; throws CancelCommandException when the cancelled
    // flag is set. Nothing without a reporter.
    void progress(unsigned percentage) const;
    void progress_text(const std::string& text) const;

    // The command is recorded in the undo history (false: it runs, no entry).
    bool m_valid_undo = true;
    // The document is marked busy while the command runs.
    bool m_document_busy = true;
    // The command may be merged into the previous one of the history.
    bool m_stack_identical = false;
    // Undoing the command clears the redo stack; it cannot be redone.
    bool m_clear_redo_when_undoing = false;
    // A cancellation was requested; the next progress report throws. A
    // subclass that sets it from another thread must make the write visible.
    bool m_cancelled = false;

private:
    friend class CompositeCommand;

    void throw_if_cancelled() const;

    CommandDetails m_details;
    CommandId m_id;
    DocumentId m_document_id;
    rkBase::AbstractProgress* m_progress = nullptr;
};

// The do step of one run (first run and redo).
class AbstractCommand::Execute : public Runnable
{
public:
    enum Outcome
    {
        NotRun,
        Succeeded,
        // Cancelled or failed: the step was rolled back.
        RolledBack,
        // The fatal road was taken; nothing was rolled back.
        Fatal
    };

    explicit Execute(AbstractCommand* command);
    ~Execute() override;

    // The do run; an exception of remember() leaves it unreported.
    void run(bool redo) override;
    Outcome outcome() const { return m_outcome; }

private:
    AbstractCommand* m_command;
    Outcome m_outcome = NotRun;
};

// The undo step of one run; it has no failed outcome.
class AbstractCommand::UnExecute : public Runnable
{
public:
    explicit UnExecute(AbstractCommand* command);
    ~UnExecute() override;

    void run(bool redo) override;

private:
    AbstractCommand* m_command;
};

} // namespace nquarex::housekeeping
