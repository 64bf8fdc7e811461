#include "tools/gui/ToolStack.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/ToolMessage.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/HelpManager.h"
#include "model/inc/Model.h"
#include "tools/gui/AbstractToolLauncher.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/MainWindowTools.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolManagerPresentation.h"
#include "tools/gui/ToolStackFactory.h"
#include "utilities/TConcreteFactory.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace nquarex::tools::gui {

namespace {

// The plain stack, the product for every program without a stack of its own.
class DefaultToolStackFactory : public utilities::TConcreteFactory<ToolStackFactory, ToolStack>
{
public:
    DefaultToolStackFactory()
        : TConcreteFactory("default", true)
    {
    }
};

const DefaultToolStackFactory s_default_tool_stack_factory;

void setHelpPath(const QString& path)
{
    housekeeping::gui::HelpManager::instance().setCurrPath(path);
}

void clearHelpPath()
{
    housekeeping::gui::HelpManager::instance().clearCurrPath();
}

// Whether the tool manager has a launcher for the type that is not a
// start-up one: only such tools are closed on another tool's behalf.
bool closableByOthers(const std::type_info& type)
{
    const auto launcher = ToolManager::instance().launcher(type);
    return launcher && !launcher->launchAtStartup();
}

// Tells the tool manager and the other tools what became of a tool of the
// document; the message is handled before this returns.
void sendToolMessage(const housekeeping::DocumentId& id, int kind, const Tool& tool)
{
    auto* message = docview::ToolMessage::instance();
    message->doc_id = id;
    message->kind = kind;
    message->tool_type = tool.typeName();
    housekeeping::Message::dispatch(message);
}

} // namespace

// Sets the stack's guard when it is clear and clears it again on leaving,
// also by an exception; a nested guarded call sees it set.
class ToolStack::BusyGuard
{
public:
    explicit BusyGuard(bool& flag)
        : m_flag(flag)
        , m_was_set(flag)
    {
        m_flag = true;
    }
    ~BusyGuard()
    {
        if (!m_was_set)
            m_flag = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    bool wasSet() const { return m_was_set; }

private:
    bool& m_flag;
    bool m_was_set;
};

ToolStack::ToolStack() = default;

void ToolStack::refreshButtons() const
{
    if (const auto presentation = ToolManagerPresentation::instance())
        presentation->UpdateButtons(true);
}

ToolStack::ToolStack(const ToolStack& other)
    : QObject()
    , m_document_id(other.m_document_id)
    , m_tools(other.m_tools)
{
}

ToolStack::~ToolStack() = default;

std::shared_ptr<ToolStack> ToolStack::instance(const housekeeping::DocumentId& id)
{
    return ToolManager::instance().find_stack(id);
}

std::shared_ptr<ToolStack> ToolStack::instance()
{
    return instance(housekeeping::DocumentManager::instance().current_document_id());
}

docview::Document& ToolStack::document() const
{
    return docview::Document::instance(m_document_id);
}

docview::AbstractView* ToolStack::active_view() const
{
    return document().active_view();
}

docview::AbstractView* ToolStack::view(const docview::ViewId& id) const
{
    return document().view(id);
}

model::Model& ToolStack::model() const
{
    try {
        auto& doc = dynamic_cast<docview::Document&>(
            housekeeping::DocumentManager::instance().document_from_id(m_document_id));
        return dynamic_cast<model::Model&>(doc.model());
    } catch (...) {
        NQUAREX_CHECK(false);
        throw;
    }
}

std::shared_ptr<Tool> ToolStack::active_tool() const
{
    return m_tools.empty() ? nullptr : m_tools.front();
}

const model::SelectionItemList& ToolStack::activeWorkList() const
{
    return m_tools.empty() ? model::SelectionItemList::null() : m_tools.front()->workList();
}

docview::DocumentContextInformation ToolStack::activeContext() const
{
    docview::DocumentContextInformation context = document().context();
    if (context.m_list.isEmpty() && !m_tools.empty() && !m_tools.front()->workList().isEmpty())
        context.matchWorkList(m_tools.front()->workList());
    return context;
}

std::shared_ptr<Tool> ToolStack::get_tool(const std::type_info& type) const
{
    for (const auto& tool : m_tools)
        if (tool->type() == type)
            return tool;
    return nullptr;
}

int ToolStack::num_instances(const std::type_info& type) const
{
    return int(std::count_if(
        m_tools.begin(), m_tools.end(), [&type](const std::shared_ptr<Tool>& tool) { return tool->type() == type; }));
}

bool ToolStack::inToolStack(const Tool* tool) const
{
    return std::any_of(
        m_tools.begin(), m_tools.end(), [tool](const std::shared_ptr<Tool>& t) { return t.get() == tool; });
}

ToolStack::iterator ToolStack::find(const Tool* tool)
{
    return std::find_if(
        m_tools.begin(), m_tools.end(), [tool](const std::shared_ptr<Tool>& t) { return t.get() == tool; });
}

Tool::ToolAction ToolStack::startupTool(const std::shared_ptr<Tool>& tool, const model::SelectionItemList& list)
{
    const Tool::ToolAction answer = tool->startup(this, list);
    if (answer == Tool::Handled)
        setHelpPath(tool->helpPath());
    return answer;
}

void ToolStack::shutdownTool(const std::shared_ptr<Tool>& tool)
{
    tool->shutdown(this);
    clearHelpPath();
}

void ToolStack::suspendTool(const std::shared_ptr<Tool>& tool)
{
    tool->set_active(false);
    tool->suspend(this);
}

void ToolStack::resumeTool(const std::shared_ptr<Tool>& tool, const model::SelectionItemList& list)
{
    tool->set_active(true);
    tool->resume(this, list);
    setHelpPath(tool->helpPath());
}

void ToolStack::closeGroupTools(
    const std::type_info& type, model::SelectionItemList& handOver, bool& handOverSet)
{
    for (const auto& group : ToolManager::instance().groups()) {
        if (!group->containsType(type, false))
            continue;
        for (auto it = m_tools.begin(); it != m_tools.end();) {
            const std::shared_ptr<Tool> tool = *it;
            if (tool->type() != type && group->containsType(tool->type(), true) && closableByOthers(tool->type())
                && tool->autoClose()) {
                if (tool->is_active()) {
                    handOver = tool->workList();
                    handOverSet = true;
                }
                it = m_tools.erase(it);
                tool->shutdown(this);
                sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *tool);
            } else {
                ++it;
            }
        }
    }
}

