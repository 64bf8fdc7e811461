#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBWriter.h"
#include "model/db/Log.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/tests/AttributeModelFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "DBUtilities.pb.h"

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

class DocumentWriter : public ::testing::Test
{
protected:
    DocumentWriter()
        : m_document(m_model)
    {
        m_model.setupDatabase(QString());
    }
    ~DocumentWriter() override { m_model.close(); }

    QString project(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)) + QLatin1Char('/'); }

    std::vector<std::string> logMessages()
    {
        QList<Log::LogMessageType> types;
        QStringList messages, dates, users;
        m_model.log()->loadPage(Log::markerKey, types, messages, dates, users);
        std::vector<std::string> out;
        for (const QString& m : messages)
            out.push_back(m.toStdString());
        return out;
    }

    QTemporaryDir m_folder;
    Model m_model;
    attr_test::OpenDocument m_document;
};

} // namespace

TEST_F(DocumentWriter, AFirstSaveCreatesTheStoreAndARollBackClosesIt)
{
    DBWriter writer(m_model, project("new.quarexd"), nullptr);
    ASSERT_TRUE(writer.configure());
    ASSERT_TRUE(m_model.modelDatabase().projectDB());
    RKXProtoBuffers::Set set;
    set.set_setid(3);
    set.set_setname("Horizons ü");
    set.set_settype("Horizon");
    DBSetKey key(GeoIdFromInteger(3));
    EXPECT_TRUE(writer.context().writeValue(key, set));
    RKXProtoBuffers::Set back;
    ASSERT_TRUE(back.ParseFromString(m_model.modelDatabase().projectDB()->readValue(key.data())));
    EXPECT_EQ(back.setname(), "Horizons ü");

    EXPECT_TRUE(writer.rollBack());
    EXPECT_EQ(m_model.modelDatabase().projectDB(), nullptr);
    // The context no longer reaches the released store.
    EXPECT_FALSE(writer.context().writeValue(key, set));
}

// Saving in place while the project's store could not be opened must fail
// the save, not report success with nothing written.
TEST_F(DocumentWriter, SavingInPlaceWithoutAStoreFails)
{
    const QString folder = project("held.quarexd");
    attr_test::TestModel holderModel;
    attr_test::OpenDocument holderDocument(holderModel);
    ModelDatabase holder(&holderModel);
    holder.setupProject(folder, false);
    ASSERT_TRUE(holder.projectDB());

    m_model.modelDatabase().setupProject(folder, false);
    ASSERT_EQ(m_model.modelDatabase().projectDB(), nullptr);
    DBWriter writer(m_model, folder, nullptr);
    EXPECT_FALSE(writer.configure());
    EXPECT_EQ(writer.context().errors(), (std::set<int> { ErrOpenDatabase }));
    EXPECT_FALSE(writer.context().summary().isEmpty());
    holder.shutdown();
}

TEST_F(DocumentWriter, MovingAwayAndFailingReturnsToThePreviousProjectWithALogEntry)
{
    const QString first = project("first.quarexd");
    const QString second = project("second.quarexd");
    m_model.modelDatabase().setupProject(first, false);
    ASSERT_TRUE(m_model.startLog());

    DBWriter writer(m_model, second, nullptr);
    ASSERT_TRUE(writer.configure());
    EXPECT_EQ(m_model.modelDatabase().projectPath(), second);
    EXPECT_TRUE(writer.rollBack());
    EXPECT_EQ(m_model.modelDatabase().projectPath(), first);
    ASSERT_TRUE(m_model.modelDatabase().projectDB());
    const auto messages = logMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Failed to save document to '" + second.toStdString() + "'");

    DBWriter copy(m_model, second, nullptr);
    copy.setSaveCopy(true);
    ASSERT_TRUE(copy.configure());
    EXPECT_TRUE(copy.finalize(false));
    EXPECT_EQ(m_model.modelDatabase().projectPath(), first);
}

TEST_F(DocumentWriter, DeletingAnErasedGeoRemovesOnlyItsOwnRecordsAndFiles)
{
    const QString folder = project("p.quarexd");
    DBWriter writer(m_model, folder, nullptr);
    ASSERT_TRUE(writer.configure());
    AbstractKeyValueStore* store = m_model.modelDatabase().projectDB();
    const GeoId erased = GeoIdFromInteger(142);
    const GeoId kept = GeoIdFromInteger(42);
    for (const GeoId& id : { erased, kept }) {
        store->writeValue(DBGeoKey(id).data(), "geo");
        store->writeValue(DBGeoChunkKey(id, "vertex", 0).data(), "chunk");
        store->writeValue(DBGeoChunkKey(id, "vertex", 1).data(), "chunk");
    }
    const QString bucket = folder + QStringLiteral("geos/Horizon/42/");
    ASSERT_TRUE(QDir().mkpath(bucket + QStringLiteral("000000000000142")));
    for (const char* name : { "000000000000142.osgb", "000000000000142.png", "000000000000042.osgb", "000000000000142/x" }) {
        QFile f(bucket + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    const WriterGeoResult result = deleteGeo(writer, erased, "Horizon");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(store->readValue(DBGeoKey(erased).data()), "");
    std::string from, to;
    DBGeoChunkKey::range(erased, from, to);
    EXPECT_EQ(store->count(from, to), 0u);
    DBGeoChunkKey::range(kept, from, to);
    EXPECT_EQ(store->count(from, to), 2u);
    EXPECT_EQ(store->readValue(DBGeoKey(kept).data()), "geo");
    EXPECT_EQ(QDir(bucket).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { QStringLiteral("000000000000042.osgb") });
    EXPECT_TRUE(writer.finalize(false));
}

TEST(WriterGeoResult, ReductionCountsSuccessesAndCollectsFailures)
{
    WriterGeoResult total;
    total.count = 0;
    reduceWriterGeoResult(total, WriterGeoResult());
    WriterGeoResult failed;
    failed.ok = false;
    failed.messages << QStringLiteral("bad");
    reduceWriterGeoResult(total, failed);
    EXPECT_FALSE(total.ok);
    EXPECT_EQ(total.count, 1u);
    EXPECT_EQ(total.messages, QStringList { QStringLiteral("bad") });
}

TEST(DBGeoChunkKey, TextAndRanges)
{
    EXPECT_EQ(DBGeoChunkKey(GeoIdFromInteger(42), "vertex", 2).data(), "chunkgeo|000000000000042|vertex00002");
    std::string from, to;
    DBGeoChunkKey::range(GeoIdFromInteger(42), "vertex", from, to);
    EXPECT_EQ(from, "chunkgeo|000000000000042|vertex00000");
    EXPECT_EQ(to, "chunkgeo|000000000000042|vertex99999");
}
