// The coordinates status model, the status bars built on it, and the
// main-window progress.
#include "docview/gui/tests/GuiTestSupport.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "docview/Document.h"
#include "docview/gui/MainWindowProgress.h"
#include "docview/gui/QCoordinatesStatusImpl.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/ViewMessage.h"
#include "docview/tests/DocViewTestSupport.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/UndoRedoPresentation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>

using namespace nquarex;
using namespace nquarex::docview;
using namespace nquarex::docview::gui;
using dvgui_test::mainWindow;
using dvgui_test::presentation;

namespace {

constexpr double NO_VALUE = QCoordinatesStatusModel::noValue();

TEST(StatusModel, StartsWithoutValuesAndTheThreeDLayout)
{
    QCoordinatesStatusModel model;
    double x = 1, y = 2, z = 3;
    EXPECT_FALSE(model.get_selection_point(x, y, z));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(model.viewType(), AbstractView::VIEW_3D);
    EXPECT_EQ(model.distance(), NO_VALUE);
    EXPECT_EQ(model.latitude(), NO_VALUE);
}

TEST(StatusModel, WithoutDocumentAPointChangesNothingButSectionValuesAreKept)
{
    dvgui_test::closeAllDocuments();
    QCoordinatesStatusModel model;
    QSignalSpy points(&model, &QCoordinatesStatusModel::updateSelectionPoint);
    const double p[3] = {1, 2, 3};
    model.set_selection_point(p);
    EXPECT_EQ(points.count(), 0);
    QSignalSpy cdp(&model, &QCoordinatesStatusModel::updateCDP);
    model.set_selection_point(p, 10.0, 20.0, 30.0, false);
    EXPECT_EQ(model.distance(), 10.0);
    EXPECT_EQ(model.trace(), 20.0);
    ASSERT_EQ(cdp.count(), 1);
    EXPECT_EQ(cdp.at(0).at(0).toString(), QStringLiteral("Shot Point"));
    EXPECT_EQ(cdp.at(0).at(1).toDouble(), 30.0);
}

TEST(StatusModel, LengthAndAngleAlwaysAskToBeShown)
{
    QCoordinatesStatusModel model;
    model.showLengthInfo(false);
    QSignalSpy length(&model, &QCoordinatesStatusModel::updateLength);
    model.set_length(5.0);
    ASSERT_EQ(length.count(), 1);
    EXPECT_TRUE(length.at(0).at(0).toBool());
    QSignalSpy plunge(&model, &QCoordinatesStatusModel::updatePlungeAz);
    model.setPlungeAzimuth(30, 120);
    model.clear_selection_point();
    ASSERT_EQ(plunge.count(), 2);
    EXPECT_FALSE(plunge.at(1).at(0).toBool());
    EXPECT_EQ(plunge.at(1).at(1).toDouble(), 30.0);
    EXPECT_EQ(model.plunge(), 30.0);
    EXPECT_EQ(model.length(), NO_VALUE);
}

class StatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        presentation()->new_document(false, false);
        doc = &dynamic_cast<Document&>(housekeeping::DocumentManager::instance().current_document());
    }
    void TearDown() override { dvgui_test::closeAllDocuments(); }

    Document* doc = nullptr;
};

TEST_F(StatusBarTest, APointWithoutCoordinateSystemShowsXyzButNoLatitude)
{
    QCoordinatesStatusModel& model = *mainWindow()->statusBarModel();
    QCoordinatesStatusImpl bar(&model, nullptr, ViewIdFromInteger(1));
    const QCoordinatesStatusImpl::Form& f = *bar.form();
    QSignalSpy latLong(&model, &QCoordinatesStatusModel::updateLatLong);
    const double p[3] = {1000.5, 2000.25, -30};
    model.set_selection_point(p);
    EXPECT_FALSE(f.m_x_text->text().isEmpty());
    EXPECT_TRUE(f.m_x_text->text().contains(QStringLiteral("1000")));
    ASSERT_EQ(latLong.count(), 1);
    EXPECT_FALSE(latLong.at(0).at(0).toBool());
    EXPECT_TRUE(f.m_lat_long_frame->isHidden());
    double x = 0, y = 0, z = 0;
    EXPECT_TRUE(model.get_selection_point(x, y, z));
    EXPECT_EQ(y, 2000.25);
    model.clear_selection_point();
    EXPECT_TRUE(f.m_x_text->text().isEmpty());
    EXPECT_FALSE(model.get_selection_point(x, y, z));
    EXPECT_EQ(model.worldCoordinatesTooltip(), QStringLiteral("Datum: undefined"));
}

