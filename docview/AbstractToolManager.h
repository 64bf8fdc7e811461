#pragma once

#include "base/core/TrkDestructor.h"

#include <QList>

#include <memory>

class QAction;
class QEvent;
class QMenu;
class QPainter;
class QPolygon;
class QWidget;

namespace osg {
class Geometry;
}

namespace nquarex::docview {

class AbstractEvent;
class AbstractView;

// The one receiver of the input of every view and of the model browser, so
// that the active interactive tool can take it; the tool library implements
// it and registers it as the default product "ToolManager". An event
// operation answers true when the tool consumed the event, and the caller
// then leaves it alone. Documents ask it whether they may close.
class AbstractToolManager
{
public:
    // The answer of canDocumentClose.
    enum CloseType : int {
        CLOSE = 0,
        SAVE_AND_CLOSE = 1,
        DO_NOT_CLOSE = 2,
    };

    // The default product of the tool manager factory, made on first use;
    // the factory's error reaches the caller when no tool library is loaded.
    static AbstractToolManager& instance();

    virtual ~AbstractToolManager();

    virtual bool mousePressEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool mouseReleaseEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool mouseMoveEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool mouseClickEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool mouseDoubleClickEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool keyPressEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool keyReleaseEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual bool wheelEvent(AbstractView* view, QWidget* widget, const AbstractEvent& event) = 0;
    virtual void leaveEvent(AbstractView* view, QWidget* widget, QEvent* event) = 0;
    virtual void enterEvent(AbstractView* view, QWidget* widget, QEvent* event) = 0;
    virtual void paintEvent(AbstractView* view, QWidget* widget, QPainter* painter) = 0;
    virtual QList<QAction*> toolDockActions() = 0;
    virtual void buildContextMenu(AbstractView* view, QWidget* widget, QMenu& menu, const AbstractEvent& event) = 0;
    virtual bool polyLoopSelect(AbstractView* view, QWidget* widget, const QPolygon& loop, bool add) = 0;
    virtual bool polyLoopSelectOSG(AbstractView* view, QWidget* widget, const osg::Geometry* loop, bool add) = 0;
    virtual CloseType canDocumentClose() = 0;

protected:
    AbstractToolManager() = default;

private:
    template<class T>
    friend class rkBase::TrkDestructor;

    static std::unique_ptr<AbstractToolManager>& get_instance();
    static void destroy_instance();
};

} // namespace nquarex::docview
