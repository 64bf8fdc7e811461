#include "tools/gui/ToolManagerPresentation.h"

#include "docview/Document.h"
#include "docview/DocumentContextInformation.h"
#include "docview/gui/MainWindow.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/TConcreteUiFactory.h"
#include "model/inc/SelectionItemList.h"
#include "tools/ToolManagerController.h"
#include "tools/gui/AbstractToolLauncher.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"

#include <QDockWidget>
#include <QTabBar>

#include <algorithm>

namespace nquarex::tools::gui {

namespace {

const housekeeping::gui::TConcreteUiFactory<housekeeping::gui::AbstractPresentationFactory, ToolManagerPresentation>
    s_tool_manager_presentation_factory("ToolManagerPresentation");

bool guiApp()
{
    return housekeeping::ApplicationManager::const_instance().isGuiApp();
}

// The active stack's document context and work list; empty without one.
void activeContext(docview::DocumentContextInformation& context, model::SelectionItemList& list)
{
    if (const auto stack = ToolManager::instance().active_toolstack()) {
        context = stack->document().context();
        list = stack->activeWorkList();
    }
}

} // namespace

ToolManagerPresentation::ToolManagerPresentation()
{
    housekeeping::gui::MainWindowMessage::subscribe(this);
}

ToolManagerPresentation::~ToolManagerPresentation() = default;

std::shared_ptr<ToolManagerPresentation> ToolManagerPresentation::instance()
{
    return std::dynamic_pointer_cast<ToolManagerPresentation>(
        housekeeping::gui::PresentationManager::instance().presentation("ToolManagerPresentation"));
}

housekeeping::AbstractController* ToolManagerPresentation::controller() const
{
    return dynamic_cast<ToolManagerController*>(AbstractPresentation::controller());
}

void ToolManagerPresentation::update_presentation()
{
    if (!guiApp())
        return;
    UpdateButtons(true);
    ToolManager::instance().update_presentation();
}

void ToolManagerPresentation::UpdateButtons(bool)
{
    if (!guiApp())
        return;
    ToolManager& manager = ToolManager::instance();
    set_active_stack(manager.active_toolstack());
    docview::DocumentContextInformation context;
    model::SelectionItemList list;
    activeContext(context, list);
    for (const auto& launcher : manager.launchers())
        launcher->updateState(context, list);
    update_dock_icons();
}

void ToolManagerPresentation::set_active_stack(std::shared_ptr<ToolStack> stack)
{
    if (stack != m_active_stack)
        m_active_stack = std::move(stack);
    update_dock_icons();
}

void ToolManagerPresentation::activate_launcher(AbstractToolLauncher* launcher)
{
    docview::DocumentContextInformation context;
    model::SelectionItemList list;
    activeContext(context, list);
    ToolManager& manager = ToolManager::instance();
    if (manager.active_toolstack()) {
        const auto& launchers = manager.launchers();
        const auto it = std::find_if(launchers.begin(), launchers.end(),
            [launcher](const std::shared_ptr<AbstractToolLauncher>& entry) { return entry.get() == launcher; });
        if (it != launchers.end() && (*it)->can_activate(context, list))
            manager.activate_launcher(*it);
    }
    UpdateButtons(true);
}

void ToolManagerPresentation::build_actions(QWidget* parent)
{
    if (m_actions_built)
        return;
    m_actions_built = true;
    NQUAREX_CHECK_TEXT(parent, "parent");
}

void ToolManagerPresentation::handle_message(housekeeping::gui::MainWindowMessage& message)
{
    if (message.m_type != housekeeping::gui::MainWindowMessage::MainWindowReady)
        return;
    build_actions(message.m_mainWindow);
    ToolManager& manager = ToolManager::instance();
    for (const auto& launcher : manager.launchers()) {
        launcher->initialize();
        launcher->registerGroups(launcher);
        const auto edit = manager.group("Edit");
        const auto create = manager.group("Create");
        if (edit && create)
            create->addSubGroup(edit);
        connect(launcher.get(), &AbstractToolLauncher::activate_launcher_signal, this,
            &ToolManagerPresentation::activate_launcher);
    }
}

void ToolManagerPresentation::register_dock(QDockWidget* dock, bool tabifyWithBrowser)
{
    if (!dock)
        return;
    auto* window = docview::gui::MainWindow::instance();
    dock->setContextMenuPolicy(Qt::CustomContextMenu);
    if (window)
        connect(dock, &QWidget::customContextMenuRequested, window, &docview::gui::MainWindow::generate_context_menu);
    if (dock->isFloating())
        return;
    if (tabifyWithBrowser) {
        if (window && window->browserDock())
            window->tabifyDockWidget(window->browserDock(), dock);
        update_dock_icons();
        return;
    }
    if (window && !m_registered_docks.empty())
        window->tabifyDockWidget(m_registered_docks.back(), dock);
    m_registered_docks.push_back(dock);
    update_dock_icons();
}

void ToolManagerPresentation::unregister_dock(QDockWidget* dock)
{
    const auto it = std::find(m_registered_docks.begin(), m_registered_docks.end(), dock);
    if (it != m_registered_docks.end())
        m_registered_docks.erase(it);
    if (!m_available_dock)
        m_available_dock = dock;
}

QDockWidget* ToolManagerPresentation::available_dock()
{
    QDockWidget* dock = m_available_dock;
    m_available_dock = nullptr;
    return dock;
}

void ToolManagerPresentation::update_dock_icons()
{
    if (!m_active_stack || !guiApp())
        return;
    auto* window = docview::gui::MainWindow::instance();
    if (!window)
        return;
    const auto docks = window->findChildren<QDockWidget*>();
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (bar->parentWidget() != window)
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const auto match = std::find_if(docks.begin(), docks.end(),
                [&](QDockWidget* dock) { return dock->windowTitle() == bar->tabText(i); });
            if (match != docks.end())
                bar->setTabIcon(i, (*match)->windowIcon());
        }
    }
}

} // namespace nquarex::tools::gui