void ToolStack::activate_launcher(const std::shared_ptr<AbstractToolLauncher>& launcher)
{
    if (!launcher)
        return;
    const std::type_info& type = launcher->type();
    if (const auto existing = get_tool(type)) {
        if (existing == m_tools.front())
            existing->clicked(this);
        else
            activate_tool(existing);
        return;
    }

    BusyGuard guard(m_busy);
    model::SelectionItemList handOver;
    bool handOverSet = false;
    closeGroupTools(type, handOver, handOverSet);

    // Let closed tools' docks and pending notifications settle before the
    // new tool builds its own.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const std::shared_ptr<Tool> tool = launcher->create(this);
    if (!tool)
        return;
    if (!m_tools.empty()) {
        const std::shared_ptr<Tool> previous = m_tools.front();
        if (previous->is_active() && !handOverSet)
            handOver = previous->workList();
        if (!tool->temporary()) {
            if (previous->final()) {
                if (closableByOthers(previous->type()) && tool->autoClose()) {
                    m_tools.pop_front();
                    previous->shutdown(this);
                    sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *previous);
                }
            } else {
                suspendTool(previous);
            }
        }
    }
    m_tools.push_front(tool);

    tool->set_active(true);
    const Tool::ToolAction answer = tool->startup(this, handOver);
    sendToolMessage(m_document_id, docview::ToolMessage::tool_started, *tool);
    switch (answer) {
    case Tool::Handled:
        setHelpPath(tool->helpPath());
        break;
    case Tool::Close: {
        handOver = tool->workList();
        tool->shutdown(this);
        clearHelpPath();
        const auto it = find(tool.get());
        if (it != m_tools.end())
            m_tools.erase(it);
        sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *tool);
        if (!m_tools.empty())
            resumeTool(m_tools.front(), handOver);
        break;
    }
    default:
        break;
    }
}

bool ToolStack::activate_tool(Tool* tool)
{
    const auto it = find(tool);
    if (it == m_tools.end())
        return false;
    return activate_tool(*it);
}

