// Input, draw modes and navigation commands of the 3D viewer.
#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractEvent.h"
#include "docview/AbstractToolManager.h"
#include "docview/AbstractToolManagerFactory.h"
#include "docview/AbstractView.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/ViewFrame.h"
#include "housekeeping/ApplicationManager.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "vedra/src/LightSettings.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osgGA/EventQueue>
#include <osgViewer/GraphicsWindow>
#include <osgViewer/View>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QWheelEvent>

#include <cmath>
#include <map>

namespace nquarex::vedra {

namespace {

constexpr double kPi = 3.141592653589793;
const float kHalfPi = 1.5707963705062866f;
const float kPiF = 3.1415927410125732f;

using Key = osgGA::GUIEventAdapter::KeySymbol;

const std::map<int, int>& keyMap()
{
    static const std::map<int, int> map = [] {
        std::map<int, int> m{
            {Qt::Key_Escape, Key::KEY_Escape},
            {Qt::Key_Delete, Key::KEY_Delete},
            {Qt::Key_Home, Key::KEY_Home},
            {Qt::Key_Enter, Key::KEY_KP_Enter},
            {Qt::Key_End, Key::KEY_End},
            {Qt::Key_Return, Key::KEY_Return},
            {Qt::Key_PageUp, Key::KEY_Page_Up},
            {Qt::Key_PageDown, Key::KEY_Page_Down},
            {Qt::Key_Left, Key::KEY_Left},
            {Qt::Key_Right, Key::KEY_Right},
            {Qt::Key_Up, Key::KEY_Up},
            {Qt::Key_Down, Key::KEY_Down},
            {Qt::Key_Backspace, Key::KEY_BackSpace},
            {Qt::Key_Tab, Key::KEY_Tab},
            {Qt::Key_Space, Key::KEY_Space},
            {Qt::Key_Shift, Key::KEY_Shift_L},
            {Qt::Key_Control, Key::KEY_Control_L},
            {Qt::Key_Meta, Key::KEY_Meta_L},
            {Qt::Key_Alt, Key::KEY_Alt_L},
            {Qt::Key_hyphen, '-'},
            {Qt::Key_Minus, '-'},
            {Qt::Key_Equal, '='},
            {Qt::Key_Plus, '+'},
            {Qt::Key_division, Key::KEY_KP_Divide},
            {Qt::Key_multiply, Key::KEY_KP_Multiply},
            {Qt::Key_Insert, Key::KEY_KP_Insert},
        };
        for (int i = 0; i < 20; ++i)
            m[Qt::Key_F1 + i] = Key::KEY_F1 + i;
        return m;
    }();
    return map;
}

// The frame that holds the view in the main window; null without one.
docview::gui::ViewFrame* frameOf(docview::AbstractView* view)
{
    auto* presentation = docview::gui::DocumentViewPresentation::instance();
    return presentation && view ? presentation->getViewFrame(view) : nullptr;
}

// The tool library's manager, or null in a process without one.
docview::AbstractToolManager* toolManager()
{
    if (docview::AbstractToolManagerFactory::products().empty())
        return nullptr;
    try {
        return &docview::AbstractToolManager::instance();
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool isClick(const QElapsedTimer& pressTime, const QPoint& pressPos, const QPoint& releasePos)
{
    return pressTime.isValid() && pressTime.elapsed() < QApplication::doubleClickInterval()
        && (releasePos - pressPos).manhattanLength() <= 4;
}

} // namespace

int OSGRKXViewer::osgModifierMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= osgGA::GUIEventAdapter::MODKEY_LEFT_SHIFT | osgGA::GUIEventAdapter::MODKEY_RIGHT_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= osgGA::GUIEventAdapter::MODKEY_LEFT_CTRL | osgGA::GUIEventAdapter::MODKEY_RIGHT_CTRL;
    if (modifiers & Qt::AltModifier)
        mask |= osgGA::GUIEventAdapter::MODKEY_LEFT_ALT | osgGA::GUIEventAdapter::MODKEY_RIGHT_ALT;
    return mask;
}

int OSGRKXViewer::osgKey(int qtKey, const QString& text)
{
    const auto& map = keyMap();
    const auto found = map.find(qtKey);
    if (found != map.end())
        return found->second;
    const QByteArray latin = text.toLatin1();
    return latin.isEmpty() ? 0 : static_cast<int>(static_cast<signed char>(latin.at(0)));
}

void OSGRKXViewer::setKeyboardModifiers(QInputEvent* e)
{
    if (!m_graphics_window.valid())
        return;
    m_graphics_window->getEventQueue()->getCurrentEventState()->setModKeyMask(osgModifierMask(e->modifiers()));
}

OSGRKXViewer::ButtonMode OSGRKXViewer::button(Qt::MouseButton qtButton) const
{
    const int preset = housekeeping::ApplicationManager::const_instance().mouseMode();
    switch (qtButton) {
    case Qt::LeftButton:
        if (preset == 1 || preset == 2 || preset == 3)
            return m_map_mode ? PAN_BUTTON : ROTATE_BUTTON;
        if (preset == 4)
            return m_map_mode ? ZOOM_BUTTON : ROTATE_BUTTON;
        return PAN_BUTTON;
    case Qt::MiddleButton:
        if (preset == 1 || preset == 2 || preset == 4)
            return PAN_BUTTON;
        return ZOOM_BUTTON;
    case Qt::RightButton:
        if (preset == 1 || preset == 2 || preset == 4)
            return ZOOM_BUTTON;
        if (preset == 3)
            return PAN_BUTTON;
        return m_map_mode ? PAN_BUTTON : ROTATE_BUTTON;
    default:
        return NO_BUTTON;
    }
}

void OSGRKXViewer::resetOSGEventQueue()
{
    if (!m_graphics_window.valid())
        return;
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    osg::ref_ptr<osgGA::GUIEventAdapter> fresh = new osgGA::GUIEventAdapter;
    fresh->setGraphicsContext(queue->getCurrentEventState()->getGraphicsContext());
    queue->setCurrentEventState(fresh.get());
    queue->syncWindowRectangleWithGraphicsContext();
}

void OSGRKXViewer::endAnimation()
{
    resetOSGEventQueue();
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->finishAnimation();
}

bool OSGRKXViewer::partMode() const
{
    if (!m_view || !m_view->document())
        return false;
    return m_view->model().selection()->partMode();
}

void OSGRKXViewer::setPartMode(bool on)
{
    if (m_view && m_view->document())
        m_view->model().selection()->setPartMode(on);
}

// Keys

void OSGRKXViewer::keyPressEvent(QKeyEvent* e)
{
    setKeyboardModifiers(e);
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    queue->keyPress(osgKey(e->key(), e->text()), queue->getTime());
    QWidget::keyPressEvent(e);

    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (docview::AbstractToolManager* tools = toolManager()) {
        if (tools->keyPressEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D))) {
            e->accept();
            return;
        }
    }