TEST_F(StatusBarTest, LatitudeIsShownWithFourDecimals)
{
    QCoordinatesStatusImpl bar(mainWindow()->statusBarModel(), nullptr, ViewIdFromInteger(1));
    bar.onUpdateLatLong(true, 12.345678, -3.5);
    EXPECT_FALSE(bar.form()->m_lat_long_frame->isHidden());
    EXPECT_EQ(bar.form()->m_lat_edit->text(), QStringLiteral("12.3457"));
    EXPECT_EQ(bar.form()->m_long_edit->text(), QStringLiteral("-3.5000"));
}

TEST_F(StatusBarTest, TheLayoutFollowsTheViewKind)
{
    QCoordinatesStatusModel& model = *mainWindow()->statusBarModel();
    QCoordinatesStatusImpl bar(&model, nullptr, ViewIdFromInteger(1));
    const QCoordinatesStatusImpl::Form& f = *bar.form();
    model.showAngleInfo(true);
    model.show3DViewInfo();
    EXPECT_TRUE(f.m_angle_text->isHidden());
    EXPECT_TRUE(f.m_distance_text->isHidden());
    model.showSectionInfo(true);
    EXPECT_FALSE(f.m_distance_text->isHidden());
    EXPECT_FALSE(f.m_angle_text->isHidden());
    EXPECT_FALSE(f.m_cdp_text->isHidden());
    model.showSectionInfo(false);
    EXPECT_TRUE(f.m_trace_text->isHidden());
    EXPECT_FALSE(f.m_distance_text->isHidden());
    model.showMapInfo();
    EXPECT_FALSE(f.m_angle_text->isHidden());
    model.showAngleInfo(false);
    model.show3DViewInfo();
}

TEST_F(StatusBarTest, ProgressTurnsTheBarIntoAProgressStrip)
{
    QCoordinatesStatusModel& model = *mainWindow()->statusBarModel();
    QCoordinatesStatusImpl bar(&model, nullptr, ViewIdFromInteger(1));
    const QCoordinatesStatusImpl::Form& f = *bar.form();
    model.startProgress(false);
    EXPECT_EQ(f.m_windowStack->currentIndex(), 1);
    EXPECT_TRUE(f.m_windowProgressCancel->isHidden());
    model.setProgressDeterminate(true);
    EXPECT_EQ(f.m_windowProgressBar->maximum(), 0);
    model.setCaption(QStringLiteral("Loading"));
    EXPECT_EQ(f.m_windowProgressLabel->text(), QStringLiteral("Loading"));
    model.finishProgress();
    EXPECT_EQ(f.m_windowStack->currentIndex(), 0);
}

TEST_F(StatusBarTest, OnlyTheBarOfTheCurrentViewIsEnabled)
{
    QCoordinatesStatusModel& model = *mainWindow()->statusBarModel();
    QCoordinatesStatusImpl first(&model, nullptr, ViewIdFromInteger(1));
    QCoordinatesStatusImpl second(&model, nullptr, ViewIdFromInteger(2));
    auto* message = ViewMessage::instance();
    message->m_kind = ViewMessage::view_activated;
    message->m_document_id = doc->id();
    message->m_view_id = ViewIdFromInteger(2);
    housekeeping::Message::dispatch(message);
    EXPECT_FALSE(first.getWindowStack()->isEnabled());
    EXPECT_TRUE(second.getWindowStack()->isEnabled());
}

