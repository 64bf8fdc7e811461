#include "docview/gui/Z4OFloatingWindow.h"

#include "docview/AbstractView.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/TriViewFrame.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/Z4OMdiSubWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace nquarex::docview::gui {

namespace {

DocumentViewPresentation* presentation()
{
    return DocumentViewPresentation::instance();
}

void finishFloating(Z4OAbstractFloatingWindow* window, ViewFrame* frame)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    if (frame) {
        layout->addWidget(frame);
        window->setWindowTitle(frame->windowTitle());
        window->setWindowIcon(frame->windowIcon());
    }
}

// On activation: no docked sub-window stays active and the view is current.
void activated(QWidget* window, AbstractView* view)
{
    if (!window->isActiveWindow() || !view)
        return;
    if (MainWindow* main = MainWindow::instance(); main && main->viewContainer())
        main->viewContainer()->setActiveSubWindow(nullptr);
    if (DocumentViewPresentation* p = presentation())
        p->set_current_view(view);
}

// A new MDI sub-window of the container kind, shown as the MDI area asks.
template<class SubWindow>
SubWindow* dockFrame(ViewFrame* frame, QWidget* old)
{
    MainWindow* main = MainWindow::instance();
    QMdiArea* area = main ? main->viewContainer() : nullptr;
    auto* sub = new SubWindow(frame, area);
    sub->resize(old->size());
    QMdiSubWindow* current = area ? area->currentSubWindow() : nullptr;
    if (!current || current->isMaximized())
        sub->showMaximized();
    else
        sub->showNormal();
    return sub;
}

} // namespace

Z4OFloatingWindow::Z4OFloatingWindow(ViewFrame* frame, QWidget* parent)
    : Z4OAbstractFloatingWindow(parent)
    , AbstractViewFrameContainer(frame, false)
{
    setAttribute(Qt::WA_DeleteOnClose);
    finishFloating(this, m_frame);
    if (m_frame) {
        connect(m_frame, &ViewFrame::dockWindow, this, &Z4OFloatingWindow::dock);
        connect(m_frame, &ViewFrame::toggleFullScreen, this, &Z4OFloatingWindow::toggleFullScreen);
    }
    addEditShortcuts();
}

void Z4OFloatingWindow::updateDecoration()
{
    AbstractView* v = view();
    if (!m_frame || !v)
        return;
    setWindowTitle(v->windowTitle());
    setWindowIcon(v->windowIcon());
    m_frame->updateUI(v);
}

void Z4OFloatingWindow::buildViewContextMenu(const DocumentContextInformation& context, AbstractView* v, QMenu& menu)
{
    if (m_frame)
        m_frame->buildViewContextMenu(context, v, menu);
}

void Z4OFloatingWindow::activateView(const ViewId& id)
{
    if (isMinimized())
        showNormal();
    raise();
    if (m_frame)
        m_frame->updateSidebar(id);
}

void Z4OFloatingWindow::closeFrame()
{
    m_frame = nullptr;
    close();
}

void Z4OFloatingWindow::closeEvent(QCloseEvent* event)
{
    if (m_frame) {
        if (AbstractView* v = m_frame->activeView()) {
            if (!v->canClose()) {
                event->ignore();
                return;
            }
            m_frame->releaseView(v->id());
            if (DocumentViewPresentation* p = presentation())
                p->viewRemovedFromFrame(v);
        }
        if (DocumentViewPresentation* p = presentation())
            p->viewFrameClosing(m_frame);
    }
    QWidget::closeEvent(event);
}

void Z4OFloatingWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && m_frame)
        activated(this, m_frame->activeView());
    QWidget::changeEvent(event);
}

void Z4OFloatingWindow::dock()
{
    ViewFrame* frame = m_frame;
    if (!frame)
        return;
    dockFrame<Z4OMdiSubWindow>(frame, this);
    close();
    if (DocumentViewPresentation* p = presentation())
        p->rebuild_window_tabs();
    if (AbstractView* active = frame->activeView())
        active->setFocus(Qt::OtherFocusReason);
}

