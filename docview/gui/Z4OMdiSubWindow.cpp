#include "docview/gui/Z4OMdiSubWindow.h"

#include "docview/AbstractView.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/TriViewFrame.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/Z4OFloatingWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QVBoxLayout>

namespace nquarex::docview::gui {

namespace {

DocumentViewPresentation* presentation()
{
    return DocumentViewPresentation::instance();
}

} // namespace

Z4OMdiSubWindow::Z4OMdiSubWindow(const housekeeping::DocumentId& document, QWidget* parent)
    : QMdiSubWindow(parent)
    , AbstractViewFrameContainer(new ViewFrame(document), true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    finish(nullptr);
}

Z4OMdiSubWindow::Z4OMdiSubWindow(AbstractView* view, QWidget* parent)
    : QMdiSubWindow(parent)
    , AbstractViewFrameContainer(new ViewFrame(view), true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    finish(view);
}

Z4OMdiSubWindow::Z4OMdiSubWindow(QWidget* content, QWidget* parent)
    : QMdiSubWindow(parent)
    , AbstractViewFrameContainer(new ViewFrame(housekeeping::DocumentId::null()), true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        content->setParent(m_frame);
        layout->addWidget(content);
    }
    setWidget(m_frame);
    setSystemMenu(nullptr);
    if (content) {
        m_frame->setWindowTitle(content->windowTitle());
        m_frame->setWindowIcon(content->windowIcon());
        setWindowTitle(m_frame->windowTitle());
        setWindowIcon(m_frame->windowIcon());
    }
    connect(m_frame, &ViewFrame::floatWindow, this, qOverload<>(&Z4OMdiSubWindow::floatWindow));
}

Z4OMdiSubWindow::Z4OMdiSubWindow(ViewFrame* frame, QWidget* parent)
    : QMdiSubWindow(parent)
    , AbstractViewFrameContainer(frame, true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_frame);
    setSystemMenu(nullptr);
    connect(m_frame, &ViewFrame::floatWindow, this, qOverload<>(&Z4OMdiSubWindow::floatWindow));
}

void Z4OMdiSubWindow::finish(QWidget* viewWidget)
{
    m_frame->createUI(docid(), viewWidget, false);
    updateDecoration();
    setWidget(m_frame);
    setSystemMenu(nullptr);
    connect(m_frame, &ViewFrame::floatWindow, this, qOverload<>(&Z4OMdiSubWindow::floatWindow));
}

void Z4OMdiSubWindow::updateDecoration()
{
    AbstractView* v = view();
    if (!widget() || !m_frame || !v || v->isClosing())
        return;
    setWindowTitle(v->windowTitle());
    setWindowIcon(v->windowIcon());
    m_frame->updateUI(v);
}

void Z4OMdiSubWindow::buildViewContextMenu(const DocumentContextInformation& context, AbstractView* v, QMenu& menu)
{
    if (m_frame)
        m_frame->buildViewContextMenu(context, v, menu);
}

void Z4OMdiSubWindow::activateView(const ViewId& id)
{
    if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() != this)
        area->setActiveSubWindow(this);
    if (m_frame)
        m_frame->updateSidebar(id);
}

void Z4OMdiSubWindow::closeFrame()
{
    m_frame = nullptr;
    close();
}

void Z4OMdiSubWindow::closeEvent(QCloseEvent* event)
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
    QMdiSubWindow::closeEvent(event);
}

void Z4OMdiSubWindow::floatWindow()
{
    floatWindow(QString());
}

void Z4OMdiSubWindow::floatWindow(QString tabText)
{
    ViewFrame* frame = m_frame;
    if (!frame)
        return;
    setWidget(nullptr);
    auto* floating = new Z4OFloatingWindow(frame, nullptr);
    floating->setWindowTitle(tabText.isEmpty() ? windowTitle() : tabText);
    floating->resize(size());
    floating->move(mapToGlobal(pos()));
    floating->show();
    close();
    if (DocumentViewPresentation* p = presentation())
        p->rebuild_window_tabs();
    floating->raise();
    if (AbstractView* active = frame->activeView()) {
        active->setFocus(Qt::OtherFocusReason);
        if (DocumentViewPresentation* p = presentation())
            p->set_current_view(active);
    }
}

