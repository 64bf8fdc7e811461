#include "tools/gui/ToolManager.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractToolManagerFactory.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/ToolMessage.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/SelectionMessage.h"
#include "model/inc/SelectionPartMessage.h"
#include "model/inc/SelectionSetMessage.h"
#include "tools/gui/AbstractToolLauncherFactory.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/ToolManagerPresentation.h"
#include "tools/gui/ToolStack.h"
#include "tools/gui/ToolStackFactory.h"
#include "utilities/TConcreteFactory.h"

#include <algorithm>
#include <vector>

namespace nquarex::tools::gui {

namespace {

class ToolManagerFactory : public utilities::TConcreteFactory<docview::AbstractToolManagerFactory, ToolManager>
{
public:
    ToolManagerFactory()
        : TConcreteFactory("ToolManager", true)
    {
    }
};

const ToolManagerFactory s_tool_manager_factory;

void refreshButtons()
{
    if (const auto presentation = ToolManagerPresentation::instance())
        presentation->UpdateButtons(true);
}

void tellPresentation(const std::shared_ptr<ToolStack>& stack)
{
    if (const auto presentation = ToolManagerPresentation::instance())
        presentation->set_active_stack(stack);
}

} // namespace

ToolManager::ToolManager()
{
    docview::ToolMessage::subscribe(this);
    docview::gui::ViewMessage::subscribe(this);
    model::SelectionMessage::subscribe(this);
    model::SelectionPartMessage::subscribe(this);
    model::SelectionSetMessage::subscribe(this);
    housekeeping::DocumentMessage::subscribe(this);

    for (const std::string& name : AbstractToolLauncherFactory::products()) {
        std::shared_ptr<AbstractToolLauncher> launcher = AbstractToolLauncherFactory::create(name);
        NQUAREX_CHECK_TEXT(launcher, "!utilities::null_pointer( sp_product )");
        if (launcher)
            m_launchers.push_back(std::move(launcher));
    }
    // Documents opened before the manager existed get their stacks now; they
    // are started when their documents announce themselves again.
    for (const auto& id : housekeeping::DocumentManager::instance().current_documents())
        if (auto stack = new_stack(id))
            m_stacks.push_front(std::move(stack));
}

ToolManager::~ToolManager()
{
    m_groups.clear();
    m_launchers.clear();
    m_stacks.clear();
}

ToolManager& ToolManager::instance()
{
    return dynamic_cast<ToolManager&>(docview::AbstractToolManager::instance());
}

std::shared_ptr<ToolStack> ToolManager::active_toolstack() const
{
    return m_stacks.empty() ? nullptr : m_stacks.front();
}

std::shared_ptr<Tool> ToolManager::active_tool() const
{
    return m_stacks.empty() ? nullptr : m_stacks.front()->active_tool();
}

std::shared_ptr<ToolStack> ToolManager::find_stack(const housekeeping::DocumentId& id) const
{
    for (const auto& stack : m_stacks)
        if (stack->id() == id)
            return stack;
    return nullptr;
}

std::shared_ptr<ToolStack> ToolManager::find_stack(const docview::ViewId& id) const
{
    auto& documents = housekeeping::DocumentManager::instance();
    for (const auto& stack : m_stacks) {
        auto* document = dynamic_cast<docview::Document*>(&documents.document_from_id(stack->id()));
        if (document && document->gui_map().count(id) != 0)
            return stack;
    }
    return nullptr;
}

std::shared_ptr<AbstractToolLauncherGroup> ToolManager::group(const std::string& name)
{
    for (const auto& existing : m_groups)
        if (existing->name() == name)
            return existing;
    m_groups.push_back(std::make_shared<AbstractToolLauncherGroup>(name));
    return m_groups.back();
}

std::shared_ptr<AbstractToolLauncher> ToolManager::launcher(const std::type_info& type) const
{
    for (const auto& launcher : m_launchers)
        if (launcher->type() == type)
            return launcher;
    return nullptr;
}

void ToolManager::activate_launcher(const std::shared_ptr<AbstractToolLauncher>& launcher)
{
    const auto stack = active_toolstack();
    if (!stack || !launcher)
        return;
    if (!launcher->launchAtStartup() && stack->document().is_cursor_busy())
        return;
    stack->activate_launcher(launcher);
}

void ToolManager::update_presentation()
{
    for (const auto& stack : m_stacks)
        stack->update_presentation();
}

std::shared_ptr<ToolStack> ToolManager::new_stack(const housekeeping::DocumentId& id) const
{
    std::shared_ptr<ToolStack> stack =
        ToolStackFactory::create(rkBase::rkProductInfo::const_instance().product_name());
    NQUAREX_CHECK_TEXT(stack, "utilities::valid_pointer(new_stack)");
    if (stack)
        stack->setDocument(id);
    return stack;
}

std::shared_ptr<ToolStack> ToolManager::stack_of(docview::AbstractView* view) const
{
    if (!view || !view->document())
        return nullptr;
    return find_stack(view->document()->id());
}

bool ToolManager::mousePressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->mousePressEvent(view, widget, event);
}

