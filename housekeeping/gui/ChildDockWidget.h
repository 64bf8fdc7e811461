#pragma once

#include <QWidget>

class QSpacerItem;
class QStackedWidget;

namespace nquarex::housekeeping::gui {

// The floating window of one control panel that the user tore off the main
// window: a title bar with only a close button, and a size that follows the
// panel. The main window watches its close event to dock the panel again;
// closing hides the window, it is not destroyed. A child of the main window.
class ChildDockWidget : public QWidget
{
public:
    ChildDockWidget(const QString& title, QWidget* parent);
    ~ChildDockWidget() override;

    // Puts the panel into the window; the window's holder becomes its parent.
    // A trailing spacer of a horizontal panel layout shrinks to nothing, so
    // that the window fits the panel's contents.
    void setPanel(QWidget* panel);
    // Takes the panel out of the window and out of its parent; null when the
    // window holds none.
    QWidget* takePanel();

    // The spacer that ends a panel laid out in a horizontal box, or null.
    static QSpacerItem* trailing_spacer(QWidget* panel);

private:
    QStackedWidget* m_holder;
};

} // namespace nquarex::housekeeping::gui
