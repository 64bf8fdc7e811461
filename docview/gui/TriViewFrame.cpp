#include "docview/gui/TriViewFrame.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/QCoordinatesStatusImpl.h"

#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace nquarex::docview::gui {

TriViewFrame::TriViewFrame(AbstractView* view)
    : ViewFrame(view)
{
    makeSplitters();
    m_view = nullptr;
}

TriViewFrame::~TriViewFrame()
{
    for (QPointer<AbstractView>* view : {&m_sectionView, &m_mapView, &m_view}) {
        if (*view) {
            unwatch(*view);
            (*view)->setParent(nullptr);
        }
        *view = nullptr;
    }
    delete m_mapShowButton.data();
    delete m_sectionShowButton.data();
}

void TriViewFrame::makeSplitters()
{
    m_outer = new QSplitter(Qt::Vertical, this);
    m_outer->setFocusPolicy(Qt::NoFocus);
    m_inner = new QSplitter(Qt::Horizontal);
    m_inner->setFocusPolicy(Qt::NoFocus);
    m_outer->addWidget(m_inner);
}

bool TriViewFrame::compatible(AbstractView* view)
{
    if (!view)
        return false;
    const int type = view->viewType();
    return type >= AbstractView::VIEW_3D && type <= AbstractView::VIEW_WEB_MAP;
}

TriViewFrame* TriViewFrame::getActiveTriViewFrame()
{
    DocumentViewPresentation* presentation = DocumentViewPresentation::instance();
    AbstractView* view = presentation ? presentation->current_view() : nullptr;
    if (!view)
        return nullptr;
    for (QWidget* w = view->parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<TriViewFrame*>(w->parentWidget()))
            return frame;
    }
    return nullptr;
}

bool TriViewFrame::hasRoomForView(AbstractView* view)
{
    if (!view || !view->document())
        return false;
    if (m_docId != housekeeping::DocumentId::null() && m_docId != view->document()->id())
        return false;
    switch (view->viewType()) {
    case AbstractView::VIEW_3D:
        return !m_view;
    case AbstractView::VIEW_SECTION:
        return !m_sectionView;
    case AbstractView::VIEW_MAP:
    case AbstractView::VIEW_WEB_MAP:
        return !m_mapView;
    default:
        return false;
    }
}

std::vector<AbstractView*> TriViewFrame::views()
{
    std::vector<AbstractView*> result;
    for (AbstractView* view : {m_view.data(), m_sectionView.data(), m_mapView.data()}) {
        if (view)
            result.push_back(view);
    }
    return result;
}

AbstractView* TriViewFrame::activeView()
{
    if (Document* doc = detail::document(m_docId); doc && m_docId != housekeeping::DocumentId::null()) {
        AbstractView* active = doc->active_view();
        if (active && (active == m_sectionView || active == m_mapView))
            return active;
        if (active) {
            if (m_view)
                return m_view;
            if (m_mapView)
                return m_mapView;
            return m_sectionView;
        }
    }
    return m_view;
}

QFrame* TriViewFrame::wrapperOf(AbstractView* view)
{
    return view ? qobject_cast<QFrame*>(view->parentWidget()) : nullptr;
}

void TriViewFrame::makeSpitterEven(QSplitter* splitter)
{
    QList<int> sizes = splitter->sizes();
    const int n = sizes.size();
    int sum = 0;
    for (int size : sizes)
        sum += size;
    if (n > 1 && sum >= 10) {
        for (int& size : sizes)
            size = sum / n;
        splitter->setSizes(sizes);
    }
}

