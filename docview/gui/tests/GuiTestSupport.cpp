#include "docview/gui/tests/GuiTestSupport.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractViewLauncher.h"
#include "docview/AbstractViewLauncherFactory.h"
#include "docview/Document.h"
#include "docview/tests/DocViewTestSupport.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/TConcreteUiFactory.h"
#include "utilities/TConcreteFactory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace dvgui_test {

using namespace nquarex;

namespace {

// A launcher of test views whose type key is Key.
template<const char* Key>
class TestLauncher : public docview::AbstractViewLauncher
{
public:
    docview::AbstractView* create(const docview::Document&) override { return new dv_test::TestView(nullptr, Key); }
    docview::AbstractView* create(const docview::Document& document, const std::vector<boost::any>&) override
    {
        return create(document);
    }
};

constexpr char KEY_3D[] = "3DView";
constexpr char KEY_MAP[] = "2DMapView";
constexpr char KEY_SECTION[] = "2DSectionView";
constexpr char KEY_WEB[] = "GMapView";
constexpr char KEY_IMAGE[] = "FieldImageViewer";

template<const char* Key>
using LauncherFactory = utilities::TConcreteFactory<docview::AbstractViewLauncherFactory, TestLauncher<Key>>;

const LauncherFactory<KEY_3D> s_3d(KEY_3D, true);
const LauncherFactory<KEY_MAP> s_map(KEY_MAP);
const LauncherFactory<KEY_SECTION> s_section(KEY_SECTION);
const LauncherFactory<KEY_WEB> s_web(KEY_WEB);
const LauncherFactory<KEY_IMAGE> s_image(KEY_IMAGE);

using PresentationFactory
    = housekeeping::gui::TConcreteUiFactory<housekeeping::gui::AbstractPresentationFactory, TestPresentation>;
const PresentationFactory s_presentation("DocumentViewPresentation");

QPointer<TestMainWindow> s_window;

} // namespace

TestMainWindow::TestMainWindow()
{
    s_window = this;
}

void TestMainWindow::build_ui()
{
    build_main_ui();
    build_docks_and_control_panel();
    auto* home = new QWidget;
    home->setWindowTitle(QStringLiteral("Home"));
    auto* homeLayout = new QVBoxLayout(home);
    homeLayout->addWidget(new QLabel(QStringLiteral("Home panel"), home));
    addPanel(home);
    auto* tools = new QWidget;
    tools->setWindowTitle(QStringLiteral("Tools"));
    addPanel(tools);

    m_browser = new QDockWidget(QStringLiteral("Model Browser"), this);
    m_browser->setObjectName(QStringLiteral("ModelBrowserDock"));
    auto* pages = new QWidget(m_browser);
    auto* pagesLayout = new QVBoxLayout(pages);
    if (withPageAreas) {
        m_primary = new QWidget(pages);
        new QVBoxLayout(m_primary);
        m_secondary = new QWidget(pages);
        new QVBoxLayout(m_secondary);
        pagesLayout->addWidget(m_primary);
        pagesLayout->addWidget(m_secondary);
    }
    m_browser->setWidget(pages);
    addDockWidget(Qt::LeftDockWidgetArea, m_browser);

    m_invertSelectionAction = new QAction(QStringLiteral("Invert Selection"), this);
    m_showAllAction = new QAction(QStringLiteral("Show All"), this);
    m_hideAllAction = new QAction(QStringLiteral("Hide All"), this);
    m_showSelectedAction = new QAction(QStringLiteral("Show Selected"), this);
    m_toggleSelectedAction = new QAction(QStringLiteral("Toggle Selected"), this);
    m_allSelectionModeAction = new QAction(QStringLiteral("All"), this);
    m_allSelectionModeAction->setCheckable(true);
    m_anySelectionModeAction = new QAction(QStringLiteral("Any"), this);
    m_anySelectionModeAction->setCheckable(true);
    m_anySelectionModeAction->setChecked(true);
    m_switchSelectionModeAction = new QAction(QStringLiteral("Switch"), this);
    auto* wells = new QAction(QStringLiteral("Select Wells"), this);
    wells->setCheckable(true);
    m_selectionTypeFilterActions << wells;

    using housekeeping::gui::MainWindowMessage;
    auto* ready = MainWindowMessage::instance();
    ready->m_type = MainWindowMessage::MainWindowReady;
    ready->m_mainWindow = this;
    housekeeping::Message::dispatch(ready);
    auto* menus = MainWindowMessage::instance();
    menus->m_type = MainWindowMessage::MenuBar;
    menus->m_widget = menuBar();
    menus->m_mainWindow = this;
    housekeeping::Message::dispatch(menus);
}

void TestMainWindow::setupHomeWindowActions(
    QAction* cascade, QAction* tileVertically, QAction* tileHorizontally, QAction* tabbed, QAction* filterTabs)
{
    homeWindowActions[0] = cascade;
    homeWindowActions[1] = tileVertically;
    homeWindowActions[2] = tileHorizontally;
    homeWindowActions[3] = tabbed;
    homeWindowActions[4] = filterTabs;
}

QMenu* TestMainWindow::menu(const QString& title) const
{
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

void startApplication()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    rkBase::rkProductInfo::init("QuarexViewer");
    housekeeping::ApplicationManager::instance().setGuiApp(true);
    housekeeping::ControllerManager::instance().init();
    housekeeping::gui::PresentationManager::instance().init();
    if (s_window)
        s_window->show();
    settle();
}

TestMainWindow* mainWindow()
{
    return s_window.data();
}

docview::gui::DocumentViewPresentation* presentation()
{
    return docview::gui::DocumentViewPresentation::instance();
}

void closeAllDocuments()
{
    auto& manager = housekeeping::DocumentManager::instance();
    const std::vector<housekeeping::DocumentId> ids = manager.current_documents();
    for (const housekeeping::DocumentId id : ids) {
        if (manager.document_exists(id))
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }
    settle();
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace dvgui_test
