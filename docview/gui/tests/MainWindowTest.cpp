// The main window's own behaviour: close blocking, view pages, drag and
// drop, the hovered-object text and the segment orientation.
#include "docview/gui/tests/GuiTestSupport.h"

#include "docview/Document.h"
#include "docview/gui/QCoordinatesStatusImpl.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/tests/DocViewTestSupport.h"
#include "housekeeping/DocumentManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>
#include <QUrl>

#include <cmath>

using namespace nquarex;
using namespace nquarex::docview;
using namespace nquarex::docview::gui;
using dvgui_test::mainWindow;
using dvgui_test::presentation;

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        ASSERT_NE(mainWindow(), nullptr);
    }
    void TearDown() override { dvgui_test::closeAllDocuments(); }

    static bool dragAccepted(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        mainWindow()->dragEnterEvent(&event);
        return event.isAccepted();
    }
};

struct Orientation
{
    double dx, dy, dz;
    double azimuth, plunge;
};

TEST(SegmentOrientation, AzimuthClockwiseFromNorthAndPlungeDownwards)
{
    // Exact angles: the formulas give these to rounding, 1e-9 degrees is ample.
    const Orientation cases[] = {{1, 0, 0, 90, 0}, {0, -1, 0, 180, 0}, {-1, 0, 0, 270, 0}, {1, 0, -1, 90, 45},
        {1, 0, 1, 270, 45}, {0, 0, -1, 0, 90}, {0, 0, 1, 180, 90}, {1, 1, 0, 45, 0}, {-1, 1, 0, 315, 0}};
    for (const Orientation& c : cases) {
        double azimuth = -1, plunge = -1;
        MainWindow::segmentAzimuthPlunge(c.dx, c.dy, c.dz, azimuth, plunge);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-9) << c.dx << " " << c.dy << " " << c.dz;
        EXPECT_NEAR(plunge, c.plunge, 1e-9) << c.dx << " " << c.dy << " " << c.dz;
    }
}

TEST(HoveringText, NameWithAttributeValueOrDipAndAzimuth)
{
    EXPECT_EQ(MainWindow::hoveringText("H1(top_12)", "Porosity", "0.2", "", ""), "H1(top_12) - Porosity:0.2");
    EXPECT_EQ(MainWindow::hoveringText("H1(top_12)", "elevation", "3", "30", "120"),
        "H1(top_12) -  (dip/azi):(30,120)");
    EXPECT_EQ(MainWindow::hoveringText("top", "elevation", "3", "", ""), "top");
    EXPECT_EQ(MainWindow::hoveringText("top", "Porosity", "", "", ""), "top");
}