Z4OTriViewMdiSubWindow::Z4OTriViewMdiSubWindow(AbstractView* view, QWidget* parent)
    : QMdiSubWindow(parent)
    , AbstractViewFrameContainer(new TriViewFrame(view), true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_frame->createUI(docid(), nullptr, false);
    updateDecoration();
    connect(m_frame, &ViewFrame::floatWindow, this, &Z4OTriViewMdiSubWindow::floatWindow);
    setWidget(m_frame);
    setSystemMenu(nullptr);
    triViewFrame()->addView(view);
}

Z4OTriViewMdiSubWindow::Z4OTriViewMdiSubWindow(ViewFrame* frame, QWidget* parent)
    : QMdiSubWindow(parent)
    , AbstractViewFrameContainer(frame, true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_frame);
    setSystemMenu(nullptr);
    connect(m_frame, &ViewFrame::floatWindow, this, &Z4OTriViewMdiSubWindow::floatWindow);
}

TriViewFrame* Z4OTriViewMdiSubWindow::triViewFrame() const
{
    return qobject_cast<TriViewFrame*>(m_frame);
}

void Z4OTriViewMdiSubWindow::updateDecoration()
{
    decorateTriView(triViewFrame(), this);
}

void Z4OTriViewMdiSubWindow::buildViewContextMenu(
    const DocumentContextInformation& context, AbstractView* v, QMenu& menu)
{
    if (m_frame)
        m_frame->buildViewContextMenu(context, v, menu);
}

void Z4OTriViewMdiSubWindow::activateView(const ViewId& id)
{
    MainWindow* window = MainWindow::instance();
    if (window && window->viewContainer()) {
        if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() != this)
            area->setActiveSubWindow(this);
    }
    activateTriView(triViewFrame(), id);
}

void Z4OTriViewMdiSubWindow::closeFrame()
{
    m_frame = nullptr;
    close();
}

void Z4OTriViewMdiSubWindow::closeEvent(QCloseEvent* event)
{
    TriViewFrame* frame = triViewFrame();
    DocumentViewPresentation* p = presentation();
    if (!frame) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    if (frame->docId() == housekeeping::DocumentId::null() || !detail::document(frame->docId())) {
        if (p)
            p->viewFrameClosing(frame);
        QMdiSubWindow::closeEvent(event);
        return;
    }
    const std::vector<AbstractView*> order = triViewClosingOrder(frame);
    const std::size_t n = order.size();
    if (n == 0) {
        if (p)
            p->viewFrameClosing(frame);
        QMdiSubWindow::closeEvent(event);
        return;
    }
    AbstractView* v = order.front();
    if (!v->canClose()) {
        event->ignore();
        return;
    }
    if (n >= 2)
        event->ignore();
    // Released before it is deleted, so that the frame can rebuild around
    // the views that stay.
    frame->releaseView(v->id());
    if (p)
        p->viewRemovedFromFrame(v);
    if (n > 1) {
        event->ignore();
        if (p)
            p->rebuild_window_tabs();
        return;
    }
    if (p)
        p->viewFrameClosing(frame);
    QMdiSubWindow::closeEvent(event);
}

void Z4OTriViewMdiSubWindow::floatWindow()
{
    ViewFrame* frame = m_frame;
    if (!frame)
        return;
    setWidget(nullptr);
    auto* floating = new Z4OTriViewFloatingWindow(frame, nullptr);
    floating->setWindowTitle(windowTitle());
    floating->resize(size());
    AbstractView* active = frame->activeView();
    if (active) {
        if (DocumentViewPresentation* p = presentation())
            p->set_current_view(active);
    }
    floating->move(mapToGlobal(pos()));
    floating->show();
    close();
    if (DocumentViewPresentation* p = presentation())
        p->rebuild_window_tabs();
    floating->raise();
    active = frame->activeView();
    if (active) {
        active->setFocus(Qt::OtherFocusReason);
        if (DocumentViewPresentation* p = presentation())
            p->set_current_view(active);
    }
}

} // namespace nquarex::docview::gui
