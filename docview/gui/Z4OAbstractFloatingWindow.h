#pragma once

#include <QWidget>

namespace nquarex::docview::gui {

// A top-level window with title bar, system menu and minimise, maximise and
// close buttons: the base of the floating view windows.
class Z4OAbstractFloatingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit Z4OAbstractFloatingWindow(QWidget* parent = nullptr);

protected:
    // Cut, copy and paste shortcuts of the window, sent to the main window.
    void addEditShortcuts();
};

} // namespace nquarex::docview::gui
