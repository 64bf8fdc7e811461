// View frames, their side bar and bars, the tri-view frame, and the small
// widgets of the view bars.
#include "docview/gui/tests/GuiTestSupport.h"

#include "docview/Document.h"
#include "docview/gui/SelectionSettingsDialog.h"
#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/TriViewFrame.h"
#include "docview/gui/ViewBarSliderWidget.h"
#include "docview/gui/ViewBarToolButton.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/Z4OMdiSubWindow.h"
#include "docview/tests/DocViewTestSupport.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionModeMessage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using namespace nquarex;
using namespace nquarex::docview;
using namespace nquarex::docview::gui;
using dvgui_test::mainWindow;
using dvgui_test::presentation;

namespace {

class ViewFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        housekeeping::ApplicationManager::instance().setUseTriPanelViewFrame(false);
        presentation()->new_document(true, false);
        doc = &dynamic_cast<Document&>(housekeeping::DocumentManager::instance().current_document());
        view = doc->active_view();
        ASSERT_NE(view, nullptr);
        frame = presentation()->getViewFrame(view);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->form(), nullptr);
    }
    void TearDown() override
    {
        housekeeping::ApplicationManager::instance().setUseTriPanelViewFrame(true);
        dvgui_test::closeAllDocuments();
    }

    void send(model::SelectionModeMessage::ModeChange change, housekeeping::DocumentId id)
    {
        housekeeping::Message::dispatch(new model::SelectionModeMessage(id, change));
    }

    Document* doc = nullptr;
    AbstractView* view = nullptr;
    ViewFrame* frame = nullptr;
};

TEST_F(ViewFrameTest, SelectionModeMessagesSetTheSideBarWithoutClicks)
{
    const ViewFrame::Form& f = *frame->form();
    QSignalSpy toggled(f.m_pickLoop, &QToolButton::toggled);
    send(model::SelectionModeMessage::PickRectOn, doc->id());
    EXPECT_TRUE(f.m_pickRect->isChecked());
    send(model::SelectionModeMessage::PickLoopOn, doc->id());
    EXPECT_TRUE(f.m_pickLoop->isChecked());
    EXPECT_FALSE(f.m_pickRect->isChecked());
    EXPECT_FALSE(f.m_pickRectOriented->isChecked());
    EXPECT_EQ(toggled.count(), 0);
    send(model::SelectionModeMessage::PickLoopOff, housekeeping::DocumentId::build(doc->id().getId() + 100));
    EXPECT_TRUE(f.m_pickLoop->isChecked());
    send(model::SelectionModeMessage::PartTypeFace, doc->id());
    EXPECT_TRUE(f.m_pickFaces->isChecked());
    EXPECT_FALSE(f.m_pickPoints->isChecked());
}

TEST_F(ViewFrameTest, ClickingTheCheckedPointsButtonKeepsItChecked)
{
    const ViewFrame::Form& f = *frame->form();
    f.m_pickPoints->setChecked(true);
    f.m_pickPoints->click();
    EXPECT_TRUE(f.m_pickPoints->isChecked());
    f.m_pickFaces->click();
    auto* mdl = dynamic_cast<model::Model*>(&doc->model());
    EXPECT_EQ(mdl->selection()->partType(), model::Selection::PART_FACE);
    EXPECT_TRUE(f.m_pickFaces->isChecked());
    EXPECT_FALSE(f.m_pickPoints->isChecked());
}

TEST_F(ViewFrameTest, HidingTheBarsShowsTheShowButtonAndToggleTwiceRestores)
{
    const ViewFrame::Form& f = *frame->form();
    frame->toggleToolbars();
    EXPECT_TRUE(f.m_bottomBar->isHidden());
    EXPECT_TRUE(f.m_sidebar->isHidden());
    ASSERT_NE(frame->showButton(), nullptr);
    EXPECT_EQ(frame->showButton()->parentWidget(), view);
    frame->toggleToolbars();
    EXPECT_FALSE(f.m_bottomBar->isHidden());
    EXPECT_FALSE(f.m_sidebar->isHidden());
    EXPECT_TRUE(frame->sidebarVisible());
}

TEST_F(ViewFrameTest, ContextMenuOffersHideToolbarsWhileShown)
{
    QMenu menu;
    frame->buildViewContextMenu(doc->context(), view, menu);
    ASSERT_FALSE(menu.actions().isEmpty());
    EXPECT_EQ(menu.actions().front()->text(), QStringLiteral("Hide Toolbars"));
}

