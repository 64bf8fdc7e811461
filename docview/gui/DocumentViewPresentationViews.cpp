// Documents and views in the presentation: new documents and
// views, their frames, and the current document, view and frame.
#include "docview/gui/DocumentViewPresentation.h"

#include "base/qt/progress/Wizard.h"
#include "docview/AbstractView.h"
#include "docview/AbstractViewLauncher.h"
#include "docview/Document.h"
#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/TriViewFrame.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/ViewMessage.h"
#include "docview/gui/Z4OMdiSubWindow.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>
#include <typeinfo>

namespace nquarex::docview::gui {

namespace {

bool guiApp()
{
    return housekeeping::ApplicationManager::const_instance().isGuiApp();
}

void dispatchViewMessage(int kind, const housekeeping::DocumentId& document, const ViewId& view)
{
    auto* message = ViewMessage::instance();
    message->m_kind = kind;
    message->m_document_id = document;
    message->m_view_id = view;
    housekeeping::Message::dispatch(message);
}

// The frame that contains the widget: the widget or an ancestor is the
// frame, or is what the frame's MDI sub-window holds. Sets matched to that
// widget.
bool containsWidget(ViewFrame* frame, QWidget* widget, QWidget*& matched)
{
    auto* sub = dynamic_cast<QMdiSubWindow*>(frame->frameContainer());
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == frame || (sub && w == sub->widget())) {
            matched = w;
            return true;
        }
    }
    return false;
}

} // namespace

void DocumentViewPresentation::new_document()
{
    new_document(true, true);
}

void DocumentViewPresentation::new_document(bool with_view, bool)
{
    auto& manager = housekeeping::DocumentManager::instance();
    if (manager.current_document_id() != housekeeping::DocumentId::null()
        && manager.current_document().is_cursor_busy())
        return;
    auto& created = manager.create_document();
    const housekeeping::DocumentId id = created.id();
    if (auto* doc = dynamic_cast<Document*>(&created))
        doc->buildModelAfterNewDocument();
    if (with_view) {
        if (AbstractView* view = new_view(id, default_view_key(), {}, Default)) {
            view->activated();
            dispatchViewMessage(ViewMessage::view_created, id, view->id());
        }
        rebuild_document_tabs();
    }
    // Asking for the new document's coordinate system belongs to the
    // coordinate-system change, which is not built yet.
    auto* message = housekeeping::DocumentMessage::instance();
    message->id(id);
    message->doc_change_type(housekeeping::DocumentMessage::Loaded);
    housekeeping::Message::dispatch(message);
}

std::string DocumentViewPresentation::default_view_key()
{
    return housekeeping::ApplicationManager::const_instance().use3DViewByDefault() ? "3DView" : "2DMapView";
}

AbstractView* DocumentViewPresentation::new_view(const housekeeping::DocumentId& document, std::string key,
    const std::vector<boost::any>& arguments, ViewState state)
{
    if (!guiApp())
        return nullptr;
    try {
        Document* doc = detail::document(document);
        if (!doc || document == housekeeping::DocumentId::null())
            return nullptr;
        AbstractView* view = doc->create_view(key, arguments);
        if (!view)
            return nullptr;
        new_mdi_child(view, state);
        view->setup_interactive_view();
        return view;
    } catch (const std::bad_cast& error) {
        std::cerr << "DocumentViewPresentation::new_view cast error" << std::endl;
        housekeeping::ErrorProtocol::const_instance().log_exception(error);
    } catch (...) {
        std::cerr << "DocumentViewPresentation::new_view exception" << std::endl;
        housekeeping::ErrorHandler::instance().report_exception(std::string("DocumentViewPresentation::new_view exception"));
    }
    return nullptr;
}

AbstractView* DocumentViewPresentation::new_view(std::string key, ViewState state)
{
    try {
        Document* doc = detail::document(housekeeping::DocumentId::null());
        if (!doc)
            return nullptr;
        AbstractView* view = doc->create_view(key);
        if (view) {
            view->setup_interactive_view();
            new_mdi_child(view, state);
        }
        return view;
    } catch (const std::bad_cast& error) {
        housekeeping::ErrorProtocol::const_instance().log_exception(error);
    }
    return nullptr;
}

