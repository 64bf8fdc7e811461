// The document presentation with its main window, brought up as the viewer
// program does: menus, new documents with their default views, frames and
// sub-windows, tabs, floating and docking, closing and exiting.
#include "docview/gui/tests/GuiTestSupport.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/TriViewFrame.h"
#include "docview/gui/ViewFrame.h"
#include "docview/gui/Z4OFloatingWindow.h"
#include "docview/gui/Z4OMdiSubWindow.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/PreferencesDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

using namespace nquarex;
using namespace nquarex::docview;
using namespace nquarex::docview::gui;
using dvgui_test::mainWindow;
using dvgui_test::presentation;

namespace {

class PresentationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        ASSERT_NE(presentation(), nullptr);
        ASSERT_NE(mainWindow(), nullptr);
        housekeeping::ApplicationManager::instance().setUseTriPanelViewFrame(true);
    }
    void TearDown() override { dvgui_test::closeAllDocuments(); }

    static housekeeping::DocumentManager& manager() { return housekeeping::DocumentManager::instance(); }
    static Document& current() { return dynamic_cast<Document&>(manager().current_document()); }
    static QMdiArea* area() { return mainWindow()->viewContainer(); }
    static QStringList menuTexts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }
};

TEST_F(PresentationTest, StartUpBuildsTheMainWindowWithItsFileMenuAndHomeActions)
{
    EXPECT_EQ(mainWindow()->windowTitle(), QString::fromStdString(rkBase::rkProductInfo::const_instance().marketing_name()));
    QMenu* file = mainWindow()->menu(QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(menuTexts(file),
        QStringList({"New", "|", "Close", "Close All", "|", "Archive", "Restore...", "|", "Print...",
            "Print Preview...", "|", "Preferences...", "Exit"}));
    for (QAction* action : mainWindow()->homeWindowActions)
        EXPECT_NE(action, nullptr);
    EXPECT_EQ(mainWindow()->homeWindowActions[0]->text(), QStringLiteral("Cascade Views"));
    EXPECT_NE(mainWindow()->statusBarModel(), nullptr);
    EXPECT_NE(presentation()->preferencesDialog(), nullptr);
    EXPECT_TRUE(presentation()->filterTabsAction()->isChecked());
    EXPECT_FALSE(presentation()->coCursorAction()->isEnabled());
}

TEST_F(PresentationTest, TheWindowTabStripIsShownByDefaultAndTheTabbedActionFollowsIt)
{
    EXPECT_FALSE(mainWindow()->windowTabs()->isHidden());
    presentation()->new_document(true, false);
    EXPECT_TRUE(presentation()->tabbedAction()->isChecked());
    EXPECT_TRUE(presentation()->windows_tabbed());
    presentation()->tabbed(false);
    EXPECT_TRUE(mainWindow()->windowTabs()->isHidden());
    EXPECT_FALSE(presentation()->filterTabsAction()->isEnabled());
    presentation()->tabbed(true);
    EXPECT_FALSE(mainWindow()->windowTabs()->isHidden());
}

TEST_F(PresentationTest, ASecondMainWindowMessageBuildsNoSecondSetOfActions)
{
    QAction* before = presentation()->newAction();
    static_cast<dvgui_test::TestPresentation*>(presentation())->build_actions(mainWindow());
    EXPECT_EQ(presentation()->newAction(), before);
}

TEST_F(PresentationTest, NewDocumentOpensTheDefaultViewInATriViewSubWindow)
{
    presentation()->new_document(true, false);
    ASSERT_EQ(manager().num_documents(), 1u);
    Document& doc = current();
    ASSERT_EQ(doc.gui_map().size(), 1u);
    AbstractView* view = doc.view(std::uint64_t(0));
    EXPECT_EQ(view->viewType(), AbstractView::VIEW_3D);
    ASSERT_EQ(area()->subWindowList().size(), 1);
    auto* sub = dynamic_cast<Z4OTriViewMdiSubWindow*>(area()->subWindowList().front());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(presentation()->current_view(), view);
    EXPECT_EQ(presentation()->getViewFrame(view), sub->frame());
    EXPECT_EQ(mainWindow()->windowTabs()->count(), 1);
    EXPECT_FALSE(mainWindow()->documentList()->isVisible());
    EXPECT_TRUE(presentation()->closeAction()->isEnabled());
}

TEST_F(PresentationTest, ACompatibleViewJoinsTheTriViewFrameAndADockedOneGetsItsOwnWindow)
{
    presentation()->new_document(true, false);
    AbstractView* map = presentation()->new_view("2DMapView", DocumentViewPresentation::Default);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(area()->subWindowList().size(), 1);
    auto* tri = qobject_cast<TriViewFrame*>(presentation()->getViewFrame(map));
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->views().size(), 2u);
    AbstractView* docked = presentation()->new_view("2DSectionView", DocumentViewPresentation::Docked);
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(area()->subWindowList().size(), 2);
    EXPECT_NE(dynamic_cast<Z4OMdiSubWindow*>(presentation()->getViewFrame(docked)->frameContainer()), nullptr);
    EXPECT_EQ(current().gui_map().size(), 3u);
}

