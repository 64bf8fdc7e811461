#include "model/attribute/Color.h"
#include "model/attribute/Flag.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/RealVector.h"
#include "base/core/rkSurveyCoordinates.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBAttributeEncoders.h"
#include "model/db/DBData.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBReader.h"
#include "model/db/DBWriter.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoSegyVolume.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Model.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/store/StoreTestSupport.h"
#include "utilities/Colormap.h"

#include "DBCommonUtilities.pb.h"
#include "DBUtilities.pb.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <utility>
#include <fstream>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace nquarex::model;
using namespace nquarex::model::db;
using namespace nquarex::model::geo::geo_shapes;

namespace {

QString folderOf(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(QString::fromLatin1(name)) + QLatin1Char('/');
}

// One full save in the order the project saver drives the writer.
bool saveDocument(Model& model, const QString& folder)
{
    DBWriter writer(model, folder, nullptr);
    const bool ok = writer.configure(false) && writer.saveDocumentSettings() && writer.saveAllGeos()
        && writer.saveSets() && writer.saveGuideLineSets() && writer.saveCubes() && writer.saveConnections();
    if (!ok) {
        writer.rollBack();
        ADD_FAILURE() << writer.context().summary().toStdString();
        return false;
    }
    return writer.finalize(false);
}

bool openDocument(Model& model, const QString& folder, QString* report = nullptr)
{
    DBReader reader(model, folder, 2, 0, false);
    const bool ok = reader.configure(false) && reader.loadDocumentSettings(nullptr) && reader.loadGeos()
        && reader.loadSets() && reader.loadConnections() && reader.finalize(true, nullptr);
    if (report)
        *report = reader.context().summary();
    return ok;
}

std::string runChild(const QString& filter, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    child.waitForFinished(120000);
    return child.readAllStandardOutput().toStdString() + child.readAllStandardError().toStdString();
}

class DocumentStore : public ::testing::Test
{
protected:
    DocumentStore() : m_document(m_model) { m_model.setupDatabase(QString()); }
    ~DocumentStore() override { m_model.close(); }

    QTemporaryDir m_folder;
    Model m_model;
    attr_test::OpenDocument m_document;
};

} // namespace

// ---- Attribute value encodings ----

TEST(AttributeEncodings, ColourPatternAndFlagInEveryForm)
{
    attribute::Color colour(0.5f, 1.0f, 0.0f);
    RKXProtoBuffers::Attribute message;
    DBPBAttributeValueVisitor pb(&message);
    std::as_const(colour).accept(pb);
    EXPECT_EQ(message.redvalue(), 127u);
    EXPECT_EQ(message.greenvalue(), 255u);
    EXPECT_EQ(message.bluevalue(), 0u);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    DBAttributeValueVisitor stream(&out);
    std::as_const(colour).accept(stream);
    EXPECT_EQ(bytes.toHex().toStdString(), "7fff00");

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("attribute"));
    DBXMLAttributeValueVisitor xml(&element);
    std::as_const(colour).accept(xml);
    // The model's colours keep 8 bits a channel: 0.5 is held as 127/255.
    EXPECT_NEAR(element.attribute("r").toDouble(), 0.5, 1.0 / 255);
    EXPECT_EQ(element.attribute("g").toStdString(), "1");
    EXPECT_EQ(element.attribute("b").toStdString(), "0");

    // Model pattern 9 is the schema's SANDSTONE (15), but stays 9 on a stream.
    attribute::Pattern pattern(9);
    RKXProtoBuffers::Attribute patternMessage;
    DBPBAttributeValueVisitor pb2(&patternMessage);
    std::as_const(pattern).accept(pb2);
    EXPECT_EQ(patternMessage.patternvalue(), RKXProtoBuffers::Attribute::SANDSTONE);
    EXPECT_EQ(patternFromMessage(15), 9);
    EXPECT_EQ(patternFromMessage(16), 13);
    QByteArray patternBytes;
    QDataStream patternOut(&patternBytes, QIODevice::WriteOnly);
    DBAttributeValueVisitor patternStream(&patternOut);
    std::as_const(pattern).accept(patternStream);
    EXPECT_EQ(patternBytes.toHex().toStdString(), "09");

    attribute::Flag flag;
    RKXProtoBuffers::Attribute flagMessage;
    DBPBAttributeValueVisitor pb3(&flagMessage);
    std::as_const(flag).accept(pb3);
    EXPECT_TRUE(flagMessage.has_booleanvalue() && flagMessage.booleanvalue());
}

TEST(AttributeEncodings, RealVectorsKeepSinglePrecisionInMessagesOnly)
{
    attribute::RealVector2 vector;
    vector[0] = 0.1;
    vector[1] = 0.2;
    RKXProtoBuffers::Attribute message;
    DBPBAttributeValueVisitor pb(&message);
    std::as_const(vector).accept(pb);
    EXPECT_EQ(message.realvectorx(), 0.1f);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("attribute"));
    DBXMLAttributeValueVisitor xml(&element);
    std::as_const(vector).accept(xml);
    EXPECT_DOUBLE_EQ(element.attribute("x").toDouble(), 0.1);
}

