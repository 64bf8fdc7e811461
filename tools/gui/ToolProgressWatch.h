#pragma once

#include "housekeeping/DocumentId.h"

class QWidget;

namespace nquarex::tools::gui {

class ToolProgress;

// Runs a tool's progress for the life of the watch and disables a widget
// meanwhile. Neither the progress nor the widget is owned; either may be null.
class ToolProgressWatch
{
public:
    ToolProgressWatch(ToolProgress* progress, QWidget* widget, const housekeeping::DocumentId& id, bool canCancel);
    ~ToolProgressWatch();
    ToolProgressWatch(const ToolProgressWatch&) = default;
    ToolProgressWatch& operator=(const ToolProgressWatch&) = default;

    ToolProgress* progress() const { return m_progress; }
    ToolProgress* operator->() const { return m_progress; }

private:
    ToolProgress* m_progress;
    QWidget* m_widget;
};

} // namespace nquarex::tools::gui
