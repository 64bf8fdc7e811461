#include "docview/gui/TabWidgetWithFloatingTabsBar.h"

#include <QMouseEvent>

namespace rkBase {

TabWidgetWithFloatingTabsBar::TabWidgetWithFloatingTabsBar(QWidget* parent)
    : QTabBar(parent)
{
}

void TabWidgetWithFloatingTabsBar::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->pos();
    m_pressedTab = tabAt(event->pos());
    m_pressedTabText = m_pressedTab >= 0 ? tabText(m_pressedTab) : QString();
    QTabBar::mousePressEvent(event);
}

void TabWidgetWithFloatingTabsBar::mouseMoveEvent(QMouseEvent* event)
{
    if (isMovable()) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    if (m_pressedTab >= 0 && (event->pos() - m_pressPosition).manhattanLength() > m_dragThreshold) {
        const QString text = m_pressedTabText;
        // One press floats at most one tab.
        m_pressedTab = -1;
        emit signalMouseMoveOnTab(text);
    }
}

void TabWidgetWithFloatingTabsBar::mouseReleaseEvent(QMouseEvent* event)
{
    QTabBar::mouseReleaseEvent(event);
    if (isMovable() && m_pressedTab >= 0) {
        const QPoint pos = event->pos();
        // The mouse left the bar upwards or downwards.
        const bool outside = !rect().contains(pos);
        const bool besideBar = rect().contains(QPoint(pos.x(), rect().center().y()));
        if (outside && besideBar) {
            const QString text = m_pressedTabText;
            m_pressedTab = -1;
            emit signalMouseMoveOnTab(text);
        }
    }
    m_pressedTab = -1;
}

void TabWidgetWithFloatingTabsBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit signalMouseMoveOnTab(tabText(currentIndex()));
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace rkBase
