#include "docview/gui/Z4OScrollablePanel.h"

#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace nquarex::docview::gui {

Z4OScrollablePanel::Z4OScrollablePanel(QWidget* parent)
    : QScrollArea(parent)
{
    if (parent)
        parent->installEventFilter(this);
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    viewport()->setObjectName(QStringLiteral("Z4OScrollablePanel"));
    viewport()->setStyleSheet(QStringLiteral("QWidget#Z4OScrollablePanel { background-color: transparent; } "));
}

void Z4OScrollablePanel::resetScroll()
{
    horizontalScrollBar()->setValue(0);
}

bool Z4OScrollablePanel::mapToPanel(QWidget* widget, const QPoint& point, QPoint& mapped) const
{
    QPoint p = point;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this) {
            mapped = p;
            return true;
        }
        p = w->mapToParent(p);
    }
    return false;
}

bool Z4OScrollablePanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (qobject_cast<QLabel*>(widget)) {
            QPoint mapped;
            if (mapToPanel(widget, static_cast<QMouseEvent*>(event)->pos(), mapped)) {
                m_dragging = true;
                m_lastDragX = mapped.x();
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        if (qobject_cast<QLabel*>(widget))
            m_dragging = false;
        break;
    case QEvent::MouseMove:
        if (m_dragging) {
            QPoint mapped;
            if (mapToPanel(widget, static_cast<QMouseEvent*>(event)->pos(), mapped)) {
                const int x = mapped.x();
                if (std::abs(m_lastDragX - x) > 10) {
                    horizontalScrollBar()->triggerAction(x >= m_lastDragX ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
                    m_lastDragX = x;
                }
            }
        }
        break;
    case QEvent::Resize: {
        auto* re = static_cast<QResizeEvent*>(event);
        if (re->size().width() != re->oldSize().width() && re->size().width() > 500) {
            int w = re->size().width();
            if (QWidget* content = this->widget())
                w = std::min(w, content->sizeHint().width());
            for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
                if (auto* main = qobject_cast<QMainWindow*>(p)) {
                    w = std::min(w, main->width());
                    break;
                }
            }
            resize(w, height());
        }
        break;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace nquarex::docview::gui