TEST_F(ViewFrameTest, ReleasingAnotherViewChangesNothing)
{
    EXPECT_FALSE(frame->releaseView(ViewIdFromInteger(987654)));
    EXPECT_EQ(frame->activeView(), view);
}

TEST_F(ViewFrameTest, LoopButtonTooltipFollowsTheAllAnyMode)
{
    const ViewFrame::Form& f = *frame->form();
    EXPECT_TRUE(f.m_anyAllToggleButton->toolTip().contains("ANY"));
    mainWindow()->allSelectionModeAction()->setChecked(true);
    mainWindow()->allSelectionModeAction()->trigger();
    mainWindow()->allSelectionModeAction()->setChecked(true);
    mainWindow()->switchSelectionModeAction()->trigger();
    EXPECT_TRUE(f.m_anyAllToggleButton->toolTip().contains("ALL"));
    mainWindow()->allSelectionModeAction()->setChecked(false);
    EXPECT_EQ(f.m_selectionTypeFilterButton->toolTip(), QStringLiteral("Select All Object Types"));
}

TEST_F(ViewFrameTest, TheSelectionSettingsPopUpOpensAndClosesThroughItsOwner)
{
    const ViewFrame::Form& f = *frame->form();
    f.m_selectionSettingsToolButton->setChecked(true);
    SelectionSettingsDialog* dialog = frame->selectionSettingsWidget();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy ignore(frame, &ViewFrame::ignoreMousePress);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    EXPECT_EQ(frame->selectionSettingsWidget(), nullptr);
    EXPECT_FALSE(f.m_selectionSettingsToolButton->isChecked());
    EXPECT_EQ(ignore.count(), 1);
}

TEST_F(ViewFrameTest, SelectionSettingsWriteTheSelectionOnce)
{
    auto* mdl = dynamic_cast<model::Model*>(&doc->model());
    mdl->selection()->setForcePickToClosest(true);
    SelectionSettingsDialog dialog(nullptr);
    EXPECT_FALSE(dialog.pickCyclingCheckBox()->isChecked());
    dialog.pickCyclingCheckBox()->setChecked(true);
    EXPECT_FALSE(mdl->selection()->forcePickToClosest());
    dialog.filledRadioButton()->setChecked(true);
    EXPECT_TRUE(mdl->selection()->highlightFacesAsFilled());
    dialog.highlightBBoxCheckBox()->setChecked(true);
    EXPECT_TRUE(mdl->selection()->highlightBBoxMode());
}

class TriViewFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        housekeeping::ApplicationManager::instance().setUseTriPanelViewFrame(true);
        presentation()->new_document(true, false);
        doc = &dynamic_cast<Document&>(housekeeping::DocumentManager::instance().current_document());
        tri = qobject_cast<TriViewFrame*>(presentation()->getViewFrame(doc->active_view()));
        ASSERT_NE(tri, nullptr);
    }
    void TearDown() override { dvgui_test::closeAllDocuments(); }

    Document* doc = nullptr;
    TriViewFrame* tri = nullptr;
};

TEST_F(TriViewFrameTest, AcceptsOneViewOfEachKindOfItsDocument)
{
    dv_test::TestView image(nullptr, "FieldImageViewer");
    EXPECT_FALSE(TriViewFrame::compatible(&image));
    EXPECT_FALSE(TriViewFrame::compatible(nullptr));
    AbstractView* map = presentation()->new_view("2DMapView", DocumentViewPresentation::Default);
    ASSERT_EQ(tri->getMapView(), map);
    // The map sits right of the 3D view.
    EXPECT_EQ(tri->innerSplitter()->indexOf(map->parentWidget()), 1);
    auto* web = new dv_test::TestView(nullptr, "GMapView");
    doc->add_view(web);
    EXPECT_FALSE(tri->hasRoomForView(web));
    delete web;
    AbstractView* section = presentation()->new_view("2DSectionView", DocumentViewPresentation::Default);
    EXPECT_EQ(tri->getSectionView(), section);
    EXPECT_EQ(tri->outerSplitter()->count(), 2);
    const std::vector<AbstractView*> order = tri->views();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], tri->get3DView());
    EXPECT_EQ(order[1], section);
    EXPECT_EQ(order[2], map);
}