bool ToolManager::mouseReleaseEvent(
    docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->mouseReleaseEvent(view, widget, event);
}

bool ToolManager::mouseMoveEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->mouseMoveEvent(view, widget, event);
}

bool ToolManager::mouseClickEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->mouseClickEvent(view, widget, event);
}

bool ToolManager::mouseDoubleClickEvent(
    docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->mouseDoubleClickEvent(view, widget, event);
}

bool ToolManager::keyPressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->keyPressEvent(view, widget, event);
}

bool ToolManager::keyReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->keyReleaseEvent(view, widget, event);
}

bool ToolManager::wheelEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    const auto stack = stack_of(view);
    return stack && stack->wheelEvent(view, widget, event);
}

void ToolManager::leaveEvent(docview::AbstractView* view, QWidget* widget, QEvent* event)
{
    if (const auto stack = active_toolstack())
        stack->leaveEvent(view, widget, event);
}

void ToolManager::enterEvent(docview::AbstractView* view, QWidget* widget, QEvent* event)
{
    if (const auto stack = active_toolstack())
        stack->enterEvent(view, widget, event);
}

void ToolManager::paintEvent(docview::AbstractView* view, QWidget* widget, QPainter* painter)
{
    if (const auto stack = active_toolstack())
        stack->paintEvent(view, widget, painter);
}

QList<QAction*> ToolManager::toolDockActions()
{
    QList<QAction*> actions;
    if (const auto stack = active_toolstack())
        for (auto it = stack->begin(); it != stack->end(); ++it)
            (*it)->getDockActions(actions);
    return actions;
}

void ToolManager::buildContextMenu(
    docview::AbstractView* view, QWidget* widget, QMenu& menu, const docview::AbstractEvent& event)
{
    if (const auto stack = active_toolstack())
        stack->buildContextMenu(view, widget, menu, event);
}

bool ToolManager::polyLoopSelect(docview::AbstractView* view, QWidget* widget, const QPolygon& loop, bool add)
{
    const auto stack = active_toolstack();
    return stack && stack->polyLoopSelect(view, widget, loop, add);
}

bool ToolManager::polyLoopSelectOSG(
    docview::AbstractView* view, QWidget* widget, const osg::Geometry* loop, bool add)
{
    const auto stack = active_toolstack();
    return stack && stack->polyLoopSelectOSG(view, widget, loop, add);
}

docview::AbstractToolManager::CloseType ToolManager::canDocumentClose()
{
    const auto stack = active_toolstack();
    return stack ? stack->canDocumentClose() : CLOSE;
}

void ToolManager::bring_to_front(const std::shared_ptr<ToolStack>& stack)
{
    if (!m_stacks.empty()) {
        m_stacks.front()->set_active(false);
        m_stacks.front()->suspend();
    }
    m_stacks.remove(stack);
    m_stacks.push_front(stack);
    stack->set_active(true);
    tellPresentation(stack);
    stack->resume();
}

