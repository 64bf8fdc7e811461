#pragma once

#include "housekeeping/gui/AbstractPresentation.h"

#include <QObject>

#include <list>
#include <memory>

class QDockWidget;
class QWidget;

namespace nquarex::housekeeping::gui {
class MainWindowMessage;
}

namespace nquarex::tools::gui {

class AbstractToolLauncher;
class ToolStack;

// The user-interface side of the tool manager. Once the main window has
// built its interface it initialises the tool launchers, files them into
// groups and wires their activation requests to the manager; it keeps the
// launchers' buttons in step with the active document's context and the
// active tool's work list; it tabs the docks that tools show together and
// gives the dock tabs their docks' icons. It builds no actions or menus.
// GUI thread only.
class ToolManagerPresentation : public QObject, public housekeeping::gui::AbstractPresentation
{
    Q_OBJECT

public:
    ToolManagerPresentation();
    ~ToolManagerPresentation() override;

    // The presentation registered as "ToolManagerPresentation"; empty before
    // the presentation manager has made its presentations.
    static std::shared_ptr<ToolManagerPresentation> instance();

    // Refreshes every launcher's state; the flag has no effect.
    void UpdateButtons(bool);
    void set_active_stack(std::shared_ptr<ToolStack> stack);
    const std::shared_ptr<ToolStack>& active_stack() const { return m_active_stack; }
    // A tool shows a dock: docked ones are tabbed together, or onto the
    // model browser's dock when asked.
    void register_dock(QDockWidget* dock, bool tabifyWithBrowser);
    void unregister_dock(QDockWidget* dock);
    // The dock last given up while none was held, once; null otherwise.
    QDockWidget* available_dock();
    void update_dock_icons();

public slots:
    // A launcher's action was triggered: its tool starts when it may.
    void activate_launcher(AbstractToolLauncher* launcher);

protected:
    void update_presentation() override;
    void build_presentation() override { }
    void init_presentation() override { }
    const std::string controller_name() const override { return "ToolManagerController"; }
    housekeeping::AbstractController* controller() const override;

private slots:
    void handle_message(housekeeping::gui::MainWindowMessage& message);

private:
    void build_actions(QWidget* parent);

    std::shared_ptr<ToolStack> m_active_stack;
    std::list<QDockWidget*> m_registered_docks;
    QDockWidget* m_available_dock = nullptr;
    bool m_actions_built = false;
};

} // namespace nquarex::tools::gui