bool ToolStack::activate_tool(const std::shared_ptr<Tool>& tool)
{
    BusyGuard guard(m_busy);
    if (guard.wasSet() || !tool)
        return false;

    model::SelectionItemList handOver;
    bool handOverSet = false;
    if (!m_tools.empty()) {
        const std::shared_ptr<Tool> top = m_tools.front();
        if (top != tool && (top->temporary() || top->final()) && !top->isDockFloating()) {
            m_tools.pop_front();
            top->shutdown(this);
            sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *top);
        }
    }
    const std::type_info& type = tool->type();
    for (const auto& group : ToolManager::instance().groups()) {
        if (!group->containsType(type, false))
            continue;
        for (const auto& subGroup : group->subGroups()) {
            for (const auto& launcher : subGroup->launchers()) {
                if (launcher->type() == type)
                    continue;
                const auto it = std::find_if(m_tools.begin(), m_tools.end(), [&launcher](const auto& t) {
                    return t->type() == launcher->type() && t->autoClose();
                });
                if (it == m_tools.end())
                    continue;
                const std::shared_ptr<Tool> closing = *it;
                if (closing->is_active()) {
                    handOver = tool->workList();
                    handOverSet = true;
                }
                m_tools.erase(it);
                closing->shutdown(this);
                sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *closing);
            }
        }
    }
    closeGroupTools(type, handOver, handOverSet);

    const auto it = find(tool.get());
    if (it == m_tools.end())
        return false;
    if (it == m_tools.begin()) {
        if (!tool->is_active())
            resumeTool(tool, handOver);
        refreshButtons();
        return true;
    }
    const std::shared_ptr<Tool> top = m_tools.front();
    if (!handOverSet)
        handOver = top->workList();
    if (!tool->temporary())
        suspendTool(top);
    m_tools.splice(m_tools.begin(), m_tools, it);
    resumeTool(tool, handOver);
    refreshButtons();
    return true;
}

bool ToolStack::deactivate_tool(Tool* tool)
{
    const auto it = find(tool);
    if (it == m_tools.end())
        return false;
    return deactivate_tool(*it);
}

bool ToolStack::deactivate_tool(const std::shared_ptr<Tool>& tool)
{
    if (m_tools.empty() || m_tools.front() != tool || !tool->is_active())
        return false;
    const model::SelectionItemList list = tool->workList();
    suspendTool(tool);
    if (m_tools.size() > 1) {
        m_tools.splice(m_tools.end(), m_tools, m_tools.begin());
        resumeTool(m_tools.front(), list);
    }
    refreshButtons();
    return true;
}

bool ToolStack::add_tool(const std::shared_ptr<Tool>& tool)
{
    if (!tool)
        return false;
    if (inToolStack(tool.get()))
        return true;
    if (tool->startup(this, model::SelectionItemList()) != Tool::Handled)
        return false;
    setHelpPath(tool->helpPath());
    m_tools.push_back(tool);
    return true;
}

bool ToolStack::remove_tool(Tool* tool)
{
    const auto it = find(tool);
    if (it == m_tools.end())
        return false;
    return remove_tool(std::shared_ptr<Tool>(*it));
}

bool ToolStack::remove_tool(const std::shared_ptr<Tool>& tool)
{
    BusyGuard guard(m_busy);
    if (guard.wasSet())
        return false;
    const auto it = find(tool.get());
    if (it == m_tools.end())
        return false;
    // Kept alive by the argument until the end of the operation.
    const bool wasTop = it == m_tools.begin();
    m_tools.erase(it);
    const model::SelectionItemList list = tool->workList();
    tool->shutdown(this);
    sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *tool);
    if (wasTop && !m_tools.empty())
        resumeTool(m_tools.front(), list);
    refreshButtons();
    return true;
}

ToolStack::iterator ToolStack::handle_tool_action(Tool::ToolAction action, iterator position, bool& mayActivate)
{
    if (position == m_tools.end())
        return position;
    const std::shared_ptr<Tool> tool = *position;
    auto next = std::next(position);
    switch (action) {
    case Tool::Activate:
        if (mayActivate && position != m_tools.begin()) {
            const std::shared_ptr<Tool> top = m_tools.front();
            const model::SelectionItemList list = top->workList();
            suspendTool(top);
            m_tools.splice(m_tools.begin(), m_tools, position);
            resumeTool(tool, list);
            mayActivate = false;
        }
        break;
    case Tool::Deactivate:
        if (position == m_tools.begin() && tool->is_active() && m_tools.size() > 1) {
            const model::SelectionItemList list = tool->workList();
            suspendTool(tool);
            // The tool below comes to the top; the deactivated one sits
            // directly under it, and the pass goes on below both.
            m_tools.splice(std::next(m_tools.begin(), 2), m_tools, position);
            resumeTool(m_tools.front(), list);
            next = std::next(m_tools.begin(), 2);
        }
        break;
    case Tool::Close: {
        const bool wasTop = position == m_tools.begin();
        const model::SelectionItemList list = tool->workList();
        tool->shutdown(this);
        // The tool's shut-down may have changed the stack.
        const auto it = find(tool.get());
        if (it != m_tools.end()) {
            next = m_tools.erase(it);
            sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *tool);
            if (wasTop && !m_tools.empty())
                resumeTool(m_tools.front(), list);
        }
        refreshButtons();
        break;
    }
    default:
        break;
    }
    return next;
}