    const bool repeat = e->isAutoRepeat();
    const auto arrow = [&](void (OSGRKXViewer::*rotate)(float, bool), void (OSGRKXViewer::*compass)(),
                           OSGRKManipulator::SpinDirection direction) {
        if (m == Qt::NoModifier)
            (this->*rotate)(30.0f, repeat);
        else if (m == Qt::ShiftModifier)
            (this->*rotate)(3.0f, repeat);
        else if (m == Qt::ControlModifier)
            (this->*compass)();
        else if (m == (Qt::ControlModifier | Qt::ShiftModifier))
            spin(direction);
    };

    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (m == Qt::NoModifier)
            zoom_in();
        break;
    case Qt::Key_Minus:
        if (m == Qt::NoModifier)
            zoom_out();
        break;
    case Qt::Key_Slash:
        viewAll(0.35f);
        break;
    case Qt::Key_L: {
        LightSettings& light = *m_light_settings;
        if (m & Qt::ControlModifier) {
            if (m & Qt::AltModifier) {
                light.azimuth -= 10.0;
                if (light.azimuth < 0.0)
                    light.azimuth += 360.0;
            } else {
                light.azimuth += 10.0;
                if (light.azimuth > 360.0)
                    light.azimuth -= 360.0;
            }
            if (light.mode == 0)
                light.mode = 1;
        } else {
            light.indicator_visible = !light.indicator_visible;
        }
        setLightSettings(nullptr);
        break;
    }
    case Qt::Key_M:
        if (m == Qt::NoModifier)
            map_view();
        break;
    case Qt::Key_T:
        if (m == Qt::NoModifier) {
            if (docview::gui::ViewFrame* frame = frameOf(m_view))
                frame->toggleToolbars();
        }
        break;
    case Qt::Key_F11:
        if (docview::gui::ViewFrame* frame = frameOf(m_view))
            frame->goFullScreen();
        break;
    case Qt::Key_Up:
        arrow(&OSGRKXViewer::rotate_north, &OSGRKXViewer::north, OSGRKManipulator::SPIN_UP);
        break;
    case Qt::Key_Down:
        arrow(&OSGRKXViewer::rotate_south, &OSGRKXViewer::south, OSGRKManipulator::SPIN_DOWN);
        break;
    case Qt::Key_Left:
        arrow(&OSGRKXViewer::rotate_west, &OSGRKXViewer::west, OSGRKManipulator::SPIN_LEFT);
        break;
    case Qt::Key_Right:
        arrow(&OSGRKXViewer::rotate_east, &OSGRKXViewer::east, OSGRKManipulator::SPIN_RIGHT);
        break;
    case Qt::Key_Shift:
        if (m_draw_mode == MODE_NONE || m_draw_mode == MODE_ORIENTATED_RECT || m_draw_mode == MODE_LEFT_PRESSED
            || m_draw_mode == MODE_SEEK) {
            if (m & housekeeping::ApplicationManager::const_instance().keyboardModifier()) {
                setSeekMode(false);
                setPartMode(false);
            } else {
                setPartMode(true);
            }
        }
        break;
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        if (m & Qt::ShiftModifier)
            setPartMode(false);
        else
            setSeekMode(true);
        break;
    default:
        break;
    }
}

