// The viewer's main window in this process, started as the program starts
// it, driven through its own menu actions: open a DXF drawing, fit the 3D
// view, save the document as a project and open the project again.

#include "QuarexViewer/MainWindowQuarexViewer.h"
#include "QuarexViewer/Z4OControlPanelHome.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/progress/Wizard.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/widgets/QRKControlPanelToolButton.h"
#include "docview/AbstractEvent.h"
#include "docview/AbstractToolManager.h"
#include "docview/AbstractView.h"
#include "docview/AbstractViewLauncherFactory.h"
#include "docview/Document.h"
#include "docview/DocumentContextInformation.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ApplicationMessage.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/HelpManager.h"
#include "housekeeping/gui/PresentationManager.h"
#include "import/ImportManager.h"
#include "model/db/DBEntityKeys.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "utilities/DynamicLoader.h"

#include <gtest/gtest.h>

#include <leveldb/db.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QCheckBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gdal.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>

using namespace nquarex;

namespace {

// Answers the modal dialogs that the program opens: a file dialog gets the
// file that the test chose, a wizard is stepped forward and closed, a
// message box gets its default answer. What it met is recorded.
class DialogDriver : public QObject
{
public:
    DialogDriver()
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::step);
        m_timer.start();
    }

    QString file;
    QStringList met;

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            met << QStringLiteral("file dialog");
            // Typed into the name field, as a user would, and confirmed.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(file);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            met << QStringLiteral("message: ") + box->text();
            if (QAbstractButton* button = box->defaultButton())
                button->click();
            else
                box->accept();
            return;
        }
        if (auto* wizard = qobject_cast<rkBase::Wizard*>(modal)) {
            for (const char* name : {"mq_next_button", "mq_close_button"}) {
                auto* button = wizard->findChild<QPushButton*>(QString::fromLatin1(name));
                if (button && button->isVisible() && button->isEnabled()) {
                    met << QStringLiteral("wizard: ") + QString::fromLatin1(name) + " on " + wizard->windowTitle();
                    button->click();
                    return;
                }
            }
        }
    }

    QTimer m_timer;
};

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QAction* fileMenuAction(QMainWindow* window, const QString& text)
{
    for (QAction* entry : window->menuBar()->actions()) {
        if (!entry->menu() || entry->menu()->title() != QLatin1String("&File"))
            continue;
        for (QAction* action : entry->menu()->actions())
            if (action->text() == text)
                return action;
    }
    return nullptr;
}

// What the screen shows of the view.
QImage screenshot(docview::AbstractView* view)
{
    QWidget* port = view->viewport() ? view->viewport() : view;
    const QPoint origin = port->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), port->width(), port->height())
        .toImage();
}

std::set<std::string> storeKeys(const QString& folder)
{
    std::set<std::string> keys;
    leveldb::DB* db = nullptr;
    if (!leveldb::DB::Open(leveldb::Options(), folder.toStdString(), &db).ok())
        return keys;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next())
        keys.insert(it->key().ToString());
    it.reset();
    delete db;
    return keys;
}

model::Model& modelOf(docview::Document& document)
{
    return static_cast<model::Model&>(document.model());
}

docview::Document& currentDocument()
{
    return dynamic_cast<docview::Document&>(housekeeping::DocumentManager::instance().current_document());
}

class ViewerEndToEnd : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ::setenv("RKX_4DVEDRA", "1", 1);
        rkBase::rkProductInfo::init("QuarexViewer");
        utilities::DynamicLoader::instance().dynamic_loader();
        GDALAllRegister();
        housekeeping::gui::HelpManager::instance();
        import::ImportManager::instance();
        // The test main made the application object; the frame is told that
        // it has a user interface.
        housekeeping::ApplicationManager::instance().setGuiApp(true);
        housekeeping::ControllerManager::instance().init();
        housekeeping::gui::PresentationManager::instance().init();
        window = qobject_cast<MainWindowQuarexViewer*>(docview::gui::MainWindow::instance());
        ASSERT_NE(window, nullptr);
        window->resize(1400, 900);
        window->show();
        import::ImportManager::instance().post_init();
        docview::gui::DocumentViewPresentation::instance()->new_document(true, false);
        housekeeping::ControllerManager::instance().post_init();
        settle(1500);
    }

    static MainWindowQuarexViewer* window;
};

MainWindowQuarexViewer* ViewerEndToEnd::window = nullptr;

} // namespace

namespace {

// Counts the settings announcements.
class SettingsProbe : public QObject
{
    Q_OBJECT

public:
    SettingsProbe() { housekeeping::ApplicationMessage::subscribe(this, Qt::DirectConnection); }
    ~SettingsProbe() override { housekeeping::ApplicationMessage::unsubscribe(this); }
    int count = 0;

public slots:
    void handle_message(housekeeping::ApplicationMessage&) { ++count; }
};

} // namespace

