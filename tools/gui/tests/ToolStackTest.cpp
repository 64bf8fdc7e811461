#include "tools/gui/ToolStack.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractEvent.h"
#include "housekeeping/DocumentManager.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStackFactory.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

namespace {

class ToolStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        ToolManager::instance();
        docview::Document& document = newDocument();
        stack = ToolStack::instance(document.id());
        ASSERT_TRUE(stack);
        calls().clear();
    }
    void TearDown() override
    {
        closeAllDocuments();
        calls().clear();
    }

    template<int N>
    std::shared_ptr<ToolKind<N>> launch(const QString& title, bool temporary = false)
    {
        auto tool = std::make_shared<ToolKind<N>>(title);
        if (temporary)
            tool->makeTemporary();
        nextTool<N>() = tool;
        stack->activate_launcher(std::make_shared<KindLauncher<N>>());
        return tool;
    }

    std::vector<Tool*> order() const
    {
        std::vector<Tool*> tools;
        for (auto it = stack->begin(); it != stack->end(); ++it)
            tools.push_back(it->get());
        return tools;
    }

    static model::SelectionItemList listOf(std::uint64_t id)
    {
        model::SelectionItemList list;
        model::SelectionItem item;
        item.id = model::GeoIdFromInteger(id);
        list.append(item);
        return list;
    }

    std::shared_ptr<ToolStack> stack;
};

} // namespace

TEST_F(ToolStackTest, ANewToolSuspendsTheTopToolAndStartsWithItsWorkList)
{
    auto first = launch<1>("A");
    first->setWorkList(listOf(7), false);
    auto second = launch<2>("B");

    EXPECT_EQ(order(), (std::vector<Tool*> {second.get(), first.get()}));
    EXPECT_EQ(joinedCalls(), "startup:A suspend:A startup:B");
    EXPECT_TRUE(second->is_active());
    EXPECT_FALSE(first->is_active());
    ASSERT_EQ(second->startupList.size(), 1);
    EXPECT_EQ(second->startupList.front().id, model::GeoIdFromInteger(7));
}

TEST_F(ToolStackTest, ATemporaryToolLeavesTheToolBelowActive)
{
    auto first = launch<1>("A");
    auto overlay = launch<2>("T", true);

    EXPECT_EQ(stack->active_tool(), overlay);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(joinedCalls(), "startup:A startup:T");
}

TEST_F(ToolStackTest, LaunchingAToolOnTheStackClicksItOnTopAndRaisesItBelow)
{
    auto first = launch<1>("A");
    auto second = launch<2>("B");
    calls().clear();

    stack->activate_launcher(std::make_shared<KindLauncher<2>>());
    // Clicking the active top tool closes it; B is gone and A is back.
    EXPECT_EQ(joinedCalls(), "clicked:B shutdown:B resume:A");
    EXPECT_EQ(order(), (std::vector<Tool*> {first.get()}));
    EXPECT_TRUE(first->is_active());

    auto third = launch<3>("C");
    calls().clear();
    stack->activate_launcher(std::make_shared<KindLauncher<1>>());
    EXPECT_EQ(order(), (std::vector<Tool*> {first.get(), third.get()}));
    EXPECT_EQ(joinedCalls(), "suspend:C resume:A");
}

TEST_F(ToolStackTest, AToolThatClosesAtStartupHandsItsWorkListToTheToolBelow)
{
    auto first = launch<1>("A");
    auto refusing = std::make_shared<ToolKind<2>>("R");
    refusing->startupAnswer = Tool::Close;
    refusing->setWorkList(listOf(3), false);
    nextTool<2>() = refusing;
    stack->activate_launcher(std::make_shared<KindLauncher<2>>());

    EXPECT_EQ(order(), (std::vector<Tool*> {first.get()}));
    EXPECT_TRUE(first->is_active());
    ASSERT_EQ(first->resumeList.size(), 1);
    EXPECT_EQ(first->resumeList.front().id, model::GeoIdFromInteger(3));
    EXPECT_EQ(joinedCalls(), "startup:A suspend:A startup:R shutdown:R resume:A");
}