bool ToolStack::offer(ToolEvent call, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    // A snapshot, so that tools that change the stack while they handle the
    // event cannot invalidate the walk.
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        if (!inToolStack(tool.get()))
            continue;
        const Tool::ToolAction answer = ((*tool).*call)(this, view, widget, event);
        if (answer == Tool::Ignored)
            continue;
        bool mayActivate = false;
        handle_tool_action(answer, find(tool.get()), mayActivate);
        return true;
    }
    return false;
}

template<class Call>
void ToolStack::notification_pass(Call call)
{
    bool mayActivate = true;
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        if (!inToolStack(tool.get()))
            continue;
        const Tool::ToolAction answer = call(*tool);
        handle_tool_action(answer, find(tool.get()), mayActivate);
    }
}

bool ToolStack::mousePressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::mousePressEvent, view, widget, event);
}

bool ToolStack::mouseReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::mouseReleaseEvent, view, widget, event);
}

bool ToolStack::mouseMoveEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::mouseMoveEvent, view, widget, event);
}

bool ToolStack::mouseClickEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::mouseClickEvent, view, widget, event);
}

bool ToolStack::mouseDoubleClickEvent(
    docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::mouseDoubleClickEvent, view, widget, event);
}

bool ToolStack::keyPressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    if (offer(&Tool::keyPressEvent, view, widget, event))
        return true;
    MainWindowTools* window = MainWindowTools::instance();
    return window && window->keyPressEvent(view, widget, event);
}

bool ToolStack::keyReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::keyReleaseEvent, view, widget, event);
}

bool ToolStack::wheelEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return offer(&Tool::wheelEvent, view, widget, event);
}

bool ToolStack::polyLoopSelect(docview::AbstractView* view, QWidget* widget, const QPolygon& loop, bool add)
{
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        if (!inToolStack(tool.get()))
            continue;
        const Tool::ToolAction answer = tool->polyLoopSelect(this, view, widget, loop, add);
        if (answer == Tool::Ignored)
            continue;
        bool mayActivate = false;
        handle_tool_action(answer, find(tool.get()), mayActivate);
        return true;
    }
    return false;
}

bool ToolStack::polyLoopSelectOSG(docview::AbstractView* view, QWidget* widget, const osg::Geometry* loop, bool add)
{
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        if (!inToolStack(tool.get()))
            continue;
        const Tool::ToolAction answer = tool->polyLoopSelectOSG(this, view, widget, loop, add);
        if (answer == Tool::Ignored)
            continue;
        bool mayActivate = false;
        handle_tool_action(answer, find(tool.get()), mayActivate);
        return true;
    }
    return false;
}

void ToolStack::paintEvent(docview::AbstractView* view, QWidget* widget, QPainter* painter)
{
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->paintEvent(this, view, widget, painter);
}

void ToolStack::enterEvent(docview::AbstractView* view, QWidget* widget, QEvent* event)
{
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->enterEvent(this, view, widget, event);
}

void ToolStack::leaveEvent(docview::AbstractView* view, QWidget* widget, QEvent* event)
{
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->leaveEvent(this, view, widget, event);
}

void ToolStack::buildContextMenu(
    docview::AbstractView* view, QWidget* widget, QMenu& menu, const docview::AbstractEvent& event)
{
    if (MainWindowTools* window = MainWindowTools::instance())
        window->buildContextMenu(this, view, widget, menu, event);
}

docview::AbstractToolManager::CloseType ToolStack::canDocumentClose()
{
    auto result = docview::AbstractToolManager::CLOSE;
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        const auto answer = tool->canDocumentClose(this);
        if (answer != docview::AbstractToolManager::CLOSE)
            result = answer;
    }
    return result;
}

