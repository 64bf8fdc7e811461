// Window tabs, document tabs and closing.
#include "docview/gui/DocumentViewPresentation.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/Z4OMdiSubWindow.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <set>

namespace nquarex::docview::gui {

namespace {

bool guiApp()
{
    return housekeeping::ApplicationManager::const_instance().isGuiApp();
}

} // namespace

void DocumentViewPresentation::rebuild_document_tabs()
{
    if (!guiApp())
        return;
    MainWindow* main = mainWindow();
    QComboBox* selector = main ? main->documentList() : nullptr;
    if (!selector)
        return;
    const QSignalBlocker blocker(selector);
    selector->clear();
    const housekeeping::DocumentId current = detail::currentId();
    int currentIndex = 0;
    int added = 0;
    for (const housekeeping::DocumentId& id : housekeeping::DocumentManager::const_instance().current_documents()) {
        Document* doc = detail::document(id);
        if (!doc || doc->is_closing())
            continue;
        selector->addItem(QString::fromStdString(doc->short_title()),
            QVariant::fromValue<qulonglong>(static_cast<qulonglong>(id.getId())));
        if (id == current)
            currentIndex = added;
        ++added;
    }
    selector->setVisible(added > 1);
    selector->setCurrentIndex(currentIndex);
    rebuild_window_tabs();
}

void DocumentViewPresentation::rebuild_window_tabs()
{
    if (m_window_tabs_rebuild_stopped)
        return;
    MainWindow* main = mainWindow();
    if (!main)
        return;
    QTabBar* tabs = main->windowTabs();
    QComboBox* list = main->windowListComboBox();
    const QSignalBlocker tabBlocker(tabs);
    std::unique_ptr<QSignalBlocker> listBlocker;
    if (tabs) {
        while (tabs->count() > 0)
            tabs->removeTab(0);
    }
    if (list) {
        listBlocker = std::make_unique<QSignalBlocker>(list);
        list->clear();
    }
    QComboBox* selector = main->documentList();
    if (!selector || selector->count() == 0)
        return;
    const auto& manager = housekeeping::DocumentManager::const_instance();
    std::set<housekeeping::DocumentId> filter;
    if (m_filter_tabs_action && m_filter_tabs_action->isChecked()) {
        filter.insert(manager.current_document_id());
    } else {
        for (const housekeeping::DocumentId& id : manager.current_documents())
            filter.insert(id);
    }
    filter.insert(housekeeping::DocumentId::null());
    int remembered = -1;
    // A copy: a decoration update must not change the walk.
    const std::vector<ViewFrame*> frames = m_frames;
    for (ViewFrame* frame : frames) {
        if (filter.count(frame->docId()) == 0)
            continue;
        frame->updateDecoration();
        AbstractViewFrameContainer* container = frame->frameContainer();
        auto* widget = dynamic_cast<QWidget*>(container);
        if (!tabs || !container || !container->isDocked() || !widget)
            continue;
        const int index = tabs->addTab(widget->windowIcon(), widget->windowTitle());
        tabs->setTabData(index, QVariant::fromValue(static_cast<void*>(frame)));
        if (frame->handlesActiveView())
            remembered = index;
    }
    if (tabs && remembered >= 0)
        tabs->setCurrentIndex(remembered);
    if (list) {
        for (const housekeeping::DocumentId& id : manager.current_documents()) {
            Document* doc = detail::document(id);
            if (!doc)
                continue;
            for (std::uint64_t i = 0; i < doc->gui_map().size(); ++i) {
                AbstractView* view = doc->view(i);
                if (!view)
                    continue;
                const QString text = view->isMinimized() ? QStringLiteral("(") + view->windowTitle() + QStringLiteral(")")
                                                         : QStringLiteral(" ") + view->windowTitle();
                list->addItem(view->windowIcon(), text, QVariant::fromValue(static_cast<void*>(view)));
                if (view == m_current_view)
                    list->setCurrentIndex(list->count() - 1);
            }
        }
    }
}

bool DocumentViewPresentation::windows_tabbed() const
{
    MainWindow* main = mainWindow();
    return main && main->windowTabs() && !main->windowTabs()->isHidden();
}

void DocumentViewPresentation::document_tab_changed(int index)
{
    const auto ids = housekeeping::DocumentManager::const_instance().current_documents();
    if (index < 0 || index >= static_cast<int>(ids.size()))
        return;
    set_current_document(ids[static_cast<std::size_t>(index)]);
}

void DocumentViewPresentation::window_tab_changed(int index)
{
    MainWindow* main = mainWindow();
    QTabBar* tabs = main ? main->windowTabs() : nullptr;
    if (!tabs || index < 0 || index >= tabs->count())
        return;
    auto* frame = static_cast<ViewFrame*>(tabs->tabData(index).value<void*>());
    if (!frame || std::find(m_frames.begin(), m_frames.end(), frame) == m_frames.end())
        return;
    if (AbstractView* active = frame->activeView())
        set_current_view(active);
    else if (AbstractViewFrameContainer* container = frame->frameContainer())
        container->activateView(ViewId::null());
}

void DocumentViewPresentation::window_tab_closing(int index)
{
    MainWindow* main = mainWindow();
    QTabBar* tabs = main ? main->windowTabs() : nullptr;
    if (!tabs || index < 0 || index >= tabs->count())
        return;
    auto* frame = static_cast<ViewFrame*>(tabs->tabData(index).value<void*>());
    if (!frame || std::find(m_frames.begin(), m_frames.end(), frame) == m_frames.end())
        return;
    if (auto* widget = dynamic_cast<QWidget*>(frame->frameContainer()))
        widget->close();
}

void DocumentViewPresentation::window_tab_shortcut_activated()
{
    auto* shortcut = qobject_cast<QShortcut*>(sender());
    MainWindow* main = mainWindow();
    QTabBar* tabs = main ? main->windowTabs() : nullptr;
    if (!shortcut || !tabs)
        return;
    const QString keys = shortcut->key().toString(QKeySequence::PortableText);
    if (keys.isEmpty() || !keys.back().isDigit())
        return;
    const int tab = keys.back().digitValue() - 1;
    if (tab >= 0 && tab < tabs->count())
        tabs->setCurrentIndex(tab);
}

void DocumentViewPresentation::window_combo_changed(int index)
{
    MainWindow* main = mainWindow();
    QComboBox* list = main ? main->windowListComboBox() : nullptr;
    if (!list || index < 0)
        return;
    if (auto* view = static_cast<AbstractView*>(list->itemData(index, Qt::UserRole).value<void*>()))
        set_current_view(view);
}

void DocumentViewPresentation::slotTabBarMoved(const QString& tabText)
{
    qDebug() << "slotTabBarMoved!";
    MainWindow* main = mainWindow();
    QTabBar* tabs = main ? main->windowTabs() : nullptr;
    if (!tabs)
        return;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) != tabText)
            continue;
        auto* frame = static_cast<ViewFrame*>(tabs->tabData(i).value<void*>());
        if (!frame || std::find(m_frames.begin(), m_frames.end(), frame) == m_frames.end())
            return;
        AbstractViewFrameContainer* container = frame->frameContainer();
        if (auto* single = dynamic_cast<Z4OMdiSubWindow*>(container))
            single->floatWindow(tabText);
        else if (auto* tri = dynamic_cast<Z4OTriViewMdiSubWindow*>(container))
            tri->floatWindow();
        return;
    }
}

