#pragma once

#include "docview/AbstractView.h"
#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"

#include <QPointer>
#include <QRect>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QGridLayout;
class QMenu;
class QTimer;
class QToolButton;

namespace nquarex::model {
class SelectionModeMessage;
}

namespace nquarex::docview {
class AbstractView;
class DocumentContextInformation;
} // namespace nquarex::docview

namespace nquarex::docview::gui {

class AbstractViewFrameContainer;
class SelectionSettingsDialog;
class ViewBarToolButton;

// The widget that wraps one view of a document inside a container window
// (an MDI sub-window or a floating window): a selection side bar on the
// left, a bottom bar with the view's tool bar, the full-screen, float, dock
// and hide buttons and the view's coordinates status bar, a small "Show
// Toolbar" button over the view while the bars are hidden, and the
// selection settings pop-up. It follows the document's selection mode and
// forwards float, dock and full-screen requests to its container.
//
// A frame never deletes its view: views are released first. A frame made
// around an arbitrary widget has no form, and its bar operations do
// nothing. GUI thread only.
class ViewFrame : public QWidget
{
    Q_OBJECT

public:
    // The controls of the form "Z4OFloatingViewWindow".
    struct Form
    {
        QGridLayout* gridLayout = nullptr;
        QWidget* m_sidebar = nullptr;
        QWidget* m_viewArea = nullptr;
        QWidget* m_bottomBar = nullptr;
        QWidget* m_toolBarArea = nullptr;
        QToolButton* m_fullscreenButton = nullptr;
        QToolButton* m_floatButton = nullptr;
        QToolButton* m_dockButton = nullptr;
        QToolButton* m_minButton = nullptr;
        QWidget* m_statusBar = nullptr;
        QAction* m_actionFullScreen = nullptr;
        QAction* m_actionToggleToolbar = nullptr;
        QToolButton* m_selectionTypeFilterButton = nullptr;
        QToolButton* m_anyAllToggleButton = nullptr;
        ViewBarToolButton* m_selectionSettingsToolButton = nullptr;
        QToolButton* m_pickPoints = nullptr;
        QToolButton* m_pickFaces = nullptr;
        QToolButton* m_pickCells = nullptr;
        QToolButton* m_pickTool = nullptr;
        QToolButton* m_pickLoop = nullptr;
        QToolButton* m_pickRect = nullptr;
        QToolButton* m_pickRectOriented = nullptr;
        QToolButton* m_invertSelection = nullptr;
        QToolButton* m_showHide = nullptr;
        QToolButton* m_showSelected = nullptr;
        QToolButton* m_showAll = nullptr;
        QToolButton* m_hideAll = nullptr;
        QToolButton* m_undo = nullptr;
        QToolButton* m_redo = nullptr;
    };

    explicit ViewFrame(const housekeeping::DocumentId& document);
    explicit ViewFrame(AbstractView* view);
    ~ViewFrame() override;

    virtual std::vector<AbstractView*> views();
    virtual AbstractView* activeView();
    // Takes the view out of the frame (its bars too); false when the frame
    // does not hold it. The view widget itself stays where it is.
    virtual bool releaseView(const ViewId& id);
    virtual void activateView(const ViewId& id);
    virtual void updateDecoration();
    // Builds the form; viewWidget (may be null) goes into the view area.
    virtual void createUI(const housekeeping::DocumentId& document, QWidget* viewWidget, bool floating);
    virtual AbstractViewFrameContainer* frameContainer() const { return m_container; }
    virtual void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu);

    bool handlesView(const ViewId& id);
    bool handlesActiveView();
    const housekeeping::DocumentId& docId() const { return m_docId; }
    void addToolbar(QWidget* toolBar);
    void addStatusbar(QWidget* statusBar);
    bool sidebarVisible() const;
    void updateSidebar(const ViewId& id);
    // Face, cell and oriented-rectangle picking only outside map and section views.
    void updateUI(AbstractView* view);

    // Set by the container's construction.
    void setFrameContainer(AbstractViewFrameContainer* container) { m_container = container; }
    const Form* form() const { return m_form.get(); }
    QToolButton* showButton() const { return m_showButton.data(); }
    QTimer* hideTimer() const { return m_hideTimer; }
    SelectionSettingsDialog* selectionSettingsWidget() const { return m_selectionSettings; }

signals:
    void showButtonPressed();
    void floatWindow();
    void dockWindow();
    void toggleFullScreen();
    void ignoreMousePress();
    void resetIgnoreMousePress();

public slots:
    virtual void showShowButton();
    virtual void hideShowButton();
    virtual void showToolbars();
    void hideToolbars();
    void toggleToolbars();
    void goFullScreen();
    void updateFloatDockButtons();

protected slots:
    void handle_message(model::SelectionModeMessage& message);
    void updateAllAnySelectionTooltip();
    void updateObjectFilterSelectionInterface();
    void onSectionSettingsTriggered(bool checked);

protected:
    virtual void resizeShowButton();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onHideSelectionSettingsWidget();

    // Mouse tracking and this frame as event filter on the widget and all below.
    void watch(QWidget* widget);
    void unwatch(QWidget* widget);
    // A new "Show Toolbar" button connected to hide it, announce it and
    // show the bars.
    QToolButton* makeShowButton();
    // The show-button rectangle in frame coordinates.
    QRect showButtonRect() const;

    housekeeping::DocumentId m_docId;
    // Guarded: a view deleted without being released leaves no dangling pointer.
    QPointer<AbstractView> m_view;
    AbstractViewFrameContainer* m_container = nullptr;
    QPointer<QToolButton> m_showButton;
    QTimer* m_hideTimer = nullptr;
    QRect m_showButtonRect;
    SelectionSettingsDialog* m_selectionSettings = nullptr;
    std::unique_ptr<Form> m_form;

private:
    void setupForm();
};

} // namespace nquarex::docview::gui
