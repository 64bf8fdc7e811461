#pragma once

#include "docview/ViewId.h"
#include "model/inc/GeoId.h"
#include "utilities/ColormapKey.h"
#include "housekeeping/gui/AbstractMainWindow.h"

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <string>

class QComboBox;
class QDockWidget;
class QFont;
class QMdiArea;
class QTabBar;
class QToolBar;
class QToolButton;

namespace rkBase {
class QRKToolButtonGroup;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::docview {
class AbstractView;
class DocumentContextInformation;
} // namespace nquarex::docview

namespace nquarex::docview::gui {

class MainWindowProgress;
class QCoordinatesStatusModel;
class ViewMessage;

// The application's main window as the document/view library defines it:
// the menu bar with its strip of buttons, panel tabs and document list; the
// control panel (a tool bar holding the stack of panel pages in a sideways
// scroller); the window tabs over the MDI area that holds the view frames;
// the per-view pages, tool bars and coordinates status bars; the shared
// coordinates status model; the main-window progress; drag and drop of
// project files, closing with a veto, and the program's default fonts.
//
// Abstract: the concrete main window builds its user interface in build_ui
// (calling build_main_ui and build_docks_and_control_panel), supplies the
// page areas, the docks, cut/copy/paste and the home-area bindings, and
// fills the action members, which this class only holds and hands out. Its
// build_ui also sends the main-window messages through which the libraries
// place their actions: kind 6 (MainWindowReady, m_mainWindow set) first,
// then kind 0 (MenuBar, m_widget the menu bar). Exactly one exists; the
// program's presentation (derived from DocumentViewPresentation) creates it
// in create_main_window and calls initialize and finalize. GUI thread only.
class MainWindow : public housekeeping::gui::AbstractMainWindow
{
    Q_OBJECT

public:
    // An event filter that gives the focus back to the current view when a
    // filtered widget closes; the concrete window decides where to use it.
    class FixFocusFilterer : public QObject
    {
    public:
        explicit FixFocusFilterer(QObject* parent);
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    // The event type posted to itself at construction; its delivery creates
    // the GPS service.
    static constexpr int StartupEventType = 3000;

    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Destroys every open document and makes the event loop exit with 0.
    ~MainWindow() override;

    // The application's main window when it is a MainWindow, else null.
    static MainWindow* instance();

    // Closing is allowed while no long operation runs.
    bool allow_close() const override { return m_closeBlockers == 0; }
    void increment_allow_close() { ++m_closeBlockers; }
    // Never below 0.
    void decement_allow_close();
    int closeBlockers() const { return m_closeBlockers; }

    // The main-window progress, made on the first call.
    rkBase::AbstractProgress* progress() override;

    // Selection point and status, forwarded to the status model.
    void clear_selection_point() override;
    void set_selection_point(const double* point) override;
    bool get_selection_point(double& x, double& y, double& z) override;
    void writeSettings() override;
    void readSettings() override;
    // The focus, with that reason, to the presentation's current view.
    void setFocusToActiveView(Qt::FocusReason reason) override;

    // Builds the user interface (build_ui) and reads the settings.
    virtual void initialize();
    // After the panels are filled: hides a lone panel tab, greys out tool
    // buttons without action, lets labels drag the panel sideways.
    virtual void finalize();

    virtual void set_selection_point(const double* point, double& distance, double& trace, double& cdp, bool isCdp);
    virtual void set_selection_point(const double* point, double& distance);
    // The point with the text about the object under it and the plunge and
    // azimuth of its segment or well marker. The keys are model keys,
    // model::NULL_KEY where there is none; zUnit is the axis key.
    virtual void set_selection_point(const model::Model& model, const model::GeoId& geo,
        const utilities::ColormapKey& colormapKey, std::uint64_t part, std::uint64_t vertex1, std::uint64_t vertex2, std::uint64_t polyline,
        const double* point, const QString& zUnit, const QString& valueContext);
    virtual void set_hoveringOver_Info(const QString& text);
    virtual void set_selection_angle(double& angle);
    virtual bool get_selection_point(double& x, double& y, double& z, double& distance);

