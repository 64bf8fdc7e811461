#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>
#include <typeinfo>

class QAction;
class QKeySequence;

namespace nquarex::housekeeping {
class AbstractQuickHelpEntry;
}

namespace nquarex::docview {
class DocumentContextInformation;
}

namespace nquarex::model {
class SelectionItemList;
}

namespace nquarex::tools::gui {

class Tool;
class ToolStack;

// One kind of interactive tool for the life of the program: its name,
// title, icon, tool tip and help path, the checkable action that offers it
// in the main window and the factory of its tools. The tool manager makes
// one launcher per registered product (AbstractToolLauncherFactory); the
// tool manager presentation initialises them once the main window exists
// and keeps their actions in step with the document context. GUI thread only.
class AbstractToolLauncher : public QObject
{
    Q_OBJECT

public:
    ~AbstractToolLauncher() override;

    const QString& name() const { return m_name; }
    const QString& title() const { return m_title; }
    const QIcon& icon() const { return m_icon; }
    const QString& tooltip() const { return m_tooltip; }
    const QString& helpPath() const { return m_help_path; }
    // Null until initialize(); owned by the main window with tools.
    QAction* action() const { return m_action; }
    bool canCloseFromContextMenu() const { return m_can_close_from_context_menu; }
    // Launchers of this kind put their tool on every new stack.
    bool launchAtStartup() const { return m_launch_at_startup; }

    // Creates the checkable action in the main window with tools.
    virtual void initialize();
    // A launcher adds itself to the tool manager's groups here.
    virtual void registerGroups(std::shared_ptr<AbstractToolLauncher> self);
    // The class of the tools that create() makes.
    virtual const std::type_info& type() const = 0;
    virtual std::shared_ptr<Tool> create(ToolStack* stack) const = 0;
    virtual bool can_activate(
        const docview::DocumentContextInformation& context, const model::SelectionItemList& list) const;
    // Enables and checks the action for the context (see the source).
    virtual void updateState(
        const docview::DocumentContextInformation& context, const model::SelectionItemList& list) const;

signals:
    void activate_launcher_signal(AbstractToolLauncher* launcher);

protected slots:
    // Emits the activation signal when the action exists and is enabled.
    virtual void activate_slot();

protected:
    AbstractToolLauncher(const QString& name, const QString& title, const QIcon& icon, const QString& tooltip,
        const QString& helpPath, bool canCloseFromContextMenu, bool launchAtStartup);

    // Replaces the kept pointer; the old action is left alone.
    void setAction(QAction* action) { m_action = action; }
    void registerQuickHelpEntry(const QKeySequence& keys);
    void showQuickHelp(bool show) const;
    // Whether a tool of type() is anywhere on the active stack.
    bool toolIsActive() const;

private:
    bool m_can_close_from_context_menu;
    bool m_launch_at_startup;
    QString m_name;
    QString m_title;
    QString m_tooltip;
    QString m_help_path;
    QIcon m_icon;
    QAction* m_action = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_quick_help_entry = nullptr;
};

} // namespace nquarex::tools::gui
