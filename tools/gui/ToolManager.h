#pragma once

#include "docview/AbstractToolManager.h"
#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"

#include <QObject>

#include <list>
#include <memory>
#include <string>
#include <typeinfo>

namespace nquarex::housekeeping {
class DocumentMessage;
}

namespace nquarex::docview {
class ToolMessage;
}

namespace nquarex::docview::gui {
class ViewMessage;
}

namespace nquarex::model {
class SelectionMessage;
class SelectionPartMessage;
class SelectionSetMessage;
} // namespace nquarex::model

namespace nquarex::tools::gui {

class AbstractToolLauncher;
class AbstractToolLauncherGroup;
class Tool;
class ToolStack;

// The one tool manager of the process: the receiver of every view's input
// (through the frame's AbstractToolManager), the owner of one tool stack per
// open document, of the tool launchers and of the launcher groups. The
// stacks are kept most recently activated first, so the first stack is the
// active one. The manager follows documents and views through the frame's
// messages: a new document gets a stack, a closed one loses it, and
// activating a view of another document brings that document's stack to
// the front. Input events go to the stack of the view's own document;
// enter, leave, paint, loops, menus and the close question go to the active
// stack. GUI thread only.
class ToolManager : public QObject, public docview::AbstractToolManager
{
    Q_OBJECT

public:
    using StackList = std::list<std::shared_ptr<ToolStack>>;
    using LauncherList = std::list<std::shared_ptr<AbstractToolLauncher>>;
    using GroupList = std::list<std::shared_ptr<AbstractToolLauncherGroup>>;

    ToolManager();
    ~ToolManager() override;

    // The frame's tool manager, made on first use.
    static ToolManager& instance();

    std::shared_ptr<ToolStack> active_toolstack() const;
    std::shared_ptr<Tool> active_tool() const;
    std::shared_ptr<ToolStack> find_stack(const housekeeping::DocumentId& id) const;
    std::shared_ptr<ToolStack> find_stack(const docview::ViewId& id) const;
    const StackList& stacks() const { return m_stacks; }
    const LauncherList& launchers() const { return m_launchers; }
    LauncherList::const_iterator begin_launcher() const { return m_launchers.begin(); }
    LauncherList::const_iterator end_launcher() const { return m_launchers.end(); }
    const GroupList& groups() const { return m_groups; }
    // The group of that name, made and appended when missing.
    std::shared_ptr<AbstractToolLauncherGroup> group(const std::string& name);
    // The first launcher of tools of that type; empty when none.
    std::shared_ptr<AbstractToolLauncher> launcher(const std::type_info& type) const;
    // Starts the launcher's tool on the active stack, unless the active
    // document is busy and the launcher is not a start-up one.
    void activate_launcher(const std::shared_ptr<AbstractToolLauncher>& launcher);

    virtual void update_presentation();

    bool mousePressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool mouseReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool mouseMoveEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool mouseClickEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool mouseDoubleClickEvent(
        docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool keyPressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool keyReleaseEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    bool wheelEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event) override;
    void leaveEvent(docview::AbstractView* view, QWidget* widget, QEvent* event) override;
    void enterEvent(docview::AbstractView* view, QWidget* widget, QEvent* event) override;
    void paintEvent(docview::AbstractView* view, QWidget* widget, QPainter* painter) override;
    QList<QAction*> toolDockActions() override;
    void buildContextMenu(
        docview::AbstractView* view, QWidget* widget, QMenu& menu, const docview::AbstractEvent& event) override;
    bool polyLoopSelect(docview::AbstractView* view, QWidget* widget, const QPolygon& loop, bool add) override;
    bool polyLoopSelectOSG(
        docview::AbstractView* view, QWidget* widget, const osg::Geometry* loop, bool add) override;
    CloseType canDocumentClose() override;

private slots:
    void handle_message(docview::ToolMessage& msg);
    void handle_message(docview::gui::ViewMessage& msg);
    void handle_message(model::SelectionMessage& msg);
    void handle_message(model::SelectionPartMessage& msg);
    void handle_message(model::SelectionSetMessage& msg);
    void handle_message(housekeeping::DocumentMessage& msg);

private:
    std::shared_ptr<ToolStack> new_stack(const housekeeping::DocumentId& id) const;
    // The stack of the view's document, for the routed input events.
    std::shared_ptr<ToolStack> stack_of(docview::AbstractView* view) const;
    void open_document(const housekeeping::DocumentId& id, bool opened);
    void close_document(const housekeeping::DocumentId& id);
    // Makes the stack first and active, suspending the one it replaces.
    void bring_to_front(const std::shared_ptr<ToolStack>& stack);

    StackList m_stacks;
    LauncherList m_launchers;
    GroupList m_groups;
};

} // namespace nquarex::tools::gui