void ToolManager::open_document(const housekeeping::DocumentId& id, bool opened)
{
    if (!m_stacks.empty()) {
        m_stacks.front()->set_active(false);
        m_stacks.front()->suspend();
    }
    const auto stack = new_stack(id);
    if (!stack)
        return;
    m_stacks.push_front(stack);
    stack->set_active(true);
    tellPresentation(stack);
    stack->startup();
    if (opened)
        stack->document_opened();
    refreshButtons();
}

void ToolManager::close_document(const housekeeping::DocumentId& id)
{
    if (const auto stack = find_stack(id)) {
        const bool wasFirst = stack == m_stacks.front();
        m_stacks.remove(stack);
        stack->shutdown();
        if (wasFirst && !m_stacks.empty()) {
            m_stacks.front()->set_active(true);
            tellPresentation(m_stacks.front());
            m_stacks.front()->resume();
        }
    }
    refreshButtons();
}

void ToolManager::handle_message(housekeeping::DocumentMessage& msg)
{
    using Change = housekeeping::DocumentMessage;
    const int change = int(msg.doc_change_type());
    // Only these changes concern a document's stack; the others may come
    // without a document.
    const bool handled = change == Change::DataInserted || change == Change::Created || change == Change::Loaded
        || change == 3 || change == Change::Closing || change == Change::Busy || change == Change::NotBusy;
    if (!handled)
        return;
    const housekeeping::DocumentId id = msg.id();
    const auto stack = find_stack(id);
    switch (change) {
    case Change::DataInserted:
        if (stack)
            stack->document_changed();
        break;
    case Change::Created:
        if (!stack)
            open_document(id, false);
        break;
    case Change::Loaded:
        if (stack)
            stack->document_opened();
        else
            open_document(id, true);
        break;
    case 3: // saved; sent by no part of the system today
        if (stack)
            stack->document_saved();
        break;
    case Change::Closing:
        close_document(id);
        break;
    case Change::Busy:
        if (stack)
            stack->document_updating(true);
        break;
    case Change::NotBusy:
        if (stack)
            stack->document_updating(false);
        refreshButtons();
        break;
    default:
        break;
    }
}

void ToolManager::handle_message(docview::ToolMessage& msg)
{
    // The buttons show what the active stack's top tool may do with its
    // work list; a list changed in another document's stack changes nothing
    // that is shown.
    if (msg.kind != docview::ToolMessage::work_list_changed || m_stacks.empty())
        return;
    if (find_stack(msg.doc_id) == m_stacks.front())
        refreshButtons();
}

void ToolManager::handle_message(docview::gui::ViewMessage& msg)
{
    if (m_stacks.empty())
        return;
    const auto stack = find_stack(msg.m_document_id);
    if (!stack) {
        refreshButtons();
        return;
    }
    const std::vector<model::GeoId> geos(msg.m_geos.begin(), msg.m_geos.end());
    using Kind = docview::gui::ViewMessage;
    switch (msg.m_kind) {
    case Kind::view_created:
        stack->view_created(msg.m_view_id);
        break;
    case Kind::view_destroyed:
        stack->view_destroyed(msg.m_view_id);
        break;
    case Kind::view_activated:
        if (stack != m_stacks.front())
            bring_to_front(stack);
        stack->view_activated(msg.m_view_id);
        break;
    case Kind::view_items_rebuilt:
        stack->view_items_rebuilt(msg.m_view_id, geos);
        break;
    case Kind::view_colormap_changed:
        stack->view_colormap_changed(msg.m_view_id, geos);
        break;
    case Kind::view_items_contour_change:
        stack->view_items_contour_change(msg.m_view_id, geos);
        break;
    case Kind::view_section_changed:
        stack->view_section_changed(msg.m_view_id);
        break;
    case Kind::view_axis_changed:
        stack->view_axis_changed(msg.m_view_id);
        break;
    default:
        break;
    }
    refreshButtons();
}

void ToolManager::handle_message(model::SelectionMessage&)
{
    refreshButtons();
}

void ToolManager::handle_message(model::SelectionPartMessage&)
{
    refreshButtons();
}

void ToolManager::handle_message(model::SelectionSetMessage&)
{
    refreshButtons();
}

} // namespace nquarex::tools::gui
