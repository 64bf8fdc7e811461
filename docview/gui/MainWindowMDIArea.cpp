#include "docview/gui/MainWindowMDIArea.h"

#include <QMdiSubWindow>
#include <QTabBar>

namespace nquarex::docview::gui {

namespace {

// Restores, resizes and then moves, in that order.
void place(QMdiSubWindow* window, int x, int y, int width, int height)
{
    window->showNormal();
    window->resize(width, height);
    window->move(x, y);
}

} // namespace

MainWindowMDIArea::MainWindowMDIArea(QWidget* parent)
    : QMdiArea(parent)
{
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false);
}

QList<QMdiSubWindow*> MainWindowMDIArea::validSubWindows() const
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            windows.append(window);
    }
    return windows;
}

int MainWindowMDIArea::tabBarAllowance() const
{
    if (viewMode() != QMdiArea::TabbedView)
        return 0;
    if (auto* bar = findChild<QTabBar*>())
        return bar->height();
    return 0;
}

void MainWindowMDIArea::tileHorizontally()
{
    const QList<QMdiSubWindow*> windows = validSubWindows();
    const int n = windows.size();
    if (n == 0)
        return;
    if (n >= 4) {
        tileSubWindows();
        return;
    }
    const int w = width() / n;
    const int h = height() - tabBarAllowance();
    int x = 0;
    for (QMdiSubWindow* window : windows) {
        place(window, x, 0, w, h);
        x += w;
    }
}

void MainWindowMDIArea::tileVertically()
{
    const QList<QMdiSubWindow*> windows = validSubWindows();
    const int n = windows.size();
    if (n == 0)
        return;
    if (n >= 4) {
        tileSubWindows();
        return;
    }
    const int h = (height() - tabBarAllowance()) / n;
    int y = 0;
    for (QMdiSubWindow* window : windows) {
        place(window, 0, y, width(), h);
        y += h;
    }
}

void MainWindowMDIArea::cascade()
{
    const QList<QMdiSubWindow*> windows = validSubWindows();
    if (windows.isEmpty())
        return;
    const int w = (3 * width()) / 4;
    const int h = (3 * height()) / 4;
    int x = 0;
    int y = 20;
    for (QMdiSubWindow* window : windows) {
        if (x + w > width() || y + h > height()) {
            x = 0;
            y = 20;
        }
        place(window, x, y, w, h);
        x += 40;
        y += 30;
    }
}

} // namespace nquarex::docview::gui