AbstractView* DocumentViewPresentation::new_view(QAction* action)
{
    if (!action)
        return nullptr;
    AbstractView* view = new_view(action->objectName().toStdString(), Default);
    if (view) {
        view->render_all();
        dispatchViewMessage(ViewMessage::view_created, view->document()->id(), view->id());
    }
    return view;
}

void DocumentViewPresentation::new_view_action()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    for (const auto& [key, launcher] : m_view_launchers) {
        if (launcher && launcher->action() == action) {
            if (AbstractView* view = new_view(key, Default)) {
                view->render_all();
                dispatchViewMessage(ViewMessage::view_created, view->document()->id(), view->id());
            }
            return;
        }
    }
}

void DocumentViewPresentation::showNewSubWindow(QMdiSubWindow* window, bool firstChildRule)
{
    MainWindow* main = mainWindow();
    QMdiArea* area = main ? main->viewContainer() : nullptr;
    if (area) {
        const float factor = 0.7f;
        window->resize(static_cast<int>(std::floor(area->width() * factor + 0.5f)),
            static_cast<int>(std::floor(area->height() * factor + 0.5f)));
    }
    if (firstChildRule && s_first_child) {
        s_first_child = false;
        window->showMaximized();
        return;
    }
    QMdiSubWindow* current = area ? area->currentSubWindow() : nullptr;
    if (current && !current->isMaximized()) {
        if (area->subWindowList().size() < 2)
            window->showMaximized();
        else
            window->showNormal();
    } else {
        window->showMaximized();
    }
}

void DocumentViewPresentation::addFrameToWindows(ViewFrame* frame)
{
    connect(frame, &QObject::destroyed, this, &DocumentViewPresentation::onViewFrameDestroyed);
    m_frames.push_back(frame);
}

void DocumentViewPresentation::new_mdi_child(AbstractView* view, ViewState state)
{
    NQUAREX_CHECK_TEXT(view != nullptr, "p_mdi_child");
    if (!view)
        return;
    connect(view, &QObject::destroyed, this, &DocumentViewPresentation::viewDestroyed);
    view->setFocusPolicy(Qt::ClickFocus);
    if (QWidget* port = view->viewport()) {
        view->setFocusProxy(port);
        port->setFocusPolicy(Qt::ClickFocus);
    }
    view->setFocus();
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    MainWindow* main = mainWindow();
    QMdiArea* area = main ? main->viewContainer() : nullptr;

    if (housekeeping::ApplicationManager::const_instance().useTriPanelViewFrame() && TriViewFrame::compatible(view)
        && state == Default) {
        bool fullFrameOfDocument = false;
        for (ViewFrame* frame : m_frames) {
            auto* tri = qobject_cast<TriViewFrame*>(frame);
            if (!tri)
                continue;
            if (tri->hasRoomForView(view)) {
                tri->addView(view);
                set_current_view(view);
                rebuild_window_tabs();
                return;
            }
            if (view->document() && tri->docId() == view->document()->id())
                fullFrameOfDocument = true;
        }
        if (!fullFrameOfDocument) {
            auto* sub = new Z4OTriViewMdiSubWindow(view, area);
            connect(sub, &QObject::destroyed, this, &DocumentViewPresentation::frameDestroyed);
            addFrameToWindows(sub->frame());
            if (area)
                area->addSubWindow(sub);
            rebuild_window_tabs();
            showNewSubWindow(sub, true);
            return;
        }
    }
    auto* sub = new Z4OMdiSubWindow(view, area);
    connect(sub, &QObject::destroyed, this, &DocumentViewPresentation::frameDestroyed);
    addFrameToWindows(sub->frame());
    rebuild_window_tabs();
    if (area)
        area->addSubWindow(sub);
    showNewSubWindow(sub, true);
    if (state == Floating)
        sub->floatWindow(QString());
}