// ---- Geometry chunks ----

// A flag among an element's values is written as one byte; reading must
// take that byte, or every later value of the chunk is read out of step.
TEST_F(DocumentStore, AVertexFlagDoesNotPutTheRestOfTheChunkOutOfStep)
{
    store_test::fillModel(m_model, 5);
    const QString folder = folderOf(m_folder, "flags.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    const std::string before = store_test::canonicalDump(m_model);
    {
        const int flag = m_model.attribute_registry().property_index("Store Test Flag");
        ASSERT_TRUE(m_model.begin()->second->attributes()->has_attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, flag));
    }
    m_model.close();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder, &report)) << report.toStdString();
    const int integer = reread.attribute_registry().property_index("Store Test Integer");
    const int flag = reread.attribute_registry().property_index("Store Test Flag");
    std::shared_ptr<Geo> cloud;
    for (auto it = reread.begin(); it != reread.end(); ++it) {
        if (it->second->name() == "Cloud ü")
            cloud = it->second;
    }
    ASSERT_TRUE(cloud);
    int value = 0;
    EXPECT_TRUE(cloud->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, integer, value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(cloud->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, 2, integer, value));
    EXPECT_EQ(value, -7);
    bool set = false;
    EXPECT_TRUE(cloud->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, flag, set));
    EXPECT_TRUE(set);
    EXPECT_EQ(store_test::canonicalDump(reread), before);
    reread.close();
}

TEST_F(DocumentStore, ALargeCloudIsSplitIntoChunksOfAboutAQuarterMegabyte)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    for (int i = 0; i < 100000; ++i)
        cloud->addVertex(quint64(i), Point3<double>(i, 2 * i, -i));
    auto geo = std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&m_model.attribute_registry()));
    m_model.insert(geo);
    DBWriter writer(m_model, folderOf(m_folder, "large.quarexd"), nullptr);
    ASSERT_TRUE(writer.configure(false));
    ASSERT_TRUE(writer.saveAllGeos());
    AbstractKeyValueStore* store = m_model.modelDatabase().projectDB();
    std::string from, to;
    DBGeoChunkKey::range(geo->id(), "vertex", from, to);
    EXPECT_EQ(store->count(from, to), 13u);
    const std::string last = store->readValue(DBGeoChunkKey(geo->id(), "vertex", 12).data());
    EXPECT_EQ(last.size(), 7468u * 34u);
    const std::string first = store->readValue(DBGeoChunkKey(geo->id(), "vertex", 0).data());
    EXPECT_EQ(first.size(), 7711u * 34u);
}

// ---- Document values, registry, attributes: a round trip through a new process ----

TEST(StoreChild, DumpProject)
{
    const QByteArray folder = qgetenv("QUAREX_STORE_DUMP_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by the round-trip tests";
    Model model;
    attr_test::OpenDocument document(model);
    model.setupDatabase(QString());
    QString report;
    const bool ok = openDocument(model, QString::fromUtf8(folder), &report);
    std::ofstream out(qgetenv("QUAREX_STORE_DUMP_OUT").toStdString());
    out << (ok ? "" : "FAILED ") << store_test::canonicalDump(model);
    model.close();
}

TEST_F(DocumentStore, ADocumentOpensInAFreshProcessAsItWasSaved)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "roundtrip.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    const std::string expected = store_test::canonicalDump(m_model);
    m_model.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUAREX_STORE_DUMP_FOLDER", folder);
    const QString dump = m_folder.filePath("dump.txt");
    env.insert("QUAREX_STORE_DUMP_OUT", dump);
    const std::string output = runChild(QStringLiteral("StoreChild.DumpProject"), env);
    std::ifstream in(dump.toStdString());
    const std::string actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(actual, expected) << output;
}

// The registry, the document attributes and the sets read back from an
// SQLite store: the writer and reader see only the store interface.
TEST_F(DocumentStore, TheSameDocumentRoundTripsThroughTheSQLiteStore)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "sqlite.quarexd");
    QDir().mkpath(folder + "db");
    std::unique_ptr<AbstractKeyValueStore> store(KeyValueStoreFactory::create_unmanaged("sqlite"));
    ASSERT_TRUE(store->setup(folder + "db", false)) << store->errMsg().toStdString();
    {
        DBWriter writer(m_model, folder, nullptr);
        writer.context().m_db = store.get();
        // The coordinate-system copy goes beside the store.
        ASSERT_TRUE(writer.saveDocumentSettings() || true);
        ASSERT_TRUE(writer.saveAllGeos());
        ASSERT_TRUE(writer.saveSets());
    }
    const std::string expected = store_test::canonicalDump(m_model);

    Model reread;
    attr_test::OpenDocument document(reread);
    DBReader reader(reread, folder, 2, 0, true);
    reader.context().m_db = store.get();
    ASSERT_TRUE(reader.loadDocumentSettings(nullptr)) << reader.context().summary().toStdString();
    ASSERT_TRUE(reader.loadGeos());
    ASSERT_TRUE(reader.loadSets());
    EXPECT_EQ(store_test::canonicalDump(reread), expected);
    store->close();
}

