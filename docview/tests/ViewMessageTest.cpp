#include "docview/gui/ViewMessage.h"

#include "housekeeping/Message.h"

#include <gtest/gtest.h>

#include <QObject>

using namespace nquarex::docview;
using namespace nquarex::docview::gui;

// In the system's namespace, so that the slots' parameter types read as the
// messages' signal signatures name them.
namespace nquarex {
namespace {

class Receiver : public QObject
{
    Q_OBJECT

public:
    int views = 0;
    int cursors = 0;
    int lastKind = 0;
    QList<nquarex::model::GeoId> lastGeos;

public slots:
    void handle_message(docview::gui::ViewMessage& message)
    {
        ++views;
        lastKind = message.m_kind;
        lastGeos = message.m_geos;
    }
    void handle_message(docview::gui::CoCursorMessage& message)
    {
        ++cursors;
        lastKind = message.m_kind;
    }
};

} // namespace
} // namespace nquarex

using nquarex::Receiver;

TEST(ViewMessage, ReachesEachSubscriptionUntilUnsubscribed)
{
    Receiver receiver;
    ASSERT_TRUE(ViewMessage::subscribe(&receiver));
    ASSERT_TRUE(ViewMessage::subscribe(&receiver));

    ViewMessage* message = ViewMessage::instance();
    EXPECT_EQ(message->m_kind, 0);
    EXPECT_EQ(message->m_view_id, ViewId::null());
    message->m_kind = ViewMessage::view_snapshot_replaced;
    message->m_geos = {nquarex::model::GeoId::build(3), nquarex::model::GeoId::build(4)};
    nquarex::housekeeping::Message::dispatch(message);
    EXPECT_EQ(receiver.views, 2);
    EXPECT_EQ(receiver.lastKind, 12);
    ASSERT_EQ(receiver.lastGeos.size(), 2);
    EXPECT_EQ(receiver.lastGeos[1], nquarex::model::GeoId::build(4));

    EXPECT_TRUE(ViewMessage::unsubscribe(&receiver));
    nquarex::housekeeping::Message::dispatch(ViewMessage::instance());
    EXPECT_EQ(receiver.views, 2);
    EXPECT_EQ(receiver.cursors, 0);
}

TEST(CoCursorMessage, CarriesItsPointToSubscribersOnly)
{
    Receiver receiver;
    ASSERT_TRUE(CoCursorMessage::subscribe(&receiver));
    CoCursorMessage* message = CoCursorMessage::instance();
    message->m_kind = CoCursorMessage::cursor_position;
    message->m_x = 1.5;
    nquarex::housekeeping::Message::dispatch(message);
    EXPECT_EQ(receiver.cursors, 1);
    EXPECT_EQ(receiver.lastKind, 4);
    EXPECT_EQ(receiver.views, 0);
    CoCursorMessage::unsubscribe(&receiver);
}

#include "ViewMessageTest.moc"
