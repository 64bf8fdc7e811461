#pragma once

#include "housekeeping/DocumentId.h"

#include <QObject>
#include <QString>

namespace nquarex::model::mdl_utilities {

class Task;

// Runs one task to its end for a caller, synchronously for the caller: run()
// returns once the task's computation has finished and taskHasCompleted has
// run. By default the computation runs on a fresh worker thread (owned by the
// runner, kept until the runner goes) while the caller's thread spins a local
// event loop, so that the user interface keeps drawing and progress arrives by
// queued signals. The base marks the document busy for the length of the run;
// subclasses route progress to their display and add their own hooks.
//
// A runner runs one task at a time: run must not be entered again while it
// runs (the local event loop would make that possible).
class AbstractTaskRunner : public QObject
{
    Q_OBJECT

public:
    AbstractTaskRunner(const housekeeping::DocumentId& id, QObject* parent);
    ~AbstractTaskRunner() override;

    // The task is not owned and must outlive the call.
    void run(Task* task);
    // Runs nothing: tasks are only run synchronously, through run.
    void start(Task* task);

    const housekeeping::DocumentId& document_id() const { return m_documentId; }

signals:
    void cancel_task();

protected:
    bool useNonGuiThreadIfRunningATask() const { return m_useThread; }
    void setUseNonGuiThreadIfRunningATask(bool useThread) { m_useThread = useThread; }
    Task* running_task() const { return m_task; }

    virtual void startingTask(bool canCancel);
    virtual void endingTask();

protected slots:
    virtual void set_caption_slot(const QString& caption);
    virtual void set_progress_slot(int value);
    virtual void determinate_changed_slot(bool nonDeterminate);
    // The user pressed cancel in a progress display.
    void cancel_progress_slot();
    // Runs on the runner's thread while the worker waits for the answer.
    void slot_does_user_wish_to_quit(const QString& message);

private:
    housekeeping::DocumentId m_documentId;
    Task* m_task = nullptr;
    bool m_useThread = true;
};

} // namespace nquarex::model::mdl_utilities