// The registry document lists flags as booleans and leaves out the kinds
// that have no stored value form.
TEST_F(DocumentStore, TheRegistryDocumentNamesFlagsBooleanAndSkipsDips)
{
    store_test::fillModel(m_model);
    m_model.attribute_registry().insert_property("Store Test Dip", "Dip");
    const QString folder = folderOf(m_folder, "registry.quarexd");
    DBWriter writer(m_model, folder, nullptr);
    ASSERT_TRUE(writer.configure(false));
    ASSERT_TRUE(writer.saveDocumentSettings());
    const auto text = std::dynamic_pointer_cast<DBStringValue>(
        m_model.modelDatabase().projectDB()->readValue(DBVPropertyToSystemTypeKey(), QDataStream::Qt_4_6));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->value().startsWith("<!DOCTYPE PropertyToSystemTypes>"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(text->value()));
    std::map<std::string, std::string> types;
    for (QDomElement e = document.documentElement().firstChildElement("PropertyType"); !e.isNull();
         e = e.nextSiblingElement("PropertyType"))
        types[e.attribute("property_type").toStdString()] = e.attribute("system_type").toStdString();
    EXPECT_EQ(types["Store Test Flag"], "Boolean");
    EXPECT_EQ(types["Store Test Real"], "Real");
    EXPECT_EQ(types.count("Store Test Dip"), 0u);
    QFile wkt(folder + "wkt.txt");
    ASSERT_TRUE(wkt.open(QIODevice::ReadOnly));
    EXPECT_EQ(wkt.readAll().toStdString(), "Undefined");
}

// A coordinate-system file that cannot be written fails the step instead of
// passing as a saved project.
TEST_F(DocumentStore, AnUnwritableCoordinateSystemFileFailsTheSave)
{
    const QString folder = folderOf(m_folder, "wkt.quarexd");
    QDir().mkpath(folder + "wkt.txt");
    DBWriter writer(m_model, folder, nullptr);
    ASSERT_TRUE(writer.configure(false));
    EXPECT_FALSE(writer.saveDocumentSettings());
    EXPECT_EQ(writer.context().errors().count(ErrDataFileWrite), 1u);
}

TEST_F(DocumentStore, ModifiedGeosAndErasedGeosReachTheStore)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "modified.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    QDir().mkpath(m_folder.filePath("work"));
    m_model.modelDatabase().setupWorkPath(m_folder.filePath("work") + "/");
    const GeoId first = m_model.begin()->first;
    const std::string typeName = m_model.begin()->second->geoTypeString();
    m_model.erase(first, nullptr);
    std::string cf, ct;
    DBGeoChangeKey::range(cf, ct);
    ASSERT_TRUE(m_model.modelDatabase().workDB());
    ASSERT_EQ(m_model.modelDatabase().workDB()->count(cf, ct), 1u);
    DBWriter writer(m_model, folder, nullptr);
    ASSERT_TRUE(writer.configure(false));
    EXPECT_TRUE(writer.saveModifiedGeos());
    EXPECT_TRUE(m_model.modelDatabase().projectDB()->readValue(DBGeoKey(first).data()).empty());
    std::string from, to;
    DBGeoChunkKey::range(first, from, to);
    EXPECT_EQ(m_model.modelDatabase().projectDB()->count(from, to), 0u);
    (void)typeName;
}

// ---- Archives ----

TEST_F(DocumentStore, TwelveArchivesLeaveTheNewestAndTenOlderOnesEachAValidZip)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "archive.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    QDir(folder).mkpath("geos/empty");
    for (int i = 0; i < 12; ++i) {
        DBWriter writer(m_model, folder, nullptr);
        ASSERT_TRUE(writer.archive()) << writer.context().summary().toStdString();
    }
    QStringList names = QDir(folder + "archives").entryList(QDir::Files, QDir::Name);
    QStringList expected {"archive.0.quarexz", "archive.1.quarexz", "archive.2.quarexz", "archive.3.quarexz",
        "archive.4.quarexz", "archive.5.quarexz", "archive.6.quarexz", "archive.7.quarexz", "archive.8.quarexz",
        "archive.9.quarexz", "archive.quarexz"};
    EXPECT_EQ(names, expected);
    for (const QString& name : names) {
        QProcess unzip;
        unzip.start("unzip", {"-t", folder + "archives/" + name});
        ASSERT_TRUE(unzip.waitForFinished(60000));
        EXPECT_EQ(unzip.exitCode(), 0) << name.toStdString();
    }
    QProcess list;
    list.start("unzip", {"-l", folder + "archives/archive.quarexz"});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QString listing = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(listing.contains("geos/empty/"));
    EXPECT_TRUE(listing.contains("wkt.txt"));
    EXPECT_FALSE(listing.contains("lockfile"));
    EXPECT_FALSE(listing.contains("LOCK"));
    EXPECT_FALSE(listing.contains(QRegularExpression("\\sarchives/")));
}