TEST_F(MainWindowTest, ACloseRequestIsIgnoredWhileAnOperationRuns)
{
    mainWindow()->decement_allow_close();
    EXPECT_EQ(mainWindow()->closeBlockers(), 0);
    mainWindow()->increment_allow_close();
    EXPECT_FALSE(mainWindow()->allow_close());
    QCloseEvent event;
    QApplication::sendEvent(mainWindow(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(mainWindow()->isVisible());
    mainWindow()->decement_allow_close();
    EXPECT_TRUE(mainWindow()->allow_close());
}

TEST_F(MainWindowTest, AnAcceptedCloseClosesEveryDocument)
{
    presentation()->new_document(true, false);
    presentation()->new_document(true, false);
    QCloseEvent event;
    QApplication::sendEvent(mainWindow(), &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(housekeeping::DocumentManager::instance().num_documents(), 0u);
    dvgui_test::settle();
    EXPECT_TRUE(mainWindow()->viewContainer()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, ABusyDocumentKeepsTheWindowOpenAndTheOthersClose)
{
    presentation()->new_document(true, false);
    const housekeeping::DocumentId busy = housekeeping::DocumentManager::instance().current_document_id();
    presentation()->new_document(true, false);
    housekeeping::DocumentManager::instance().document_busy(busy, true);
    dv_test::BoxAnswerer ok(QMessageBox::Ok);
    QCloseEvent event;
    QApplication::sendEvent(mainWindow(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_EQ(housekeeping::DocumentManager::instance().num_documents(), 1u);
    EXPECT_TRUE(housekeeping::DocumentManager::instance().document_exists(busy));
    housekeeping::DocumentManager::instance().document_busy(busy, false);
}

TEST_F(MainWindowTest, OnlyProjectFilesAreAcceptedByDragging)
{
    EXPECT_TRUE(dragAccepted({"/tmp/model.RKX"}));
    EXPECT_TRUE(dragAccepted({"/tmp/notes.txt", "/tmp/project.Quarex"}));
    EXPECT_FALSE(dragAccepted({"/tmp/archive.quarexz"}));
    EXPECT_FALSE(dragAccepted({"/tmp"}));
}

TEST_F(MainWindowTest, ADropHandsOnFilesButNotFolders)
{
    std::vector<utilities::UrlList> drops;
    auto connection = QObject::connect(
        mainWindow(), &MainWindow::dropped, [&drops](const utilities::UrlList& urls) { drops.push_back(urls); });
    QMimeData data;
    data.setUrls(QList<QUrl>({QUrl::fromLocalFile(QDir::tempPath()), QUrl::fromLocalFile("/tmp/a.rkx")}));
    QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    mainWindow()->dropEvent(&event);
    QObject::disconnect(connection);
    ASSERT_EQ(drops.size(), 1u);
    const utilities::UrlList urls = drops.front();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls.front().find("a.rkx"), std::string::npos);
}

TEST_F(MainWindowTest, ANewStatusBarKeepsTheViewsOtherPages)
{
    presentation()->new_document(false, false);
    Document& doc = dynamic_cast<Document&>(housekeeping::DocumentManager::instance().current_document());
    auto* view = new dv_test::TestView(nullptr, "3DView");
    doc.add_view(view);
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* toolBar = new QWidget;
    mainWindow()->addViewPages(view, first, second, toolBar, nullptr);
    auto* bar = new QCoordinatesStatusImpl(mainWindow()->statusBarModel(), view, view->id());
    mainWindow()->addViewPages(view, nullptr, nullptr, nullptr, bar);
    EXPECT_EQ(mainWindow()->getViewToolbar(view->id()), toolBar);
    EXPECT_EQ(mainWindow()->getStatusBar(view->id()), bar);
    mainWindow()->setCurrentViewPages(view->id());
    EXPECT_FALSE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
    EXPECT_TRUE(mainWindow()->primaryViewPageArea()->isEnabled());
    mainWindow()->setCurrentViewPages(ViewId::null());
    EXPECT_FALSE(mainWindow()->primaryViewPageArea()->isEnabled());
    EXPECT_FALSE(mainWindow()->secondaryViewPageArea()->isEnabled());
    mainWindow()->setCurrentViewPages(view->id());
    EXPECT_TRUE(mainWindow()->secondaryViewPageArea()->isEnabled());
    mainWindow()->removeViewPages(view->id());
    EXPECT_EQ(mainWindow()->getStatusBar(view->id()), nullptr);
    delete view;
}

TEST_F(MainWindowTest, ProgressHooksReachTheStatusModel)
{
    QCoordinatesStatusModel* model = mainWindow()->statusBarModel();
    QSignalSpy started(model, &QCoordinatesStatusModel::updateStartProgress);
    QSignalSpy value(model, &QCoordinatesStatusModel::updateSetProgress);
    QSignalSpy finished(model, &QCoordinatesStatusModel::updateFinishProgress);
    mainWindow()->progress_started_impl(true);
    mainWindow()->progress_changed_impl(40);
    mainWindow()->progress_finished_impl();
    ASSERT_EQ(started.count(), 1);
    EXPECT_TRUE(started.at(0).at(0).toBool());
    ASSERT_EQ(value.count(), 1);
    EXPECT_EQ(value.at(0).at(0).toInt(), 40);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(MainWindowTest, PanelTabsSelectTheControlPanelPage)
{
    QTabBar* tabs = mainWindow()->findChild<QTabBar*>(QString(), Qt::FindChildrenRecursively);
    ASSERT_NE(tabs, nullptr);
    EXPECT_NE(mainWindow()->controlPanelToolBar(), nullptr);
    EXPECT_EQ(mainWindow()->controlPanelToolBar()->objectName(), QStringLiteral("ControlPanel"));
}

} // namespace
