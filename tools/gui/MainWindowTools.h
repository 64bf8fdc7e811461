#pragma once

#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/MainWindow.h"
#include "model/inc/GeoId.h"
#include "model/inc/Selection.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class QMenu;

namespace nquarex::model {
class SelectionModeMessage;
}

namespace nquarex::docview {
class AbstractEvent;
class AbstractView;
class DocumentContextInformation;
} // namespace nquarex::docview

namespace nquarex::tools::gui {

class Tool;
class ToolStack;

// The main window of programs with interactive tools. On top of the
// document/view main window it creates the selection and visibility
// actions, creates views (3D, stereo 3D, map, web map) with their placement
// rules, binds the keys that act on views, documents and the selection
// when no tool takes them (the tool stack hands them here), switches the
// control-panel page on Ctrl+1 to Ctrl+4 and offers the hooks through which
// presentations and launchers place their actions. The program's own
// window derives from it, fills in the abstract operations and the
// view-creation actions. One per process. GUI thread only.
class MainWindowTools : public docview::gui::MainWindow
{
    Q_OBJECT

public:
    enum MultiSectionViewLayout : int {
        Horizontal = 0,
        Vertical = 1,
        Grid = 2
    };

    MainWindowTools(QWidget* parent, Qt::WindowFlags flags);
    ~MainWindowTools() override;

    // The main window when it is one of this kind, else null.
    static MainWindowTools* instance();

    QAction* getCreateSectionViewAction() const { return createSectionViewAction; }
    QAction* getCreateMultiSectionViewAction() const { return createMultiSectionViewAction; }
    // A map view of the current document showing the geos; null when none
    // could be made. The document is busy while the view is made.
    docview::AbstractView* createMapView(
        std::set<model::GeoId> geos, docview::gui::DocumentViewPresentation::ViewState state);

    void finalize() override;
    void updatePresentation(const docview::DocumentContextInformation& context) override;

    // Copy, cut, paste and delete, from the edit presentation.
    virtual void setupClipBoardActions(QAction* copy, QAction* cut, QAction* paste, QAction* remove);
    // Properties, attribute manager and journal, from the edit presentation.
    virtual void setupDocumentActions(QAction* properties, QAction* attributeManager, QAction* journal) = 0;
    virtual void setupModelBrowserAction(QAction* action);
    virtual void setupObjectTableAction(QAction* action);
    // Every pick tool the pick tool's launcher makes.
    virtual void setupMeasurement(std::shared_ptr<Tool> tool);
    virtual void setupAnimationAction(QAction* action) = 0;
    // The table of one kind of point cloud ("Dips", "Lineations", ...).
    virtual void showObjectTable(const QString& kind) = 0;
    virtual void showObjectTable(const model::GeoId& geo) = 0;
    // The context menu of a view, reached through the tool stack.
    virtual void buildContextMenu(ToolStack* stack, docview::AbstractView* view, QWidget* widget, QMenu& menu,
        const docview::AbstractEvent& event) = 0;
    // The keys that no tool took; true when this window used the key.
    virtual bool keyPressEvent(docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event);
    virtual void do_export(const std::string& exporter, const std::vector<model::GeoId>& geos);

public slots:
    void create3DView();
    void createQuadBufferStereo3DView();
    void createAnaglyphStereo3DView();
    void slotCreateMapView();
    void createGoogleMapView();
    void show_all();
    void hide_all();
    void hide_non_selected();
    void toggle_selected();
    void onSwitchSelectionModeSelected();
    void onAllSelectionModeSelected();
    void onAnySelectionModeSelected();
    void onSelectionTypeFilterChanged();
    // Switches the control-panel page from the Ctrl+1 ... Ctrl+4 shortcut.
    void changeControlPanel();
    // Closes the active tool, or else the active view.
    void closeToolOrView();
    void handle_message(model::SelectionModeMessage& msg);

protected:
    using docview::gui::MainWindow::keyPressEvent;

    QAction* create3DViewAction = nullptr;
    QAction* createQuadBufferStereo3DViewAction = nullptr;
    QAction* createAnaglyphStereo3DViewAction = nullptr;
    QAction* createMapViewAction = nullptr;
    QAction* createGoogleMapViewAction = nullptr;
    QAction* createSectionViewAction = nullptr;
    QAction* createMultiSectionViewAction = nullptr;

private:
    // A view of the current document made by the launcher of the key.
    docview::AbstractView* newView(const std::string& key, docview::gui::DocumentViewPresentation::ViewState state);
    // Tells the window and the tools that a view was made.
    void announceView(docview::AbstractView* view);
    // The active view of the current document as a geo view; null otherwise.
    docview::AbstractView* activeGeoView() const;
    void addSelectionTypeFilter(const QString& name, model::Selection::TypeFilter filter);
    void updateSelectionTypeFilter();
    bool threeDKeyPressEvent(docview::AbstractView* view, const docview::AbstractEvent& event);
};

} // namespace nquarex::tools::gui
