#pragma once

#include "model/utilities/AbstractTaskRunner.h"

namespace nquarex::docview::gui {

// Runs a model task with its progress in the main window's status bars: the
// status bar's cancel button cancels the task, and while it runs closing and
// exiting are blocked and the editing and document actions are off. The
// base marks the document busy and runs the task on a worker thread while
// the caller waits in a local event loop; progress arrives on the GUI thread.
class MainWindowTaskRunner : public model::mdl_utilities::AbstractTaskRunner
{
    Q_OBJECT

public:
    explicit MainWindowTaskRunner(const housekeeping::DocumentId& document);
    ~MainWindowTaskRunner() override;

    // Whether the task runs on a worker thread (the default) or inline.
    void setUseWorkerThread(bool use) { setUseNonGuiThreadIfRunningATask(use); }

protected:
    void startingTask(bool canCancel) override;
    void endingTask() override;

protected slots:
    void set_caption_slot(const QString& caption) override;
    void set_progress_slot(int value) override;
    void determinate_changed_slot(bool nonDeterminate) override;
};

} // namespace nquarex::docview::gui
