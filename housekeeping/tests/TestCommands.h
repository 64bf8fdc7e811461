#pragma once

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/AbstractCommand.h"
#include "housekeeping/CompositeCommand.h"

#include <string>
#include <vector>

namespace hk_test {

// The "model" that the test commands change: a number, and the steps that
// reached it in order.
struct Ledger
{
    int value = 0;
    std::vector<std::string> steps;
};

// Adds an amount to the ledger; can fail in every way a do step can, after
// it has changed the ledger, so that a missing rollback shows.
class AddCommand : public nquarex::housekeeping::AbstractCommand
{
public:
    enum Failure
    {
        None,
        Cancel, // throws CancelCommandException
        Fail, // throws FailedCommandException
        Fatal, // throws a standard exception
        FatalSystem, // throws the system's exception of another kind
        Unknown, // throws something that is no exception class
        CancelThroughProgress, // sets the cancelled flag and reports progress
        RememberFails // its remember step throws a standard exception
    };

    AddCommand(
        nquarex::housekeeping::DocumentId document, const std::string& name, Ledger& ledger, int amount);

    void rollback() override;
    // Merges a following AddCommand when merging is allowed.
    bool stackWith(std::shared_ptr<AbstractCommand> other) override;

    Failure failure = None;
    int amount;
    bool cancelledAfterRun() const { return m_cancelled; }
    void allowMerging() { m_stack_identical = true; }
    void keepNoHistory() { m_valid_undo = false; }
    void keepNoRedo() { m_clear_redo_when_undoing = true; }
    void noBusyMark() { m_document_busy = false; }
    void cancel() { m_cancelled = true; }

    using AbstractCommand::progress;
    using AbstractCommand::progress_text;

protected:
    void remember() override;
    void do_command() override;
    void undo_command() override;
    void finished(bool success) override;

private:
    Ledger& m_ledger;
    // What this command's own do step added, for its rollback.
    int m_applied = 0;
    // What its undo takes away: its own change and those merged into it.
    int m_undo_amount = 0;
};

// Records the calls of the commands to their reporter.
class RecordingProgress : public rkBase::AbstractProgress
{
public:
    std::vector<std::string> calls;

    void set_caption(const QString& caption) override { calls.push_back("caption " + caption.toStdString()); }
    bool set_progress(int value) override
    {
        calls.push_back("progress " + std::to_string(value));
        return false;
    }
    int get_progress() override { return 0; }
    void start_progress(bool canCancel) override
    {
        calls.push_back(std::string("start ") + (canCancel ? "cancellable" : "fixed"));
    }
    void finish_progress() override { calls.push_back("finish"); }
    void pause_progress() override { }
    bool is_cancelled() override { return false; }
    bool is_started() override { return false; }
    void set_non_determinate(bool) override { }
};

} // namespace hk_test