void OSGRKXViewer::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat()) {
        e->ignore();
    } else {
        setKeyboardModifiers(e);
        osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
        queue->keyRelease(osgKey(e->key(), e->text()), queue->getTime());
    }
    QWidget::keyReleaseEvent(e);
    if (docview::AbstractToolManager* tools = toolManager()) {
        if (tools->keyReleaseEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D)))
            return;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    switch (e->key()) {
    case Qt::Key_Shift:
        setPartMode(false);
        releaseKeyboard();
        if (m & Qt::AltModifier)
            setSeekMode(true);
        break;
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        if ((m & Qt::ShiftModifier) && !partMode())
            setPartMode(true);
        else if (m_draw_mode == MODE_SEEK)
            setSeekMode(false);
        break;
    default:
        break;
    }
}

// Mouse

void OSGRKXViewer::mousePressEvent(QMouseEvent* e)
{
    if (!m_graphics_window.valid())
        return;
    if (auto* presentation = docview::gui::DocumentViewPresentation::instance())
        presentation->set_current_view(m_view);
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    const float x = static_cast<float>(e->x() * m_pixel_ratio);
    const float y = static_cast<float>(e->y() * m_pixel_ratio);
    switch (m_draw_mode) {
    case MODE_NONE:
    case MODE_LEFT_PRESSED: {
        if (m_ignore_mouse_press)
            return;
        const ButtonMode b = button(e->button());
        docview::AbstractToolManager* tools = toolManager();
        if (tools && tools->mousePressEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D))) {
            m_press_time.invalidate();
            m_press_pos = QPoint(0, 0);
        } else {
            m_press_time.start();
            m_press_pos = e->pos();
            if (e->button() == Qt::LeftButton)
                m_draw_mode = MODE_LEFT_PRESSED;
        }
        setKeyboardModifiers(e);
        queue->mouseButtonPress(x, y, b, queue->getTime());
        scheduleRedraw();
        break;
    }
    case MODE_RECT:
    case MODE_ORIENTATED_RECT:
    case MODE_LOOP:
        if ((e->modifiers() & Qt::ShiftModifier) && !docview::AbstractView::isAltPressed(e) && !partMode())
            setPartMode(true);
        setKeyboardModifiers(e);
        build_loop_geom(e);
        scheduleRedraw();
        break;
    case MODE_SEEK:
        if (button(e->button()) == ZOOM_BUTTON) {
            setKeyboardModifiers(e);
            queue->mouseButtonPress(x, y, ZOOM_BUTTON, queue->getTime());
            scheduleRedraw();
        }
        break;
    }
}