void Z4OFloatingWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

Z4OTriViewFloatingWindow::Z4OTriViewFloatingWindow(ViewFrame* frame, QWidget* parent)
    : Z4OAbstractFloatingWindow(parent)
    , AbstractViewFrameContainer(frame, false)
{
    setAttribute(Qt::WA_DeleteOnClose);
    finishFloating(this, m_frame);
    if (m_frame) {
        connect(m_frame, &ViewFrame::dockWindow, this, &Z4OTriViewFloatingWindow::dock);
        connect(m_frame, &ViewFrame::toggleFullScreen, this, &Z4OTriViewFloatingWindow::toggleFullScreen);
    }
    addEditShortcuts();
}

TriViewFrame* Z4OTriViewFloatingWindow::triViewFrame() const
{
    return qobject_cast<TriViewFrame*>(m_frame);
}

void Z4OTriViewFloatingWindow::updateDecoration()
{
    decorateTriView(triViewFrame(), this);
}

void Z4OTriViewFloatingWindow::buildViewContextMenu(
    const DocumentContextInformation& context, AbstractView* v, QMenu& menu)
{
    if (m_frame)
        m_frame->buildViewContextMenu(context, v, menu);
}

void Z4OTriViewFloatingWindow::activateView(const ViewId& id)
{
    if (isMinimized())
        showNormal();
    raise();
    activateTriView(triViewFrame(), id);
}

void Z4OTriViewFloatingWindow::closeFrame()
{
    m_frame = nullptr;
    close();
}

void Z4OTriViewFloatingWindow::closeEvent(QCloseEvent* event)
{
    TriViewFrame* frame = triViewFrame();
    DocumentViewPresentation* p = presentation();
    if (!frame) {
        QWidget::closeEvent(event);
        return;
    }
    if (frame->docId() == housekeeping::DocumentId::null() || !detail::document(frame->docId())) {
        if (p)
            p->viewFrameClosing(frame);
        QWidget::closeEvent(event);
        return;
    }
    const std::vector<AbstractView*> order = triViewClosingOrder(frame);
    const std::size_t n = order.size();
    if (n == 0) {
        if (p)
            p->viewFrameClosing(frame);
        QWidget::closeEvent(event);
        return;
    }
    AbstractView* v = order.front();
    if (!v->canClose()) {
        event->ignore();
        return;
    }
    frame->releaseView(v->id());
    if (p)
        p->viewRemovedFromFrame(v);
    if (n > 1) {
        event->ignore();
        if (p)
            p->rebuild_window_tabs();
        if (isFullScreen())
            frame->maximiseActiveView();
        return;
    }
    if (p)
        p->viewFrameClosing(frame);
    QWidget::closeEvent(event);
}

void Z4OTriViewFloatingWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && m_frame)
        activated(this, m_frame->activeView());
    QWidget::changeEvent(event);
}

void Z4OTriViewFloatingWindow::dock()
{
    TriViewFrame* frame = triViewFrame();
    if (!frame)
        return;
    if (isFullScreen()) {
        frame->outerSplitter()->restoreState(m_outerState);
        frame->innerSplitter()->restoreState(m_innerState);
    }
    dockFrame<Z4OTriViewMdiSubWindow>(frame, this);
    close();
    DocumentViewPresentation* p = presentation();
    if (p)
        p->rebuild_window_tabs();
    AbstractView* active = frame->activeView();
    if (p)
        p->set_current_view(active);
    if (active)
        active->setFocus(Qt::OtherFocusReason);
}

void Z4OTriViewFloatingWindow::toggleFullScreen()
{
    TriViewFrame* frame = triViewFrame();
    if (!frame)
        return;
    if (isFullScreen()) {
        showNormal();
        frame->outerSplitter()->restoreState(m_outerState);
        frame->innerSplitter()->restoreState(m_innerState);
        return;
    }
    m_outerState = frame->outerSplitter()->saveState();
    m_innerState = frame->innerSplitter()->saveState();
    frame->maximiseActiveView();
    showFullScreen();
}

} // namespace nquarex::docview::gui
