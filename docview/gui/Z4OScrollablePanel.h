#pragma once

#include <QScrollArea>

namespace nquarex::docview::gui {

// The horizontal scroller of the main window's control panel. The user
// drags the panel sideways by pressing on its labels (the main window
// installs the panel as event filter on them), and the panel keeps its
// width within the main window as its parent is resized.
class Z4OScrollablePanel : public QScrollArea
{
    Q_OBJECT

public:
    explicit Z4OScrollablePanel(QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Back to the left edge.
    void resetScroll();

private:
    // The point in panel coordinates, walking up the parents; false when the
    // chain does not reach the panel.
    bool mapToPanel(QWidget* widget, const QPoint& point, QPoint& mapped) const;

    bool m_dragging = false;
    int m_lastDragX = 0;
};

} // namespace nquarex::docview::gui