TEST_F(ViewerEndToEnd, TheSymbolSizeOfA3DViewIsItsOwnSetting)
{
    Z4OControlPanelHome& panel = *window->controlPanelForm();
    auto& settings = housekeeping::ApplicationManager::instance();
    settings.setUseMetricSymbolSize(true);
    settings.setUseMetricSymbolSize3d(true);
    ASSERT_EQ(currentDocument().active_view()->viewType(), docview::AbstractView::VIEW_3D);

    panel.m_symbolPixel->click();
    EXPECT_FALSE(settings.useMetricSymbolSize3d());
    EXPECT_TRUE(settings.useMetricSymbolSize());
    panel.m_symbolMetric->click();
    EXPECT_TRUE(settings.useMetricSymbolSize3d());
}

TEST_F(ViewerEndToEnd, ThePanelWritesItsSettingsAnnouncesThemAndFollowsOtherPages)
{
    Z4OControlPanelHome& panel = *window->controlPanelForm();
    auto& settings = housekeeping::ApplicationManager::instance();
    SettingsProbe probe;

    panel.m_hlcolor_checkbox->setChecked(true);
    panel.m_hlcolor_checkbox->click();
    EXPECT_FALSE(settings.useHighlightColourForSelection());
    EXPECT_FALSE(panel.m_hlcolor_button->isEnabled());

    probe.count = 0;
    panel.m_bgcolor_button->setColor(QColor(10, 20, 30), true);
    EXPECT_EQ(settings.viewBackgroundColour(), QColor(10, 20, 30));
    EXPECT_EQ(probe.count, 1);
    // An invalid colour is ignored by the button and stores nothing.
    panel.m_bgcolor_button->setColor(QColor(), true);
    EXPECT_EQ(settings.viewBackgroundColour(), QColor(10, 20, 30));

    // A preference page changes the settings and announces them.
    settings.setUseHighlightColourForSelection(true);
    settings.setUseMetricLabelSize(false);
    auto* message = housekeeping::ApplicationMessage::instance();
    message->opType(housekeeping::ApplicationMessage::PreferencesChanged);
    housekeeping::Message::dispatch(message);
    EXPECT_TRUE(panel.m_hlcolor_checkbox->isChecked());
    EXPECT_TRUE(panel.m_hlcolor_button->isEnabled());
    EXPECT_TRUE(panel.m_labelPixel->isChecked());
    EXPECT_FALSE(panel.m_labelMetric->isChecked());
    // The Background box is a caption.
    EXPECT_FALSE(panel.checkBox->isEnabled());
    EXPECT_TRUE(panel.checkBox->isChecked());
    settings.setUseMetricLabelSize(true);
}

TEST_F(ViewerEndToEnd, TheModelBrowserButtonAndPanelShortcutsWorkOnTheWindow)
{
    Z4OControlPanelHome& panel = *window->controlPanelForm();
    EXPECT_EQ(panel.mb_modelBrowser->defaultAction(), window->browserDock()->toggleViewAction());
    const bool shown = window->browserDock()->isVisible();
    panel.mb_modelBrowser->defaultAction()->trigger();
    settle(100);
    EXPECT_NE(window->browserDock()->isVisible(), shown);
    panel.mb_modelBrowser->defaultAction()->trigger();
    settle(100);
    EXPECT_EQ(window->browserDock()->isVisible(), shown);

    // Ctrl+4 with fewer than four panel pages leaves the page as it is.
    QTabBar* tabs = nullptr;
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (bar->tabText(0) == QLatin1String("Main"))
            tabs = bar;
    ASSERT_TRUE(tabs);
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QStringLiteral("Ctrl+4")) && tabs->count() < 4) {
            emit shortcut->activated();
            EXPECT_EQ(tabs->currentIndex(), 0);
        }
    }
}

TEST_F(ViewerEndToEnd, WithoutADocumentContextTheViewAndVisibilityActionsAreOff)
{
    window->updatePresentation(docview::DocumentContextInformation());
    EXPECT_FALSE(window->showAllAction()->isEnabled());
    EXPECT_FALSE(window->hideAllAction()->isEnabled());
    EXPECT_FALSE(window->toggleSelectedAction()->isEnabled());
    EXPECT_FALSE(window->toggleSelectedAction()->isChecked());
    EXPECT_FALSE(window->controlPanelForm()->mb_3DView->defaultAction()->isEnabled());
    window->updatePresentation(currentDocument().context());
    EXPECT_TRUE(window->controlPanelForm()->mb_3DView->defaultAction()->isEnabled());
}