TEST_F(StatusBarTest, TheBarsTopContainerGoesWithItsView)
{
    presentation()->new_document(false, false);
    Document& current = dynamic_cast<Document&>(housekeeping::DocumentManager::instance().current_document());
    auto* view = new dv_test::TestView(nullptr, "3DView");
    current.add_view(view);
    auto* bar = new QCoordinatesStatusImpl(mainWindow()->statusBarModel(), view, view->id());
    mainWindow()->addViewPages(view, nullptr, nullptr, nullptr, bar);
    presentation()->add_view(view, false);
    QPointer<QWidget> stack(bar->getWindowStack());
    ASSERT_TRUE(stack);
    delete view;
    dvgui_test::settle();
    EXPECT_FALSE(stack);
}

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        progress = dynamic_cast<MainWindowProgress*>(mainWindow()->progress());
        ASSERT_NE(progress, nullptr);
        presentation()->new_document(false, false);
    }
    void TearDown() override { dvgui_test::closeAllDocuments(); }

    MainWindowProgress* progress = nullptr;
};

TEST_F(ProgressTest, ARunningOperationBlocksClosingAndMarksItsDocumentBusy)
{
    auto& manager = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId id = manager.current_document_id();
    progress->start_progress(id, true);
    EXPECT_TRUE(progress->is_started());
    EXPECT_FALSE(mainWindow()->allow_close());
    EXPECT_TRUE(manager.document_busy(id));
    EXPECT_FALSE(presentation()->exitAction()->isEnabled());
    progress->finish_progress();
    EXPECT_FALSE(progress->is_started());
    EXPECT_TRUE(mainWindow()->allow_close());
    EXPECT_FALSE(manager.document_busy(id));
    EXPECT_TRUE(presentation()->exitAction()->isEnabled());
}

TEST_F(ProgressTest, RepeatedValuesReachTheStatusModelOnce)
{
    QSignalSpy values(mainWindow()->statusBarModel(), &QCoordinatesStatusModel::updateSetProgress);
    progress->start_progress(false);
    values.clear();
    progress->set_progress(10);
    progress->set_progress(10);
    progress->set_progress(10);
    progress->set_progress(20);
    progress->finish_progress();
    ASSERT_EQ(values.count(), 2);
    EXPECT_EQ(values.at(0).at(0).toInt(), 10);
    EXPECT_EQ(values.at(1).at(0).toInt(), 20);
}

TEST_F(ProgressTest, TheCancelButtonCancelsAndTheBlocksAreReleasedOnce)
{
    const int before = mainWindow()->closeBlockers();
    progress->start_progress(true);
    emit mainWindow()->progress_cancelled();
    EXPECT_TRUE(progress->is_cancelled());
    EXPECT_TRUE(progress->set_progress(5));
    EXPECT_EQ(mainWindow()->closeBlockers(), before);
    progress->finish_progress();
    EXPECT_EQ(mainWindow()->closeBlockers(), before);
    EXPECT_FALSE(progress->is_cancelled());
    EXPECT_EQ(presentation()->closeExitBlocks(), 0);
}

TEST_F(ProgressTest, NestedWatchesStartTheProgressOnce)
{
    QWidget widget;
    {
        MainWindowProgressWatch outer(housekeeping::DocumentManager::instance().current_document_id(), &widget, false);
        EXPECT_FALSE(widget.isEnabled());
        EXPECT_TRUE(progress->is_started());
        {
            MainWindowProgressWatch inner(housekeeping::DocumentId::null(), nullptr, false);
            EXPECT_TRUE(progress->is_started());
        }
        EXPECT_FALSE(progress->is_started());
    }
    EXPECT_TRUE(widget.isEnabled());
    EXPECT_TRUE(mainWindow()->allow_close());
}

} // namespace
