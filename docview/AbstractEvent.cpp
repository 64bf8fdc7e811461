#include "docview/AbstractEvent.h"

#include "housekeeping/ApplicationManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace nquarex::docview {

AbstractEvent::AbstractEvent(ViewportType type)
    : m_viewport_type(type)
{
}

AbstractEvent::AbstractEvent(QMouseEvent* event, ViewportType type)
    : m_viewport_type(type)
    , m_kind(Mouse)
    , m_event(event)
{
}

AbstractEvent::AbstractEvent(QKeyEvent* event, ViewportType type)
    : m_viewport_type(type)
    , m_kind(Key)
    , m_event(event)
{
}

AbstractEvent::AbstractEvent(QWheelEvent* event, ViewportType type)
    : m_viewport_type(type)
    , m_kind(Wheel)
    , m_event(event)
{
}

Qt::MouseButton AbstractEvent::button() const
{
    return m_kind == Mouse ? static_cast<QMouseEvent*>(m_event)->button() : Qt::NoButton;
}

Qt::MouseButtons AbstractEvent::buttons() const
{
    switch (m_kind) {
    case Mouse:
        return static_cast<QMouseEvent*>(m_event)->buttons();
    case Wheel:
        return static_cast<QWheelEvent*>(m_event)->buttons();
    default:
        return Qt::NoButton;
    }
}

int AbstractEvent::key() const
{
    return m_kind == Key ? static_cast<QKeyEvent*>(m_event)->key() : int(Qt::Key_unknown);
}

Qt::KeyboardModifiers AbstractEvent::modifiers() const
{
    return m_event->modifiers();
}

QPoint AbstractEvent::position() const
{
    switch (m_kind) {
    case Mouse:
        return static_cast<QMouseEvent*>(m_event)->pos();
    case Wheel:
        return static_cast<QWheelEvent*>(m_event)->position().toPoint();
    default:
        return QPoint();
    }
}

int AbstractEvent::wheelDelta() const
{
    if (m_kind != Wheel)
        return 0;
    const QWheelEvent* wheel = static_cast<QWheelEvent*>(m_event);
    const QPoint delta = wheel->angleDelta();
    // One axis moves at a time; a horizontal wheel reports on x.
    return delta.y() != 0 ? delta.y() : delta.x();
}

bool AbstractEvent::wasAltDown() const
{
    switch (m_kind) {
    case Mouse:
        return (m_event->modifiers() & housekeeping::ApplicationManager::const_instance().keyboardModifier()) != 0;
    case Key:
        return static_cast<QKeyEvent*>(m_event)->modifiers().testFlag(Qt::AltModifier);
    default:
        return m_event->modifiers().testFlag(Qt::AltModifier);
    }
}

bool AbstractEvent::wasShiftDown() const
{
    return m_event->modifiers().testFlag(Qt::ShiftModifier);
}

bool AbstractEvent::wasCtrlDown() const
{
    return m_event->modifiers().testFlag(Qt::ControlModifier);
}

bool AbstractEvent::wasMetaDown() const
{
    return wasCtrlDown();
}

} // namespace nquarex::docview
