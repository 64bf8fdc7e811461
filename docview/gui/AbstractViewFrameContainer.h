#pragma once

#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"

#include <vector>

class QMenu;
class QWidget;

namespace nquarex::docview {
class AbstractView;
class DocumentContextInformation;
} // namespace nquarex::docview

namespace nquarex::docview::gui {

class TriViewFrame;
class ViewFrame;

// The interface of the windows that hold a view frame: docked MDI
// sub-windows and floating top-level windows, each for single-view and
// tri-view frames. The frame and the presentation reach the window through
// it without knowing its kind. A new container adopts its frame from the
// frame's old container, which forgets it (releaseFrame). Not a QObject.
class AbstractViewFrameContainer
{
public:
    // Takes the frame from its old container and refreshes the frame's
    // float and dock buttons.
    AbstractViewFrameContainer(ViewFrame* frame, bool docked);
    AbstractViewFrameContainer(const AbstractViewFrameContainer&) = default;
    AbstractViewFrameContainer& operator=(const AbstractViewFrameContainer&) = default;
    virtual ~AbstractViewFrameContainer();

    // Title and icon from the view, and the frame's tools.
    virtual void updateDecoration() = 0;
    virtual void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu) = 0;
    // Brings the window forward for that view.
    virtual void activateView(const ViewId& id) = 0;
    // Forgets the frame, which another container takes over.
    virtual void releaseFrame() = 0;
    // Forgets the frame and closes the window.
    virtual void closeFrame() = 0;

    ViewFrame* frame() const { return m_frame; }
    bool isDocked() const { return m_docked; }
    // The frame's view, or null.
    AbstractView* view() const;
    // The frame's document, or the null id.
    housekeeping::DocumentId docid() const;

protected:
    // The main window's tool bar and status bar of the view are visible
    // exactly when its id is id.
    void updateStatusAndToolbar(AbstractView* view, const ViewId& id);
    // The tri-view decoration: the title and icon of the active map or
    // section view (else the 3D view) on the window, and the frame's marks.
    static void decorateTriView(TriViewFrame* frame, QWidget* window);
    // After activating the window for a tri-view frame: decoration, the bars
    // of the view with id only, and the side bar.
    void activateTriView(TriViewFrame* frame, const ViewId& id);
    // The frame's views in closing order: 3D, section, map, with the
    // document's active view first.
    static std::vector<AbstractView*> triViewClosingOrder(TriViewFrame* frame);

    ViewFrame* m_frame = nullptr;
    bool m_docked = true;
};

} // namespace nquarex::docview::gui
