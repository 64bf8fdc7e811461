#include "docview/ToolMessage.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PresentationManager.h"
#include "tools/gui/AbstractToolLauncher.h"
#include "tools/gui/ToolManagerPresentation.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QObject>

#include <string>
#include <vector>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

// In the system's namespace, so that the slot's parameter type reads as the
// message's signal signature names it.
namespace nquarex {
namespace {

struct Seen {
    housekeeping::DocumentId doc;
    int kind;
    std::string type;
    int listSize;
};

class ToolMessageLog : public QObject
{
    Q_OBJECT

public:
    std::vector<Seen> seen;

    // "<kind>:<tool kind number>" per message, joined with blanks.
    std::string joined() const
    {
        std::string text;
        for (const auto& s : seen) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(s.kind) + ':' + name(s.type);
        }
        return text;
    }

public slots:
    void handle_message(docview::ToolMessage& message)
    {
        seen.push_back({message.doc_id, message.kind, message.tool_type, int(message.work_list.size())});
    }

private:
    static std::string name(const std::string& type)
    {
        if (type == typeid(ToolKind<1>).name())
            return "K1";
        if (type == typeid(ToolKind<2>).name())
            return "K2";
        if (type == typeid(ToolKind<3>).name())
            return "K3";
        if (type == typeid(ToolKind<StartupKind>).name())
            return "K9";
        return "?";
    }
};

} // namespace
} // namespace nquarex

using nquarex::ToolMessageLog;

namespace {

class ToolMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        ToolManager::instance();
        // Stacks start their start-up tools only in the program with windows.
        housekeeping::ApplicationManager::instance().setGuiApp(true);
        ASSERT_TRUE(docview::ToolMessage::subscribe(&log));
    }
    void TearDown() override
    {
        docview::ToolMessage::unsubscribe(&log);
        closeAllDocuments();
        housekeeping::ApplicationManager::instance().setGuiApp(false);
        calls().clear();
    }

    template<int N>
    std::shared_ptr<ToolKind<N>> launch(const std::shared_ptr<ToolStack>& stack, const QString& title)
    {
        auto tool = std::make_shared<ToolKind<N>>(title);
        nextTool<N>() = tool;
        stack->activate_launcher(std::make_shared<KindLauncher<N>>());
        return tool;
    }

    static model::SelectionItemList listOf(std::uint64_t id)
    {
        model::SelectionItemList list;
        model::SelectionItem item;
        item.id = model::GeoIdFromInteger(id);
        list.append(item);
        return list;
    }

    ToolMessageLog log;
};

} // namespace

TEST_F(ToolMessageTest, StartingAndRemovingToolsIsAnnouncedForTheirDocument)
{
    docview::Document& document = newDocument();
    const auto stack = ToolStack::instance(document.id());
    ASSERT_TRUE(stack);
    // The start-up tool starts with the stack.
    EXPECT_EQ(log.joined(), "1:K9");
    log.seen.clear();

    launch<1>(stack, "A");
    auto b = launch<2>(stack, "B");
    EXPECT_EQ(log.joined(), "1:K1 1:K2");
    for (const auto& s : log.seen)
        EXPECT_EQ(s.doc, document.id());
    log.seen.clear();

    // Clicking the active top tool's launcher closes it.
    stack->activate_launcher(std::make_shared<KindLauncher<2>>());
    EXPECT_EQ(log.joined(), "2:K2");
    log.seen.clear();

    // A tool refusing to start is started and taken off again.
    auto refusing = std::make_shared<ToolKind<3>>("R");
    refusing->startupAnswer = Tool::Close;
    nextTool<3>() = refusing;
    stack->activate_launcher(std::make_shared<KindLauncher<3>>());
    EXPECT_EQ(log.joined(), "1:K3 2:K3");
    log.seen.clear();

    auto c = launch<3>(stack, "C");
    ASSERT_TRUE(stack->remove_tool(c));
    EXPECT_EQ(log.joined(), "1:K3 2:K3");
    log.seen.clear();

    // A tool that answers a notification with Close leaves by its own action.
    auto d = launch<2>(stack, "D");
    d->viewCreatedAnswer = Tool::Close;
    log.seen.clear();
    stack->view_created(docview::ViewId());
    EXPECT_EQ(log.joined(), "2:K2");
    log.seen.clear();

    // Closing the document ends every tool still on the stack.
    closeAllDocuments();
    EXPECT_EQ(log.joined(), "2:K1 2:K9");
}

TEST_F(ToolMessageTest, ANotifiedWorkListChangeCarriesTheNewListAndTheToolsDocument)
{
    docview::Document& first = newDocument();
    const auto firstStack = ToolStack::instance(first.id());
    auto tool = launch<1>(firstStack, "A");
    // A second document becomes current; the tool still speaks for its own.
    docview::Document& second = newDocument();
    ASSERT_NE(first.id(), second.id());
    log.seen.clear();

    tool->setWorkList(listOf(4), false);
    EXPECT_TRUE(log.seen.empty());

    tool->setWorkList(listOf(7), true);
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].kind, docview::ToolMessage::work_list_changed);
    EXPECT_EQ(log.seen[0].doc, first.id());
    EXPECT_EQ(log.seen[0].listSize, 1);
    EXPECT_EQ(log.seen[0].type, typeid(ToolKind<1>).name());
}

TEST_F(ToolMessageTest, TheToolManagerRefreshesItsButtonsOnlyForTheActiveDocumentsWorkList)
{
    housekeeping::gui::PresentationManager::instance().init();
    ASSERT_TRUE(ToolManagerPresentation::instance());
    auto* ready = housekeeping::gui::MainWindowMessage::instance();
    ready->m_type = housekeeping::gui::MainWindowMessage::MainWindowReady;
    housekeeping::Message::dispatch(ready);
    ToolManager& manager = ToolManager::instance();
    const auto launcher = manager.launcher(typeid(ToolKind<2>));
    ASSERT_TRUE(launcher && launcher->action());

    docview::Document& first = newDocument();
    auto background = launch<1>(ToolStack::instance(first.id()), "A");
    docview::Document& second = newDocument();
    auto active = launch<3>(ToolStack::instance(second.id()), "C");
    ASSERT_EQ(manager.active_toolstack(), ToolStack::instance(second.id()));

    // A stale button stays stale when a list changes out of sight...
    launcher->action()->setEnabled(false);
    background->setWorkList(listOf(2), true);
    EXPECT_FALSE(launcher->action()->isEnabled());
    // ...and is brought up to date when the active document's list changes.
    active->setWorkList(listOf(2), true);
    EXPECT_TRUE(launcher->action()->isEnabled());
}

#include "ToolMessageTest.moc"