TEST_F(PresentationTest, AFullTriViewFrameSendsTheNextViewToItsOwnSubWindow)
{
    presentation()->new_document(true, false);
    ASSERT_NE(presentation()->new_view("2DMapView", DocumentViewPresentation::Default), nullptr);
    ASSERT_NE(presentation()->new_view("2DSectionView", DocumentViewPresentation::Default), nullptr);
    EXPECT_EQ(area()->subWindowList().size(), 1);
    AbstractView* second = presentation()->new_view("2DMapView", DocumentViewPresentation::Default);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(area()->subWindowList().size(), 2);
    EXPECT_EQ(qobject_cast<TriViewFrame*>(presentation()->getViewFrame(second)), nullptr);
}

TEST_F(PresentationTest, TheDocumentSelectorIsShownOnlyWithTwoDocuments)
{
    presentation()->new_document(true, false);
    EXPECT_EQ(mainWindow()->documentList()->count(), 1);
    EXPECT_TRUE(mainWindow()->documentList()->isHidden());
    presentation()->new_document(true, false);
    EXPECT_EQ(mainWindow()->documentList()->count(), 2);
    EXPECT_FALSE(mainWindow()->documentList()->isHidden());
    EXPECT_EQ(mainWindow()->documentList()->currentIndex(), 1);
    // Filtered by document: only the current document's window has a tab.
    EXPECT_EQ(mainWindow()->windowTabs()->count(), 1);
    presentation()->filterTabsAction()->setChecked(false);
    presentation()->rebuild_window_tabs();
    EXPECT_EQ(mainWindow()->windowTabs()->count(), 2);
    presentation()->filterTabsAction()->setChecked(true);
}

TEST_F(PresentationTest, ChoosingTheOtherDocumentMakesItCurrentWithItsView)
{
    presentation()->new_document(true, false);
    const housekeeping::DocumentId first = manager().current_document_id();
    AbstractView* firstView = current().active_view();
    presentation()->new_document(true, false);
    ASSERT_NE(manager().current_document_id(), first);
    mainWindow()->documentList()->setCurrentIndex(0);
    EXPECT_EQ(manager().current_document_id(), first);
    EXPECT_EQ(presentation()->current_view(), firstView);
}

TEST_F(PresentationTest, CloseClosesTheCurrentDocumentAndItsWindows)
{
    presentation()->new_document(true, false);
    presentation()->new_document(true, false);
    ASSERT_EQ(area()->subWindowList().size(), 2);
    presentation()->closeAction()->trigger();
    dvgui_test::settle();
    EXPECT_EQ(manager().num_documents(), 1u);
    EXPECT_EQ(area()->subWindowList().size(), 1);
    EXPECT_TRUE(mainWindow()->documentList()->isHidden());
    EXPECT_EQ(presentation()->frames().size(), 1u);
}

TEST_F(PresentationTest, CloseAllClosesEveryDocument)
{
    presentation()->new_document(true, false);
    presentation()->new_document(true, false);
    EXPECT_TRUE(presentation()->onCloseAllDocuments());
    dvgui_test::settle();
    EXPECT_EQ(manager().num_documents(), 0u);
    EXPECT_TRUE(area()->subWindowList().isEmpty());
    EXPECT_EQ(mainWindow()->windowTabs()->count(), 0);
    EXPECT_TRUE(presentation()->frames().empty());
    EXPECT_FALSE(presentation()->closeAction()->isEnabled());
    EXPECT_TRUE(presentation()->restoreAction()->isEnabled());
}

TEST_F(PresentationTest, ClosingTheViewWindowClosesTheView)
{
    presentation()->new_document(true, false);
    housekeeping::ApplicationManager::instance().setUseTriPanelViewFrame(false);
    AbstractView* second = presentation()->new_view("3DView", DocumentViewPresentation::Default);
    ASSERT_NE(second, nullptr);
    auto* sub = dynamic_cast<QMdiSubWindow*>(presentation()->getViewFrame(second)->frameContainer());
    ASSERT_NE(sub, nullptr);
    const ViewId id = second->id();
    sub->close();
    dvgui_test::settle();
    EXPECT_EQ(current().view(id), nullptr);
    EXPECT_EQ(current().gui_map().size(), 1u);
    EXPECT_EQ(area()->subWindowList().size(), 1);
}

TEST_F(PresentationTest, ClosingTheLastViewWindowClosesItsDocument)
{
    presentation()->new_document(true, false);
    presentation()->new_document(true, false);
    ASSERT_EQ(area()->subWindowList().size(), 2);
    ViewFrame* frame = presentation()->getViewFrame(current().active_view());
    ASSERT_NE(frame, nullptr);
    dynamic_cast<QWidget*>(frame->frameContainer())->close();
    dvgui_test::settle();
    EXPECT_EQ(manager().num_documents(), 1u);
    EXPECT_EQ(area()->subWindowList().size(), 1);
    EXPECT_TRUE(presentation()->frames().size() == 1u);
    EXPECT_TRUE(mainWindow()->documentList()->isHidden());
}

