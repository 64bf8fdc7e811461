#pragma once

#include "docview/AbstractToolManager.h"
#include "docview/ViewId.h"
#include "housekeeping/QuickHelpSection.h"
#include "model/inc/GeoId.h"
#include "model/inc/SelectionItemList.h"

#include <QCursor>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

class QDockWidget;
class QEvent;
class QKeySequence;
class QMenu;
class QPainter;
class QPolygon;
class QTabBar;

namespace osg {
class Geometry;
}

namespace rkBase {
class QUnitDoubleSpinBox;
}

namespace nquarex::housekeeping {
class AbstractCommand;
class AbstractQuickHelpEntry;
} // namespace nquarex::housekeeping

namespace nquarex::model {
class Geo;
class Model;
} // namespace nquarex::model

namespace nquarex::docview {
class AbstractEvent;
class AbstractView;
class DocumentContextInformation;
} // namespace nquarex::docview

namespace nquarex::tools::gui {

class AbstractToolLauncher;
class ToolProgress;
class ToolStack;

// The base of every interactive tool: a widget with a title, an icon, a
// cursor for the views, a work list of model items, optional docks in the
// main window and quick-help entries that show while the tool is active.
// A tool lives on the tool stack of one document, which owns it through a
// shared pointer, offers it every view event and notification from the top
// of the stack down and acts on the ToolAction it answers. The defaults
// below ignore input and handle notifications without effect, so a tool
// overrides only what it reacts to. GUI thread only.
class Tool : public QWidget
{
    Q_OBJECT

public:
    // A tool's answer to an input event or a notification.
    enum ToolAction : int {
        Handled = 0,   // consumed; no further tool sees it
        Ignored = 1,   // not consumed; offered to the tool below
        Activate = 2,  // consumed; in a notification pass the tool comes to the top
        Deactivate = 3,// consumed; the active top tool steps one place down
        Close = 4      // consumed; the tool is shut down and removed
    };

    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    ~Tool() override;

    // The concrete tool's class; it keys launchers, dock settings and messages.
    virtual const std::type_info& type() const = 0;
    virtual ToolAction startup(ToolStack* stack, const model::SelectionItemList& list);
    virtual void shutdown(ToolStack* stack);
    virtual void resume(ToolStack* stack, const model::SelectionItemList& list);
    virtual void suspend(ToolStack* stack);
    // The tool's launcher button was pressed.
    virtual void clicked(ToolStack* stack);
    virtual void stackActivated(ToolStack* stack);
    virtual void stackDeactivated(ToolStack* stack);
    // Whether the tool's own progress or the main window's progress runs.
    virtual bool isRunning();
    virtual bool commandRunning() const { return m_command_running; }
    // Whether the items (else the model's selection) lie on no section,
    // or the stack's active view is a section view.
    virtual bool valid2D3DSelection(ToolStack* stack, const model::SelectionItemList& list) const;

    virtual ToolAction view_activated(ToolStack* stack, const docview::ViewId& view);
    virtual ToolAction view_destroyed(ToolStack* stack, const docview::ViewId& view);
    virtual ToolAction view_created(ToolStack* stack, const docview::ViewId& view);
    virtual ToolAction view_items_rebuilt(
        ToolStack* stack, const docview::ViewId& view, const std::vector<model::GeoId>& geos);
    virtual ToolAction view_items_contour_change(
        ToolStack* stack, const docview::ViewId& view, const std::vector<model::GeoId>& geos);
    virtual ToolAction view_colormap_changed(
        ToolStack* stack, const docview::ViewId& view, const std::vector<model::GeoId>& geos);
    virtual ToolAction view_section_changed(ToolStack* stack, const docview::ViewId& view);
    virtual ToolAction view_axis_changed(ToolStack* stack, const docview::ViewId& view);
    virtual void document_opened(ToolStack* stack);
    virtual void document_saved(ToolStack* stack);
    virtual void document_changed(ToolStack* stack);
    virtual void document_updating(ToolStack* stack, bool updating);
    virtual docview::AbstractToolManager::CloseType canDocumentClose(ToolStack* stack);