void OSGRKXViewer::mouseMoveEvent(QMouseEvent* e)
{
    m_pick_cache_valid = false;
    QMutexLocker locker(&sceneFrameLock());
    if (!m_graphics_window.valid())
        return;
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    const float px = static_cast<float>(e->x() * m_pixel_ratio);
    const float py = static_cast<float>(e->y() * m_pixel_ratio);
    const auto post = [&] {
        setKeyboardModifiers(e);
        queue->mouseMotion(px, py, queue->getTime());
    };
    int wx = 0, wy = 0, ww = 0, wh = 0;
    m_graphics_window->getWindowRectangle(wx, wy, ww, wh);
    const float qx = static_cast<float>(e->x());
    const float qy = static_cast<float>(wh - e->y());

    Mode mode = m_draw_mode;
    if (mode == MODE_NONE) {
        docview::AbstractToolManager* tools = toolManager();
        if (!tools || !tools->mouseMoveEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D))) {
            post();
            if (!(e->modifiers() & Qt::ShiftModifier) && partMode())
                setPartMode(false);
        }
    } else if (mode == MODE_LEFT_PRESSED) {
        if (!(e->modifiers() & Qt::ShiftModifier)) {
            m_draw_mode = MODE_NONE;
            post();
        } else {
            setPartMode(!docview::AbstractView::isAltPressed(e));
            docview::AbstractToolManager* tools = toolManager();
            if (!tools || !tools->mouseMoveEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D))) {
                m_draw_mode = MODE_LOOP;
                m_rect_zooming = false;
                build_loop_geom(e);
                mode = MODE_LOOP;
            }
        }
    } else if (mode == MODE_SEEK) {
        if ((e->modifiers() & Qt::AltModifier) && e->buttons() == Qt::LeftButton) {
            m_rect_zooming = true;
            start_rect_draw_mode();
            build_loop_geom(e);
            mode = MODE_RECT;
        }
    }

    osg::Vec3Array* vertices
        = m_draw_geometry.valid() ? dynamic_cast<osg::Vec3Array*>(m_draw_geometry->getVertexArray()) : nullptr;
    if (mode == MODE_LOOP && m_hud_camera.valid() && vertices) {
        vertices->push_back(osg::Vec3(qx, qy, 0.0f));
        vertices->dirty();
        m_draw_geometry->removePrimitiveSet(0, m_draw_geometry->getNumPrimitiveSets());
        m_draw_geometry->addPrimitiveSet(
            new osg::DrawArrays(GL_LINE_LOOP, 0, static_cast<GLsizei>(vertices->size())));
        m_draw_geometry->dirtyBound();
        scheduleRedraw();
    } else if (mode == MODE_RECT && vertices && vertices->size() >= 4) {
        (*vertices)[1].x() = qx;
        (*vertices)[2].set(qx, qy, (*vertices)[2].z());
        (*vertices)[3].y() = qy;
        m_draw_geometry->setVertexArray(vertices);
        vertices->dirty();
        m_draw_geometry->dirtyBound();
        scheduleRedraw();
    } else if (mode == MODE_ORIENTATED_RECT && vertices && vertices->size() >= 4) {
        const int count = static_cast<int>(vertices->size());
        for (int i = m_click_count; i <= count - 2; ++i) {
            if (m_click_count < 2 || i < 2) {
                (*vertices)[i].x() = qx;
                (*vertices)[i].y() = qy;
            } else {
                const osg::Vec3 a = (*vertices)[0];
                const osg::Vec3 b = (*vertices)[1];
                osg::Vec2 n(b.y() - a.y(), -(b.x() - a.x()));
                n.normalize();
                const float t = n * osg::Vec2(qx - b.x(), qy - b.y());
                (*vertices)[m_click_count].x() = b.x() + t * n.x();
                (*vertices)[m_click_count].y() = b.y() + t * n.y();
                (*vertices)[m_click_count + 1].x() = a.x() + t * n.x();
                (*vertices)[m_click_count + 1].y() = a.y() + t * n.y();
            }
        }
        m_draw_geometry->setVertexArray(vertices);
        vertices->dirty();
        m_draw_geometry->dirtyBound();
        scheduleRedraw();
    }
    m_pick_cache_valid = false;
}