void DocumentViewPresentation::tabbed(bool on)
{
    if (m_filter_tabs_action)
        m_filter_tabs_action->setEnabled(on);
    MainWindow* main = mainWindow();
    if (main && main->windowTabs())
        main->windowTabs()->setVisible(on);
    emit windows_tabbed(on);
}

void DocumentViewPresentation::closeView()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    QVariant data = action->data();
    ViewId id;
    data >> id;
    if (id == ViewId::null())
        return;
    closeView(id);
}

bool DocumentViewPresentation::closeView(const ViewId& id)
{
    for (const housekeeping::DocumentId& docId : housekeeping::DocumentManager::const_instance().current_documents()) {
        Document* doc = detail::document(docId);
        if (!doc)
            continue;
        AbstractView* view = doc->view(id);
        if (!view)
            continue;
        for (ViewFrame* frame : m_frames) {
            if (!frame->handlesView(id))
                continue;
            if (frame->releaseView(id)) {
                if (auto* widget = dynamic_cast<QWidget*>(frame->frameContainer()))
                    widget->close();
            } else {
                view->setParent(nullptr);
                delete view;
            }
            return true;
        }
        return false;
    }
    return false;
}

bool DocumentViewPresentation::destroyView(const ViewId& id)
{
    for (const housekeeping::DocumentId& docId : housekeeping::DocumentManager::const_instance().current_documents()) {
        Document* doc = detail::document(docId);
        if (!doc)
            continue;
        for (std::uint64_t i = 0; i < doc->gui_map().size(); ++i) {
            AbstractView* view = doc->view(i);
            if (!view || view->id() != id)
                continue;
            if (closeView(id)) {
                if (i < doc->gui_map().size() && doc->view(i) == view)
                    delete view;
                return true;
            }
            break;
        }
    }
    return false;
}