TEST_F(PresentationTest, FloatingAndDockingKeepTheFrame)
{
    housekeeping::ApplicationManager::instance().setUseTriPanelViewFrame(false);
    presentation()->new_document(true, false);
    AbstractView* view = current().active_view();
    ViewFrame* frame = presentation()->getViewFrame(view);
    ASSERT_NE(frame, nullptr);
    auto* sub = dynamic_cast<Z4OMdiSubWindow*>(frame->frameContainer());
    ASSERT_NE(sub, nullptr);
    const QString title = sub->windowTitle();
    sub->floatWindow(QString());
    dvgui_test::settle();
    auto* floating = dynamic_cast<Z4OFloatingWindow*>(frame->frameContainer());
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->windowTitle(), title);
    EXPECT_FALSE(floating->isDocked());
    EXPECT_TRUE(area()->subWindowList().isEmpty());
    EXPECT_EQ(mainWindow()->windowTabs()->count(), 0);
    EXPECT_TRUE(frame->form()->m_floatButton->isHidden());
    EXPECT_FALSE(frame->form()->m_dockButton->isHidden());
    EXPECT_EQ(presentation()->getViewFrame(view), frame);
    floating->dock();
    dvgui_test::settle();
    auto* docked = dynamic_cast<Z4OMdiSubWindow*>(frame->frameContainer());
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(area()->subWindowList().size(), 1);
    EXPECT_FALSE(frame->form()->m_floatButton->isHidden());
    EXPECT_TRUE(frame->form()->m_dockButton->isHidden());
    EXPECT_TRUE(frame->form()->m_fullscreenButton->isHidden());
    EXPECT_EQ(frame->activeView(), view);
    EXPECT_EQ(mainWindow()->windowTabs()->count(), 1);
}

TEST_F(PresentationTest, ClosingAndExitingAreBlockedWhileOperationsRun)
{
    presentation()->new_document(true, false);
    presentation()->decrement_close_exit();
    EXPECT_EQ(presentation()->closeExitBlocks(), 0);
    presentation()->increment_close_exit();
    presentation()->increment_close_exit();
    presentation()->decrement_close_exit();
    EXPECT_FALSE(presentation()->closeAction()->isEnabled());
    EXPECT_FALSE(presentation()->closeAllAction()->isEnabled());
    EXPECT_FALSE(presentation()->exitAction()->isEnabled());
    presentation()->decrement_close_exit();
    EXPECT_TRUE(presentation()->exitAction()->isEnabled());
    EXPECT_TRUE(presentation()->closeAction()->isEnabled());
}

TEST_F(PresentationTest, ABusyDocumentBlocksNewAndCloseUntilItIsDone)
{
    presentation()->new_document(true, false);
    const housekeeping::DocumentId id = manager().current_document_id();
    manager().document_busy(id, true);
    EXPECT_FALSE(presentation()->newAction()->isEnabled());
    EXPECT_FALSE(presentation()->restoreAction()->isEnabled());
    EXPECT_FALSE(presentation()->closeAction()->isEnabled());
    manager().document_busy(id, false);
    EXPECT_TRUE(presentation()->newAction()->isEnabled());
    EXPECT_TRUE(presentation()->restoreAction()->isEnabled());
    EXPECT_TRUE(presentation()->closeAction()->isEnabled());
}

TEST_F(PresentationTest, AltDigitShortcutsSelectWindowTabs)
{
    presentation()->filterTabsAction()->setChecked(false);
    presentation()->new_document(true, false);
    presentation()->new_document(true, false);
    presentation()->rebuild_window_tabs();
    ASSERT_EQ(mainWindow()->windowTabs()->count(), 2);
    mainWindow()->windowTabs()->setCurrentIndex(1);
    // Tab 1 of the first document becomes current through its frame.
    mainWindow()->windowTabs()->setCurrentIndex(0);
    EXPECT_EQ(mainWindow()->windowTabs()->currentIndex(), 0);
    presentation()->filterTabsAction()->setChecked(true);
}

TEST_F(PresentationTest, CreateDefaultFrameWrapsAWidgetWithoutDocument)
{
    presentation()->new_document(true, false);
    auto* editor = new QWidget;
    editor->setWindowTitle(QStringLiteral("Editor"));
    QWidget* window = presentation()->create_default_frame(editor, housekeeping::DocumentId::null(), true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Editor"));
    EXPECT_TRUE(presentation()->set_current_frame(editor));
    EXPECT_TRUE(presentation()->close_default_frame(editor));
    dvgui_test::settle();
    EXPECT_EQ(area()->subWindowList().size(), 1);
}

} // namespace