void ToolStack::view_activated(const docview::ViewId& view)
{
    // Tools look at the view's contents when it becomes active; while the
    // document is busy those are in flux, so the activation waits for the
    // end of the busy spell (document_updating(false)).
    if (housekeeping::DocumentManager::instance().document_busy(m_document_id)) {
        m_view_activation_pending = true;
        return;
    }
    notification_pass([this, &view](Tool& tool) { return tool.view_activated(this, view); });
}

void ToolStack::view_created(const docview::ViewId& view)
{
    notification_pass([this, &view](Tool& tool) { return tool.view_created(this, view); });
}

void ToolStack::view_destroyed(const docview::ViewId& view)
{
    notification_pass([this, &view](Tool& tool) { return tool.view_destroyed(this, view); });
}

void ToolStack::view_section_changed(const docview::ViewId& view)
{
    notification_pass([this, &view](Tool& tool) { return tool.view_section_changed(this, view); });
}

void ToolStack::view_axis_changed(const docview::ViewId& view)
{
    notification_pass([this, &view](Tool& tool) { return tool.view_axis_changed(this, view); });
}

void ToolStack::view_items_rebuilt(const docview::ViewId& view, const std::vector<model::GeoId>& geos)
{
    notification_pass([&](Tool& tool) { return tool.view_items_rebuilt(this, view, geos); });
}

void ToolStack::view_items_contour_change(const docview::ViewId& view, const std::vector<model::GeoId>& geos)
{
    notification_pass([&](Tool& tool) { return tool.view_items_contour_change(this, view, geos); });
}

void ToolStack::view_colormap_changed(const docview::ViewId& view, const std::vector<model::GeoId>& geos)
{
    notification_pass([&](Tool& tool) { return tool.view_colormap_changed(this, view, geos); });
}

void ToolStack::document_opened()
{
    BusyGuard guard(m_busy);
    if (guard.wasSet())
        return;
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->document_opened(this);
}

void ToolStack::document_saved()
{
    BusyGuard guard(m_busy);
    if (guard.wasSet())
        return;
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->document_saved(this);
}

void ToolStack::document_changed()
{
    BusyGuard guard(m_busy);
    if (guard.wasSet())
        return;
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->document_changed(this);
}

void ToolStack::document_updating(bool updating)
{
    BusyGuard guard(m_busy);
    if (guard.wasSet())
        return;
    if (m_view_activation_pending && !updating) {
        // The view active now, which need not be the one activated while
        // the document was busy.
        docview::AbstractView* active = document().active_view();
        view_activated(active ? active->id() : docview::ViewId());
        m_view_activation_pending = false;
    }
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->document_updating(this, updating);
}

void ToolStack::update_presentation()
{
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->update_presentation();
}

void ToolStack::startup()
{
    if (!housekeeping::ApplicationManager::instance().isGuiApp())
        return;
    BusyGuard guard(m_busy);
    for (const auto& launcher : ToolManager::instance().launchers()) {
        if (!launcher->launchAtStartup())
            continue;
        if (auto tool = launcher->create(this))
            m_tools.push_back(std::move(tool));
    }
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        if (tool->startup(this, model::SelectionItemList()) == Tool::Handled)
            setHelpPath(tool->helpPath());
        sendToolMessage(m_document_id, docview::ToolMessage::tool_started, *tool);
    }
}

void ToolStack::suspend()
{
    BusyGuard guard(m_busy);
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools) {
        tool->stackDeactivated(this);
        if (tool->is_active())
            suspendTool(tool);
    }
}

void ToolStack::resume()
{
    if (m_tools.empty())
        return;
    const std::vector<std::shared_ptr<Tool>> tools(m_tools.begin(), m_tools.end());
    for (const auto& tool : tools)
        tool->stackActivated(this);
    if (!m_tools.empty() && !m_tools.front()->is_active())
        resumeTool(m_tools.front(), m_tools.front()->workList());
}

void ToolStack::shutdown()
{
    BusyGuard guard(m_busy);
    while (!m_tools.empty()) {
        const std::shared_ptr<Tool> tool = m_tools.front();
        m_tools.pop_front();
        tool->shutdown(this);
        sendToolMessage(m_document_id, docview::ToolMessage::tool_removed, *tool);
    }
}

} // namespace nquarex::tools::gui
