// The message that asks for a dialog on behalf of an import.

#include "import/RequestDialogMessage.h"
#include "housekeeping/MessageHandler.h"
#include "import/tests/TestImporters.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace nquarex::imp_test {

// In the system's namespace, so that the slot reads
// "handle_message(import::RequestDialogMessage&)".
class DialogRequests : public QObject
{
    Q_OBJECT

public:
    std::vector<std::string> keys;
    std::vector<import::AbstractFileReader*> readers;

public slots:
    void handle_message(import::RequestDialogMessage& message)
    {
        keys.push_back(message.key());
        readers.push_back(message.abstract_file_reader());
    }
};

} // namespace nquarex::imp_test

namespace {

using nquarex::imp_test::DialogRequests;
using nquarex::import::RequestDialogMessage;

RequestDialogMessage* request(nquarex::import::AbstractFileReader* reader, const std::string& key,
    nquarex::housekeeping::AbstractDataInformation* information)
{
    RequestDialogMessage* message = RequestDialogMessage::instance();
    message->init(reader, key, information);
    return message;
}

TEST(RequestDialogMessage, StartsEmptyAndCarriesItsRequest)
{
    const RequestDialogMessage fresh;
    EXPECT_EQ(fresh.key(), "");
    EXPECT_EQ(fresh.abstract_file_reader(), nullptr);
    EXPECT_EQ(fresh.abstract_data_information(), nullptr);

    nquarex::imp_test::TestReader reader("TEXT");
    nquarex::imp_test::TestInformation information("TEXT");
    std::unique_ptr<RequestDialogMessage> message(request(&reader, "TEXT", &information));
    const RequestDialogMessage copy(*message);
    EXPECT_EQ(copy.key(), "TEXT");
    EXPECT_EQ(copy.abstract_file_reader(), &reader);
    EXPECT_EQ(copy.abstract_data_information(), &information);
}

TEST(RequestDialogMessage, ReachesEachSubscriptionOnceUntilUnsubscribed)
{
    nquarex::imp_test::TestReader reader("DXF");
    DialogRequests receiver;
    EXPECT_TRUE(RequestDialogMessage::subscribe(&receiver, Qt::DirectConnection));
    EXPECT_TRUE(RequestDialogMessage::subscribe(
        &receiver, SLOT(handle_message(import::RequestDialogMessage&)), Qt::DirectConnection));
    nquarex::housekeeping::Message::dispatch(request(&reader, "DXF", nullptr));
    EXPECT_EQ(receiver.keys, (std::vector<std::string> {"DXF", "DXF"})) << "subscribed twice, received twice";
    EXPECT_EQ(receiver.readers.front(), &reader);

    EXPECT_TRUE(RequestDialogMessage::unsubscribe(&receiver));
    nquarex::housekeeping::Message::dispatch(request(&reader, "DXF", nullptr));
    EXPECT_EQ(receiver.keys.size(), 2u);
    EXPECT_FALSE(RequestDialogMessage::unsubscribe(&receiver));
}

TEST(RequestDialogMessage, PostedIsDeliveredFromTheEventLoop)
{
    DialogRequests receiver;
    RequestDialogMessage::subscribe(&receiver, Qt::DirectConnection);
    request(nullptr, "VBL", nullptr)->post();
    EXPECT_TRUE(receiver.keys.empty()) << "not during post";
    for (int i = 0; i < 20 && receiver.keys.empty(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(receiver.keys, std::vector<std::string> {"VBL"});
    RequestDialogMessage::unsubscribe(&receiver);
}

TEST(RequestDialogMessage, ReachesAReceiverOnAnotherThreadAsACopy)
{
    QThread thread;
    DialogRequests receiver;
    receiver.moveToThread(&thread);
    thread.start();
    ASSERT_TRUE(RequestDialogMessage::subscribe(&receiver, Qt::QueuedConnection));
    nquarex::housekeeping::Message::dispatch(request(nullptr, "RKX", nullptr));
    RequestDialogMessage::unsubscribe(&receiver);
    // Runs after the queued delivery on the receiver's thread.
    QMetaObject::invokeMethod(
        &receiver, [] {}, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    EXPECT_EQ(receiver.keys, std::vector<std::string> {"RKX"});
}

} // namespace

#include "RequestDialogMessageTest.moc"