bool TriViewFrame::addView(AbstractView* view)
{
    if (!hasRoomForView(view))
        return false;
    auto* wrapper = new QFrame;
    wrapper->setObjectName(QStringLiteral("tvf"));
    wrapper->setFrameShape(QFrame::Box);
    wrapper->setFrameShadow(QFrame::Plain);
    wrapper->setLineWidth(2);
    QPalette palette = wrapper->palette();
    palette.setColor(QPalette::Active, QPalette::Light, Qt::yellow);
    palette.setColor(QPalette::Active, QPalette::Dark, Qt::yellow);
    wrapper->setPalette(palette);
    auto* layout = new QVBoxLayout(wrapper);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    connect(view, &QObject::destroyed, wrapper, &QObject::deleteLater);
    watch(view);
    if (MainWindow* window = MainWindow::instance()) {
        if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(window->getStatusBar(view->id()))) {
            addStatusbar(bar);
            bar->setVisible(true);
        }
        if (QWidget* toolBar = window->getViewToolbar(view->id())) {
            addToolbar(toolBar);
            toolBar->setVisible(true);
        }
    }
    connect(view, &QObject::destroyed, this, &TriViewFrame::onViewDestroyed);
    switch (view->viewType()) {
    case AbstractView::VIEW_3D:
        if (m_inner->count() == 0)
            m_inner->addWidget(wrapper);
        else
            m_inner->insertWidget(0, wrapper);
        m_view = view;
        makeSpitterEven(m_inner);
        makeSpitterEven(m_outer);
        break;
    case AbstractView::VIEW_MAP:
    case AbstractView::VIEW_WEB_MAP:
        m_inner->addWidget(wrapper);
        m_mapView = view;
        makeSpitterEven(m_inner);
        makeSpitterEven(m_outer);
        break;
    case AbstractView::VIEW_SECTION:
        m_outer->addWidget(wrapper);
        m_outer->setStretchFactor(0, 4);
        m_outer->setStretchFactor(1, 1);
        m_sectionView = view;
        makeSpitterEven(m_outer);
        break;
    default:
        break;
    }
    if (m_container)
        m_container->updateDecoration();
    return true;
}

void TriViewFrame::createUI(const housekeeping::DocumentId& document, QWidget*, bool floating)
{
    ViewFrame::createUI(document, m_outer, floating);
    if (m_showButton) {
        delete m_showButton.data();
        m_showButton = nullptr;
    }
    MainWindow* window = MainWindow::instance();
    for (AbstractView* view : {m_sectionView.data(), m_mapView.data()}) {
        if (!view)
            continue;
        watch(view);
        if (!window)
            continue;
        if (QWidget* toolBar = window->getViewToolbar(view->id())) {
            addToolbar(toolBar);
            toolBar->hide();
        }
        if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(window->getStatusBar(view->id()))) {
            addStatusbar(bar);
            bar->setVisible(false);
        }
    }
}

void TriViewFrame::dropView(QPointer<AbstractView>& view, QPointer<QToolButton>& button)
{
    unwatch(view);
    if (QFrame* wrapper = wrapperOf(view)) {
        wrapper->setParent(nullptr);
        // The view stays in its wrapper, which goes when the view goes.
    }
    view = nullptr;
    delete button.data();
    button = nullptr;
}

bool TriViewFrame::releaseView(const ViewId& id)
{
    if (!m_view && !m_mapView && !m_sectionView)
        return false;
    if (m_form) {
        if (MainWindow* window = MainWindow::instance()) {
            if (QWidget* toolBar = window->getViewToolbar(id))
                m_form->m_toolBarArea->layout()->removeWidget(toolBar);
            if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(window->getStatusBar(id))) {
                if (QWidget* stack = bar->getWindowStack()) {
                    m_form->m_statusBar->layout()->removeWidget(stack);
                    stack->setParent(bar);
                }
            }
            window->removeViewPages(id);
        }
    }
    if (m_sectionView && m_sectionView->id() == id) {
        AbstractView* view = m_sectionView;
        dropView(m_sectionView, m_sectionShowButton);
        view->cleanToolbarUi();
    }
    if (m_mapView && m_mapView->id() == id) {
        AbstractView* view = m_mapView;
        dropView(m_mapView, m_mapShowButton);
        view->cleanToolbarUi();
    }
    if (m_view && m_view->id() == id) {
        dropView(m_view, m_showButton);
        if (m_sectionView && !m_mapView) {
            // The section view moves into fresh splitters below an empty upper part.
            QSplitter* old = m_outer;
            old->setParent(nullptr);
            makeSplitters();
            if (m_form)
                m_form->m_viewArea->layout()->addWidget(m_outer);
            AbstractView* section = m_sectionView;
            QFrame* wrapper = wrapperOf(section);
            m_sectionView = nullptr;
            if (wrapper) {
                wrapper->layout()->removeWidget(section);
                section->setParent(nullptr);
                wrapper->deleteLater();
            }
            addView(section);
            old->deleteLater();
        }
    }
    for (AbstractView* view : {m_view.data(), m_sectionView.data(), m_mapView.data()}) {
        if (view) {
            if (DocumentViewPresentation* presentation = DocumentViewPresentation::instance())
                presentation->set_current_view(view);
            return false;
        }
    }
    return true;
}