void OSGRKXViewer::mouseReleaseEvent(QMouseEvent* e)
{
    m_pick_cache_valid = false;
    struct Invalidate {
        bool& flag;
        ~Invalidate() { flag = false; }
    } invalidate{m_pick_cache_valid};
    if (!m_graphics_window.valid() || m_draw_mode < MODE_NONE || m_draw_mode > MODE_SEEK)
        return;
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    const float x = static_cast<float>(e->x() * m_pixel_ratio);
    const float y = static_cast<float>(e->y() * m_pixel_ratio);
    docview::AbstractToolManager* tools = toolManager();
    const docview::AbstractEvent event(e, docview::AbstractEvent::VIEWPORT_3D);

    switch (m_draw_mode) {
    case MODE_ORIENTATED_RECT:
        if (m_click_count >= 2) {
            osg::ref_ptr<osg::Geometry> outline = m_draw_geometry;
            reset_draw_mode();
            if (outline.valid() && tools)
                tools->polyLoopSelectOSG(m_view, this, outline.get(), true);
        } else {
            ++m_click_count;
        }
        return;
    case MODE_LEFT_PRESSED:
        m_draw_mode = MODE_NONE;
        [[fallthrough]];
    case MODE_NONE: {
        setKeyboardModifiers(e);
        if (m_ignore_mouse_press) {
            m_ignore_mouse_press = false;
            queue->mouseButtonRelease(x, y, button(e->button()), queue->getTime());
            return;
        }
        if (isClick(m_press_time, m_press_pos, e->pos())) {
            m_press_time.invalidate();
            m_press_pos = QPoint(0, 0);
            const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
            const bool alt = docview::AbstractView::isAltPressed(e);
            const bool part = partMode();
            if (shift && !alt && !part)
                setPartMode(true);
            else if (shift && alt && part)
                setPartMode(false);
            else if (!shift && part)
                setPartMode(false);
            if (tools && tools->mouseClickEvent(m_view, this, event)) {
                endAnimation();
                return;
            }
            if (e->button() == Qt::RightButton && tools) {
                QMenu menu;
                tools->buildContextMenu(m_view, this, menu, event);
                if (!menu.actions().isEmpty()) {
                    endAnimation();
                    menu.exec(QCursor::pos());
                    return;
                }
            }
            queue->mouseButtonRelease(x, y, button(e->button()), queue->getTime());
            return;
        }
        if (tools && tools->mouseReleaseEvent(m_view, this, event)) {
            m_press_time.invalidate();
            m_press_pos = QPoint(0, 0);
            endAnimation();
            return;
        }
        queue->mouseButtonRelease(x, y, button(e->button()), queue->getTime());
        return;
    }
    case MODE_SEEK:
        if (e->button() == Qt::LeftButton) {
            PickDetail detail;
            if (pick(e->x(), e->y(), 0, detail, false, true)) {
                osg::Vec3d offset;
                if (m_view && m_view->document()) {
                    const auto& o = m_view->model().getOffset();
                    offset.set(o.x(), o.y(), o.z());
                }
                osg::Vec3f target(osg::Vec3f(detail.modelPoint) - osg::Vec3f(offset));
                target.z() = static_cast<float>(target.z() * m_z_exaggeration);
                QMutexLocker locker(&sceneFrameLock());
                m_manipulator->smooth_to_point(target, 0.35f);
            }
            if (!docview::AbstractView::isAltPressed(e)) {
                setSeekMode(false);
                scheduleRedraw();
            }
        } else if (button(e->button()) == ZOOM_BUTTON) {
            setKeyboardModifiers(e);
            queue->mouseButtonRelease(x, y, ZOOM_BUTTON, queue->getTime());
        }
        return;
    case MODE_RECT:
    case MODE_LOOP: {
        osg::ref_ptr<osg::Geometry> outline = m_draw_geometry;
        const Mode mode = m_draw_mode;
        if (m_rect_zooming) {
            const auto* vertices
                = outline.valid() ? dynamic_cast<const osg::Vec3Array*>(outline->getVertexArray()) : nullptr;
            QRect rect;
            if (vertices && vertices->size() >= 4) {
                const osg::Vec3& a = (*vertices)[1];
                const osg::Vec3& b = (*vertices)[3];
                rect.setLeft(static_cast<int>(std::min(a.x(), b.x())));
                rect.setTop(static_cast<int>(std::min(a.y(), b.y())));
                rect.setRight(static_cast<int>(std::max(a.x(), b.x())));
                rect.setBottom(static_cast<int>(std::max(a.y(), b.y())));
            }
            emit zoom_rect_signal(rect);
            reset_draw_mode();
        } else {
            if (outline.valid() && tools)
                tools->polyLoopSelectOSG(m_view, this, outline.get(), mode == MODE_RECT);
            reset_draw_mode();
        }
        return;
    }
    }
}

void OSGRKXViewer::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!m_graphics_window.valid())
        return;
    if (m_draw_mode == MODE_NONE || m_draw_mode == MODE_LEFT_PRESSED) {
        setKeyboardModifiers(e);
        if (docview::AbstractToolManager* tools = toolManager())
            tools->mouseDoubleClickEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D));
        m_press_time.invalidate();
        m_press_pos = QPoint(0, 0);
        endAnimation();
        return;
    }
    unsigned number = 0;
    switch (e->button()) {
    case Qt::LeftButton: number = 1; break;
    case Qt::MiddleButton: number = 2; break;
    case Qt::RightButton: number = 3; break;
    default: break;
    }
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    setKeyboardModifiers(e);
    queue->mouseDoubleButtonPress(
        static_cast<float>(e->x() * m_pixel_ratio), static_cast<float>(e->y() * m_pixel_ratio), number, queue->getTime());
    QWidget::mouseDoubleClickEvent(e);
}

