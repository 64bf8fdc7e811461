#include "docview/gui/AbstractViewFrameContainer.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/QCoordinatesStatusImpl.h"
#include "docview/gui/TriViewFrame.h"
#include "docview/gui/ViewFrame.h"

#include <algorithm>

namespace nquarex::docview::gui {

AbstractViewFrameContainer::AbstractViewFrameContainer(ViewFrame* frame, bool docked)
    : m_frame(frame)
    , m_docked(docked)
{
    if (!frame)
        return;
    if (AbstractViewFrameContainer* old = frame->frameContainer(); old && old != this)
        old->releaseFrame();
    frame->setFrameContainer(this);
    frame->updateFloatDockButtons();
}

AbstractViewFrameContainer::~AbstractViewFrameContainer()
{
    if (m_frame && m_frame->frameContainer() == this)
        m_frame->setFrameContainer(nullptr);
}

AbstractView* AbstractViewFrameContainer::view() const
{
    return m_frame ? m_frame->activeView() : nullptr;
}

housekeeping::DocumentId AbstractViewFrameContainer::docid() const
{
    return m_frame ? m_frame->docId() : housekeeping::DocumentId::null();
}

void AbstractViewFrameContainer::updateStatusAndToolbar(AbstractView* view, const ViewId& id)
{
    MainWindow* window = MainWindow::instance();
    if (!view || !window)
        return;
    const bool visible = view->id() == id;
    if (QWidget* toolBar = window->getViewToolbar(view->id()))
        toolBar->setVisible(visible);
    if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(window->getStatusBar(view->id())))
        bar->setVisible(visible);
}

void AbstractViewFrameContainer::decorateTriView(TriViewFrame* frame, QWidget* window)
{
    if (!frame)
        return;
    AbstractView* chosen = frame->getMapView();
    if (Document* doc = detail::document(frame->docId()); doc && frame->docId() != housekeeping::DocumentId::null()) {
        AbstractView* active = doc->active_view();
        if (active && active == frame->getMapView())
            chosen = frame->getMapView();
        else if (active && active == frame->getSectionView())
            chosen = frame->getSectionView();
        else
            chosen = frame->get3DView();
    }
    if (chosen) {
        window->setWindowTitle(chosen->windowTitle());
        window->setWindowIcon(chosen->windowIcon());
        frame->updateUI(chosen);
    }
    frame->updateTriViewDecoration();
}

void AbstractViewFrameContainer::activateTriView(TriViewFrame* frame, const ViewId& id)
{
    if (!frame)
        return;
    updateDecoration();
    updateStatusAndToolbar(frame->get3DView(), id);
    updateStatusAndToolbar(frame->getSectionView(), id);
    updateStatusAndToolbar(frame->getMapView(), id);
    frame->updateSidebar(id);
}

std::vector<AbstractView*> AbstractViewFrameContainer::triViewClosingOrder(TriViewFrame* frame)
{
    std::vector<AbstractView*> order;
    for (AbstractView* view : {frame->get3DView(), frame->getSectionView(), frame->getMapView()}) {
        if (view)
            order.push_back(view);
    }
    Document* doc = detail::document(frame->docId());
    AbstractView* active = doc ? doc->active_view() : nullptr;
    auto found = std::find(order.begin(), order.end(), active);
    if (found != order.end())
        std::rotate(order.begin(), found, found + 1);
    return order;
}

} // namespace nquarex::docview::gui