    // The home area's bindings of the presentation's actions; nothing here.
    virtual void setupHomeFileNewAction(QAction*) { }
    virtual void setupHomeFileCloseAction(QAction*) { }
    virtual void setupHomeFileCloseAllAction(QAction*) { }
    virtual void setupHomePrintAction(QAction*) { }
    virtual void setupHomePrintPreviewAction(QAction*) { }
    // Cascade, tile vertically, tile horizontally, view in tabs, filter tabs.
    virtual void setupHomeWindowActions(QAction* cascade, QAction* tileVertically, QAction* tileHorizontally,
        QAction* tabbed, QAction* filterTabs) = 0;

    // Enables the context actions and dock toggles by the context's validity.
    virtual void updatePresentation(const DocumentContextInformation& context);

    // Per-view pages: the first page goes to the primary area, the second to
    // the secondary area, the tool bar and status bar are kept (hidden) for
    // the view frames. Parts not given keep what the view had.
    virtual void addViewPages(
        AbstractView* view, QWidget* first, QWidget* second, QWidget* toolBar, QWidget* statusBar);
    virtual void removeViewPages(const ViewId& view);
    virtual void setCurrentViewPages(const ViewId& view);
    virtual QWidget* getViewToolbar(const ViewId& view) const;
    virtual QWidget* getStatusBar(const ViewId& view) const;

    virtual QMdiArea* viewContainer() const { return m_viewContainer; }
    virtual QTabBar* windowTabs() const { return m_windowTabs; }
    virtual QComboBox* windowListComboBox() const { return m_windowListComboBox; }
    virtual QComboBox* documentList() const { return m_documentList; }

    // The widgets whose layouts take the views' first and second pages; null
    // when the window has none.
    virtual QWidget* primaryViewPageArea() const = 0;
    virtual QWidget* secondaryViewPageArea() const = 0;
    // The dock of the object browser, and a second dock or null.
    virtual QDockWidget* browserDock() const = 0;
    virtual QDockWidget* secondaryDock() const = 0;

    virtual QAction* invertSelectionAction() const { return m_invertSelectionAction; }
    virtual QAction* showAllAction() const { return m_showAllAction; }
    virtual QAction* hideAllAction() const { return m_hideAllAction; }
    virtual QAction* showSelectedAction() const { return m_showSelectedAction; }
    virtual QAction* toggleSelectedAction() const { return m_toggleSelectedAction; }
    virtual QAction* allSelectionModeAction() const { return m_allSelectionModeAction; }
    virtual QAction* anySelectionModeAction() const { return m_anySelectionModeAction; }
    virtual QAction* switchSelectionModeAction() const { return m_switchSelectionModeAction; }
    virtual QList<QAction*> selectionTypeFilterActions() const { return m_selectionTypeFilterActions; }

    // Progress hooks of the main-window progress and task runner.
    virtual void progress_changed_impl(int value);
    virtual void progress_caption_impl(const QString& caption);
    virtual void progress_started_impl(bool cancellable);
    virtual void progress_finished_impl();
    virtual void progress_paused_impl() { }
    virtual void progress_determinate_changed_impl(bool nonDeterminate);

    // The pages, class-bound widgets and view-type actions follow the view
    // (null: no view).
    virtual void updateOnViewChange(AbstractView* view);

    QCoordinatesStatusModel* statusBarModel() { return m_statusBarModel; }
    const QCoordinatesStatusModel* statusBarModel() const { return m_statusBarModel; }
    rkBase::QRKToolButtonGroup* quickAccess() const { return m_quickAccess; }
    rkBase::QRKToolButtonGroup* editorAccess() const { return m_editorAccess; }
    QToolBar* controlPanelToolBar() const { return m_controlPanelToolBar; }
    bool isClosing() const { return m_closing; }

