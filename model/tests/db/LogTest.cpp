#include "housekeeping/AbstractCommand.h"
#include "housekeeping/CommandMessage.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/Message.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/Log.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/tests/AttributeModelFixture.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "DBUtilities.pb.h"

using namespace nquarex::model;
namespace hk = nquarex::housekeeping;

namespace {

class NamedCommand : public hk::AbstractCommand
{
public:
    NamedCommand(hk::DocumentId document, const std::string& name, const std::string& description)
        : AbstractCommand(document, name)
    {
        setDescription(description);
    }
    void rollback() override { }
    void remember() override { }
    void do_command() override { }
    void undo_command() override { }
};

// A model of a document with an open project and its activity log.
class ActivityLog : public ::testing::Test
{
protected:
    ActivityLog()
        : m_document(m_model)
    {
        m_model.setupDatabase(QString());
        m_model.modelDatabase().setupProject(m_folder.filePath(QStringLiteral("p.quarexd/")), false);
        m_model.startLog();
    }
    ~ActivityLog() override { m_model.close(); }

    std::vector<RKXProtoBuffers::LogEntry> entries()
    {
        class All : public KeyValueStoreVisitor
        {
        public:
            bool visit(std::uint64_t, const std::string&, const std::string& value) override
            {
                RKXProtoBuffers::LogEntry entry;
                EXPECT_TRUE(entry.ParseFromString(value));
                list.push_back(entry);
                return true;
            }
            std::vector<RKXProtoBuffers::LogEntry> list;
        } all;
        m_model.modelDatabase().projectDB()->visit(Log::firstKey, Log::markerKey, all);
        return all.list;
    }

    void command(hk::CommandMessage::CommandType type, hk::DocumentId document)
    {
        NamedCommand cmd(document, "Move", "3 geos");
        auto* message = new hk::CommandMessage;
        message->command(&cmd);
        message->command_type(type);
        message->document_id(document);
        hk::Message::dispatch(message);
    }

    QTemporaryDir m_folder;
    Model m_model;
    attr_test::OpenDocument m_document;
};

} // namespace

TEST_F(ActivityLog, CommandsAreLoggedDoneUndoneAndDoneAgainForTheOwnDocumentOnly)
{
    ASSERT_TRUE(m_model.log());
    ASSERT_TRUE(m_model.log()->subscribed());
    command(hk::CommandMessage::Done, m_model.id());
    command(hk::CommandMessage::Undone, m_model.id());
    command(hk::CommandMessage::Done, m_model.id());
    command(hk::CommandMessage::Failed, m_model.id());
    command(hk::CommandMessage::Done, hk::DocumentId::null());

    const auto all = entries();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].message(), "DO command 'Move':\n3 geos");
    EXPECT_EQ(all[1].message(), "UNDO command 'Move':\n3 geos");
    EXPECT_EQ(all[2].message(), "DO command 'Move':\n3 geos");
    EXPECT_EQ(all[0].messagetype(), RKXProtoBuffers::LogEntry::LOG_COMMAND);
    EXPECT_EQ(m_model.modelDatabase().projectDB()->readValue(Log::markerKey), "marker");
}

TEST_F(ActivityLog, ShutdownDropsOnlyTheCommandsAfterTheNewestSave)
{
    auto log = m_model.log();
    ASSERT_TRUE(log->log(QStringLiteral("older"), Log::eLogCommand));
    ASSERT_TRUE(log->log(QStringLiteral("journal"), Log::eLogInformation));
    auto* saved = new hk::DocumentMessage;
    saved->id(m_model.id());
    saved->doc_change_type(static_cast<hk::DocumentMessage::DocChangeType>(3));
    hk::Message::dispatch(saved);
    ASSERT_TRUE(log->log(QStringLiteral("later 1"), Log::eLogCommand));
    ASSERT_TRUE(log->log(QStringLiteral("later 2"), Log::eLogCommand));
    ASSERT_EQ(entries().size(), 5u);

    log->shutdown();
    std::vector<std::string> left;
    for (const auto& entry : entries())
        left.push_back(entry.message());
    EXPECT_EQ(left, (std::vector<std::string> { "older", "journal", "Document saved" }));
}

// Entries written faster than the clock ticks keep their own keys.
TEST_F(ActivityLog, PagesOf51NewestFirstWithoutGapsOrRepeats)
{
    auto log = m_model.log();
    QSignalSpy changed(log.get(), &Log::logChanged);
    for (int i = 0; i < 120; ++i)
        ASSERT_TRUE(log->log(QString::number(i), Log::eLogInformation));
    EXPECT_EQ(changed.count(), 120);

    std::vector<int> sizes;
    QStringList seen;
    std::string key = Log::markerKey;
    for (int page = 0; page < 4; ++page) {
        QList<Log::LogMessageType> types;
        QStringList messages, dates, users;
        key = log->loadPage(key, types, messages, dates, users);
        if (messages.isEmpty())
            break;
        sizes.push_back(messages.size());
        seen += messages;
        EXPECT_EQ(types.size(), messages.size());
        EXPECT_EQ(types.front(), Log::eLogInformation);
    }
    EXPECT_EQ(sizes, (std::vector<int> { 51, 51, 18 }));
    ASSERT_EQ(seen.size(), 120);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(seen.at(i), QString::number(119 - i));
}

TEST_F(ActivityLog, NothingIsWrittenWithoutAnOpenProject)
{
    m_model.modelDatabase().close();
    Log log(&m_model);
    QSignalSpy changed(&log, &Log::logChanged);
    EXPECT_FALSE(log.log(QStringLiteral("x"), Log::eLogCommand));
    EXPECT_EQ(changed.count(), 0);
    log.setup();
    EXPECT_FALSE(log.subscribed());
}

TEST_F(ActivityLog, LevelIsPersistedAndReadByTheNextLog)
{
    m_model.log()->setLogLevel(Log::LogLevelVerbose);
    EXPECT_EQ(QSettings().value(QStringLiteral("logLevel")).toInt(), 2);
    Log next(&m_model);
    EXPECT_EQ(next.logLevel(), Log::LogLevelVerbose);
    m_model.log()->setLogLevel(Log::LogLevelNormal);
}
