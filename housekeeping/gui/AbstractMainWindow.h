#pragma once

#include "utilities/UrlList.h"

#include <QList>
#include <QMainWindow>
#include <QPair>

class QAction;
class QStackedWidget;
class QTabBar;

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::housekeeping::gui {

class ChildDockWidget;

// The base of the application's one main window. It fixes what every main
// window offers to the libraries, which reach it through instance(), and it
// manages the control panels: widgets shown one at a time in a panel stack,
// chosen through a tab bar, which the user can tear off into floating
// windows (ChildDockWidget) and dock again by closing them.
//
// The derived window creates the panel area (m_controlPanel), the stack
// (m_stack) and the tab bar (m_panelTabs), connects the tab bar's
// currentChanged(int) to currentTabChanged and its tear-off drag, which
// carries the dragged tab's text, to slotTabBarMoved, and then adds the
// panels. A panel is known by its window title everywhere: tab texts,
// settings keys and look-ups compare titles case-sensitively; a title may
// hold "&&", which a tab shows as one ampersand.
//
// The arrangement (tab order, floating state, floating geometry) is kept in
// the user's settings in the group "Z4OAbstractControlPanel", under keys
// made of the panel's title, so a panel comes back docked or floating as it
// was left. GUI thread only.
class AbstractMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The kind of a button that the derived window binds to an action.
    enum ButtonType
    {
        StandardButton = 0
    };

    // The first window constructed becomes the instance; a second one is
    // reported ("m_instance == 0") and replaces it.
    explicit AbstractMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AbstractMainWindow() override;

    // The main window; null (and a logged check "m_instance") when there is
    // none, also once it has been destroyed.
    static AbstractMainWindow* instance();
    static bool hasInstance();

    // Whether the window may close now.
    virtual bool allow_close() const = 0;
    // The window's progress reporter.
    virtual rkBase::AbstractProgress* progress() = 0;
    virtual void clear_selection_point() = 0;
    // Shows the point given as x, y and z.
    virtual void set_selection_point(const double* point) = 0;
    // True, with the coordinates, while a selection point is shown.
    virtual bool get_selection_point(double& x, double& y, double& z) = 0;
    // Saves and restores the panel arrangement; a derived window's overrides
    // call these first and then handle their own state. readSettings shows
    // the floating windows.
    virtual void writeSettings();
    virtual void readSettings();
    // The actions that the libraries hand the window for its own buttons, in
    // answer to the main-window message of kind 6; a window may ignore them.
    virtual void setUndoRedoActions(QAction* undo, QAction* redo) = 0;
    virtual void setImportActions(QAction* first, QAction* second, QAction* third) = 0;
    virtual void setSaveActions(QAction* first, QAction* second, QAction* third) = 0;
    virtual void setExportAction(QAction* action) = 0;
    virtual void setFocusToActiveView(Qt::FocusReason reason) = 0;

    // Adds a panel, docked or floating as its title was saved; returns its
    // index (the stack index when docked, its position in the floating list
    // when floating). The second argument is not used.
    int addPanel(QWidget* panel, const QString& unused = QString());
    // Takes a panel out without deleting it: a docked one by its stack index
    // (with its tabs), a floating one by the numbering of indexOf (its window
    // is deleted and its geometry and floating state saved). Other indices
    // do nothing.
    void removePanel(int index);
    // The stack index of a docked panel; for a floating one the number of
    // tabs plus its position in the floating list; else -1.
    int indexOf(QWidget* panel) const;
    // Shows every floating window.
    void restoreChildWidgets();

signals:
    // Files dropped on the window, as paths or URLs.
    void dropped(const utilities::UrlList& urls);
    // A docked panel is being torn off; its stack index.
    void detachingPanel(int index);
    // A floating panel was docked again; its new tab index.
    void attachedPanel(int index);

protected:
    // Docks the panel of a floating window that is being closed.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Set by the derived window before any panel operation runs.
    QWidget* m_controlPanel = nullptr;
    QStackedWidget* m_stack = nullptr;
    QTabBar* m_panelTabs = nullptr;
    // The torn-off panels with their windows, in the order they were floated.
    QList<QPair<ChildDockWidget*, QWidget*>> m_floatingPanels;

private slots:
    // Tears the panel of that tab off (but never "Home").
    void slotTabBarMoved(const QString& tabText);
    void currentTabChanged(int index);

private:
    // The first panel of the stack whose title is the tab's text, or null.
    QWidget* findPanelWidgetFromTabIndex(int index) const;
    // Tears a panel off into a new floating window; its floating position.
    int floatPanel(QWidget* panel);
    // Docks the panel of a floating window again.
    void dockPanel(ChildDockWidget* window);

    static AbstractMainWindow* m_instance;
};

} // namespace nquarex::housekeeping::gui
