#include "tools/gui/AbstractToolLauncher.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/DocumentContextInformation.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "model/inc/SelectionItemList.h"
#include "tools/gui/Tool.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"

#include <QAction>

namespace nquarex::tools::gui {

AbstractToolLauncher::AbstractToolLauncher(const QString& name, const QString& title, const QIcon& icon,
    const QString& tooltip, const QString& helpPath, bool canCloseFromContextMenu, bool launchAtStartup)
    : m_can_close_from_context_menu(canCloseFromContextMenu)
    , m_launch_at_startup(launchAtStartup)
    , m_name(name)
    , m_title(title)
    , m_tooltip(tooltip)
    , m_help_path(helpPath)
    , m_icon(icon)
{
    NQUAREX_CHECK_TEXT(!name.isEmpty() && !title.isEmpty() && !icon.isNull() && !tooltip.isEmpty(),
        "!name.isEmpty() && !title.isEmpty() && !icon.isNull() && !tooltip.isEmpty()");
}

AbstractToolLauncher::~AbstractToolLauncher() = default;

void AbstractToolLauncher::initialize()
{
    QString text = m_name;
    // The field product's narrow buttons show each word on a line of its own.
    if (rkBase::rkProductInfo::const_instance().product_name() == "FieldQuarex")
        text.replace(QLatin1Char(' '), QLatin1Char('\n'));
    // The action belongs to the main window, so that it outlives the launcher
    // in the window's menus and buttons.
    QWidget* window = housekeeping::gui::AbstractMainWindow::hasInstance()
        ? housekeeping::gui::AbstractMainWindow::instance()
        : nullptr;
    m_action = new QAction(m_icon, text, window);
    m_action->setCheckable(true);
    m_action->setToolTip(m_tooltip);
    connect(m_action, &QAction::triggered, this, &AbstractToolLauncher::activate_slot);
}

void AbstractToolLauncher::registerGroups(std::shared_ptr<AbstractToolLauncher>) { }

bool AbstractToolLauncher::can_activate(
    const docview::DocumentContextInformation&, const model::SelectionItemList&) const
{
    return true;
}

void AbstractToolLauncher::updateState(
    const docview::DocumentContextInformation& context, const model::SelectionItemList& list) const
{
    if (!m_action)
        return;
    if (!context.isValid() || !can_activate(context, list)) {
        m_action->setEnabled(false);
        m_action->setChecked(false);
        if (m_quick_help_entry)
            m_quick_help_entry->setVisible(false);
        return;
    }
    m_action->setEnabled(true);
    const auto tool = ToolManager::instance().active_tool();
    m_action->setChecked(tool && tool->type() == type());
    if (m_quick_help_entry)
        m_quick_help_entry->setVisible(!toolIsActive());
}

void AbstractToolLauncher::activate_slot()
{
    if (m_action && m_action->isEnabled())
        emit activate_launcher_signal(this);
}

void AbstractToolLauncher::registerQuickHelpEntry(const QKeySequence& keys)
{
    m_quick_help_entry = new housekeeping::QuickHelpKeySequenceEntry(
        this, housekeeping::DocumentId::null(), keys, m_title, housekeeping::Tools);
    m_quick_help_entry->setAttached(true);
    m_quick_help_entry->setVisible(false);
}

void AbstractToolLauncher::showQuickHelp(bool show) const
{
    if (m_quick_help_entry)
        m_quick_help_entry->setVisible(show && !toolIsActive());
}

bool AbstractToolLauncher::toolIsActive() const
{
    const auto stack = ToolManager::instance().active_toolstack();
    if (!stack)
        return false;
    for (auto it = stack->begin(); it != stack->end(); ++it)
        if ((*it)->type() == type())
            return true;
    return false;
}

} // namespace nquarex::tools::gui