    // Binds a control-panel tool button to an action (no action: hidden).
    void registerButton(QToolButton* button, QAction* action, ButtonType type = StandardButton);

    // "Arial" of that size, weight and italic flag.
    static QFont defaultQFont(int pointSize, int weight, bool italic);
    // The scene-graph font (defaultOSGFont) is loaded by the render library:
    // scene-graph types stay out of this library.

    // Azimuth and plunge in degrees of a segment direction (x east, y north,
    // z up); azimuth clockwise from north in [0, 360), plunge in [0, 90].
    static void segmentAzimuthPlunge(double dx, double dy, double dz, double& azimuth, double& plunge);
    // The text about a hovered object: name, then " - attribute:value" or
    // the dip and azimuth.
    static QString hoveringText(const QString& name, const QString& attributeName, const QString& valueText,
        const QString& dipText, const QString& azimuthText);

signals:
    void coordinates_system_info_request();
    void progress_cancelled();
    void mainWindowMoved();

public slots:
    void start_indicator();
    void stop_indicator();
    virtual void updateDocks(bool flag);
    virtual void cut_selection() = 0;
    virtual void copy_selection() = 0;
    virtual void paste_selection() = 0;
    virtual void handle_message(docview::gui::ViewMessage& message);
    // Shows and raises the dock whose toggle action sent the signal.
    void raiseDock(bool on);
    // The context menu of the control panel and menu bar; the concrete
    // window overrides it.
    virtual void generate_context_menu() { }

protected:
    // Builds the window's user interface; m_stack, m_controlPanel and
    // m_panelTabs must be set afterwards.
    virtual void build_ui() = 0;
    // The menu bar, the window tabs and the MDI area.
    virtual void build_main_ui();
    // The control panel with its page stack, scroller and logo.
    virtual void build_docks_and_control_panel();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Filled by the concrete window.
    QComboBox* m_windowListComboBox = nullptr;
    QAction* m_contextActions[3] = {nullptr, nullptr, nullptr};
    QAction* m_viewTypeActions[2] = {nullptr, nullptr};
    QAction* m_invertSelectionAction = nullptr;
    QAction* m_showAllAction = nullptr;
    QAction* m_hideAllAction = nullptr;
    QAction* m_showSelectedAction = nullptr;
    QAction* m_toggleSelectedAction = nullptr;
    QAction* m_allSelectionModeAction = nullptr;
    QAction* m_anySelectionModeAction = nullptr;
    QAction* m_switchSelectionModeAction = nullptr;
    QList<QAction*> m_selectionTypeFilterActions;
    // Widgets shown only while the current view's class name is listed
    // (QObject::metaObject()->className(), e.g. "nquarex::vedra::vedra3d::View3DOSG").
    QMap<QWidget*, QList<std::string>> m_viewClassWidgets;
    FixFocusFilterer* m_focusFilter = nullptr;

private:
    struct ViewPages
    {
        QWidget* first = nullptr;
        QWidget* second = nullptr;
        QWidget* toolBar = nullptr;
        QWidget* statusBar = nullptr;
    };

    // Each record's pages visible exactly for the given view.
    void showPagesOf(const ViewId& view);

    std::map<ViewId, ViewPages> m_viewPages;
    MainWindowProgress* m_progress = nullptr;
    QCoordinatesStatusModel* m_statusBarModel = nullptr;
    QMdiArea* m_viewContainer = nullptr;
    QTabBar* m_windowTabs = nullptr;
    QComboBox* m_documentList = nullptr;
    rkBase::QRKToolButtonGroup* m_quickAccess = nullptr;
    rkBase::QRKToolButtonGroup* m_editorAccess = nullptr;
    QToolBar* m_controlPanelToolBar = nullptr;
    int m_closeBlockers = 0;
    bool m_closing = false;
};

} // namespace nquarex::docview::gui