TEST_F(ToolStackTest, ALaunchClosesTheAutoClosingToolsOfItsGroupAndTakesTheirWorkList)
{
    auto group = ToolManager::instance().group("ToolStackTestGroup");
    group->addLauncher(ToolManager::instance().launcher(typeid(ToolKind<1>)));
    group->addLauncher(ToolManager::instance().launcher(typeid(ToolKind<2>)));

    auto keeper = launch<3>("Other");
    auto first = launch<1>("A");
    first->setWorkList(listOf(11), false);
    calls().clear();
    auto second = launch<2>("B");

    EXPECT_EQ(order(), (std::vector<Tool*> {second.get(), keeper.get()}));
    EXPECT_EQ(joinedCalls(), "shutdown:A suspend:Other startup:B");
    ASSERT_EQ(second->startupList.size(), 1);
    EXPECT_EQ(second->startupList.front().id, model::GeoIdFromInteger(11));

    group->removeLauncher(ToolManager::instance().launcher(typeid(ToolKind<1>)));
    group->removeLauncher(ToolManager::instance().launcher(typeid(ToolKind<2>)));
}

TEST_F(ToolStackTest, DeactivatingTheTopToolMovesItToTheBottom)
{
    auto r = launch<3>("R");
    auto q = launch<2>("Q");
    auto p = launch<1>("P");
    ASSERT_EQ(order(), (std::vector<Tool*> {p.get(), q.get(), r.get()}));

    EXPECT_TRUE(stack->deactivate_tool(p));
    EXPECT_EQ(order(), (std::vector<Tool*> {q.get(), r.get(), p.get()}));
    EXPECT_TRUE(q->is_active());
    EXPECT_FALSE(p->is_active());
    // Only the active top tool can step back.
    EXPECT_FALSE(stack->deactivate_tool(p));
}

TEST_F(ToolStackTest, DeactivatingTheOnlyToolSuspendsItInPlace)
{
    auto only = launch<1>("A");
    EXPECT_TRUE(stack->deactivate_tool(only));
    EXPECT_EQ(order(), (std::vector<Tool*> {only.get()}));
    EXPECT_FALSE(only->is_active());
}

TEST_F(ToolStackTest, InputGoesDownOnlyPastIgnoringToolsAndActivateDoesNotReorder)
{
    auto lower = launch<1>("Low");
    auto upper = launch<2>("Up");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const docview::AbstractEvent event(&press, docview::AbstractEvent::VIEWPORT_3D);
    calls().clear();

    upper->mouseAnswer = Tool::Handled;
    EXPECT_TRUE(stack->mousePressEvent(nullptr, nullptr, event));
    EXPECT_EQ(joinedCalls(), "mouse:Up");

    calls().clear();
    upper->mouseAnswer = Tool::Ignored;
    lower->mouseAnswer = Tool::Activate;
    EXPECT_TRUE(stack->mousePressEvent(nullptr, nullptr, event));
    EXPECT_EQ(joinedCalls(), "mouse:Up mouse:Low");
    EXPECT_EQ(stack->active_tool(), upper);

    lower->mouseAnswer = Tool::Ignored;
    EXPECT_FALSE(stack->mousePressEvent(nullptr, nullptr, event));
}

TEST_F(ToolStackTest, ANotificationPassActivatesAtMostOneTool)
{
    auto c = launch<3>("C");
    auto b = launch<2>("B");
    auto a = launch<1>("A");
    b->viewCreatedAnswer = Tool::Activate;
    c->viewCreatedAnswer = Tool::Activate;
    calls().clear();

    stack->view_created(docview::ViewId());
    EXPECT_EQ(order(), (std::vector<Tool*> {b.get(), a.get(), c.get()}));
    EXPECT_TRUE(b->is_active());
    EXPECT_FALSE(c->is_active());
    // Every tool saw the notification once.
    EXPECT_EQ(joinedCalls(), "view_created:A view_created:B suspend:A resume:B view_created:C");
}

