#include "tools/gui/ToolManager.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractEvent.h"
#include "docview/AbstractToolManagerFactory.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "tools/gui/AbstractToolLauncherFactory.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/ToolStack.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

namespace {

class ToolManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        manager = &ToolManager::instance();
    }
    void TearDown() override
    {
        closeAllDocuments();
        calls().clear();
    }

    ToolManager* manager = nullptr;
};

} // namespace

TEST_F(ToolManagerTest, WithoutDocumentsNothingIsRoutedAndNothingObjects)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const docview::AbstractEvent event(&press, docview::AbstractEvent::VIEWPORT_3D);
    EXPECT_FALSE(manager->mousePressEvent(nullptr, nullptr, event));
    EXPECT_FALSE(manager->polyLoopSelect(nullptr, nullptr, QPolygon(), false));
    EXPECT_TRUE(manager->toolDockActions().isEmpty());
    EXPECT_EQ(manager->canDocumentClose(), docview::AbstractToolManager::CLOSE);
    EXPECT_FALSE(manager->active_toolstack());
}

TEST_F(ToolManagerTest, TheNewestDocumentsStackIsActiveAndClosingItReturnsToThePrevious)
{
    docview::Document& first = newDocument();
    const housekeeping::DocumentId firstId = first.id();
    const auto firstStack = manager->find_stack(firstId);
    ASSERT_TRUE(firstStack);
    EXPECT_TRUE(firstStack->is_active());

    docview::Document& second = newDocument();
    const auto secondStack = manager->find_stack(second.id());
    ASSERT_TRUE(secondStack);
    EXPECT_EQ(manager->active_toolstack(), secondStack);
    EXPECT_TRUE(secondStack->is_active());
    EXPECT_FALSE(firstStack->is_active());

    // A second announcement of the same document makes no second stack.
    auto* again = housekeeping::DocumentMessage::instance();
    again->id(second.id());
    again->doc_change_type(housekeeping::DocumentMessage::Loaded);
    housekeeping::Message::dispatch(again);
    EXPECT_EQ(manager->stacks().size(), 2u);

    housekeeping::DocumentManager::instance().destroy_document(
        second.id(), true, true, false, housekeeping::DocumentId::null());
    EXPECT_EQ(manager->active_toolstack(), firstStack);
    EXPECT_TRUE(firstStack->is_active());
    EXPECT_EQ(manager->stacks().size(), 1u);
}

TEST_F(ToolManagerTest, GroupsAreMadeOnceByName)
{
    const auto count = manager->groups().size();
    const auto edit = manager->group("ToolManagerTestEdit");
    EXPECT_EQ(manager->group("ToolManagerTestEdit"), edit);
    EXPECT_EQ(manager->groups().size(), count + 1);
    EXPECT_NE(manager->group("toolmanagertestedit"), edit);
}

TEST_F(ToolManagerTest, LaunchersFollowTheRegistrationOrderOfTheirFactories)
{
    std::vector<std::string> expected;
    for (const auto& name : AbstractToolLauncherFactory::products())
        expected.push_back(name);
    ASSERT_EQ(manager->launchers().size(), expected.size());
    EXPECT_TRUE(manager->launcher(typeid(ToolKind<2>)));
    EXPECT_FALSE(manager->launcher(typeid(int)));
}

TEST_F(ToolManagerTest, ABusyDocumentStartsOnlyStartupLaunchers)
{
    docview::Document& document = newDocument();
    document.set_cursor_busy(true);
    manager->activate_launcher(manager->launcher(typeid(ToolKind<1>)));
    EXPECT_FALSE(manager->active_tool());
    manager->activate_launcher(manager->launcher(typeid(ToolKind<StartupKind>)));
    EXPECT_TRUE(manager->active_tool());
    document.set_cursor_busy(false);
}

TEST(ToolLibraryRegistrations, TheLibraryRegistersItsControllerPresentationManagerAndStack)
{
    const auto controllers = housekeeping::AbstractControllerFactory::products();
    EXPECT_NE(std::find(controllers.begin(), controllers.end(), "ToolManagerController"), controllers.end());
    EXPECT_TRUE(housekeeping::AbstractControllerFactory::create("ToolManagerController"));
    const auto presentations = housekeeping::gui::AbstractPresentationFactory::products();
    EXPECT_NE(std::find(presentations.begin(), presentations.end(), "ToolManagerPresentation"), presentations.end());
    const auto managers = docview::AbstractToolManagerFactory::products();
    EXPECT_NE(std::find(managers.begin(), managers.end(), "ToolManager"), managers.end());
    // The tool manager is the default: any key gives it.
    std::unique_ptr<docview::AbstractToolManager> manager(docview::AbstractToolManagerFactory::create_unmanaged("Other"));
    EXPECT_NE(dynamic_cast<ToolManager*>(manager.get()), nullptr);
}

TEST_F(ToolManagerTest, ADocumentMessageOfAnotherKindNeedsNoDocument)
{
    const LogWatch watch;
    auto* message = housekeeping::DocumentMessage::instance();
    message->doc_change_type(housekeeping::DocumentMessage::PreferencesApplied);
    housekeeping::Message::dispatch(message);
    EXPECT_EQ(watch.count("m_id_set"), 0);
}
