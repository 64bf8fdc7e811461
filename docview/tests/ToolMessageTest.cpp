#include "docview/ToolMessage.h"

#include "housekeeping/Message.h"

#include <gtest/gtest.h>

#include <QObject>

using nquarex::docview::ToolMessage;

// In the system's namespace, so that the slot's parameter type reads as the
// message's signal signature names it.
namespace nquarex {
namespace {

class ToolReceiver : public QObject
{
    Q_OBJECT

public:
    int received = 0;
    int other = 0;
    int lastKind = 0;
    std::string lastType;
    int lastListSize = -1;

public slots:
    void handle_message(docview::ToolMessage& message)
    {
        ++received;
        lastKind = message.kind;
        lastType = message.tool_type;
        lastListSize = message.work_list.size();
    }
    void other_slot(docview::ToolMessage&) { ++other; }
};

// Has no slot for the message.
class Deaf : public QObject
{
    Q_OBJECT
};

struct BaseTool {
    virtual ~BaseTool() = default;
};
struct DerivedTool : BaseTool { };

} // namespace
} // namespace nquarex

using nquarex::Deaf;
using nquarex::ToolReceiver;

TEST(ToolMessage, StartsEmptyAndCarriesItsFieldsToSubscribers)
{
    ToolMessage* message = ToolMessage::instance();
    EXPECT_EQ(message->doc_id, nquarex::housekeeping::DocumentId::null());
    EXPECT_EQ(message->kind, 0);
    EXPECT_TRUE(message->tool_type.empty());
    EXPECT_TRUE(message->work_list.isEmpty());

    ToolReceiver receiver;
    ASSERT_TRUE(ToolMessage::subscribe(&receiver));
    message->kind = ToolMessage::work_list_changed;
    message->tool_type = typeid(nquarex::DerivedTool).name();
    message->work_list.append(nquarex::model::SelectionItem());
    const ToolMessage copy(*message);
    nquarex::housekeeping::Message::dispatch(message);
    EXPECT_EQ(receiver.received, 1);
    EXPECT_EQ(receiver.lastKind, 3);
    EXPECT_EQ(receiver.lastType, typeid(nquarex::DerivedTool).name());
    EXPECT_EQ(receiver.lastListSize, 1);
    EXPECT_EQ(copy.kind, 3);
    EXPECT_EQ(copy.work_list.size(), 1);
    ToolMessage::unsubscribe(&receiver);
}

TEST(ToolMessage, SubscriptionNeedsTheSlotAndEndsWithUnsubscribe)
{
    Deaf deaf;
    EXPECT_FALSE(ToolMessage::subscribe(&deaf));

    ToolReceiver receiver;
    ASSERT_TRUE(ToolMessage::subscribe(&receiver));
    ASSERT_TRUE(ToolMessage::subscribe(&receiver, SLOT(other_slot(docview::ToolMessage&)), Qt::DirectConnection));
    nquarex::housekeeping::Message::dispatch(ToolMessage::instance());
    EXPECT_EQ(receiver.received, 1);
    EXPECT_EQ(receiver.other, 1);

    EXPECT_TRUE(ToolMessage::unsubscribe(&receiver));
    nquarex::housekeeping::Message::dispatch(ToolMessage::instance());
    EXPECT_EQ(receiver.received, 1);
    EXPECT_EQ(receiver.other, 1);
}

TEST(ToolMessage, TypeMatchIsExact)
{
    ToolMessage message;
    message.tool_type = typeid(nquarex::DerivedTool).name();
    EXPECT_TRUE(message.isOfType(typeid(nquarex::DerivedTool)));
    EXPECT_FALSE(message.isOfType(typeid(nquarex::BaseTool)));
    message.tool_type.clear();
    EXPECT_FALSE(message.isOfType(typeid(nquarex::BaseTool)));
}

#include "ToolMessageTest.moc"