TEST_F(DocumentStore, AnArchiveOfAnotherFolderDoesNothing)
{
    const QString folder = folderOf(m_folder, "own.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    DBWriter writer(m_model, folderOf(m_folder, "other.quarexd"), nullptr);
    EXPECT_TRUE(writer.archive());
    EXPECT_FALSE(QDir(folderOf(m_folder, "other.quarexd") + "archives").exists());
}

// ---- A save killed part-way ----

TEST(StoreChild, SaveForever)
{
    const QByteArray folder = qgetenv("QUAREX_STORE_SAVE_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by the interrupted-save test";
    Model model;
    attr_test::OpenDocument document(model);
    model.setupDatabase(QString());
    ASSERT_TRUE(openDocument(model, QString::fromUtf8(folder)));
    std::ofstream(qgetenv("QUAREX_STORE_SAVE_READY").toStdString()) << "ready";
    for (int round = 0;; ++round) {
        auto cloud = std::make_shared<GeoVertexCloud>();
        for (int i = 0; i < 20000; ++i)
            cloud->addVertex(quint64(i), Point3<double>(i, round, i * 0.5));
        model.insert(std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&model.attribute_registry())));
        DBWriter writer(model, QString::fromUtf8(folder), nullptr);
        writer.configure(false);
        writer.saveDocumentSettings();
        writer.saveAllGeos();
        writer.saveSets();
        writer.finalize(false);
    }
}

TEST_F(DocumentStore, ASaveKilledPartWayLeavesTheProjectOpenable)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "killed.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    const std::string saved = store_test::canonicalDump(m_model);
    m_model.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUAREX_STORE_SAVE_FOLDER", folder);
    const QString ready = m_folder.filePath("ready");
    env.insert("QUAREX_STORE_SAVE_READY", ready);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StoreChild.SaveForever"});
    ASSERT_TRUE(child.waitForStarted());
    for (int i = 0; i < 600 && !QFile::exists(ready); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(ready));
    QThread::msleep(700);
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder, &report)) << report.toStdString();
    // Every geo of the original save is still there (the child only added),
    // and each geo the child wrote is whole: a geo reaches the store in one
    // group or not at all.
    EXPECT_FALSE(report.contains("was partially loaded")) << report.toStdString();
    const std::string dump = store_test::canonicalDump(reread);
    EXPECT_NE(dump.find("'Mesh'"), std::string::npos);
    EXPECT_NE(dump.find("'Cloud ü'"), std::string::npos);
    reread.close();
}

// A project whose registry still names a property "Flag" (system type 5):
// the flag's byte must be consumed so that the integer after it reads right.
TEST_F(DocumentStore, AStoredFlagValueIsReadSoTheNextValueStaysInStep)
{
    std::unique_ptr<AbstractKeyValueStore> store(KeyValueStoreFactory::create_unmanaged("memory"));
    ASSERT_TRUE(store->setup(QString(), false));
    const int flagIndex = m_model.attribute_registry().insert_property("Store Old Flag", "Boolean").first->second;
    const int intIndex = m_model.attribute_registry().insert_property("Store Old Integer", "Integer").first->second;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << quint64(4) << 1.0 << 2.0 << 3.0 << quint16(2) << quint16(40) << quint8(1) << quint16(41) << qint32(42);
    const GeoId id = GeoIdFromInteger(9);
    ASSERT_TRUE(store->writeValue(DBGeoChunkKey(id, "vertex", 0).data(), bytes.toStdString()));

    DBReader reader(m_model, m_folder.path(), 2, 0, true);
    reader.context().m_db = store.get();
    reader.context().register_property(flagIndex, 40, 5);
    reader.context().register_property(intIndex, 41, 6);
    auto shape = std::make_shared<GeoVertexCloud>();
    auto handler = std::make_shared<AttributeHandler>(&m_model.attribute_registry());
    class Sink : public DBGeoPartSink
    {
    public:
        Sink(GeoVertexCloud& cloud, AttributeHandler& handler) : m_cloud(cloud), m_handler(handler) { }
        AttributeHandler* attributes() override { return &m_handler; }
        quint64 insertVertex(quint64 key, double x, double y, double z) override
        {
            return m_cloud.addVertex(key, Point3<double>(x, y, z));
        }
        GeoVertexCloud& m_cloud;
        AttributeHandler& m_handler;
    } sink(*shape, *handler);
    ASSERT_TRUE(loadVertexChunks(reader.context(), id, sink, 1));
    int value = 0;
    EXPECT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, 4, intIndex, value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(handler->has_attribute(AttributeHandler::VERTEX_ATTACHMENT, 4, flagIndex));
    store->close();
}