void DocumentViewPresentation::add_view(AbstractView* view, bool place)
{
    Document* doc = detail::document(housekeeping::DocumentId::null());
    if (!doc || !view)
        return;
    try {
        doc->add_view(view);
        if (place)
            new_mdi_child(view, Default);
        view->update(false);
    } catch (const std::bad_cast& error) {
        housekeeping::ErrorProtocol::const_instance().log_exception(error);
    }
}

QWidget* DocumentViewPresentation::create_default_frame(QWidget* widget, const housekeeping::DocumentId& document, bool mdi)
{
    MainWindow* main = mainWindow();
    if (mdi) {
        QMdiArea* area = main ? main->viewContainer() : nullptr;
        Z4OMdiSubWindow* sub = document == housekeeping::DocumentId::null() ? new Z4OMdiSubWindow(widget, area)
                                                                            : new Z4OMdiSubWindow(document, area);
        addFrameToWindows(sub->frame());
        if (area)
            area->addSubWindow(sub);
        showNewSubWindow(sub, false);
        rebuild_window_tabs();
        if (main && main->windowTabs()) {
            QTabBar* tabs = main->windowTabs();
            const QSignalBlocker blocker(tabs);
            if (tabs->count() > 0)
                tabs->setCurrentIndex(tabs->count() - 1);
        }
        return sub;
    }
    auto* dialog = new QDialog(main);
    dialog->setSizeGripEnabled(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    if (widget)
        layout->addWidget(widget);
    dialog->show();
    auto* close = new QShortcut(QKeySequence::Close, dialog);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, dialog, &QDialog::close);
    return dialog;
}

bool DocumentViewPresentation::close_default_frame(QWidget* widget)
{
    for (ViewFrame* frame : m_frames) {
        QWidget* matched = nullptr;
        if (containsWidget(frame, widget, matched)) {
            if (auto* container = dynamic_cast<QWidget*>(frame->frameContainer()))
                container->close();
            return true;
        }
    }
    return false;
}

bool DocumentViewPresentation::set_current_frame(QWidget* widget)
{
    MainWindow* main = mainWindow();
    for (ViewFrame* frame : m_frames) {
        QWidget* matched = nullptr;
        auto* container = dynamic_cast<QWidget*>(frame->frameContainer());
        if (!container || !containsWidget(frame, widget, matched))
            continue;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(container); sub && main && main->viewContainer())
            main->viewContainer()->setActiveSubWindow(sub);
        if (QTabBar* tabs = main ? main->windowTabs() : nullptr) {
            for (int i = 0; i < tabs->count(); ++i) {
                void* data = tabs->tabData(i).value<void*>();
                if (data == matched || data == container) {
                    tabs->setCurrentIndex(i);
                    return true;
                }
            }
        }
        matched->window()->raise();
        return true;
    }
    return false;
}

void DocumentViewPresentation::set_current_document(const housekeeping::DocumentId& id)
{
    Document* doc = detail::document(id);
    if (!doc || id == housekeeping::DocumentId::null())
        return;
    auto& manager = housekeeping::DocumentManager::instance();
    if (id != manager.current_document_id())
        manager.current_document(id);
    if (doc->is_closing())
        return;
    AbstractView* active = doc->active_view();
    rebuild_document_tabs();
    MainWindow* main = mainWindow();
    if (main && main->windowTabs() && main->viewContainer()) {
        QTabBar* tabs = main->windowTabs();
        const int index = tabs->currentIndex();
        auto* frame = index >= 0 ? static_cast<ViewFrame*>(tabs->tabData(index).value<void*>()) : nullptr;
        if (frame && std::find(m_frames.begin(), m_frames.end(), frame) != m_frames.end()) {
            if (auto* sub = dynamic_cast<QMdiSubWindow*>(frame->frameContainer()))
                main->viewContainer()->setActiveSubWindow(sub);
            else
                main->viewContainer()->setActiveSubWindow(nullptr);
        }
    }
    set_current_view(active);
    updateCameraBookmarksMenu();
}

