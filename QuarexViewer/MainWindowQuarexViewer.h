#pragma once

#include "tools/gui/MainWindowTools.h"

#include <memory>

class QVBoxLayout;
class Z4OControlPanelHome;

namespace nquarex::housekeeping {
class ApplicationMessage;
}

namespace nquarex {

// The viewer's main window: the main window with tools completed with the
// home control panel ("Main"), the "Model Browser" dock, the viewer's view
// context menu, and empty answers for what the viewer does not offer (undo
// and redo buttons, saving and exporting buttons, object tables, cut, copy
// and paste). The control panel's view settings are those of the
// application manager and follow the preference pages.
class MainWindowQuarexViewer : public tools::gui::MainWindowTools
{
    Q_OBJECT

public:
    MainWindowQuarexViewer();
    ~MainWindowQuarexViewer() override;

    // The dock while it is visible, otherwise null.
    QDockWidget* visibleModelBrowserDock() const;
    QDockWidget* browserDock() const override { return m_modelBrowserDock; }
    QDockWidget* secondaryDock() const override { return nullptr; }
    QWidget* primaryViewPageArea() const override;
    QWidget* secondaryViewPageArea() const override;
    // The control panel's form; null before the window is built.
    Z4OControlPanelHome* controlPanelForm() const { return m_controlPanelForm.get(); }

    void setUndoRedoActions(QAction*, QAction*) override { }
    void setImportActions(QAction*, QAction*, QAction*) override { }
    void setSaveActions(QAction*, QAction*, QAction*) override { }
    void setExportAction(QAction*) override { }
    void setupHomeWindowActions(QAction* cascade, QAction* tileVertically, QAction* tileHorizontally,
        QAction* tabbed, QAction* filterTabs) override;
    void updatePresentation(const docview::DocumentContextInformation& context) override;
    void setupDocumentActions(QAction* properties, QAction* attributeManager, QAction* journal) override;
    void setupModelBrowserAction(QAction* action) override;
    void setupAnimationAction(QAction* action) override;
    void showObjectTable(const QString&) override { }
    void showObjectTable(const model::GeoId&) override { }
    void buildContextMenu(tools::gui::ToolStack* stack, docview::AbstractView* view, QWidget* widget, QMenu& menu,
        const docview::AbstractEvent& event) override;

public slots:
    void cut_selection() override { }
    void copy_selection() override { }
    void paste_selection() override { }

protected slots:
    void generate_context_menu() override;
    void handle_message(housekeeping::ApplicationMessage& msg);
    void onSymbolMetricSizeToggled();
    void onLabelMetricSizeToggled();
    void onBackgroundColorChanged(QColor colour);
    void onHighlightColorChanged(QColor colour);
    void onHighlightSelectionChecked(bool checked);
    void onHighlightTransparencyChecked(bool checked);

protected:
    void build_ui() override;
    void build_docks_and_control_panel() override;

private:
    void createControlPanel();
    // Shows the application manager's view settings on the panel.
    void updateControlPanel();
    // Updates every open document's views and announces the change.
    void applySettingsChange();
    bool currentViewIs3D() const;

    std::unique_ptr<Z4OControlPanelHome> m_controlPanelForm;
    QWidget* m_browserPage = nullptr;
    QVBoxLayout* m_browserPageLayout = nullptr;
    QDockWidget* m_modelBrowserDock = nullptr;
    bool m_updating = false;
};

} // namespace nquarex