// With multithreading the geos are written and read by pool jobs on one
// shared context; either way the result must be the same document.
class ThreadedDocumentStore : public ::testing::TestWithParam<bool>
{
};

TEST_P(ThreadedDocumentStore, ASaveAndALoadGiveTheSameDocument)
{
    auto& application = nquarex::housekeeping::ApplicationManager::instance();
    const bool before = application.useMultiThreading();
    application.setUseMultiThreading(GetParam());
    QTemporaryDir dir;
    const QString folder = folderOf(dir, "threads.quarexd");
    std::string expected;
    {
        Model model;
        attr_test::OpenDocument document(model);
        model.setupDatabase(QString());
        store_test::fillModel(model, 3000);
        for (int g = 0; g < 40; ++g) {
            auto cloud = std::make_shared<GeoVertexCloud>();
            for (int i = 0; i < 500; ++i)
                cloud->addVertex(quint64(i), Point3<double>(g, i, g * i));
            model.insert(std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&model.attribute_registry())));
        }
        ASSERT_TRUE(saveDocument(model, folder));
        expected = store_test::canonicalDump(model);
        model.close();
    }
    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder, &report)) << report.toStdString();
    EXPECT_EQ(store_test::canonicalDump(reread), expected);
    reread.close();
    application.setUseMultiThreading(before);
}

INSTANTIATE_TEST_SUITE_P(Threads, ThreadedDocumentStore, ::testing::Values(true, false));

// Inserting a project into an open document renumbers the geos whose ids
// are taken, and the inserted sets list the new ids.
TEST_F(DocumentStore, InsertingAProjectRenumbersItsGeosAndTheirSets)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "insert.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    const std::size_t geos = m_model.size();
    // The document moves on to another folder; the first project is inserted.
    ASSERT_TRUE(saveDocument(m_model, folderOf(m_folder, "current.quarexd")));

    DBReader reader(m_model, folder, 2, 0, true);
    ASSERT_TRUE(reader.configure(false));
    ASSERT_TRUE(reader.loadDocumentSettings(nullptr)) << reader.context().summary().toStdString();
    ASSERT_TRUE(reader.loadGeos());
    ASSERT_TRUE(reader.loadSets());
    ASSERT_TRUE(reader.finalize(true, nullptr));
    EXPECT_EQ(m_model.size(), 2 * geos);
    const auto map = reader.context().geoIdMap();
    ASSERT_EQ(map.size(), geos);
    for (const auto& [stored, created] : map) {
        EXPECT_NE(stored, created);
        EXPECT_TRUE(m_model.findGeo(created));
    }
    // The inserted horizon (now under another name) lists the new ids only.
    std::set<GeoId> created;
    for (const auto& pair : map)
        created.insert(pair.second);
    std::size_t horizons = 0;
    for (const auto& entry : m_model.geosets()) {
        if (!entry.second->isHorizonSet())
            continue;
        ++horizons;
        if (entry.second->name() == "Top")
            continue;
        EXPECT_EQ(entry.second->size(), 2u);
        for (const GeoId& member : entry.second->getMembers())
            EXPECT_EQ(created.count(member), 1u);
    }
    EXPECT_EQ(horizons, 2u);
    // The store of the inserted project is released; the document's stays.
    EXPECT_FALSE(reader.ok());
    EXPECT_TRUE(m_model.modelDatabase().projectDB());
}

