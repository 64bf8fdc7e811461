// The document presentation: start-up, messages, closing blocks, and its
// actions and menus. Documents and views are in
// DocumentViewPresentationViews.cpp, tabs and closing in
// DocumentViewPresentationTabs.cpp.
#include "docview/gui/DocumentViewPresentation.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractView.h"
#include "docview/AbstractViewLauncher.h"
#include "docview/Document.h"
#include "docview/DocumentContextInformation.h"
#include "docview/DocumentViewController.h"
#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/MainWindowMDIArea.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PreferencesDialog.h"
#include "housekeeping/gui/PresentationManager.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionModeMessage.h"
#include "utilities/FileNaming.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace nquarex::docview::gui {

bool DocumentViewPresentation::s_first_child = true;

namespace {

bool guiApp()
{
    return housekeeping::ApplicationManager::const_instance().isGuiApp();
}

QString marketingName()
{
    return QString::fromStdString(rkBase::rkProductInfo::const_instance().marketing_name());
}

void enable(QAction* action, bool on)
{
    if (action)
        action->setEnabled(on);
}

std::size_t openDocuments()
{
    return housekeeping::DocumentManager::const_instance().num_documents();
}

} // namespace

DocumentViewPresentation::DocumentViewPresentation()
{
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
    housekeeping::gui::MainWindowMessage::subscribe(this, Qt::AutoConnection);
    ViewMessage::subscribe(this, Qt::AutoConnection);
    model::ModelMessage::subscribe(this, Qt::AutoConnection);
}

DocumentViewPresentation::~DocumentViewPresentation()
{
    housekeeping::DocumentMessage::unsubscribe(this);
    housekeeping::gui::MainWindowMessage::unsubscribe(this);
    ViewMessage::unsubscribe(this);
    model::ModelMessage::unsubscribe(this);
}

DocumentViewPresentation* DocumentViewPresentation::instance()
{
    auto presentation
        = housekeeping::gui::PresentationManager::const_instance().presentation("DocumentViewPresentation");
    return dynamic_cast<DocumentViewPresentation*>(presentation.get());
}

const std::string DocumentViewPresentation::controller_name() const
{
    return "DocumentViewController";
}

housekeeping::AbstractController* DocumentViewPresentation::controller() const
{
    return dynamic_cast<DocumentViewController*>(AbstractPresentation::controller());
}

MainWindow* DocumentViewPresentation::mainWindow() const
{
    return m_main_window ? m_main_window : MainWindow::instance();
}

void DocumentViewPresentation::init_presentation()
{
    if (!guiApp())
        return;
    m_main_window = create_main_window();
    MainWindow* window = m_main_window;
    if (!window)
        return;
    window->initialize();
    window->finalize();
    if (QCoordinatesStatusModel* model = window->statusBarModel())
        model->activateCursorToggle(m_co_cursor_action != nullptr, m_co_cursor_action);
    housekeeping::ApplicationManager::instance().top_level_widget(window);
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    if (QTabBar* tabs = window->windowTabs())
        tabs->setVisible(settings.value(QStringLiteral("tabbed"), true).toBool());
    settings.endGroup();
    if (QMdiArea* area = window->viewContainer())
        connect(area, &QMdiArea::subWindowActivated, this, &DocumentViewPresentation::windowActivated);
    auto* next = new QShortcut(QKeySequence(tr("Ctrl+Tab")), window);
    next->setContext(Qt::WindowShortcut);
    auto* previous = new QShortcut(QKeySequence(tr("Ctrl+Shift+Tab")), window);
    previous->setContext(Qt::WindowShortcut);
    if (QMdiArea* area = window->viewContainer()) {
        connect(next, &QShortcut::activated, area, &QMdiArea::activateNextSubWindow);
        connect(previous, &QShortcut::activated, area, &QMdiArea::activatePreviousSubWindow);
    }
    if (QComboBox* documents = window->documentList())
        connect(documents, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DocumentViewPresentation::document_tab_changed);
    if (QTabBar* tabs = window->windowTabs()) {
        connect(tabs, &QTabBar::currentChanged, this, &DocumentViewPresentation::window_tab_changed);
        connect(tabs, &QTabBar::tabCloseRequested, this, &DocumentViewPresentation::window_tab_closing);
        if (tabs->metaObject()->indexOfSignal("signalMouseMoveOnTab(QString)") >= 0)
            connect(tabs, SIGNAL(signalMouseMoveOnTab(QString)), this, SLOT(slotTabBarMoved(QString)));
    }
    if (QComboBox* list = window->windowListComboBox())
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DocumentViewPresentation::window_combo_changed);
    window->updateDocks(false);
}