TEST_F(ToolStackTest, AClosingAnswerRemovesTheToolAndResumesTheNextWithItsWorkList)
{
    auto b = launch<2>("B");
    auto a = launch<1>("A");
    a->setWorkList(listOf(5), false);
    a->viewCreatedAnswer = Tool::Close;
    calls().clear();

    stack->view_created(docview::ViewId());
    EXPECT_EQ(order(), (std::vector<Tool*> {b.get()}));
    EXPECT_TRUE(b->is_active());
    ASSERT_EQ(b->resumeList.size(), 1);
    EXPECT_EQ(b->resumeList.front().id, model::GeoIdFromInteger(5));
}

TEST_F(ToolStackTest, TheStrongestObjectionLastInOrderDecidesTheClose)
{
    EXPECT_EQ(stack->canDocumentClose(), docview::AbstractToolManager::CLOSE);
    auto lower = launch<1>("Low");
    auto upper = launch<2>("Up");
    upper->closeAnswer = docview::AbstractToolManager::SAVE_AND_CLOSE;
    lower->closeAnswer = docview::AbstractToolManager::DO_NOT_CLOSE;
    EXPECT_EQ(stack->canDocumentClose(), docview::AbstractToolManager::DO_NOT_CLOSE);
    upper->closeAnswer = docview::AbstractToolManager::DO_NOT_CLOSE;
    lower->closeAnswer = docview::AbstractToolManager::CLOSE;
    EXPECT_EQ(stack->canDocumentClose(), docview::AbstractToolManager::DO_NOT_CLOSE);
}

TEST_F(ToolStackTest, AViewActivationWhileBusyWaitsForTheEndOfTheBusySpell)
{
    launch<1>("A");
    calls().clear();
    auto& documents = housekeeping::DocumentManager::instance();

    documents.document_busy(stack->id(), true);
    stack->view_activated(docview::ViewId());
    EXPECT_EQ(joinedCalls(), "updating:A");
    documents.document_busy(stack->id(), false);
    EXPECT_EQ(joinedCalls(), "updating:A view_activated:A updated:A");
}

TEST_F(ToolStackTest, RemovingToolsAndAddingThemInTheBackground)
{
    auto b = launch<2>("B");
    auto a = launch<1>("A");
    auto background = std::make_shared<ToolKind<3>>("Bg");
    EXPECT_TRUE(stack->add_tool(background));
    EXPECT_TRUE(stack->add_tool(background));
    EXPECT_EQ(order(), (std::vector<Tool*> {a.get(), b.get(), background.get()}));
    EXPECT_FALSE(background->is_active());

    auto refusing = std::make_shared<ToolKind<3>>("No");
    refusing->startupAnswer = Tool::Ignored;
    EXPECT_FALSE(stack->add_tool(refusing));

    EXPECT_TRUE(stack->remove_tool(a));
    EXPECT_FALSE(stack->remove_tool(a));
    EXPECT_EQ(stack->active_tool(), b);
    EXPECT_TRUE(b->is_active());
    EXPECT_EQ(stack->num_instances(typeid(ToolKind<3>)), 1);
}

TEST_F(ToolStackTest, ClosingTheDocumentShutsEveryToolDown)
{
    launch<2>("B");
    launch<1>("A");
    calls().clear();
    closeAllDocuments();
    EXPECT_EQ(joinedCalls(), "shutdown:A shutdown:B");
}

TEST(ToolStackFactory, AnUnknownProductGivesTheDefaultStack)
{
    EXPECT_NE(ToolStackFactory::create("NoSuchProduct"), nullptr);
    const auto products = ToolStackFactory::products();
    EXPECT_NE(std::find(products.begin(), products.end(), "default"), products.end());
}
