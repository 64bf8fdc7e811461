#pragma once

#include <QList>
#include <QMdiArea>

class QMdiSubWindow;

namespace nquarex::docview::gui {

// The main window's MDI area: the docked view frames live in its
// sub-windows. Beside Qt's arrangements it tiles up to three windows in
// equal strips and cascades in fixed steps; all three skip minimised
// windows. Activating a sub-window while the active one is maximised
// maximises the new one too.
class MainWindowMDIArea : public QMdiArea
{
    Q_OBJECT

public:
    // Stored for the designer plug-in; the area never reads it.
    enum ArrangeMode
    {
        Free = 0,
        TiledVertically = 1,
        TiledHorizontally = 2,
        Cascaded = 3
    };

    explicit MainWindowMDIArea(QWidget* parent = nullptr);

    ArrangeMode arrangeMode() const { return m_arrangeMode; }
    void setArrangeMode(ArrangeMode mode) { m_arrangeMode = mode; }

public slots:
    // Windows top to bottom, each the area's width (four or more: Qt's tiling).
    void tileVertically();
    // Windows side by side, each the area's height (four or more: Qt's tiling).
    void tileHorizontally();
    // Windows of three quarters of the area, stepped by 40 and 30 pixels.
    void cascade();

protected:
    // The non-minimised sub-windows in creation order.
    QList<QMdiSubWindow*> validSubWindows() const;

private:
    // The height of the view-mode tab bar to leave free, in tabbed view mode.
    int tabBarAllowance() const;

    ArrangeMode m_arrangeMode = Free;
};

} // namespace nquarex::docview::gui
