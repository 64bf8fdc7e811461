#include "docview/gui/ViewBarToolButton.h"

namespace nquarex::docview::gui {

ViewBarToolButton::ViewBarToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

void ViewBarToolButton::blockPressReleaseEvent()
{
    m_pressAccepted = false;
    m_releaseAccepted = false;
}

void ViewBarToolButton::resetPressReleaseEvent()
{
    m_pressAccepted = true;
    m_releaseAccepted = true;
}

void ViewBarToolButton::mousePressEvent(QMouseEvent* event)
{
    if (m_pressAccepted)
        QToolButton::mousePressEvent(event);
    else
        emit resetIgnoreMousePress();
    m_pressAccepted = true;
}

void ViewBarToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_releaseAccepted)
        QToolButton::mouseReleaseEvent(event);
    m_releaseAccepted = true;
}

} // namespace nquarex::docview::gui
