#include "docview/gui/Z4OAbstractFloatingWindow.h"

#include "docview/gui/MainWindow.h"

#include <QAction>

namespace nquarex::docview::gui {

Z4OAbstractFloatingWindow::Z4OAbstractFloatingWindow(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
}

void Z4OAbstractFloatingWindow::addEditShortcuts()
{
    struct Shortcut
    {
        const char* keys;
        const char* comment;
        void (MainWindow::*slot)();
    };
    const Shortcut shortcuts[] = {{"Ctrl+X", "Edit|Cut", &MainWindow::cut_selection},
        {"Ctrl+C", "Edit|Copy", &MainWindow::copy_selection}, {"Ctrl+V", "Edit|Paste", &MainWindow::paste_selection}};
    MainWindow* window = MainWindow::instance();
    for (const Shortcut& s : shortcuts) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QWidget::tr(s.keys, s.comment)));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        if (window)
            connect(action, &QAction::triggered, window, s.slot);
    }
}

} // namespace nquarex::docview::gui