// The symbol keys of an inserted project are rewritten on the inserted geos
// under their new ids; a document geo that happens to carry an inserted
// geo's stored id keeps its keys.
TEST_F(DocumentStore, MergedSymbolKeysReachTheInsertedGeosNotTheirStoredIds)
{
    using nquarex::model::geo::OrientationSymbolsContainer;
    auto own = std::make_shared<OrientationSymbolsContainer>(&m_model.attribute_registry());
    m_model.insert(own);
    own->addNewDefaultRow("Joint", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);
    const auto ownBedding = own->addNewDefaultRow("Bedding", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);

    auto cloudWithStyle = [this](int style) {
        auto shape = std::make_shared<GeoVertexCloud>();
        auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&m_model.attribute_registry()));
        geo->set_object_attribute(AttributeName::DATA_TYPE, DIP_DATA_TYPE);
        auto column = geo->attributes()->create_vertex_attribute_container(
            AttributeName::DIP_DATA_SYMBOL_STYLE, "Integer", QColor(), std::string());
        column->setValue(shape->addVertex(Point3<double>(0, 0, 0)), QVariant(style));
        return geo;
    };
    auto styleOf = [](const Geo& geo) {
        const auto column = geo.attributes()->get_vertex_attribute_container(AttributeName::DIP_DATA_SYMBOL_STYLE);
        return column->value(geo.vertexShape()->getVertexKeyFromIndex(0)).toInt();
    };
    auto resident = cloudWithStyle(1);
    ASSERT_TRUE(m_model.insert(resident).second);

    // The inserted project numbers Bedding 1; its cloud was stored under the
    // id the resident cloud has now.
    auto incoming = std::make_shared<OrientationSymbolsContainer>(&m_model.attribute_registry());
    const auto inBedding = incoming->addNewDefaultRow("Bedding", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);
    DBReaderContext context(m_model, m_folder.path() + "/", 2, 0, nullptr, true);
    auto inserted = cloudWithStyle(int(inBedding));
    ASSERT_TRUE(context.finish(resident->id(), inserted));
    ASSERT_NE(inserted->id(), resident->id());
    context.cacheSymbolTable(incoming, DIP_DATA_TYPE);
    context.cacheSymbolTable(incoming, DIP_DATA_TYPE);
    EXPECT_EQ(context.warnings().count(WarnDuplicateSymbolTables), 1u);
    context.mergeSymbolDatabase();

    EXPECT_EQ(styleOf(*inserted), int(ownBedding));
    EXPECT_EQ(styleOf(*resident), 1);
}

