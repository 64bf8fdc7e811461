#pragma once

#include "docview/CameraBookmark.h"
#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/gui/AbstractPresentation.h"

#include <boost/any.hpp>

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiSubWindow;
class QPrinter;
class QWidget;

namespace nquarex::housekeeping {
class AbstractQuickHelpEntry;
class DocumentMessage;
namespace gui {
class MainWindowMessage;
class PreferencesDialog;
} // namespace gui
} // namespace nquarex::housekeeping

namespace nquarex::model {
class ModelMessage;
}

namespace nquarex::docview {
class AbstractView;
class AbstractViewLauncher;
class DocumentContextInformation;
class DocumentViewController;
} // namespace nquarex::docview

class QMenu;

namespace nquarex::docview::gui {

class MainWindow;
class ViewFrame;
class ViewMessage;

// The graphical organiser of documents and their views, one per process: the
// product that the presentation manager creates, initialises and builds
// under "DocumentViewPresentation". It creates the main window, owns the
// application actions of the File, Edit and window menus, opens documents
// with their default views, places every view in a view frame inside an MDI
// sub-window or a floating window, keeps the document selector and the
// window tabs in step with the open documents and frames, and runs the
// closing protocol. It follows document, main-window, model and view
// messages.
//
// Abstract in create_main_window: the program registers a derived class
// that makes its concrete main window. Reached everywhere through
// instance(). GUI thread only.
class DocumentViewPresentation : public QObject, public housekeeping::gui::AbstractPresentation
{
    Q_OBJECT

public:
    // Where a new view goes.
    enum ViewState : std::int32_t
    {
        // A tri-view frame of its document when the application uses them
        // and the view fits one; otherwise an own MDI sub-window.
        Default = 0,
        // An own MDI sub-window.
        Docked = 1,
        // An own sub-window, floated at once.
        Floating = 2
    };

    DocumentViewPresentation();
    ~DocumentViewPresentation() override;

    // The presentation registered as "DocumentViewPresentation"; null when
    // there is none (yet) or it is of another class. Not owned.
    static DocumentViewPresentation* instance();

    // Documents and views.
    virtual void new_document(bool with_view, bool ask_coordinate_system);
    virtual std::string default_view_key();
    AbstractView* new_view(const housekeeping::DocumentId& document, std::string key,
        const std::vector<boost::any>& arguments, ViewState state);
    AbstractView* new_view(std::string key, ViewState state);
    void add_view(AbstractView* view, bool place);
    virtual QWidget* create_default_frame(QWidget* widget, const housekeeping::DocumentId& document, bool mdi);
    virtual bool close_default_frame(QWidget* widget);
    virtual bool set_current_frame(QWidget* widget);
    void set_current_document(const housekeeping::DocumentId& id);
    void set_current_view(AbstractView* view);
    AbstractView* current_view() const;
    int number_views() const;
    ViewFrame* getViewFrame(AbstractView* view) const;
    const std::vector<ViewFrame*>& frames() const { return m_frames; }
    // A view that left its frame: detached and deleted.
    void viewRemovedFromFrame(AbstractView* view);
    // The launchers that new_view_action recognises, by view key.
    std::map<std::string, std::shared_ptr<AbstractViewLauncher>>& viewLaunchers() { return m_view_launchers; }

    // Tabs and closing.
    bool windows_tabbed() const;
    void stopWindowTabsRebuild(bool stop) { m_window_tabs_rebuild_stopped = stop; }
    bool closeView(const ViewId& id);
    bool destroyView(const ViewId& id);
    bool canClose(const housekeeping::DocumentId& document);
    bool closeDocument(const housekeeping::DocumentId& document);
    bool mainWindowClosing();
    bool viewFrameClosing(ViewFrame* frame);

    // Actions and menus.
    void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu);
    void updateContextMenu(bool enable);
    bool isCursorTrackingOn() const;
    void update_title(AbstractView* view);
    void increment_close_exit();
    void decrement_close_exit();
    int closeExitBlocks() const { return m_close_exit_blocks; }

    QAction* showNavigatorAction() const { return m_show_navigator_action; }
    QAction* copy_to_clipboard_action() const { return m_copy_to_clipboard_action; }
    QAction* coCursorAction() const { return m_co_cursor_action; }
    QAction* cameraBookmarkAction() const { return m_camera_action; }
    QAction* newAction() const { return m_new_action; }
    QAction* closeAction() const { return m_close_action; }
    QAction* closeAllAction() const { return m_close_all_action; }
    QAction* exitAction() const { return m_exit_action; }
    QAction* archiveAction() const { return m_archive_action; }
    QAction* restoreAction() const { return m_restore_action; }
    QAction* printAction() const { return m_print_action; }
    QAction* printPreviewAction() const { return m_print_preview_action; }
    QAction* tabbedAction() const { return m_tabbed_action; }
    QAction* filterTabsAction() const { return m_filter_tabs_action; }
    QAction* tileVerticallyAction() const { return m_tile_vertically_action; }
    QAction* tileHorizontallyAction() const { return m_tile_horizontally_action; }
    QAction* cascadeAction() const { return m_cascade_action; }
    housekeeping::gui::PreferencesDialog* preferencesDialog() const { return m_preferences_dialog; }
    // The presentation's main window (null before init_presentation).
    MainWindow* mainWindow() const;

