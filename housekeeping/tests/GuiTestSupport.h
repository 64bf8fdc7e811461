#pragma once

#include "housekeeping/gui/AbstractMainWindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

class QMenuBar;
class QStackedWidget;
class QTabBar;

namespace hk_test {

// A main window as the derived windows make one: a panel area with the
// panel stack and the tab bar, the tab bar wired to the base. It records
// what the libraries hand it.
class TestMainWindow : public nquarex::housekeeping::gui::AbstractMainWindow
{
    Q_OBJECT

public:
    TestMainWindow();
    ~TestMainWindow() override;

    bool allow_close() const override { return allowClose; }
    rkBase::AbstractProgress* progress() override { return nullptr; }
    void clear_selection_point() override { }
    void set_selection_point(const double*) override { }
    bool get_selection_point(double&, double&, double&) override { return false; }
    void setUndoRedoActions(QAction* undo, QAction* redo) override;
    void setImportActions(QAction*, QAction*, QAction*) override { }
    void setSaveActions(QAction*, QAction*, QAction*) override { }
    void setExportAction(QAction*) override { }
    void setFocusToActiveView(Qt::FocusReason) override { }

    QStackedWidget* stack() const { return m_stack; }
    QTabBar* tabs() const { return m_panelTabs; }
    QStringList tabTexts() const;
    int floatingCount() const { return m_floatingPanels.size(); }
    // The floating window that holds the panel, or null.
    QWidget* floatingWindowOf(QWidget* panel) const;
    // What the user's drag of a tab out of the tab bar does.
    void dragTabAway(const QString& text);

    bool allowClose = true;
    // Refuses the close event when false.
    bool acceptClose = true;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    int undoRedoHandOvers = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// A panel: a widget with a title.
QWidget* makePanel(const QString& title);

// Clears the saved panel arrangement.
void clearPanelSettings();

// Marks the test process as a program with a user interface, as the
// program's ApplicationManager::init does.
void markGuiApplication(bool gui = true);

// Runs PresentationManager::init() once per process, as the program does at
// start after the controllers exist.
void ensurePresentations();

// Takes the addresses that the code under test opens with the desktop's
// default handler, for the schemes given, while it lives; nothing reaches
// the browser or another program.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList& schemes = {"http", "https", "file", "mailto", "ftp"});
    ~UrlCatcher() override;

    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url);

private:
    QStringList m_schemes;
};

// Calls action once the next modal dialog or pop-up menu is shown (or after
// the guard time), with that widget; the action must close it.
void whenModalShows(const std::function<void(QWidget*)>& action);

} // namespace hk_test