TEST_F(TriViewFrameTest, ClosingTheWindowRemovesTheActiveViewFirst)
{
    AbstractView* section = presentation()->new_view("2DSectionView", DocumentViewPresentation::Default);
    ASSERT_NE(section, nullptr);
    presentation()->set_current_view(section);
    auto* window = dynamic_cast<QMdiSubWindow*>(tri->frameContainer());
    ASSERT_NE(window, nullptr);
    QPointer<QMdiSubWindow> guard(window);
    window->close();
    dvgui_test::settle();
    ASSERT_TRUE(guard);
    EXPECT_EQ(tri->getSectionView(), nullptr);
    EXPECT_NE(tri->get3DView(), nullptr);
    EXPECT_EQ(doc->gui_map().size(), 1u);
}

TEST_F(TriViewFrameTest, RemovingThe3DViewMovesTheSectionViewIntoFreshSplitters)
{
    AbstractView* section = presentation()->new_view("2DSectionView", DocumentViewPresentation::Default);
    AbstractView* threeD = tri->get3DView();
    EXPECT_FALSE(tri->releaseView(threeD->id()));
    EXPECT_EQ(tri->get3DView(), nullptr);
    EXPECT_EQ(tri->getSectionView(), section);
    EXPECT_EQ(tri->outerSplitter()->count(), 2);
    EXPECT_EQ(tri->innerSplitter()->count(), 0);
    EXPECT_EQ(presentation()->current_view(), section);
    EXPECT_TRUE(tri->releaseView(section->id()));
    // As the presentation does with a frame left without views.
    tri->frameContainer()->closeFrame();
    delete threeD;
}

TEST(SplitterEvening, EqualSharesFromTenPixelsAndTwoWidgets)
{
    struct Probe : TriViewFrame
    {
        using TriViewFrame::makeSpitterEven;
    };
    struct Case
    {
        QList<int> sizes;
        QList<int> expected;
    };
    const Case cases[] = {{{500, 100}, {300, 300}}, {{7, 7, 7}, {7, 7, 7}}, {{5, 4}, {5, 4}}, {{40}, {40}}};
    for (const Case& c : cases) {
        QSplitter splitter(Qt::Horizontal);
        int total = 0;
        for (int size : c.sizes) {
            splitter.addWidget(new QWidget);
            total += size;
        }
        splitter.resize(total + (c.sizes.size() - 1) * splitter.handleWidth(), 100);
        splitter.show();
        splitter.setSizes(c.sizes);
        ASSERT_EQ(splitter.sizes(), c.sizes);
        Probe::makeSpitterEven(&splitter);
        EXPECT_EQ(splitter.sizes(), c.expected);
    }
}

TEST(ViewBarToolButton, ABlockCostsExactlyOnePressAndOneRelease)
{
    ViewBarToolButton button;
    button.setCheckable(true);
    button.resize(30, 30);
    button.show();
    QSignalSpy reset(&button, &ViewBarToolButton::resetIgnoreMousePress);
    button.blockPressReleaseEvent();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(reset.count(), 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.isChecked());
}

TEST(ViewBarSlider, SetValueClampsAndAnnouncesNothing)
{
    ViewBarSliderWidget slider;
    QSignalSpy values(&slider, &ViewBarSliderWidget::sliderValue);
    slider.setValue(150);
    EXPECT_EQ(slider.slider()->value(), 100);
    slider.setValue(-3);
    EXPECT_EQ(slider.slider()->value(), 0);
    slider.setValue(42.9);
    EXPECT_EQ(slider.slider()->value(), 42);
    EXPECT_EQ(values.count(), 0);
    QSignalSpy hide(&slider, &ViewBarSliderWidget::hideSliderWidget);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&slider, &other);
    EXPECT_EQ(hide.count(), 0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&slider, &escape);
    EXPECT_EQ(hide.count(), 1);
}

TEST(ZExaggeration, HalfStepsOfTheFactor)
{
    zExaggerationWidget widget(nullptr, nullptr, QPixmap(), 20, 1);
    EXPECT_EQ(widget.slider()->maximum(), 40);
    QSignalSpy values(&widget, &ViewBarSliderWidget::sliderValue);
    widget.slider()->setValue(7);
    ASSERT_EQ(values.count(), 1);
    EXPECT_DOUBLE_EQ(values.at(0).at(0).toDouble(), 7.0);
    widget.slider()->setValue(0);
    ASSERT_EQ(values.count(), 2);
    EXPECT_DOUBLE_EQ(values.at(1).at(0).toDouble(), 1.0);
}

} // namespace
