#include "housekeeping/ApplicationMessage.h"
#include "housekeeping/FilesInsertMessage.h"
#include "housekeeping/MessageHandler.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Receivers live in the system's namespace, so that their slots carry the
// signature form "handle_message(housekeeping::Kind&)".
namespace nquarex {

// Records every delivered FilesInsertMessage as (document, first file, thread)
// and quits the given loop once it has seen the expected number.
class FilesReceiver : public QObject
{
    Q_OBJECT

public:
    struct Delivery
    {
        std::uint64_t document;
        std::string file;
        QThread* thread;
    };

    std::vector<Delivery> deliveries;
    std::function<void(housekeeping::FilesInsertMessage&)> onMessage;
    QEventLoop* loop = nullptr;
    std::size_t expected = 0;

public slots:
    void handle_message(housekeeping::FilesInsertMessage& msg)
    {
        deliveries.push_back({msg.documentId().getId(),
            msg.files().empty() ? std::string() : msg.files().front(), QThread::currentThread()});
        if (onMessage)
            onMessage(msg);
        if (loop && deliveries.size() >= expected)
            loop->quit();
    }
};

class ApplicationReceiver : public QObject
{
    Q_OBJECT

public:
    int count = 0;
    housekeeping::ApplicationMessage::OpType lastOp = housekeeping::ApplicationMessage::NoOperation;

public slots:
    void handle_message(housekeeping::ApplicationMessage& msg)
    {
        ++count;
        lastOp = msg.opType();
    }
    void other_slot(housekeeping::ApplicationMessage&) { count += 100; }
};

} // namespace nquarex

namespace {

using nquarex::ApplicationReceiver;
using nquarex::FilesReceiver;
using nquarex::housekeeping::ApplicationMessage;
using nquarex::housekeeping::DocumentId;
using nquarex::housekeeping::FilesInsertMessage;
using nquarex::housekeeping::Message;
using nquarex::housekeeping::MessageHandler;

FilesInsertMessage* filesMessage(std::uint64_t document, const std::string& file)
{
    FilesInsertMessage* msg = FilesInsertMessage::instance();
    msg->documentId(DocumentId::build(document));
    std::vector<std::string> files {file};
    msg->files(files);
    return msg;
}

// Runs the event loop until the receiver has its deliveries, at most 10 s.
void runUntilDelivered(FilesReceiver& receiver, std::size_t expected)
{
    if (receiver.deliveries.size() >= expected)
        return;
    QEventLoop loop;
    receiver.loop = &loop;
    receiver.expected = expected;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    receiver.loop = nullptr;
}

QTimer* handlerTimer()
{
    return MessageHandler::instance().findChild<QTimer*>();
}

class MessageDelivery : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FilesInsertMessage::subscribe(&receiver)); }
    void TearDown() override { FilesInsertMessage::unsubscribe(&receiver); }

    FilesReceiver receiver;
};

TEST(Messages, StartWithTheirEmptyValues)
{
    ApplicationMessage application;
    EXPECT_EQ(application.opType(), ApplicationMessage::NoOperation);
    FilesInsertMessage files;
    EXPECT_EQ(files.documentId(), DocumentId::null());
    EXPECT_TRUE(files.files().empty());

    files.documentId(DocumentId::build(4));
    std::vector<std::string> names {"file:///a", "file:///b"};
    files.files(names);
    const FilesInsertMessage copy(files);
    EXPECT_EQ(copy.documentId(), DocumentId::build(4));
    EXPECT_EQ(copy.files(), names);
}

TEST(Messages, DispatchDeliversAtOnceAndDeletesTheMessage)
{
    ApplicationReceiver receiver;
    ASSERT_TRUE(ApplicationMessage::subscribe(&receiver));
    ApplicationMessage* msg = ApplicationMessage::instance();
    msg->opType(ApplicationMessage::PreferencesChanged);
    bool deleted = false;
    QObject::connect(msg, &QObject::destroyed, [&deleted] { deleted = true; });
    Message::dispatch(msg);
    EXPECT_EQ(receiver.count, 1);
    EXPECT_EQ(receiver.lastOp, ApplicationMessage::PreferencesChanged);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(ApplicationMessage::unsubscribe(&receiver));
}

TEST(Messages, DispatchWithoutSubscribersOnlyDeletes)
{
    FilesInsertMessage* msg = filesMessage(1, "nobody");
    bool deleted = false;
    QObject::connect(msg, &QObject::destroyed, [&deleted] { deleted = true; });
    Message::dispatch(msg);
    EXPECT_TRUE(deleted);
}

TEST(Messages, DispatchOfNullIsLoggedAsFailedCheck)
{
    hk_test::LogWatch log;
    Message::dispatch(nullptr);
    EXPECT_TRUE(log.contains("ASSERT FAILED in "));
    EXPECT_TRUE(log.contains(": msg\n"));
}