void DocumentViewPresentation::build_presentation()
{
    if (!guiApp())
        return;
    m_preferences_dialog
        = new housekeeping::gui::PreferencesDialog(nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

void DocumentViewPresentation::update_presentation()
{
    if (!guiApp())
        return;
    const bool open = openDocuments() != 0;
    for (QAction* action : {m_close_action, m_close_all_action, m_print_action, m_print_preview_action,
             m_co_cursor_action})
        enable(action, open);
    enable(m_archive_action, false);
    enable(m_restore_action, true);
    if (open) {
        const model::Model* mdl = detail::model(housekeeping::DocumentId::null());
        if (mdl && mdl->modelDatabase().projectDB())
            enable(m_archive_action, true);
    }
    MainWindow* window = mainWindow();
    if (m_tabbed_action) {
        m_tabbed_action->setChecked(window && window->windowTabs() && !window->windowTabs()->isHidden());
        m_tabbed_action->setEnabled(open);
    }
    for (QAction* action :
        {m_filter_tabs_action, m_tile_vertically_action, m_tile_horizontally_action, m_cascade_action})
        enable(action, open);
    if (m_tabbed_action) {
        QSettings settings;
        settings.beginGroup(QStringLiteral("MainWindow"));
        settings.setValue(QStringLiteral("tabbed"), m_tabbed_action->isChecked());
        settings.endGroup();
    }
    DocumentContextInformation context;
    if (Document* doc = detail::document(housekeeping::DocumentId::null()))
        context = doc->context();
    if (window)
        window->updatePresentation(context);
}

void DocumentViewPresentation::increment_close_exit()
{
    if (m_close_exit_blocks == 0) {
        enable(m_close_action, false);
        enable(m_close_all_action, false);
        enable(m_exit_action, false);
    }
    ++m_close_exit_blocks;
}

void DocumentViewPresentation::decrement_close_exit()
{
    if (m_close_exit_blocks <= 0)
        return;
    --m_close_exit_blocks;
    if (m_close_exit_blocks == 0) {
        enable(m_exit_action, true);
        update_presentation();
    }
}

void DocumentViewPresentation::setMainWindowFilePath(const housekeeping::DocumentId& id)
{
    MainWindow* window = mainWindow();
    Document* doc = detail::document(id);
    if (!window || !doc || id == housekeeping::DocumentId::null())
        return;
    if (auto source = doc->datasource())
        window->setWindowFilePath(utilities::url_to_filesystem(source->url()));
}

void DocumentViewPresentation::handle_message(housekeeping::DocumentMessage& message)
{
    if (!guiApp())
        return;
    MainWindow* window = mainWindow();
    // Change type 3 is not named by the message class; it is handled like 15.
    switch (static_cast<int>(message.doc_change_type())) {
    case housekeeping::DocumentMessage::Created:
        updateCameraBookmarksMenu();
        break;
    case housekeeping::DocumentMessage::Loaded: {
        const housekeeping::DocumentId id = message.id();
        Document* doc = detail::document(id);
        if (!doc || id == housekeeping::DocumentId::null())
            break;
        set_current_view(doc->active_view());
        rebuild_document_tabs();
        if (window)
            window->setWindowTitle(marketingName());
        setMainWindowFilePath(id);
        break;
    }
    case 3:
    case housekeeping::DocumentMessage::SavedAs:
    case housekeeping::DocumentMessage::CurrentChanged: {
        const housekeeping::DocumentId id = message.id();
        set_current_document(id);
        Document* doc = detail::document(id);
        if (doc && id != housekeeping::DocumentId::null() && !doc->is_closing())
            setMainWindowFilePath(id);
        break;
    }
    case housekeeping::DocumentMessage::Closing:
        rebuild_document_tabs();
        if (window && openDocuments() <= 1)
            window->setWindowFilePath(QString());
        break;
    case housekeeping::DocumentMessage::Busy:
        increment_close_exit();
        for (QAction* action : {m_restore_action, m_new_action, m_close_action, m_close_all_action})
            enable(action, false);
        break;
    case housekeeping::DocumentMessage::NotBusy:
        decrement_close_exit();
        updateContextMenu(true);
        break;
    default:
        break;
    }
}

void DocumentViewPresentation::handle_message(housekeeping::gui::MainWindowMessage& message)
{
    build_actions(message.m_mainWindow);
    switch (message.m_type) {
    case housekeeping::gui::MainWindowMessage::MenuBar: {
        auto* bar = qobject_cast<QMenuBar*>(message.m_widget);
        if (!bar)
            break;
        QMenu* file = bar->addMenu(tr("&File"));
        message.insertMenu(0, file);
        break;
    }
    case housekeeping::gui::MainWindowMessage::Menu: {
        auto* menu = qobject_cast<QMenu*>(message.m_widget);
        if (!menu)
            break;
        if (menu->title() == QLatin1String("&File")) {
            message.insertAction(0, m_new_action);
            message.insertAction(9, m_close_action);
            message.insertAction(10, m_close_all_action);
            message.insertAction(12, m_archive_action);
            message.insertAction(13, m_restore_action);
            message.insertSeparator(14);
            message.insertAction(17, m_print_action);
            message.insertAction(18, m_print_preview_action);
            message.insertSeparator(19);
            auto* preferences = new QAction(tr("Preferences..."), message.m_mainWindow);
            preferences->setShortcut(QKeySequence(tr("Ctrl+,")));
            preferences->setShortcutContext(Qt::ApplicationShortcut);
            connect(preferences, &QAction::triggered, this, [this] { preferences_dialog(0); });
            if (!m_preferences_help_entry)
                m_preferences_help_entry = createQuickHelpKeySequenceEntry(preferences);
            message.insertAction(22, preferences);
            message.insertAction(23, m_exit_action);
        } else if (menu->title() == QLatin1String("&Edit")) {
            message.insertAction(8, m_copy_view_to_clipboard_action);
            message.insertSeparator(9);
        }
        break;
    }
    case housekeeping::gui::MainWindowMessage::MainWindowReady: {
        auto* window = qobject_cast<MainWindow*>(message.m_mainWindow);
        if (!window)
            break;
        window->setupHomeFileNewAction(m_new_action);
        window->setupHomeFileCloseAction(m_close_action);
        window->setupHomeFileCloseAllAction(m_close_all_action);
        window->setupHomePrintAction(m_print_action);
        window->setupHomePrintPreviewAction(m_print_preview_action);
        window->setupHomeWindowActions(m_cascade_action, m_tile_vertically_action, m_tile_horizontally_action,
            m_tabbed_action, m_filter_tabs_action);
        break;
    }
    default:
        break;
    }
}

void DocumentViewPresentation::handle_message(model::ModelMessage& message)
{
    const housekeeping::DocumentId id = message.document_id();
    Document* doc = detail::document(id);
    if (!doc || id == housekeeping::DocumentId::null() || doc->is_closing())
        return;
    bool closed = false;
    for (const auto& [set, change] : message.set_change_map()) {
        if (change != model::ModelMessage::SectionErased)
            continue;
        std::uint64_t index = 0;
        while (index < doc->gui_map().size()) {
            AbstractView* view = doc->view(index);
            if (view && view->viewType() == AbstractView::VIEW_SECTION && !view->isValid()) {
                const ViewId viewId = view->id();
                if (closeView(viewId)) {
                    if (index < doc->gui_map().size() && doc->view(index) == view)
                        delete view;
                    index = 0;
                    closed = true;
                    continue;
                }
            }
            ++index;
        }
    }
    if (closed && doc->gui_map().empty()) {
        if (AbstractView* view = new_view(id, default_view_key(), {}, Docked)) {
            auto* created = ViewMessage::instance();
            created->m_kind = ViewMessage::view_created;
            created->m_document_id = id;
            created->m_view_id = view->id();
            housekeeping::Message::dispatch(created);
            view->render_all();
            rebuild_document_tabs();
        }
    }
}

void DocumentViewPresentation::handle_message(docview::gui::ViewMessage& message)
{
    MainWindow* window = mainWindow();
    switch (message.m_kind) {
    case ViewMessage::view_created:
        if (window)
            window->setWindowTitle(marketingName());
        if (model::Model* mdl = detail::model(housekeeping::DocumentId::null()))
            mdl->selection()->setPartMode(false);
        break;
    case ViewMessage::view_destroyed: {
        for (ViewFrame* frame : m_frames) {
            if (frame->handlesView(message.m_view_id) && frame->releaseView(message.m_view_id)) {
                if (AbstractViewFrameContainer* container = frame->frameContainer())
                    container->closeFrame();
                // The container forgot the frame; it may already be gone
                // through its destroyed signal.
                if (std::find(m_frames.begin(), m_frames.end(), frame) != m_frames.end()) {
                    m_frames.erase(std::find(m_frames.begin(), m_frames.end(), frame));
                    frame->deleteLater();
                }
                break;
            }
        }
        if (m_current_view && m_current_view->id() == message.m_view_id)
            m_current_view = nullptr;
        if (!m_frames.empty())
            rebuild_window_tabs();
        break;
    }
    case ViewMessage::view_activated: {
        updateCameraBookmarksMenu();
        if (!window)
            break;
        window->setWindowTitle(marketingName());
        if (QTabBar* tabs = window->windowTabs()) {
            const QSignalBlocker blocker(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                auto* frame = static_cast<ViewFrame*>(tabs->tabData(i).value<void*>());
                if (frame && std::find(m_frames.begin(), m_frames.end(), frame) != m_frames.end()
                    && frame->handlesActiveView()) {
                    tabs->setCurrentIndex(i);
                    break;
                }
            }
        }
        if (QComboBox* list = window->windowListComboBox()) {
            const QSignalBlocker blocker(list);
            for (int i = 0; i < list->count(); ++i) {
                if (list->itemData(i, Qt::UserRole).value<void*>() == m_current_view) {
                    list->setCurrentIndex(i);
                    break;
                }
            }
        }
        if (m_current_view && m_current_view->viewType() != AbstractView::VIEW_3D) {
            if (model::Model* mdl = detail::model(housekeeping::DocumentId::null())) {
                if (mdl->selection()->partType() != model::Selection::PART_VERTEX)
                    mdl->selection()->setPartType(model::Selection::PART_VERTEX);
            }
        }
        break;
    }
    default:
        break;
    }
}

void DocumentViewPresentation::update_title(AbstractView* view)
{
    if (!view || !view->document())
        return;
    MainWindow* window = mainWindow();
    for (ViewFrame* frame : m_frames) {
        if (frame->docId() != view->document()->id())
            continue;
        QTabBar* tabs = window ? window->windowTabs() : nullptr;
        if (!tabs) {
            NQUAREX_CHECK_TEXT(false, "tabBar");
            continue;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabData(i).value<void*>() == frame && frame->handlesView(view->id())) {
                tabs->setTabIcon(i, view->windowIcon());
                tabs->setTabText(i, view->windowTitle());
                return;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Actions and menus

void DocumentViewPresentation::build_actions(QWidget* parent)
{
    if (m_close_action)
        return;
    NQUAREX_CHECK_TEXT(parent != nullptr, "parent");
    if (!parent)
        return;
    auto make = [parent](const QString& text, const char* icon, const QString& tip) {
        auto* action = new QAction(text, parent);
        if (icon)
            action->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/") + QLatin1String(icon)));
        if (!tip.isEmpty())
            action->setToolTip(tip);
        return action;
    };
    m_new_action = make(tr("New"), "page_white.png", tr("Create a new empty document"));
    m_new_action->setShortcut(QKeySequence::New);
    connect(m_new_action, &QAction::triggered, this, qOverload<>(&DocumentViewPresentation::new_document));
    m_new_help_entry = createQuickHelpKeySequenceEntry(m_new_action);

    m_close_action = make(tr("Close"), "page_white.png", tr("Close active document"));
    m_close_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+W")));
    m_close_action->setShortcutContext(Qt::WindowShortcut);
    connect(m_close_action, &QAction::triggered, this, &DocumentViewPresentation::close_current_document);
    m_close_help_entry = createQuickHelpKeySequenceEntry(m_close_action);

    m_archive_action = make(tr("Archive"), nullptr, QString());
    connect(m_archive_action, &QAction::triggered, this, &DocumentViewPresentation::archive_document);
    m_restore_action = make(tr("Restore..."), nullptr, QString());
    connect(m_restore_action, &QAction::triggered, this, &DocumentViewPresentation::restore_document);
    m_close_all_action = make(tr("Close All"), nullptr, tr("Close all documents"));
    connect(m_close_all_action, &QAction::triggered, this, &DocumentViewPresentation::onCloseAllDocuments);
    m_copy_to_clipboard_action
        = make(tr("Copy to Clipboard"), "page_copy.png", tr("Copy current active view to clipboard"));
    connect(m_copy_to_clipboard_action, &QAction::triggered, this, &DocumentViewPresentation::slot_copy_to_clipboard);
    m_copy_view_to_clipboard_action
        = make(tr("Copy View to Clipboard"), "page_copy.png", tr("Copy current active view to clipboard"));
    connect(m_copy_view_to_clipboard_action, &QAction::triggered, this,
        &DocumentViewPresentation::slot_copy_to_clipboard);
    m_print_action = make(tr("Print..."), "printer.png", tr("Print current active view"));
    m_print_action->setShortcut(QKeySequence::Print);
    connect(m_print_action, &QAction::triggered, this, &DocumentViewPresentation::print_current_view);
    m_print_help_entry = createQuickHelpKeySequenceEntry(m_print_action);
    m_print_preview_action = make(tr("Print Preview..."), "page_white_magnify.png", tr("Print Preview"));
    connect(m_print_preview_action, &QAction::triggered, this, &DocumentViewPresentation::page_setup);
    m_exit_action = make(tr("Exit"), nullptr, tr("Close application"));
    m_exit_action->setShortcut(QKeySequence(tr("Alt+F4", "File|Quit")));
    connect(m_exit_action, &QAction::triggered, this, &DocumentViewPresentation::exit);
    m_exit_help_entry = createQuickHelpKeySequenceEntry(m_exit_action);

    m_tile_vertically_action = make(tr("Tile Views Vertically"), nullptr, QString());
    m_tile_horizontally_action = make(tr("Tile Views Horizontally"), nullptr, QString());
    m_cascade_action = make(tr("Cascade Views"), nullptr, QString());
    MainWindow* window = mainWindow();
    if (!window)
        window = qobject_cast<MainWindow*>(parent);
    QMdiArea* area = window ? window->viewContainer() : nullptr;
    if (area) {
        connect(m_tile_vertically_action, SIGNAL(triggered()), area, SLOT(tileVertically()));
        connect(m_tile_horizontally_action, SIGNAL(triggered()), area, SLOT(tileHorizontally()));
        connect(m_cascade_action, SIGNAL(triggered()), area, SLOT(cascade()));
        const bool tabbedMode = area->viewMode() == QMdiArea::TabbedView;
        for (QAction* action : {m_tile_vertically_action, m_tile_horizontally_action, m_cascade_action})
            action->setEnabled(!tabbedMode);
    }

    m_tabbed_action = make(tr("Show View in Tabs"), nullptr, tr("Organise views in tabs"));
    m_tabbed_action->setCheckable(true);
    connect(m_tabbed_action, &QAction::triggered, this, &DocumentViewPresentation::tabbed);
    m_filter_tabs_action
        = make(tr("Filter Tabs by Document"), nullptr, tr("Only show tabs for the active document"));
    m_filter_tabs_action->setCheckable(true);
    m_filter_tabs_action->setChecked(true);
    connect(m_filter_tabs_action, &QAction::triggered, this, &DocumentViewPresentation::rebuild_window_tabs);

    m_co_cursor_action = make(QStringLiteral("Toggle CoCursor Tracking"), "coCursor.png", QString());
    m_co_cursor_action->setCheckable(true);
    m_co_cursor_action->setEnabled(false);
    connect(m_co_cursor_action, &QAction::triggered, this, &DocumentViewPresentation::toggleCoCursor);

    m_camera_action = make(QStringLiteral("Save current camera position"), "camera.png", QString());
    connect(m_camera_action, &QAction::triggered, this, &DocumentViewPresentation::createCameraBookmark);
    auto* cameraMenu = new QMenu(parent);
    m_camera_action->setMenu(cameraMenu);
    connect(cameraMenu, &QMenu::triggered, this, &DocumentViewPresentation::applyCameraBookmark);

    m_show_navigator_action = make(QStringLiteral("Show Navigator"), nullptr, QString());
    m_show_navigator_action->setCheckable(true);
    connect(m_show_navigator_action, &QAction::toggled, this, &DocumentViewPresentation::showNavigatorPane);

    for (int i = 1; i <= 9; ++i) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(i)), parent);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, &DocumentViewPresentation::window_tab_shortcut_activated);
    }
}

housekeeping::AbstractQuickHelpEntry* DocumentViewPresentation::createQuickHelpKeySequenceEntry(QAction* action)
{
    if (!action || action->shortcut().isEmpty())
        return nullptr;
    QString description = action->text();
    description.remove(QStringLiteral("..."));
    auto* entry = new housekeeping::QuickHelpKeySequenceEntry(this, housekeeping::DocumentId::null(),
        action->shortcut(), description, housekeeping::QuickHelpSection::File);
    entry->setAttached(true);
    entry->setVisible(true);
    return entry;
}

void DocumentViewPresentation::buildViewContextMenu(
    const DocumentContextInformation& context, AbstractView* view, QMenu& menu)
{
    if (!view)
        return;
    if (view->document() && view->document()->id() == detail::currentId()) {
        for (ViewFrame* frame : m_frames) {
            if (frame->handlesView(view->id())) {
                if (AbstractViewFrameContainer* container = frame->frameContainer())
                    container->buildViewContextMenu(context, view, menu);
                break;
            }
        }
    }
    view->buildContextMenu(context, menu);
}

void DocumentViewPresentation::updateContextMenu(bool enable)
{
    ::nquarex::docview::gui::enable(m_restore_action, enable);
    ::nquarex::docview::gui::enable(m_new_action, enable);
    const bool closable = enable && openDocuments() > 0;
    ::nquarex::docview::gui::enable(m_close_action, closable);
    ::nquarex::docview::gui::enable(m_close_all_action, closable);
}

void DocumentViewPresentation::pickPoints(bool on)
{
    if (!on) {
        if (auto* button = qobject_cast<QToolButton*>(sender())) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
    }
    if (model::Model* mdl = detail::model(housekeeping::DocumentId::null()))
        mdl->selection()->setPartType(model::Selection::PART_VERTEX);
}

void DocumentViewPresentation::pickFaces(bool on)
{
    if (!on) {
        if (auto* button = qobject_cast<QToolButton*>(sender())) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
    }
    if (model::Model* mdl = detail::model(housekeeping::DocumentId::null()))
        mdl->selection()->setPartType(model::Selection::PART_FACE);
}

void DocumentViewPresentation::pickCells(bool on)
{
    if (!on) {
        if (auto* button = qobject_cast<QToolButton*>(sender())) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
    }
    if (model::Model* mdl = detail::model(housekeeping::DocumentId::null()))
        mdl->selection()->setPartType(model::Selection::PART_CELL);
}

namespace {

void sendSelectionMode(model::SelectionModeMessage::ModeChange change)
{
    housekeeping::Message::dispatch(new model::SelectionModeMessage(detail::currentId(), change));
}

} // namespace

void DocumentViewPresentation::pickLoop(bool on)
{
    sendSelectionMode(on ? model::SelectionModeMessage::PickLoopOn : model::SelectionModeMessage::PickLoopOff);
}

void DocumentViewPresentation::pickRect(bool on)
{
    sendSelectionMode(on ? model::SelectionModeMessage::PickRectOn : model::SelectionModeMessage::PickRectOff);
}

void DocumentViewPresentation::pickRectOriented(bool on)
{
    sendSelectionMode(
        on ? model::SelectionModeMessage::PickRectOrientedOn : model::SelectionModeMessage::PickRectOrientedOff);
}

void DocumentViewPresentation::pickTool(bool on)
{
    sendSelectionMode(on ? model::SelectionModeMessage::PickToolOn : model::SelectionModeMessage::PickToolOff);
}

void DocumentViewPresentation::toggleCoCursor(bool on)
{
    auto* message = CoCursorMessage::instance();
    message->m_document_id = detail::currentId();
    message->m_kind = on ? CoCursorMessage::switched_on : CoCursorMessage::switched_off;
    housekeeping::Message::dispatch(message);
}

bool DocumentViewPresentation::isCursorTrackingOn() const
{
    return m_co_cursor_action && m_co_cursor_action->isChecked();
}

void DocumentViewPresentation::showNavigatorPane(bool on)
{
    if (m_current_view && m_current_view->viewType() != AbstractView::VIEW_3D)
        m_current_view->showQuarexNavigatorWidget(on);
}

void DocumentViewPresentation::preferences_dialog(int tab_index)
{
    if (!m_preferences_dialog)
        return;
    m_preferences_dialog->pre_show_dialog();
    m_preferences_dialog->show();
    m_preferences_dialog->raise();
    m_preferences_dialog->activateWindow();
    m_preferences_dialog->setTab(tab_index);
}

void DocumentViewPresentation::tile_views()
{
    MainWindow* window = mainWindow();
    if (!window || !window->windowTabs() || !window->windowTabs()->isHidden() || openDocuments() == 0)
        return;
    if (QMdiArea* area = window->viewContainer())
        area->tileSubWindows();
}

// ---------------------------------------------------------------------------
// Archive and restore, the coordinate system, printing and camera
// bookmarks are not built yet: their slots exist so that the actions are
// connected, and do only what needs nothing further.

void DocumentViewPresentation::archive_document() { }

void DocumentViewPresentation::restore_document() { }

void DocumentViewPresentation::set_coordinate_system() { }

void DocumentViewPresentation::page_setup() { }

void DocumentViewPresentation::print_current_view() { }

void DocumentViewPresentation::do_print_preview() { }

void DocumentViewPresentation::do_print_view(docview::AbstractView*) { }

void DocumentViewPresentation::onPrintPreviewReadyToStart() { }

void DocumentViewPresentation::copy_current_view_to_clipboard_dialog_options() { }

void DocumentViewPresentation::slot_copy_to_clipboard()
{
    if (AbstractView* view = current_view())
        view->copy_to_clipboard();
}

void DocumentViewPresentation::updateCameraBookmarksMenu() { }

void DocumentViewPresentation::createCameraBookmark() { }

void DocumentViewPresentation::applyCameraBookmark(QAction*) { }

} // namespace nquarex::docview::gui
