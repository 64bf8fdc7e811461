#pragma once

#include <QPoint>
#include <Qt>

class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace nquarex::docview {

// A Qt input event as a view hands it to the tool manager, with the kind of
// widget it came from. The event is not owned and must outlive the wrapper.
// The model browser makes one without an event to ask for a context menu:
// only viewportType() may be read from that one.
class AbstractEvent
{
public:
    enum ViewportType : int {
        VIEWPORT_3D = 0,
        VIEWPORT_2D = 1,
        VIEWPORT_TABLE = 2,
        VIEWPORT_TREE = 3,
        VIEWPORT_OTHER = 4,
    };

    explicit AbstractEvent(ViewportType type);
    AbstractEvent(QMouseEvent* event, ViewportType type);
    AbstractEvent(QKeyEvent* event, ViewportType type);
    AbstractEvent(QWheelEvent* event, ViewportType type);

    ViewportType viewportType() const { return m_viewport_type; }
    QInputEvent* event() const { return m_event; }

    // The mouse event's button; NoButton for key and wheel events.
    Qt::MouseButton button() const;
    // The buttons held during a mouse or wheel event; none for a key event.
    Qt::MouseButtons buttons() const;
    // The key of a key event; Qt::Key_unknown for mouse and wheel events.
    int key() const;
    Qt::KeyboardModifiers modifiers() const;
    // The widget position of a mouse or wheel event; (0, 0) for a key event.
    QPoint position() const;
    // The wheel's delta; 0 for mouse and key events.
    int wheelDelta() const;
    // For a key event that presses or releases Alt itself, Qt has already
    // toggled the flag, so the answer is the state after the event.
    bool wasAltDown() const;
    bool wasShiftDown() const;
    bool wasCtrlDown() const;
    // Control, as on the platforms where the command key maps to it; Qt's
    // Meta modifier does not count.
    bool wasMetaDown() const;

private:
    enum Kind : int { Mouse = 0, Key = 1, Wheel = 2 };

    ViewportType m_viewport_type;
    int m_kind = Mouse;
    QInputEvent* m_event = nullptr;
};

} // namespace nquarex::docview
