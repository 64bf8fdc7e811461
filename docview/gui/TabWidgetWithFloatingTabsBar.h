#pragma once

#include <QPoint>
#include <QString>
#include <QTabBar>

namespace rkBase {

// A tab bar whose tabs can be torn off: a drag of more than five pixels on a
// fixed tab, a drag that leaves a movable bar upwards or downwards, or a
// double click names the tab in signalMouseMoveOnTab; the owner floats the
// tab's page. The main window uses it for its panel tabs and window tabs.
//
// This class belongs to the chart core (rkBaseTools); until that library is
// built it lives in the document/view library, its one user. GUI thread only.
class TabWidgetWithFloatingTabsBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TabWidgetWithFloatingTabsBar(QWidget* parent = nullptr);

signals:
    // The tab with this text is to float.
    void signalMouseMoveOnTab(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_dragThreshold = 5;
    int m_pressedTab = -1;
    QString m_pressedTabText;
    QPoint m_pressPosition;
};

} // namespace rkBase
