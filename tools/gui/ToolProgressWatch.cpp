#include "tools/gui/ToolProgressWatch.h"

#include "tools/gui/ToolProgress.h"

#include <QWidget>

namespace nquarex::tools::gui {

ToolProgressWatch::ToolProgressWatch(
    ToolProgress* progress, QWidget* widget, const housekeeping::DocumentId& id, bool canCancel)
    : m_progress(progress)
    , m_widget(widget)
{
    if (m_progress)
        m_progress->start_progress(id, canCancel);
    if (m_widget)
        m_widget->setEnabled(false);
}

ToolProgressWatch::~ToolProgressWatch()
{
    if (m_progress)
        m_progress->finish_progress();
    if (m_widget)
        m_widget->setEnabled(true);
}

} // namespace nquarex::tools::gui