void OSGRKXViewer::wheelEvent(QWheelEvent* e)
{
    if (m_draw_mode != MODE_NONE && m_draw_mode != MODE_SEEK)
        return;
    if (docview::AbstractToolManager* tools = toolManager()) {
        if (tools->wheelEvent(m_view, this, docview::AbstractEvent(e, docview::AbstractEvent::VIEWPORT_3D)))
            return;
    }
    setKeyboardModifiers(e);
    const QPoint angle = e->angleDelta();
    const bool vertical = angle.y() != 0 || angle.x() == 0;
    const int delta = vertical ? angle.y() : angle.x();
    osgGA::GUIEventAdapter::ScrollingMotion motion;
    if (vertical || (e->modifiers() & Qt::AltModifier))
        motion = delta > 0 ? osgGA::GUIEventAdapter::SCROLL_DOWN : osgGA::GUIEventAdapter::SCROLL_UP;
    else
        motion = delta > 0 ? osgGA::GUIEventAdapter::SCROLL_LEFT : osgGA::GUIEventAdapter::SCROLL_RIGHT;
    osgGA::EventQueue* queue = m_graphics_window->getEventQueue();
    queue->mouseScroll(motion, queue->getTime());
}

// Draw modes

bool OSGRKXViewer::start_rect_draw_mode()
{
    if (m_draw_mode != MODE_NONE && m_draw_mode != MODE_LEFT_PRESSED && m_draw_mode != MODE_SEEK)
        return false;
    m_draw_mode = MODE_RECT;
    return true;
}

bool OSGRKXViewer::start_loop_draw_mode()
{
    if (m_draw_mode != MODE_NONE && m_draw_mode != MODE_LEFT_PRESSED)
        return false;
    m_draw_mode = MODE_LOOP;
    m_rect_zooming = false;
    return true;
}

bool OSGRKXViewer::start_orientated_rect_draw_mode()
{
    if (m_draw_mode != MODE_NONE && m_draw_mode != MODE_LEFT_PRESSED)
        return false;
    m_draw_mode = MODE_ORIENTATED_RECT;
    m_rect_zooming = false;
    return true;
}

bool OSGRKXViewer::start_loop_draw_mode(const std::string&, Mode mode, bool rectZooming)
{
    m_draw_mode = mode;
    m_rect_zooming = rectZooming;
    return true;
}

void OSGRKXViewer::reset_draw_mode()
{
    resetOSGEventQueue();
    QMutexLocker locker(&sceneFrameLock());
    // Idle before the presentation hears of it, so the reset its answer
    // triggers finds nothing left to end.
    const Mode ended = m_draw_mode;
    m_draw_mode = MODE_NONE;
    m_rect_zooming = false;
    m_click_count = 0;
    if (auto* presentation = docview::gui::DocumentViewPresentation::instance()) {
        if (ended == MODE_RECT)
            presentation->pickRect(false);
        else if (ended == MODE_ORIENTATED_RECT)
            presentation->pickRectOriented(false);
        else if (ended == MODE_LOOP)
            presentation->pickLoop(false);
    }
    if (m_draw_geode.valid() && m_hud_camera.valid() && m_hud_camera->containsNode(m_draw_geode.get()))
        m_hud_camera->removeChild(m_draw_geode.get());
    m_draw_geode = nullptr;
    m_draw_geometry = nullptr;
    scheduleRedraw();
}

void OSGRKXViewer::cancelZoomRect()
{
    reset_draw_mode();
    emit zoom_rect_signal(QRect());
}

