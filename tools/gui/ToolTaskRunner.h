#pragma once

#include "model/utilities/AbstractTaskRunner.h"

class QWidget;

namespace nquarex::tools::gui {

class Tool;

// Runs a model task for a tool: the task's reports go straight to the
// tool's progress hooks, the tool's progress counts as started while the
// task runs, the main window's guards are up, an optional widget is
// disabled, and cancelling the tool's progress cancels the task.
class ToolTaskRunner : public model::mdl_utilities::AbstractTaskRunner
{
    Q_OBJECT

public:
    // The tool becomes the runner's Qt parent. The widget is not owned.
    ToolTaskRunner(Tool* tool, QWidget* widget, const housekeeping::DocumentId& id);
    ~ToolTaskRunner() override;

protected:
    void startingTask(bool canCancel) override;
    void endingTask() override;

protected slots:
    void set_caption_slot(const QString& caption) override;
    void set_progress_slot(int value) override;
    void determinate_changed_slot(bool nonDeterminate) override;

private:
    Tool* m_tool;
    QWidget* m_widget;
};

} // namespace nquarex::tools::gui