TEST(Messages, SubscriptionsCanBeUndoneAndRefused)
{
    ApplicationReceiver receiver;
    EXPECT_FALSE(ApplicationMessage::unsubscribe(&receiver));
    // FilesReceiver has no slot for application messages.
    FilesReceiver wrong;
    EXPECT_FALSE(ApplicationMessage::subscribe(&wrong));
    // A slot named by its signature.
    EXPECT_TRUE(ApplicationMessage::subscribe(
        &receiver, SLOT(other_slot(housekeeping::ApplicationMessage&)), Qt::AutoConnection));
    Message::dispatch(ApplicationMessage::instance());
    EXPECT_EQ(receiver.count, 100);
    EXPECT_TRUE(ApplicationMessage::unsubscribe(&receiver));
    Message::dispatch(ApplicationMessage::instance());
    EXPECT_EQ(receiver.count, 100);
}

TEST_F(MessageDelivery, PostedMessagesArriveInOrderAndAreDeletedAfterDelivery)
{
    std::vector<std::string> events;
    receiver.onMessage
        = [&events](FilesInsertMessage& msg) { events.push_back("deliver " + msg.files().front()); };
    for (const char* name : {"a", "b", "c"}) {
        FilesInsertMessage* msg = filesMessage(1, name);
        QObject::connect(
            msg, &QObject::destroyed, [&events, name] { events.push_back(std::string("delete ") + name); });
        msg->post();
    }
    EXPECT_TRUE(events.empty()) << "posting never delivers at once";
    runUntilDelivered(receiver, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "deliver a", "delete a", "deliver b", "delete b", "deliver c", "delete c"}));
    EXPECT_FALSE(handlerTimer()->isActive());
}

TEST_F(MessageDelivery, AMessagePostedByAReceiverArrivesLastInTheSameRun)
{
    receiver.onMessage = [](FilesInsertMessage& msg) {
        if (msg.files().front() == "first")
            filesMessage(2, "posted by receiver")->post();
    };
    filesMessage(1, "first")->post();
    filesMessage(1, "second")->post();
    runUntilDelivered(receiver, 3);
    ASSERT_EQ(receiver.deliveries.size(), 3u);
    EXPECT_EQ(receiver.deliveries[0].file, "first");
    EXPECT_EQ(receiver.deliveries[1].file, "second");
    EXPECT_EQ(receiver.deliveries[2].file, "posted by receiver");
}

TEST_F(MessageDelivery, ANullMessageInTheQueueIsLoggedAndSkipped)
{
    hk_test::LogWatch log;
    MessageHandler::instance().post(nullptr);
    filesMessage(1, "after null")->post();
    runUntilDelivered(receiver, 1);
    ASSERT_EQ(receiver.deliveries.size(), 1u);
    EXPECT_TRUE(log.contains("ASSERT FAILED in "));
}

// Posts from worker threads reach the GUI thread without any post made
// there, each thread's messages in its posting order.
TEST_F(MessageDelivery, PostsFromWorkerThreadsAreDrainedInOrderOnTheGuiThread)
{
    constexpr int threads = 4;
    constexpr int perThread = 50;
    std::vector<std::thread> workers;
    for (int t = 1; t <= threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                filesMessage(t, std::to_string(i))->post();
        });
    }
    for (auto& worker : workers)
        worker.join();
    runUntilDelivered(receiver, threads * perThread);

    ASSERT_EQ(receiver.deliveries.size(), static_cast<std::size_t>(threads * perThread));
    std::vector<int> next(threads + 1, 0);
    for (const auto& delivery : receiver.deliveries) {
        EXPECT_EQ(delivery.thread, QCoreApplication::instance()->thread());
        EXPECT_EQ(delivery.file, std::to_string(next[delivery.document])) << "thread " << delivery.document;
        ++next[delivery.document];
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(handlerTimer()->isActive());
}

// A message dispatched on a worker reaches a receiver of the GUI thread as a
// copy through a queued connection, after the original is gone.
TEST_F(MessageDelivery, ADispatchFromAWorkerReachesTheGuiThreadAsACopy)
{
    std::thread([] { Message::dispatch(filesMessage(5, "from worker")); }).join();
    runUntilDelivered(receiver, 1);
    ASSERT_EQ(receiver.deliveries.size(), 1u);
    EXPECT_EQ(receiver.deliveries[0].file, "from worker");
    EXPECT_EQ(receiver.deliveries[0].document, 5u);
    EXPECT_EQ(receiver.deliveries[0].thread, QCoreApplication::instance()->thread());
}

// A single post from a worker while the GUI thread waits in its event loop.
TEST_F(MessageDelivery, ALonePostFromAWorkerIsNotLeftWaiting)
{
    QEventLoop loop;
    receiver.loop = &loop;
    receiver.expected = 1;
    std::thread worker;
    QTimer::singleShot(0, [&worker] { worker = std::thread([] { filesMessage(9, "alone")->post(); }); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    worker.join();
    ASSERT_EQ(receiver.deliveries.size(), 1u);
    EXPECT_EQ(receiver.deliveries[0].file, "alone");
}

} // namespace

#include "MessageTest.moc"