void OSGRKXViewer::build_loop_geom(QMouseEvent* e)
{
    if (!m_hud_camera.valid())
        return;
    QMutexLocker locker(&sceneFrameLock());
    int wx = 0, wy = 0, ww = 0, wh = 0;
    m_graphics_window->getWindowRectangle(wx, wy, ww, wh);
    const osg::Vec3 p(static_cast<float>(e->x()), static_cast<float>(wh - e->y()), 0.0f);

    const auto freshOutline = [&](int vertexCount) {
        if (m_draw_geode.valid())
            m_hud_camera->removeChild(m_draw_geode.get());
        m_draw_geode = new osg::Geode;
        m_draw_geode->setNodeMask(0x10000);
        osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
        vertices->assign(static_cast<std::size_t>(vertexCount), p);
        m_draw_geometry->setVertexArray(vertices.get());
        m_draw_geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, vertexCount));
        m_draw_geode->addDrawable(m_draw_geometry.get());
        m_hud_camera->addChild(m_draw_geode.get());
    };

    if (!(m_draw_mode == MODE_ORIENTATED_RECT && m_click_count != 0) || !m_draw_geometry.valid()) {
        m_draw_geometry = new osg::Geometry;
        m_draw_geometry->setName("Rect_Geometry");
        osg::ref_ptr<osg::Vec4Array> colour = new osg::Vec4Array;
        colour->push_back(osg::Vec4(1, 0, 0, 0));
        m_draw_geometry->setColorArray(colour.get(), osg::Array::BIND_OVERALL);
    }
    auto* vertices = dynamic_cast<osg::Vec3Array*>(m_draw_geometry->getVertexArray());
    switch (m_draw_mode) {
    case MODE_RECT:
        freshOutline(4);
        break;
    case MODE_ORIENTATED_RECT:
        if (m_click_count == 0 || !vertices || vertices->size() < 4) {
            freshOutline(4);
        } else if (m_click_count == 1) {
            (*vertices)[1].x() = p.x();
            (*vertices)[1].y() = p.y();
            m_draw_geometry->setVertexArray(vertices);
            vertices->dirty();
        } else {
            const osg::Vec3 a = (*vertices)[0];
            const osg::Vec3 b = (*vertices)[1];
            osg::Vec2 n(b.y() - a.y(), -(b.x() - a.x()));
            if (n.length() > 0.0f)
                n.normalize();
            const float t = n * osg::Vec2(p.x() - b.x(), p.y() - b.y());
            (*vertices)[2].x() = b.x() + t * n.x();
            (*vertices)[2].y() = b.y() + t * n.y();
            (*vertices)[3].x() = a.x() + t * n.x();
            (*vertices)[3].y() = a.y() + t * n.y();
            m_draw_geometry->setVertexArray(vertices);
            vertices->dirty();
        }
        break;
    case MODE_LOOP:
        freshOutline(1);
        break;
    default:
        return;
    }
    m_draw_geometry->dirtyBound();
    osg::StateSet* state = m_draw_geometry->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::LineWidth(2.0f), osg::StateAttribute::ON);
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
}

void OSGRKXViewer::setSeekMode(bool on)
{
    endAnimation();
    if (on) {
        if (m_draw_mode == MODE_SEEK)
            return;
        reset_draw_mode();
        emit zoom_rect_signal(QRect());
        setCursor(Qt::CrossCursor);
        m_draw_mode = MODE_SEEK;
        emit seek_mode(true);
    } else {
        setCursor(Qt::ArrowCursor);
        m_draw_mode = MODE_NONE;
        emit seek_mode(false);
    }
}

void OSGRKXViewer::seekbuttonClicked(bool on)
{
    setSeekMode(on);
}

void OSGRKXViewer::zoom(const QRect& r)
{
    if (r.left() > r.right() || r.top() > r.bottom() || r.isNull() || !m_camera.valid())
        return;
    QMutexLocker locker(&sceneFrameLock());
    const double w = width();
    const double h = height();
    const double d = m_manipulator->getDistance();
    const double half = d * std::tan(0.5 * m_fov * kPi / 180.0);
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    const double u = (cx - 0.5f * w) / (0.5f * w);
    const double v = (cy - 0.5f * h) / (0.5f * h);
    const double a = h > 0.0 ? w / h : 1.0;
    m_manipulator->panModel(static_cast<float>(a * half * u), static_cast<float>(v * half), 0.0f);
    const float s = std::max(static_cast<float>(r.bottom() - r.top() + 1) / static_cast<float>(h),
        static_cast<float>(r.right() - r.left() + 1) / static_cast<float>(w));
    m_manipulator->setDistance(half * s / std::tan(0.5 * m_fov * kPi / 180.0));
    scheduleRedraw();
}

void OSGRKXViewer::onIgnoreMousePress()
{
    m_ignore_mouse_press = true;
    m_manipulator->onIgnoreMousePress();
}

void OSGRKXViewer::onResetIgnoreMousePress()
{
    m_ignore_mouse_press = false;
    m_manipulator->onResetIgnoreMousePress();
}

// Navigation commands

void OSGRKXViewer::notifyAnimationEnd()
{
    emit animationHasBeenStopped();
}

void OSGRKXViewer::onCameraUpdatedByManipulator()
{
    const osg::Vec3d focus = m_manipulator->getCenter() + modelOffset();
    emit cameraUpdated(focus, m_manipulator->getRotation(), m_manipulator->getDistance());
}