    // The first frame process-wide shows maximised.
    static bool firstChild() { return s_first_child; }
    static void resetFirstChild(bool first) { s_first_child = first; }

signals:
    void windows_tabbed(bool tabbed);

public slots:
    void closeView();
    void page_setup();
    void tile_views();
    virtual void rebuild_window_tabs();
    virtual void rebuild_document_tabs();
    virtual void new_document();
    void preferences_dialog(int tab_index = 0);
    void pickPoints(bool on);
    void pickFaces(bool on);
    void pickCells(bool on);
    void pickLoop(bool on);
    void pickRect(bool on);
    void pickRectOriented(bool on);
    void pickTool(bool on);
    void archive_document();
    void restore_document();
    virtual void close_current_document();
    bool onCloseAllDocuments();
    void print_current_view();
    void copy_current_view_to_clipboard_dialog_options();
    void slot_copy_to_clipboard();
    virtual void exit();
    virtual void document_tab_changed(int index);
    virtual void window_tab_changed(int index);
    virtual void window_tab_shortcut_activated();
    virtual void window_tab_closing(int index);
    virtual void window_combo_changed(int index);
    virtual void slotTabBarMoved(const QString& tabText);
    void viewDestroyed(QObject*) { }
    void frameDestroyed(QObject*) { }
    AbstractView* new_view(QAction* action);
    void new_view_action();
    void set_coordinate_system();
    void tabbed(bool on);
    virtual void windowActivated(QMdiSubWindow* active_child);
    void handle_message(housekeeping::DocumentMessage& message);
    void handle_message(housekeeping::gui::MainWindowMessage& message);
    void handle_message(model::ModelMessage& message);
    void handle_message(docview::gui::ViewMessage& message);
    void toggleCoCursor(bool on);
    void do_print_preview();
    void do_print_view(docview::AbstractView* view = nullptr);
    void createCameraBookmark();
    void applyCameraBookmark(QAction* action);
    void showNavigatorPane(bool on);
    void onPrintPreviewReadyToStart();
    void onViewFrameDestroyed(QObject* object);

protected:
    // The program's main window.
    virtual MainWindow* create_main_window() = 0;
    virtual void build_actions(QWidget* parent);
    virtual void new_mdi_child(AbstractView* view, ViewState state);

    void update_presentation() override;
    void init_presentation() override;
    void build_presentation() override;
    const std::string controller_name() const override;
    housekeeping::AbstractController* controller() const override;

private:
    housekeeping::AbstractQuickHelpEntry* createQuickHelpKeySequenceEntry(QAction* action);
    void addFrameToWindows(ViewFrame* frame);
    // Resized to 0.7 of the MDI area and shown maximised or normal.
    void showNewSubWindow(QMdiSubWindow* window, bool firstChildRule);
    void updateCameraBookmarksMenu();
    void setMainWindowFilePath(const housekeeping::DocumentId& id);

    std::vector<ViewFrame*> m_frames;
    mutable AbstractView* m_current_view = nullptr;
    QPrinter* m_printer = nullptr;
    QAction* m_close_action = nullptr;
    QAction* m_close_all_action = nullptr;
    QAction* m_print_action = nullptr;
    QAction* m_copy_to_clipboard_action = nullptr;
    QAction* m_archive_action = nullptr;
    QAction* m_restore_action = nullptr;
    QAction* m_copy_view_to_clipboard_action = nullptr;
    QAction* m_print_preview_action = nullptr;
    QAction* m_new_action = nullptr;
    QAction* m_exit_action = nullptr;
    QAction* m_tile_vertically_action = nullptr;
    QAction* m_tile_horizontally_action = nullptr;
    QAction* m_cascade_action = nullptr;
    QAction* m_co_cursor_action = nullptr;
    std::map<std::string, std::shared_ptr<AbstractViewLauncher>> m_view_launchers;
    QAction* m_tabbed_action = nullptr;
    QAction* m_filter_tabs_action = nullptr;
    std::int32_t m_close_exit_blocks = 0;
    housekeeping::gui::PreferencesDialog* m_preferences_dialog = nullptr;
    QAction* m_camera_action = nullptr;
    QAction* m_show_navigator_action = nullptr;
    std::vector<CameraBookmark> m_camera_bookmarks;
    housekeeping::AbstractQuickHelpEntry* m_new_help_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_close_help_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_exit_help_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_print_help_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_preferences_help_entry = nullptr;
    bool m_closing_all = false;
    bool m_window_tabs_rebuild_stopped = false;
    MainWindow* m_main_window = nullptr;

    static bool s_first_child;
};

} // namespace nquarex::docview::gui
