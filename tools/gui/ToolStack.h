#pragma once

#include "docview/AbstractToolManager.h"
#include "docview/DocumentContextInformation.h"
#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"
#include "model/inc/SelectionItemList.h"
#include "tools/gui/Tool.h"

#include <QObject>

#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

class QEvent;
class QMenu;
class QPainter;
class QPolygon;

namespace osg {
class Geometry;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::docview {
class AbstractEvent;
class AbstractView;
class Document;
} // namespace nquarex::docview

namespace nquarex::tools::gui {

class AbstractToolLauncher;

// The running tools of one open document, top tool first. The tool manager keeps one
// stack per document and hands it the views' events and the frame's
// notifications; the stack offers them to its tools from the top down and
// carries out the tools' answers (Tool::ToolAction). Launching, activating
// and closing tools follow the rules of the launcher groups: a new tool
// closes the auto-closing tools of the other kinds in its groups.
//
// A few operations guard against re-entry (a tool's start-up or shut-down
// calling back into the stack): activate_tool and remove_tool answer false
// and the document notifications are dropped while one of them runs.
// GUI thread only.
class ToolStack : public QObject
{
    Q_OBJECT

public:
    using ToolList = std::list<std::shared_ptr<Tool>>;
    using iterator = ToolList::iterator;

    ToolStack();
    ToolStack(const ToolStack& other);
    ToolStack& operator=(const ToolStack&) = delete;
    // Releases the tools without shutting them down; shutdown() does that.
    ~ToolStack() override;

    // The stack of the document; empty when the tool manager has none.
    static std::shared_ptr<ToolStack> instance(const housekeeping::DocumentId& id);
    // The stack of the current document.
    static std::shared_ptr<ToolStack> instance();

    const housekeeping::DocumentId& id() const { return m_document_id; }
    void setDocument(const housekeeping::DocumentId& id) { m_document_id = id; }
    bool is_active() const { return m_active; }
    void set_active(bool active) { m_active = active; }
    iterator begin() { return m_tools.begin(); }
    iterator end() { return m_tools.end(); }

    docview::Document& document() const;
    docview::AbstractView* active_view() const;
    docview::AbstractView* view(const docview::ViewId& id) const;
    // The document's model; a failed lookup is logged and rethrown.
    model::Model& model() const;
    std::shared_ptr<Tool> active_tool() const;
    const model::SelectionItemList& activeWorkList() const;
    // The document's context, matched to the top tool's work list when the
    // document has no selection of its own.
    docview::DocumentContextInformation activeContext() const;
    std::shared_ptr<Tool> get_tool(const std::type_info& type) const;
    int num_instances(const std::type_info& type) const;
    bool inToolStack(const Tool* tool) const;

    void activate_launcher(const std::shared_ptr<AbstractToolLauncher>& launcher);
    bool activate_tool(const std::shared_ptr<Tool>& tool);
    bool activate_tool(Tool* tool);
    bool deactivate_tool(const std::shared_ptr<Tool>& tool);
    bool deactivate_tool(Tool* tool);
    // Starts the tool in the background at the bottom of the stack.
    bool add_tool(const std::shared_ptr<Tool>& tool);
    bool remove_tool(const std::shared_ptr<Tool>& tool);
    bool remove_tool(Tool* tool);

    void startup();
    void shutdown();
    void suspend();
    void resume();
    void update_presentation();

    bool mousePressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool mouseReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool mouseMoveEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool mouseClickEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool mouseDoubleClickEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    // A key no tool takes goes to the main window with tools.
    bool keyPressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool keyReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool wheelEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    bool polyLoopSelect(docview::AbstractView* view, QWidget* widget, const QPolygon& loop, bool add);
    bool polyLoopSelectOSG(docview::AbstractView* view, QWidget* widget, const osg::Geometry* loop, bool add);
    void paintEvent(docview::AbstractView* view, QWidget* widget, QPainter* painter);
    void enterEvent(docview::AbstractView* view, QWidget* widget, QEvent* event);
    void leaveEvent(docview::AbstractView* view, QWidget* widget, QEvent* event);
    void buildContextMenu(docview::AbstractView* view, QWidget* widget, QMenu& menu, const docview::AbstractEvent& event);
    // The last objection of the tools, top down; no objection without tools.
    docview::AbstractToolManager::CloseType canDocumentClose();

    void view_activated(const docview::ViewId& view);
    void view_created(const docview::ViewId& view);
    void view_destroyed(const docview::ViewId& view);
    void view_section_changed(const docview::ViewId& view);
    void view_axis_changed(const docview::ViewId& view);
    void view_items_rebuilt(const docview::ViewId& view, const std::vector<model::GeoId>& geos);
    void view_items_contour_change(const docview::ViewId& view, const std::vector<model::GeoId>& geos);
    void view_colormap_changed(const docview::ViewId& view, const std::vector<model::GeoId>& geos);
    void document_opened();
    void document_saved();
    void document_changed();
    void document_updating(bool updating);

protected:
    Tool::ToolAction startupTool(const std::shared_ptr<Tool>& tool, const model::SelectionItemList& list);
    void shutdownTool(const std::shared_ptr<Tool>& tool);
    void suspendTool(const std::shared_ptr<Tool>& tool);
    void resumeTool(const std::shared_ptr<Tool>& tool, const model::SelectionItemList& list);
    // Applies a tool's answer; it returns the position of the next tool.
    iterator handle_tool_action(Tool::ToolAction action, iterator position, bool& mayActivate);

private:
    class BusyGuard;
    using ToolEvent = Tool::ToolAction (Tool::*)(
        ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&);

    bool offer(ToolEvent event, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& e);
    template<class Call>
    void notification_pass(Call call);
    iterator find(const Tool* tool);
    // Brings the launchers' buttons in step with the stacks.
    void refreshButtons() const;
    // Closes the auto-closing tools of other kinds in the groups holding type.
    void closeGroupTools(const std::type_info& type, model::SelectionItemList& handOver, bool& handOverSet);

    housekeeping::DocumentId m_document_id;
    ToolList m_tools;
    bool m_busy = false;
    bool m_active = false;
    bool m_view_activation_pending = false;
};

} // namespace nquarex::tools::gui