TEST_F(ViewerEndToEnd, OpensADrawingFitsTheViewSavesTheProjectAndReopensIt)
{
    // The window: its control panel page, the Model Browser dock and one
    // document with a 3D view.
    ASSERT_TRUE(window->controlPanelForm());
    QDockWidget* browser = window->browserDock();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->objectName(), "m_treeDock");
    EXPECT_TRUE(browser->isVisible());
    docview::Document& empty = currentDocument();
    ASSERT_EQ(empty.gui_map().size(), 1u);
    docview::AbstractView* emptyView = empty.gui_map().begin()->second;
    // The 3D button makes the default (3D) view; the map and section buttons
    // get an action only from a launcher registered under their own keys,
    // never the registry's 3D fallback.
    Z4OControlPanelHome& panel = *window->controlPanelForm();
    ASSERT_TRUE(panel.mb_3DView->defaultAction());
    const auto launchers = docview::AbstractViewLauncherFactory::products();
    if (std::find(launchers.begin(), launchers.end(), "2DMapView") == launchers.end())
        EXPECT_EQ(panel.mb_mapView->defaultAction(), nullptr);
    if (std::find(launchers.begin(), launchers.end(), "2DSectionView") == launchers.end())
        EXPECT_EQ(panel.mb_SectionView->defaultAction(), nullptr);
    EXPECT_EQ(emptyView->viewType(), docview::AbstractView::VIEW_3D);
    const QImage before = screenshot(emptyView);
    ASSERT_FALSE(before.isNull());

    // File › Open with the DXF drawing.
    DialogDriver driver;
    driver.file = QStringLiteral(QUAREX_DXF_FIXTURE);
    QAction* open = fileMenuAction(window, QStringLiteral("Open"));
    ASSERT_TRUE(open);
    open->trigger();
    settle(2000);
    docview::Document& drawing = currentDocument();
    // An untouched empty document takes the drawing in, or a new one does.
    ASSERT_GT(std::distance(modelOf(drawing).begin(), modelOf(drawing).end()), 0)
        << driver.met.join(" | ").toStdString();
    settle(2000);

    // F5 in the drawing's 3D view fits the view to the model.
    docview::AbstractView* view = drawing.active_view();
    ASSERT_TRUE(view);
    // The drawing's objects, as its view shows them.
    std::set<model::GeoId> geos;
    for (std::uint64_t i = 0; i < view->items_in_view(); ++i)
        if (const auto item = view->get_view_item(i))
            geos.insert(item->m_geodocid.m_geo_id);
    ASSERT_FALSE(geos.empty());
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    const docview::AbstractEvent event(&f5, docview::AbstractEvent::VIEWPORT_3D);
    EXPECT_TRUE(docview::AbstractToolManager::instance().keyPressEvent(view, view->viewport(), event));
    settle(1500);
    const QImage after = screenshot(view);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);

    // B switches the view's bounding box off and on again.
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    const docview::AbstractEvent boxKey(&b, docview::AbstractEvent::VIEWPORT_3D);
    EXPECT_TRUE(docview::AbstractToolManager::instance().keyPressEvent(view, view->viewport(), boxKey));
    settle(800);
    EXPECT_NE(screenshot(view), after);
    EXPECT_TRUE(docview::AbstractToolManager::instance().keyPressEvent(view, view->viewport(), boxKey));
    settle(800);

    // Escape clears the selection; a key no binding takes is passed on.
    auto& selection = *modelOf(drawing).selection();
    selection.select(*geos.begin());
    ASSERT_FALSE(selection.empty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const docview::AbstractEvent escapeKey(&escape, docview::AbstractEvent::VIEWPORT_3D);
    EXPECT_TRUE(docview::AbstractToolManager::instance().keyPressEvent(view, view->viewport(), escapeKey));
    EXPECT_TRUE(selection.empty());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
    const docview::AbstractEvent otherKey(&other, docview::AbstractEvent::VIEWPORT_3D);
    EXPECT_FALSE(docview::AbstractToolManager::instance().keyPressEvent(view, view->viewport(), otherKey));

    // File › Save As into a temporary folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString project = folder.filePath(QStringLiteral("demo.quarex"));
    driver.file = project;
    QAction* saveAs = fileMenuAction(window, QStringLiteral("Save As..."));
    ASSERT_TRUE(saveAs);
    saveAs->trigger();
    settle(1500);
    ASSERT_TRUE(QFileInfo::exists(project)) << driver.met.join(" | ").toStdString();

    // The saved store holds a key for every geo of the drawing, once the
    // document has let go of its project.
    housekeeping::DocumentManager::instance().destroy_document(
        drawing.id(), true, true, false, housekeeping::DocumentId::null());
    settle(500);
    const auto keys = storeKeys(folder.filePath(QStringLiteral("demo.quarexd/db")));
    for (const model::GeoId& id : geos)
        EXPECT_EQ(keys.count(model::db::DBGeoKey(id).data()), 1u) << id.getId();

    // Reopened as the command line opens it, with the same objects.
    import::ImportManager::instance().open_urls_using_key({project}, "RKX", housekeeping::DocumentId::null());
    settle(1500);
    ASSERT_EQ(housekeeping::DocumentManager::instance().current_documents().size(), 1u)
        << driver.met.join(" | ").toStdString();
    docview::Document& reopened = currentDocument();
    for (const model::GeoId& id : geos)
        EXPECT_TRUE(modelOf(reopened).findGeo(id)) << id.getId();
}

#include "ViewerEndToEndTest.moc"
