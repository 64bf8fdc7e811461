#include "tools/gui/ToolTaskRunner.h"

#include "tools/gui/Tool.h"
#include "tools/gui/ToolProgress.h"

#include <QWidget>

namespace nquarex::tools::gui {

ToolTaskRunner::ToolTaskRunner(Tool* tool, QWidget* widget, const housekeeping::DocumentId& id)
    : AbstractTaskRunner(id, tool)
    , m_tool(tool)
    , m_widget(widget)
{
    if (m_tool)
        connect(m_tool->get_progress(), &ToolProgress::progress_cancelled, this,
            &ToolTaskRunner::cancel_progress_slot);
}

ToolTaskRunner::~ToolTaskRunner() = default;

void ToolTaskRunner::startingTask(bool canCancel)
{
    AbstractTaskRunner::startingTask(canCancel);
    if (m_widget)
        m_widget->setEnabled(false);
    if (m_tool) {
        m_tool->progress_started_impl(canCancel);
        m_tool->get_progress()->ensure_progress_is_started();
    }
    ToolProgress::raiseGuards();
}

void ToolTaskRunner::endingTask()
{
    ToolProgress::lowerGuards();
    if (m_tool) {
        m_tool->progress_finished_impl();
        m_tool->get_progress()->ensure_progress_is_stopped();
    }
    if (m_widget)
        m_widget->setEnabled(true);
    AbstractTaskRunner::endingTask();
}

void ToolTaskRunner::set_caption_slot(const QString& caption)
{
    if (m_tool)
        m_tool->progress_caption_impl(caption);
}

void ToolTaskRunner::set_progress_slot(int value)
{
    if (m_tool)
        m_tool->progress_changed_impl(value);
}

void ToolTaskRunner::determinate_changed_slot(bool nonDeterminate)
{
    if (m_tool)
        m_tool->progress_determinate_changed_impl(nonDeterminate);
}

} // namespace nquarex::tools::gui