void TriViewFrame::updateTriViewDecoration()
{
    DocumentViewPresentation* presentation = DocumentViewPresentation::instance();
    AbstractView* current = presentation ? presentation->current_view() : nullptr;
    const std::vector<AbstractView*> all = views();
    if (all.size() == 1) {
        if (QFrame* wrapper = wrapperOf(all.front()))
            wrapper->setFrameShadow(QFrame::Plain);
        return;
    }
    for (AbstractView* view : all) {
        QFrame* wrapper = wrapperOf(view);
        if (!wrapper)
            continue;
        if (view == current) {
            wrapper->setFrameShadow(QFrame::Sunken);
            QPalette palette = wrapper->palette();
            palette.setCurrentColorGroup(QPalette::Active);
            wrapper->setPalette(palette);
        } else {
            wrapper->setFrameShadow(QFrame::Plain);
        }
    }
}

void TriViewFrame::maximiseActiveView()
{
    AbstractView* active = activeView();
    const int n = m_outer->count();
    if (active && active == m_sectionView) {
        QList<int> sizes;
        if (n > 1)
            sizes << 0;
        sizes << m_outer->height();
        m_outer->setSizes(sizes);
        return;
    }
    QList<int> outer;
    outer << m_outer->height();
    if (n > 1)
        outer << 0;
    m_outer->setSizes(outer);
    const int m = m_inner->count();
    QList<int> inner;
    if (active && active == m_mapView) {
        if (m > 1)
            inner << 0;
        inner << m_inner->width();
    } else {
        inner << m_inner->width();
        if (m >= 2)
            inner << 0;
    }
    m_inner->setSizes(inner);
}

void TriViewFrame::showShowButton()
{
    struct Slot
    {
        AbstractView* view;
        QPointer<QToolButton>* button;
    };
    for (const Slot& slot : {Slot {m_view.data(), &m_showButton}, Slot {m_mapView.data(), &m_mapShowButton},
             Slot {m_sectionView.data(), &m_sectionShowButton}}) {
        if (!slot.view)
            continue;
        if (!*slot.button)
            *slot.button = makeShowButton();
        slot.view->addOverlayWidget(*slot.button);
    }
}

void TriViewFrame::hideShowButton()
{
    if (m_view && m_showButton)
        m_view->showOverlayWidget(m_showButton, false);
    if (m_mapView && m_mapShowButton)
        m_mapView->showOverlayWidget(m_mapShowButton, false);
    if (m_sectionView && m_sectionShowButton)
        m_sectionView->showOverlayWidget(m_sectionShowButton, false);
}

void TriViewFrame::showToolbars()
{
    if (!m_form)
        return;
    m_form->m_bottomBar->show();
    bool sidebar = false;
    for (AbstractView* view : {m_view.data(), m_sectionView.data(), m_mapView.data()}) {
        if (view && view->can_view_sidebar_frame())
            sidebar = true;
    }
    m_form->m_sidebar->setVisible(sidebar);
}

void TriViewFrame::onViewDestroyed(QObject* object)
{
    if (object == m_view.data())
        m_view = nullptr;
    if (object == m_sectionView.data())
        m_sectionView = nullptr;
    if (object == m_mapView.data())
        m_mapView = nullptr;
}

bool TriViewFrame::eventFilter(QObject* watched, QEvent* event)
{
    AbstractView* views3[] = {m_view.data(), m_sectionView.data(), m_mapView.data()};
    if (event->type() == QEvent::MouseButtonPress) {
        for (AbstractView* view : views3) {
            if (view && watched == view) {
                if (DocumentViewPresentation* presentation = DocumentViewPresentation::instance())
                    presentation->set_current_view(view);
            }
        }
    } else if (event->type() == QEvent::Resize) {
        const QRect rect = showButtonRect();
        struct Slot
        {
            AbstractView* view;
            QToolButton* button;
        };
        for (const Slot& slot : {Slot {m_view.data(), m_showButton.data()},
                 Slot {m_mapView.data(), m_mapShowButton.data()},
                 Slot {m_sectionView.data(), m_sectionShowButton.data()}}) {
            if (slot.view && watched == slot.view && slot.button) {
                const QPoint topLeft = slot.view->mapFrom(this, rect.topLeft());
                slot.view->moveOverlayWidget(slot.button, topLeft);
                slot.view->resizeOverlayWidget(slot.button, QSize(28, 28));
            }
        }
    }
    return ViewFrame::eventFilter(watched, event);
}

} // namespace nquarex::docview::gui