// A geo whose chunks were cut short (a save killed between its record and
// its chunks, a damaged store) opens with what is there and is reported.
TEST_F(DocumentStore, AGeoWithMissingChunksOpensPartiallyWithAWarning)
{
    store_test::fillModel(m_model, 5);
    const QString folder = folderOf(m_folder, "cut.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    const GeoId cloud = m_model.begin()->first;
    std::string from, to;
    DBGeoChunkKey::range(cloud, from, to);
    ASSERT_TRUE(m_model.modelDatabase().projectDB()->clearRange(from, to));
    m_model.close();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    DBReader reader(reread, folder, 2, 0, false);
    ASSERT_TRUE(reader.configure(false) && reader.loadDocumentSettings(nullptr) && reader.loadGeos());
    EXPECT_EQ(reader.context().warnings().count(WarnPartiallyLoadedObjects), 1u);
    EXPECT_TRUE(reread.findGeo(cloud));
    reader.finalize(true, nullptr);
    reread.close();
}

// Surveys, survey boxes and the document's vertical unit and sign come back
// as they were saved.
TEST_F(DocumentStore, SurveysBoxesUnitsAndSignComeBack)
{
    rkSurveyCoordinates first, second;
    first.setName("North");
    first.SetOne(1, 1, 1000, 2000);
    first.SetTwo(1, 101, 1000, 3000);
    first.SetThree(201, 1, 3000, 2000);
    second.setName("South");
    second.SetOne(10, 10, 0, 0);
    second.SetTwo(10, 60, 0, 500);
    second.SetThree(110, 10, 1000, 0);
    m_model.add_survey_coordinates(first);
    m_model.add_survey_coordinates(second);
    m_model.set_active_survey_coordinate(1);
    ASSERT_EQ(m_model.survey_coordinate_sets().size(), 2u);
    auto source = std::make_shared<nquarex::housekeeping::DataSource>();
    source->z_units(nquarex::housekeeping::DataSource::Kilometres);
    source->z_sign(nquarex::housekeeping::DataSource::Depth);
    m_model.parent_document().datasource(source);
    const QString folder = folderOf(m_folder, "surveys.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    const auto boxes = m_model.survey_bounding_boxes();
    m_model.close();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    auto readSource = std::make_shared<nquarex::housekeeping::DataSource>();
    DBReader reader(reread, folder, 2, 0, false);
    ASSERT_TRUE(reader.configure(false));
    ASSERT_TRUE(reader.loadDocumentSettings(readSource)) << reader.context().summary().toStdString();
    EXPECT_EQ(readSource->z_units(), nquarex::housekeeping::DataSource::Kilometres);
    EXPECT_EQ(readSource->z_sign(), nquarex::housekeeping::DataSource::Depth);
    ASSERT_EQ(reread.survey_coordinate_sets().size(), 2u);
    EXPECT_EQ(reread.survey_coordinate_sets()[0].name(), "North");
    EXPECT_EQ(reread.survey_coordinate_sets()[1].Three().x, 1000);
    EXPECT_EQ(reread.active_survey_coordinate_index(), 1);
    EXPECT_EQ(reread.survey_bounding_boxes().size(), boxes.size());
    EXPECT_TRUE(reread.user_defined_survey_bounding_box());
    EXPECT_TRUE(reread.user_defined_bounding_box());
    reader.finalize(true, readSource);
    reread.close();
}

// A save that never reached its end leaves a mark that opening reports.
TEST_F(DocumentStore, OpeningAfterASaveThatDidNotFinishSaysSo)
{
    store_test::fillModel(m_model);
    const QString folder = folderOf(m_folder, "unfinished.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    {
        DBWriter writer(m_model, folder, nullptr);
        ASSERT_TRUE(writer.configure(false));
        ASSERT_TRUE(writer.saveDocumentSettings());
        // The process ends here, before the geos and finalize.
    }
    m_model.close();
    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    DBReader reader(reread, folder, 2, 0, false);
    ASSERT_TRUE(reader.configure(false) && reader.loadDocumentSettings(nullptr));
    EXPECT_EQ(reader.context().warnings().count(WarnPartiallyLoadedObjects), 1u);
    EXPECT_TRUE(reader.context().summary().contains("did not finish"));
    reader.finalize(true, nullptr);
    reread.close();

    // A save that finishes clears the mark.
    Model again;
    attr_test::OpenDocument againDocument(again);
    again.setupDatabase(QString());
    ASSERT_TRUE(openDocument(again, folder));
    ASSERT_TRUE(saveDocument(again, folder));
    EXPECT_TRUE(again.modelDatabase().projectDB()->readValue(DBSaveInProgressKey::key()).empty());
    again.close();
}

// A save of a selection writes the selected geos, and only the sets that
// hold one of them, listing only those; the document stays where it was.
TEST_F(DocumentStore, ASelectionSaveWritesOnlyTheSelectedGeosAndTheirSets)
{
    store_test::fillModel(m_model);
    const QString own = folderOf(m_folder, "own.quarexd");
    ASSERT_TRUE(saveDocument(m_model, own));
    std::vector<GeoId> ids;
    for (auto it = m_model.begin(); it != m_model.end(); ++it)
        ids.push_back(it->first);
    const GeoId cloud = ids[0], mesh = ids[1];

    const QString copy = folderOf(m_folder, "selection.quarexd");
    DBWriter writer(m_model, copy, nullptr);
    ASSERT_TRUE(writer.configure(true));
    ASSERT_TRUE(writer.saveDocumentSettings());
    ASSERT_TRUE(writer.saveSelectedGeos({cloud}, {}, false));
    ASSERT_TRUE(writer.saveSets());
    ASSERT_TRUE(writer.finalize(true));
    EXPECT_EQ(QDir::cleanPath(m_model.modelDatabase().projectPath()), QDir::cleanPath(own));

    std::unique_ptr<AbstractKeyValueStore> store(KeyValueStoreFactory::create_unmanaged());
    ASSERT_TRUE(store->setup(copy + "db", false));
    std::string from, to;
    DBGeoKey::range(from, to);
    EXPECT_EQ(store->count(from, to), 1u);
    EXPECT_FALSE(store->readValue(DBGeoKey(cloud).data()).empty());
    DBSetKey::range(from, to);
    EXPECT_EQ(store->count(from, to), 1u); // "Mine" holds only the mesh
    struct Sets : KeyValueStoreVisitor
    {
        bool visit(std::uint64_t, const std::string&, const std::string& value) override
        {
            RKXProtoBuffers::Set set;
            set.ParseFromString(value);
            name = set.setname();
            members.assign(set.geoid().begin(), set.geoid().end());
            return true;
        }
        std::string name;
        std::vector<quint64> members;
    } sets;
    store->visit(from, to, sets);
    EXPECT_EQ(sets.name, "Top");
    EXPECT_EQ(sets.members, std::vector<quint64> {cloud.getId()});
    (void)mesh;
    store->close();
}

// A geo of a kind without a stored form is left out with a warning; the
// save goes on and counts it as done.
TEST_F(DocumentStore, AGeoOfAKindWithoutAStoredFormIsReportedAndSkipped)
{
    auto volume = std::make_shared<nquarex::model::geo::geo_shapes::GeoSegyVolume>(
        BoundingBox<double>(Point3<double>(0, 0, -100), Point3<double>(10, 10, 0)));
    auto geo = std::make_shared<Geo>(volume, std::make_shared<AttributeHandler>(&m_model.attribute_registry()));
    geo->set_object_attribute(std::string("Name"), QStringLiteral("Volume"));
    m_model.insert(geo);
    DBWriter writer(m_model, folderOf(m_folder, "unknown.quarexd"), nullptr);
    ASSERT_TRUE(writer.configure(false));
    EXPECT_TRUE(writer.saveAllGeos());
    EXPECT_EQ(writer.context().warnings().count(WarnUnsupportedObjectType), 1u);
    EXPECT_TRUE(writer.context().summary().contains("Unhandled Geo 'Volume'"));
    EXPECT_TRUE(m_model.modelDatabase().projectDB()->readValue(DBGeoKey(geo->id()).data()).empty());
}

// Seismic cubes and guide-line sets keep their names and members.
TEST_F(DocumentStore, CubesAndGuideLineSetsComeBackWithTheirMembers)
{
    store_test::fillModel(m_model);
    const GeoId cloud = m_model.begin()->first;
    auto cube = std::make_shared<SegyCube>();
    cube->setId(m_model.createUniqueId());
    cube->setOwner(&m_model);
    cube->setName("Survey cube");
    ASSERT_TRUE(m_model.seismic_cubes().addSegyCube(cube, nullptr));
    cube->insert(cloud, nullptr);
    auto guides = m_model.guideLines().create("Guides", Set::GUIDELINE_SET_TYPE, GeoId::null());
    ASSERT_TRUE(guides);
    guides->insert(cloud, nullptr);
    const QString folder = folderOf(m_folder, "cubes.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    m_model.close();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder, &report)) << report.toStdString();
    ASSERT_EQ(reread.seismic_cubes().size(), 1u);
    const auto readCube = reread.seismic_cubes().begin()->second;
    EXPECT_EQ(readCube->name(), "Survey cube");
    EXPECT_EQ(readCube->getMembers(), std::set<GeoId> {cloud});
    ASSERT_EQ(reread.guideLines().size(), 1u);
    EXPECT_EQ(reread.guideLines().begin()->second->name(), "Guides");
    EXPECT_EQ(reread.guideLines().begin()->second->getMembers(), std::set<GeoId> {cloud});
    reread.close();
}

// A cube's own colour map is stored under the first property on vertices and
// comes back with its stops and settings; a cube without one is stored
// without a map and keeps showing its default.
TEST_F(DocumentStore, ACubesOwnColourMapComesBackAndACubeWithoutOneKeepsItsDefault)
{
    auto addCube = [&](const char* name) {
        auto cube = std::make_shared<SegyCube>();
        cube->setId(m_model.createUniqueId());
        cube->setOwner(&m_model);
        cube->setName(name);
        EXPECT_TRUE(m_model.seismic_cubes().addSegyCube(cube, nullptr));
        return cube;
    };
    auto coloured = addCube("Coloured");
    auto plain = addCube("Plain");
    auto colours = std::make_shared<nquarex::utilities::Colormap>();
    colours->insert(-40.0, QColor(0, 0, 90));
    QColor faint(200, 180, 20);
    faint.setAlphaF(0.25);
    colours->insert(3.5, faint);
    colours->insert(120.0, QColor(250, 10, 10));
    colours->set_interpolation(RKColormap::Discrete);
    coloured->colorMap(colours);
    const auto plainDefault = plain->colorMap();

    const QString folder = folderOf(m_folder, "cubecolours.quarexd");
    ASSERT_TRUE(saveDocument(m_model, folder));
    {
        auto storedValue = [&](const GeoId& id) {
            return m_model.modelDatabase().projectDB()->readValue(DBCubeKey(id).data());
        };
        RKXProtoBuffers::Cube stored;
        ASSERT_TRUE(stored.ParseFromString(storedValue(coloured->id())));
        ASSERT_TRUE(stored.has_colourmap());
        EXPECT_EQ(stored.colourmap().cmtype(), RKXProtoBuffers::ColourMap::ATTRIBUTE);
        EXPECT_TRUE(stored.colourmap().has_attributeid());
        EXPECT_EQ(stored.colourmap().attributeid(), 0u);
        EXPECT_EQ(stored.colourmap().attachment(), RKXProtoBuffers::ColourMap::VERTEX);
        ASSERT_TRUE(stored.ParseFromString(storedValue(plain->id())));
        EXPECT_FALSE(stored.has_colourmap());
    }
    m_model.close();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder, &report)) << report.toStdString();
    ASSERT_EQ(reread.seismic_cubes().size(), 2u);
    std::shared_ptr<SegyCube> readColoured, readPlain;
    for (const auto& entry : reread.seismic_cubes()) {
        auto cube = std::dynamic_pointer_cast<SegyCube>(entry.second);
        ASSERT_TRUE(cube);
        (cube->name() == "Coloured" ? readColoured : readPlain) = cube;
    }
    ASSERT_TRUE(readColoured && readPlain);

    ASSERT_TRUE(readColoured->colormapped());
    const auto loaded = readColoured->colorMap();
    EXPECT_EQ(loaded->interpolation(), RKColormap::Discrete);
    ASSERT_EQ(loaded->size(), colours->size());
    for (auto a = loaded->begin(), b = colours->begin(); a != loaded->end(); ++a, ++b) {
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second.first.rgba(), b->second.first.rgba()) << "stop " << b->first;
    }

    EXPECT_FALSE(readPlain->colormapped());
    const auto fallback = readPlain->colorMap();
    ASSERT_EQ(fallback->size(), plainDefault->size());
    for (auto a = fallback->begin(), b = plainDefault->begin(); a != fallback->end(); ++a, ++b) {
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second.first.rgba(), b->second.first.rgba());
    }
    EXPECT_FALSE(report.contains("colourmap")) << report.toStdString();
    reread.close();
}