void DocumentViewPresentation::set_current_view(AbstractView* view)
{
    if (!view || !view->document() || m_closing_all)
        return;
    AbstractView* previous = m_current_view;
    Document* doc = view->document();
    if (doc->is_closing())
        return;
    bool changed = false;
    MainWindow* main = mainWindow();
    if (doc->id() == detail::currentId()) {
        ViewFrame* frame = nullptr;
        for (ViewFrame* candidate : m_frames) {
            if (candidate->docId() != housekeeping::DocumentId::null() && candidate->handlesView(view->id())) {
                frame = candidate;
                break;
            }
        }
        if (!frame)
            return;
        if (!(m_current_view && view == current_view())) {
            m_current_view = view;
            doc->active_view(view);
            auto* tri = qobject_cast<TriViewFrame*>(frame);
            if (tri && (tri->getMapView() || tri->getSectionView()))
                rebuild_window_tabs();
            dispatchViewMessage(ViewMessage::view_activated, doc->id(), view->id());
            changed = true;
        }
        if (main && main->viewContainer()) {
            const QSignalBlocker blocker(main->viewContainer());
            frame->activateView(view->id());
        } else {
            frame->activateView(view->id());
        }
        try {
            if (main && main->windowTabs()) {
                QTabBar* tabs = main->windowTabs();
                const int index = tabs->currentIndex();
                auto* tabFrame = index >= 0 ? static_cast<ViewFrame*>(tabs->tabData(index).value<void*>()) : nullptr;
                if (tabFrame && std::find(m_frames.begin(), m_frames.end(), tabFrame) != m_frames.end()) {
                    AbstractViewFrameContainer* container = tabFrame->frameContainer();
                    if (tabFrame->handlesView(view->id()) && container && container->isDocked()
                        && rkBase::Wizard::numActiveWizards() == 0)
                        main->raise();
                    if (auto* widget = dynamic_cast<QWidget*>(container)) {
                        tabs->setTabIcon(index, widget->windowIcon());
                        tabs->setTabText(index, widget->windowTitle());
                    }
                }
            }
        } catch (const std::exception& error) {
            housekeeping::ErrorHandler::instance().report_exception(error);
        }
    } else {
        if (view != current_view()) {
            m_current_view = view;
            doc->active_view(view);
            dispatchViewMessage(ViewMessage::view_activated, doc->id(), view->id());
            changed = true;
        }
        set_current_document(doc->id());
    }
    if (!changed)
        return;
    if (previous)
        previous->deactivated();
    view->activated();
    if (previous && previous != view && previous->document() && !previous->document()->is_closing()) {
        for (ViewFrame* frame : m_frames) {
            if (frame->handlesView(previous->id()))
                frame->updateDecoration();
        }
    }
}

AbstractView* DocumentViewPresentation::current_view() const
{
    if (m_current_view)
        return m_current_view;
    if (Document* doc = detail::document(housekeeping::DocumentId::null()))
        m_current_view = doc->active_view();
    return m_current_view;
}

int DocumentViewPresentation::number_views() const
{
    Document* doc = detail::document(housekeeping::DocumentId::null());
    return doc ? static_cast<int>(doc->gui_map().size()) : 0;
}

ViewFrame* DocumentViewPresentation::getViewFrame(AbstractView* view) const
{
    if (!view)
        return nullptr;
    for (ViewFrame* frame : m_frames) {
        if (frame->handlesView(view->id()))
            return frame;
    }
    return nullptr;
}

void DocumentViewPresentation::viewRemovedFromFrame(AbstractView* view)
{
    if (!view)
        return;
    view->setParent(nullptr);
    delete view;
}

void DocumentViewPresentation::windowActivated(QMdiSubWindow* active_child)
{
    MainWindow* main = mainWindow();
    if (!main || !main->viewContainer() || main->viewContainer()->subWindowList().isEmpty() || !active_child)
        return;
    auto* container = dynamic_cast<AbstractViewFrameContainer*>(active_child);
    if (!container || !container->frame())
        return;
    AbstractView* active = container->frame()->activeView();
    if (active != m_current_view)
        set_current_view(active);
}

} // namespace nquarex::docview::gui