void OSGRKXViewer::stop_animating()
{
    endAnimation();
}

void OSGRKXViewer::set_camera(const osg::Vec3f& axis, float angle, const osg::Vec3f& eye, float distance)
{
    if (m_camera_busy || !m_camera.valid())
        return;
    m_camera_busy = true;
    {
        QMutexLocker locker(&sceneFrameLock());
        const osg::Quat q(angle, axis);
        m_manipulator->setDistance(distance);
        m_manipulator->smooth_to_target(eye, q, 0.0f);
    }
    m_camera_busy = false;
    scheduleRedraw();
}

void OSGRKXViewer::compassView(const osg::Vec3f& direction, const osg::Quat& rotation)
{
    if (m_map_mode)
        return;
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->smooth_axis_to_target(direction, rotation, 0.35f);
    scheduleRedraw();
}

void OSGRKXViewer::north()
{
    compassView(osg::Vec3f(0, 1, 0), osg::Quat(kHalfPi, osg::Vec3d(1, 0, 0)));
}

void OSGRKXViewer::east()
{
    compassView(osg::Vec3f(1, 0, 0), osg::Quat(kHalfPi, osg::Vec3d(1, 0, 0)) * osg::Quat(-kHalfPi, osg::Vec3d(0, 0, 1)));
}

void OSGRKXViewer::south()
{
    compassView(osg::Vec3f(0, -1, 0), osg::Quat(kHalfPi, osg::Vec3d(1, 0, 0)) * osg::Quat(kPiF, osg::Vec3d(0, 0, 1)));
}

void OSGRKXViewer::west()
{
    compassView(osg::Vec3f(-1, 0, 0), osg::Quat(kHalfPi, osg::Vec3d(1, 0, 0)) * osg::Quat(kHalfPi, osg::Vec3d(0, 0, 1)));
}

void OSGRKXViewer::rotateAbout(int rowIndex, float angle, bool isAutoRepeat)
{
    if (m_map_mode)
        return;
    QMutexLocker locker(&sceneFrameLock());
    const float a = static_cast<float>(angle * kPi / 180.0);
    const osg::Matrixd m = m_manipulator->getMatrix();
    const osg::Vec3d axis(m(rowIndex, 0), m(rowIndex, 1), m(rowIndex, 2));
    const osg::Quat q(a, axis);
    if (isAutoRepeat)
        m_manipulator->jump_to_target(q);
    else
        m_manipulator->smooth_to_target(q, 0.35f);
    scheduleRedraw();
}

void OSGRKXViewer::rotate_north(float angle, bool isAutoRepeat)
{
    rotateAbout(0, -angle, isAutoRepeat);
}

void OSGRKXViewer::rotate_south(float angle, bool isAutoRepeat)
{
    rotateAbout(0, angle, isAutoRepeat);
}

void OSGRKXViewer::rotate_east(float angle, bool isAutoRepeat)
{
    rotateAbout(1, angle, isAutoRepeat);
}

void OSGRKXViewer::rotate_west(float angle, bool isAutoRepeat)
{
    rotateAbout(1, -angle, isAutoRepeat);
}

void OSGRKXViewer::spin(OSGRKManipulator::SpinDirection direction)
{
    if (m_map_mode)
        return;
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->spin(direction);
    scheduleRedraw();
}

void OSGRKXViewer::spinUp()
{
    spin(OSGRKManipulator::SPIN_UP);
}

void OSGRKXViewer::spinDown()
{
    spin(OSGRKManipulator::SPIN_DOWN);
}

void OSGRKXViewer::spinLeft()
{
    spin(OSGRKManipulator::SPIN_LEFT);
}

void OSGRKXViewer::spinRight()
{
    spin(OSGRKManipulator::SPIN_RIGHT);
}

void OSGRKXViewer::zoom_in()
{
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->zoom(-0.15);
    scheduleRedraw();
}

void OSGRKXViewer::zoom_out()
{
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->zoom(0.15);
    scheduleRedraw();
}

void OSGRKXViewer::viewAll(float time)
{
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->viewAll(time);
    scheduleRedraw();
}

void OSGRKXViewer::viewAll(const osg::BoundingSphere& sphere, float time)
{
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->viewAll(sphere, time);
    scheduleRedraw();
}

void OSGRKXViewer::viewallbuttonClicked()
{
    if (m_camera_busy)
        return;
    viewAll(0.35f);
}

void OSGRKXViewer::zoomselectedbuttonClicked()
{
    if (m_view)
        m_view->examineSelection();
}

} // namespace nquarex::vedra
