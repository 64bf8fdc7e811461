#include "tools/gui/ToolManagerPresentation.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PresentationManager.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

namespace {

class ToolManagerPresentationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        ToolManager::instance();
    }
    void TearDown() override
    {
        housekeeping::ApplicationManager::instance().setGuiApp(false);
        closeAllDocuments();
        calls().clear();
    }

    static void announceWindowReady()
    {
        auto* ready = housekeeping::gui::MainWindowMessage::instance();
        ready->m_type = housekeeping::gui::MainWindowMessage::MainWindowReady;
        housekeeping::Message::dispatch(ready);
    }
};

} // namespace

TEST_F(ToolManagerPresentationTest, DocksGivenUpAreHandedOutOnceInOrder)
{
    ToolManagerPresentation presentation;
    QDockWidget a;
    QDockWidget b;
    QDockWidget floating;
    floating.setFloating(true);
    presentation.register_dock(&a, false);
    presentation.register_dock(&b, false);
    presentation.register_dock(&floating, false);
    EXPECT_EQ(floating.contextMenuPolicy(), Qt::CustomContextMenu);

    presentation.unregister_dock(&a);
    presentation.unregister_dock(&b);
    EXPECT_EQ(presentation.available_dock(), &a);
    EXPECT_EQ(presentation.available_dock(), nullptr);
}

TEST_F(ToolManagerPresentationTest, TheReadyWindowInitialisesTheLaunchersAndTheirActionsStartTools)
{
    // The library's own registration, made as the program makes it.
    housekeeping::gui::PresentationManager::instance().init();
    const auto registered = ToolManagerPresentation::instance();
    ASSERT_TRUE(registered);
    ToolManagerPresentation& presentation = *registered;
    announceWindowReady();
    ToolManager& manager = ToolManager::instance();
    for (const auto& launcher : manager.launchers())
        EXPECT_NE(launcher->action(), nullptr);
    const auto create = manager.group("Create");
    const auto edit = manager.group("Edit");
    EXPECT_NE(std::find(create->subGroups().begin(), create->subGroups().end(), edit), create->subGroups().end());

    // Outside a GUI application the buttons stay as they are.
    const auto launcher = manager.launcher(typeid(ToolKind<2>));
    launcher->action()->setEnabled(false);
    presentation.UpdateButtons(true);
    EXPECT_FALSE(launcher->action()->isEnabled());

    housekeeping::ApplicationManager::instance().setGuiApp(true);
    // Without a document nothing starts; the buttons are refreshed.
    launcher->action()->setEnabled(true);
    launcher->action()->trigger();
    EXPECT_FALSE(launcher->action()->isEnabled());

    docview::Document& document = newDocument();
    EXPECT_TRUE(launcher->action()->isEnabled());
    launcher->action()->trigger();
    const auto stack = ToolStack::instance(document.id());
    ASSERT_TRUE(stack);
    ASSERT_TRUE(stack->active_tool());
    EXPECT_EQ(stack->active_tool()->type(), typeid(ToolKind<2>));
    // The start-up tool runs below it.
    EXPECT_TRUE(stack->get_tool(typeid(ToolKind<StartupKind>)));
    EXPECT_TRUE(launcher->action()->isChecked());
    EXPECT_EQ(presentation.active_stack(), stack);
}