    virtual ToolAction mousePressEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction mouseReleaseEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction mouseMoveEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction mouseClickEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction mouseDoubleClickEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    // Ctrl+W and Ctrl+F4 close an active tool that did not launch at start-up.
    virtual ToolAction keyPressEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction keyReleaseEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction wheelEvent(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual ToolAction polyLoopSelect(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const QPolygon& loop, bool add);
    virtual ToolAction polyLoopSelectOSG(
        ToolStack* stack, docview::AbstractView* view, QWidget* widget, const osg::Geometry* loop, bool add);
    virtual void paintEvent(ToolStack* stack, docview::AbstractView* view, QWidget* widget, QPainter* painter);
    virtual void leaveEvent(ToolStack* stack, docview::AbstractView* view, QWidget* widget, QEvent* event);
    virtual void enterEvent(ToolStack* stack, docview::AbstractView* view, QWidget* widget, QEvent* event);
    // Adds "Close <title> Tool" for a tool that may be closed from the menu.
    virtual void buildContextMenu(ToolStack* stack, docview::AbstractView* view, QWidget* widget,
        const docview::DocumentContextInformation& context, QMenu& menu);
    virtual void update_presentation() { }
    // Whether the list holds geos in time and geos in depth.
    virtual bool listContainsMixedTimeDepthObjects(const std::vector<std::shared_ptr<model::Geo>>& geos) const;
    // True unless the list is mixed and the user declines to go on.
    virtual bool warnIfListContainsMixedTimeDepthObjects(
        const std::vector<std::shared_ptr<model::Geo>>& geos, const QString& action, const QString& title) const;
    virtual const model::SelectionItemList& workList() const { return m_work_list; }
    // Appends the toggle actions of the tool's docks.
    virtual void getDockActions(QList<QAction*>& actions);
    // Prepares a spin box for an elevation (or a time, for a geo in time)
    // with a range and step that suit the model's extent.
    virtual void updateElevationInterval(rkBase::QUnitDoubleSpinBox* spinBox, model::Model& model,
        const model::GeoId& geo) const;
    virtual void resetAxis();
    virtual void handleAxisChanged() { }
    virtual void flipAxisValues() { }
    // Finishes a running progress and asks the active tool stack to remove
    // this tool.
    virtual void closeTool();

    const QString& title() const { return m_title; }
    const QString& helpPath() const { return m_help_path; }
    QCursor& cursor() { return m_cursor; }
    bool is_active() const { return m_active; }
    bool autoClose() const { return m_auto_close; }
    void setAutoClose(bool autoClose) { m_auto_close = autoClose; }
    bool temporary() const { return m_temporary; }
    bool final() const { return m_final; }
    bool shouldRegisterBaseQuickHelp() const { return m_register_base_quick_help; }
    void setRegisterBaseQuickHelp(bool value) { m_register_base_quick_help = value; }
    void setDockWidgetEnabled(bool enabled);
    // The tool's progress reporter, made on first use and owned by the tool.
    ToolProgress* get_progress();
    // The launcher that the tool manager keeps for type(); may be empty.
    std::shared_ptr<AbstractToolLauncher> launcher() const;
    // Records and runs the command in the command manager.
    void insertCommand(std::shared_ptr<housekeeping::AbstractCommand> command);
    // A dock of the main window around content, placed and sized from the
    // settings kept for this tool type.
    QDockWidget* createDock(QWidget* content, bool vertical, bool floating);
    void registerDock(QDockWidget* dock, bool vertical, bool shownWithTool);
    bool isDockFloating() const;
    // A rounder figure near |value| for labels and steps (see the source).
    double createRoundedValue(double value) const;
    double createRoundedIntervalValue(double value) const;

    // The stack sets this around resume and suspend.
    void set_active(bool active) { m_active = active; }
    // The text that names type() in settings groups, dock names and messages.
    std::string typeName() const { return type().name(); }

signals:
    void activationStateChanged(bool active);

protected:
    // The progress hooks are called by the tool's reporter and task runner.
    friend class ToolProgress;
    friend class ToolTaskRunner;

    Tool(const QString& title, const QIcon& icon, const QString& helpPath);

    void setWorkList(const model::SelectionItemList& list, bool notify);
    void setWorkList(const std::shared_ptr<model::Geo>& geo, bool notify);
    void addWorkList(const model::SelectionItemList& list, bool notify);
    void addWorkList(const std::shared_ptr<model::Geo>& geo, bool notify);
    void removeWorkList(const model::SelectionItemList& list, bool notify);
    void removeWorkList(const std::shared_ptr<model::Geo>& geo, bool notify);
    void clearWorkList() { m_work_list.clear(); }
    void removeDock(QDockWidget* dock, bool destroy);
    void removeDocks();
    void showDocks(bool show);
    bool visibleDocks() const;
    void updateDockIcons(QTabBar* tabBar);
    bool blockChildrenSignals(bool block);
    bool setDescription(const QString& text);
    bool registerQuickHelpEntry(housekeeping::AbstractQuickHelpEntry* entry) const;
    housekeeping::AbstractQuickHelpEntry* createQuickHelpKeySequenceEntry(
        const QKeySequence& keys, const QString& text, bool visible);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpMouseButtonEntry(
        Qt::MouseButton button, const QString& text, bool visible);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpMouseButtonEntry(
        Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QString& text, bool visible);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpMouseWheelEntry(
        housekeeping::MouseWheelDelta delta, const QString& text, bool visible);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpMouseWheelEntry(
        housekeeping::MouseWheelDelta delta, Qt::KeyboardModifiers modifiers, const QString& text, bool visible);

    virtual void progress_changed_impl(int) { }
    virtual void progress_caption_impl(const QString&) { }
    virtual void progress_started_impl(bool) { }
    virtual void progress_finished_impl() { }
    virtual void progress_paused_impl() { }
    virtual void progress_range_changed_impl(int, int) { }
    virtual void progress_determinate_changed_impl(bool) { }
    // The tool's answer when one of its docks is shown or hidden.
    virtual ToolAction dockVisibilityChanged(QDockWidget* dock, bool visible);

    bool m_temporary = false;
    bool m_final = false;
    // Last known state of the active view's vertical axis (time or depth).
    bool m_time_or_depth_axis = false;

private slots:
    void dockVisibilityChanged(bool visible);
    void dockTopLevelChanged(bool topLevel);
    void deleteToolIfDockIsInvisible();

private:
    struct DockState {
        bool floating = false;
        bool vertical = false;
        bool visible = true;
        bool shownWithTool = true;
    };

    // The window title and icon stay those given to the constructor.
    void setWindowTitle(const QString&) { }
    void setWindowIcon(const QIcon&) { }
    void notifyWorkListChanged();
    QString settingsGroup() const;
    housekeeping::DocumentId stackDocument() const;

    QCursor m_cursor;
    model::SelectionItemList m_work_list;
    bool m_auto_close = true;
    bool m_command_running = false;
    QDockWidget* m_dock = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_title_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_description_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_help_key_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_close_key_entry = nullptr;
    bool m_register_base_quick_help = true;
    bool m_showing_docks = false;
    int m_signal_block_depth = 0;
    bool m_active = false;
    ToolProgress* m_progress = nullptr;
    std::map<QDockWidget*, DockState> m_docks;
    QDockWidget* m_pending_dock = nullptr;
    QString m_title;
    QString m_help_path;
};

} // namespace nquarex::tools::gui
