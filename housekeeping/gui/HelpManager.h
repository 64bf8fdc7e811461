#pragma once

#include "base/core/TrkDestructor.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace nquarex::housekeeping::gui {

class HelpLauncher;
class MainWindowMessage;

// The application's one place for help. It owns the actions of the Help
// menu and places them through the main-window messages; it keeps the
// current help path, the key of the page that fits what the user does (a
// tool sets it while it is active); and it hands every request to show a
// page to the running product's help launcher. Requests come from the Help
// menu, from any widget through the product information's showHelp and
// onShowHelpExternal, and from the tool framework.
//
// Until the first main-window message has built the Help actions there is
// no main window to show help in, and every page goes to the external
// viewer. The actions belong to the widget they were built with (the main
// window); should that window go, the next message builds them again. A
// singleton torn down in phase 5; GUI thread only.
class HelpManager : public QObject
{
    Q_OBJECT

public:
    static HelpManager& instance();
    static const HelpManager& const_instance();

    // An empty path means the contents, "QUAREX_CONTENTS".
    void setCurrPath(const QString& path);
    void clearCurrPath();
    const QString& currPath() const { return m_curr_path; }

signals:
    // The user asked for quick help ("&Quick Help...").
    void showQuickHelp();

public slots:
    void onShowPage(const QString& page);
    void onShowPageExternal(const QString& page);
    // The About box of a fresh launcher for the product.
    void help_about();
    // The page of the current help path.
    void help_contents();
    void showLogFile();
    void showShortcuts();
    // Opens a new issue report in the maker's issue tracker in the browser,
    // with the version, the build and the current document's file.
    void newJIRAIssue();
    // Builds the Help actions (once) and places the Help menu.
    void handle_message(housekeeping::gui::MainWindowMessage& msg);
    // Closes the main window, when it may close, and starts the program again.
    void restart();

protected:
    // Subscribes to the main-window messages, takes the product's launcher
    // (the registry's error when there is none) and listens to the product
    // information's help requests.
    HelpManager();
    ~HelpManager() override;

    // Quits the application's event loop and starts the program again,
    // detached from this process (nothing is started without a program).
    virtual void relaunch(const QString& program, const QStringList& arguments);

private:
    friend class rkBase::TrkDestructor<HelpManager>;
    friend struct std::default_delete<HelpManager>;

    HelpManager(const HelpManager&) = delete;
    HelpManager& operator=(const HelpManager&) = delete;

    static std::unique_ptr<HelpManager>& get_instance();
    static void destroy_instance();

    void build_actions(QWidget* parent);
    // Pages go outside until the Help actions exist.
    bool external() const { return m_contents == nullptr; }

    // Guarded: they belong to the window they were built with.
    QPointer<QAction> m_contents;
    QPointer<QAction> m_about;
    QPointer<QAction> m_quick_help;
    QPointer<QAction> m_shortcuts;
    QPointer<QAction> m_log_file;
    QString m_curr_path;
    std::shared_ptr<HelpLauncher> m_launcher;
};

} // namespace nquarex::housekeeping::gui