bool DocumentViewPresentation::canClose(const housekeeping::DocumentId& document)
{
    Document* doc = detail::document(document);
    if (!doc || document == housekeeping::DocumentId::null() || doc->is_closing())
        return true;
    if (housekeeping::DocumentManager::const_instance().document_busy(document)) {
        housekeeping::ErrorHandler::instance().message(
            "Warning", "Unable to close document.\n\nDocument busy, please try again later.\n", QMessageBox::Ok);
        return false;
    }
    return doc->prepare_to_be_destroyed(true, false);
}

bool DocumentViewPresentation::closeDocument(const housekeeping::DocumentId& document)
{
    const housekeeping::DocumentId id = document;
    const bool closed = housekeeping::DocumentManager::instance().destroy_document(
        id, false, false, false, housekeeping::DocumentId::null());
    if (closed)
        rebuild_document_tabs();
    return closed;
}

void DocumentViewPresentation::close_current_document()
{
    auto& manager = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId current = manager.current_document_id();
    if (current == housekeeping::DocumentId::null() || manager.num_documents() == 0)
        return;
    if (manager.current_document().is_cursor_busy())
        return;
    closeDocument(current);
}

bool DocumentViewPresentation::onCloseAllDocuments()
{
    auto& manager = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId current = manager.current_document_id();
    if (current != housekeeping::DocumentId::null() && manager.current_document().is_cursor_busy())
        return false;
    m_closing_all = true;
    bool result = true;
    bool closedOne = false;
    if (manager.num_documents() > 0) {
        const std::vector<housekeeping::DocumentId> ids = manager.current_documents();
        for (const housekeeping::DocumentId id : ids) {
            if (canClose(id) && manager.destroy_document(id, false, false, false, housekeeping::DocumentId::null()))
                closedOne = true;
            else
                result = false;
        }
    }
    if (closedOne && !result)
        rebuild_document_tabs();
    m_closing_all = false;
    return result;
}

bool DocumentViewPresentation::mainWindowClosing()
{
    return onCloseAllDocuments();
}

void DocumentViewPresentation::exit()
{
    MainWindow* main = mainWindow();
    if (main && main->allow_close())
        main->close();
}

bool DocumentViewPresentation::viewFrameClosing(ViewFrame* frame)
{
    if (!frame)
        return true;
    if (m_current_view && frame->handlesView(m_current_view->id()))
        m_current_view = nullptr;
    auto found = std::find(m_frames.begin(), m_frames.end(), frame);
    if (found == m_frames.end())
        return false;
    m_frames.erase(found);
    rebuild_window_tabs();
    return true;
}

void DocumentViewPresentation::onViewFrameDestroyed(QObject* object)
{
    auto found = std::find(m_frames.begin(), m_frames.end(), object);
    if (found != m_frames.end())
        m_frames.erase(found);
    rebuild_window_tabs();
}

} // namespace nquarex::docview::gui
