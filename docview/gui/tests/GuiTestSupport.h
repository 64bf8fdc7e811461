#pragma once

#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/MainWindow.h"

#include <QDockWidget>

#include <string>

class QMenu;

namespace dvgui_test {

// The concrete main window of the tests, built as a program's would be: the
// menu bar, window tabs and MDI area, the control panel with one "Home"
// panel, a browser dock and the two view-page areas; its build step sends
// the main-window messages (kind 6 first, then the menu bar).
class TestMainWindow : public nquarex::docview::gui::MainWindow
{
    Q_OBJECT

public:
    TestMainWindow();

    void setupHomeWindowActions(QAction* cascade, QAction* tileVertically, QAction* tileHorizontally,
        QAction* tabbed, QAction* filterTabs) override;
    QWidget* primaryViewPageArea() const override { return m_primary; }
    QWidget* secondaryViewPageArea() const override { return m_secondary; }
    QDockWidget* browserDock() const override { return m_browser; }
    QDockWidget* secondaryDock() const override { return nullptr; }
    void setUndoRedoActions(QAction*, QAction*) override { }
    void setImportActions(QAction*, QAction*, QAction*) override { }
    void setSaveActions(QAction*, QAction*, QAction*) override { }
    void setExportAction(QAction*) override { }

    using MainWindow::dragEnterEvent;
    using MainWindow::dropEvent;

    // The menu of the menu bar with this title, or null.
    QMenu* menu(const QString& title) const;

    int cuts = 0, copies = 0, pastes = 0;
    QAction* homeWindowActions[5] = {};
    // Without page areas, to test the hidden-page rule.
    bool withPageAreas = true;

public slots:
    void cut_selection() override { ++cuts; }
    void copy_selection() override { ++copies; }
    void paste_selection() override { ++pastes; }

protected:
    void build_ui() override;

private:
    QWidget* m_primary = nullptr;
    QWidget* m_secondary = nullptr;
    QDockWidget* m_browser = nullptr;
};

// The program's presentation in the tests: it makes a TestMainWindow.
class TestPresentation : public nquarex::docview::gui::DocumentViewPresentation
{
    Q_OBJECT

public:
    using DocumentViewPresentation::build_actions;

protected:
    nquarex::docview::gui::MainWindow* create_main_window() override { return new TestMainWindow; }
};

// Brings the application up once per process as the viewer does: a GUI
// application, the product "QuarexViewer", the controllers and the three
// presentation passes. Registers test view launchers for "3DView",
// "2DMapView", "2DSectionView", "GMapView" and "FieldImageViewer".
void startApplication();
TestMainWindow* mainWindow();
nquarex::docview::gui::DocumentViewPresentation* presentation();
// Destroys every document without asking and lets deferred deletions run.
void closeAllDocuments();
// Runs posted events (deferred deletions included) a few times.
void settle();

} // namespace dvgui_test
