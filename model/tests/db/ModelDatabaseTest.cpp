#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"
#include "model/db/ModelDatabase.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelTestSupport.h"
#include "housekeeping/Message.h"
#include "utilities/Utilities.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

class ChangeCollector : public KeyValueStoreVisitor
{
public:
    bool visit(std::uint64_t, const std::string&, const std::string& value) override
    {
        const QByteArray bytes(value.data(), static_cast<int>(value.size()));
        const auto change = std::dynamic_pointer_cast<DBGeoChangeValue>(DBValue::unserialize(&bytes, QDataStream::Qt_4_6));
        EXPECT_TRUE(change);
        if (change)
            changes[change->geoId().getId()] = { change->changeType(), change->geoTypeString() };
        return true;
    }
    std::map<std::uint64_t, std::pair<int, std::string>> changes;
};

class ProjectDatabase : public ::testing::Test
{
protected:
    ProjectDatabase()
        : m_document(m_model)
        , m_database(&m_model)
    {
    }
    ~ProjectDatabase() override { m_database.shutdown(); }

    std::map<std::uint64_t, std::pair<int, std::string>> recorded()
    {
        ChangeCollector collector;
        std::string from, to;
        DBGeoChangeKey::range(from, to);
        m_database.workDB()->visit(from, to, collector);
        return collector.changes;
    }

    QTemporaryDir m_folder;
    attr_test::TestModel m_model;
    attr_test::OpenDocument m_document;
    ModelDatabase m_database;
};

} // namespace

TEST_F(ProjectDatabase, OpensANewNonAsciiProjectWithLockAndStoreAndReleasesThemOnClose)
{
    const QString project = m_folder.filePath(QStringLiteral("deep/Projekt ü 日本.quarexd/"));
    QSignalSpy opened(&m_database, &ModelDatabase::opened);
    QSignalSpy closing(&m_database, &ModelDatabase::closing);

    m_database.setupProject(project, false);
    ASSERT_TRUE(m_database.projectDB());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(m_database.projectPath(), project);
    EXPECT_TRUE(QFile::exists(project + QStringLiteral("db/CURRENT")));
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("desktop.ini")));
    QFile lock(project + QStringLiteral("lockfile"));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), QString::fromStdString(nquarex::utilities::user_name()).toLatin1());
    lock.close();

    DBStringValue text(QStringLiteral("EPSG:4326"));
    EXPECT_TRUE(m_database.writeValue(DBWKTKey(), text, QDataStream::Qt_4_6));
    EXPECT_TRUE(m_database.readValue(DBWKTKey(), QDataStream::Qt_4_6));

    m_database.close();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(m_database.projectDB(), nullptr);
    EXPECT_TRUE(m_database.projectPath().isEmpty());
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("lockfile")));
    EXPECT_FALSE(m_database.writeValue(DBWKTKey(), text, QDataStream::Qt_4_6));

    // A fresh database on the same folder finds what was stored.
    m_database.setupProject(project, false);
    ASSERT_TRUE(m_database.projectDB());
    const auto back = std::dynamic_pointer_cast<DBStringValue>(m_database.readValue(DBWKTKey(), QDataStream::Qt_4_6));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value(), QStringLiteral("EPSG:4326"));
    m_database.close();
}

TEST_F(ProjectDatabase, AHeldProjectIsRefusedAndItsLockFileLeftAlone)
{
    const QString project = m_folder.filePath(QStringLiteral("held.quarexd/"));
    EXPECT_FALSE(ModelDatabase::isProjectPathLocked(project));
    m_database.setupProject(project, false);
    ASSERT_TRUE(m_database.projectDB());
    EXPECT_TRUE(ModelDatabase::isProjectPathLocked(project));

    attr_test::TestModel otherModel;
    attr_test::OpenDocument otherDocument(otherModel);
    ModelDatabase other(&otherModel);
    mdl_test::LogWatch log;
    other.setupProject(project, false);
    EXPECT_EQ(other.projectDB(), nullptr);
    EXPECT_TRUE(log.contains("FAILED TO LOCK FILE '" + (project + QStringLiteral("lockfile")).toStdString() + "'"));
    other.shutdown();
    EXPECT_TRUE(QFile::exists(project + QStringLiteral("lockfile")));
    EXPECT_TRUE(m_database.projectDB());

    m_database.close();
    EXPECT_FALSE(ModelDatabase::isProjectPathLocked(project));

    // The lock is free but the store cannot be opened.
    const QString broken = m_folder.filePath(QStringLiteral("broken.quarexd/"));
    ASSERT_TRUE(QDir().mkpath(broken));
    QFile blocker(broken + QStringLiteral("db"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(ModelDatabase::isProjectPathLocked(broken));
}

TEST_F(ProjectDatabase, AFolderThatCannotBeCreatedIsReported)
{
    QFile blocker(m_folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    mdl_test::LogWatch log;
    m_database.setupProject(blocker.fileName() + QStringLiteral("/project.quarexd/"), false);
    EXPECT_EQ(m_database.projectDB(), nullptr);
    EXPECT_TRUE(log.contains("FAILED TO CREATE FOLDER"));
}

TEST_F(ProjectDatabase, WorkStoreRecordsTheChangesOfItsOwnDocumentOnly)
{
    m_database.setupWorkPath(m_folder.path() + QLatin1Char('/'));
    ASSERT_TRUE(m_database.workDB());
    ASSERT_TRUE(m_database.workDB()->isOpen());
    m_database.workDB()->writeValue("other|1", "kept");

    auto* own = ModelMessage::instance();
    own->document_id(m_model.id());
    own->insert_geo_change(GeoIdFromInteger(1), ModelMessage::GeoModified);
    own->insert_geo_change(GeoIdFromInteger(2), ModelMessage::GeoInserted);
    own->insert_geo_change(GeoIdFromInteger(3), ModelMessage::GeoErased);
    own->insert_geo_change(GeoIdFromInteger(4), ModelMessage::GeoRefreshed);
    nquarex::housekeeping::Message::dispatch(own);

    auto* foreign = ModelMessage::instance();
    foreign->document_id(nquarex::housekeeping::DocumentId::null());
    foreign->insert_geo_change(GeoIdFromInteger(5), ModelMessage::GeoModified);
    nquarex::housekeeping::Message::dispatch(foreign);

    auto geo = m_model.add_geo(6);
    geo->setShape(nullptr);
    m_database.erase(GeoIdFromInteger(6));
    m_database.markForSaving(GeoIdFromInteger(7));

    const auto changes = recorded();
    const std::map<std::uint64_t, std::pair<int, std::string>> expected {
        { 1, { ModelMessage::GeoModified, "" } },
        { 2, { ModelMessage::GeoInserted, "" } },
        { 6, { ModelMessage::GeoErased, geo->geoTypeString() } },
        { 7, { ModelMessage::GeoModified, "" } },
    };
    EXPECT_EQ(changes, expected);
    EXPECT_FALSE(geo->geoTypeString().empty());

    m_database.clearWorkData();
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(m_database.workDB()->readValue("other|1"), "kept");
}

TEST_F(ProjectDatabase, VersionAndSaverKeyDefaults)
{
    EXPECT_FLOAT_EQ(m_database.version(), 2.2f);
    EXPECT_FLOAT_EQ(ModelDatabase::defaultVersion(), 2.2f);
    EXPECT_EQ(ModelDatabase::defaultSaverKey(), "QUAREX22");
}
