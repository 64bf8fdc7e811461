#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <utility>
#include <vector>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class Collector : public KeyValueStoreVisitor
{
public:
    explicit Collector(int stopAt = -1) : m_stopAt(stopAt) { }
    bool visit(std::uint64_t index, const std::string& key, const std::string& value) override
    {
        EXPECT_EQ(index, entries.size());
        entries.emplace_back(key, value);
        return static_cast<int>(index) != m_stopAt;
    }
    Entries entries;

private:
    int m_stopAt;
};

struct Backend
{
    const char* product;
    bool persistent; // whether a fresh object on the same folder sees the data
};

void PrintTo(const Backend& backend, std::ostream* out)
{
    *out << backend.product;
}

// One suite over the three products the library registers.
class KeyValueStores : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // A non-ASCII folder name: paths reach the file system in their native form.
        m_path = m_folder.filePath(QStringLiteral("projekt-ü-ø-日本/db"));
        ASSERT_TRUE(QDir().mkpath(m_path));
        m_store = open();
    }
    void TearDown() override
    {
        if (m_store)
            m_store->close();
    }

    std::shared_ptr<AbstractKeyValueStore> open()
    {
        auto store = KeyValueStoreFactory::create(GetParam().product);
        EXPECT_TRUE(store->setup(m_path, false)) << store->errMsg().toStdString();
        return store;
    }

    QTemporaryDir m_folder;
    QString m_path;
    std::shared_ptr<AbstractKeyValueStore> m_store;
};

} // namespace

TEST_P(KeyValueStores, WriteReadOverwriteAndDeleteRawValues)
{
    const std::string binary("\0\xff\x01zero", 7);
    EXPECT_TRUE(m_store->writeValue("a|1", binary));
    EXPECT_EQ(m_store->readValue("a|1"), binary);
    EXPECT_TRUE(m_store->writeValue("a|1", "second"));
    EXPECT_EQ(m_store->readValue("a|1"), "second");
    EXPECT_EQ(m_store->readValue("absent"), "");
    EXPECT_TRUE(m_store->eraseValue("a|1"));
    EXPECT_EQ(m_store->readValue("a|1"), "");
    EXPECT_TRUE(m_store->eraseValues({}));
}

TEST_P(KeyValueStores, TypedValuesRoundTripAndUnknownTypesAreRefused)
{
    DBStringValue text(QStringLiteral("ünïcode ✓"));
    EXPECT_TRUE(m_store->writeValue(DBWKTKey(), text, QDataStream::Qt_4_6));
    const auto back = std::dynamic_pointer_cast<DBStringValue>(m_store->readValue(DBWKTKey(), QDataStream::Qt_4_6));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value(), text.value());
    EXPECT_FALSE(m_store->readValue(DBModelKey(), QDataStream::Qt_4_6));

    class UnknownValue : public DBValue
    {
    public:
        bool load(QDataStream& in) override { return DBValue::load(in); }
        bool save(QDataStream& out) override { return DBValue::save(out); }
    } unknown;
    EXPECT_FALSE(m_store->writeValue(DBModelKey(), unknown, QDataStream::Qt_4_6));
    EXPECT_EQ(m_store->readValue(DBModelKey::key()), "");
}

TEST_P(KeyValueStores, RangesCountWalkBothWaysAndClear)
{
    for (const char* key : { "a|1", "a|2", "b|1", "log0001", "log0002", "log9999" })
        ASSERT_TRUE(m_store->writeValue(key, std::string("v") + key));

    EXPECT_EQ(m_store->count("a{", "a}"), 2u);
    EXPECT_EQ(m_store->count("b{", "b}"), 1u);
    EXPECT_EQ(m_store->count("x{", "x}"), 0u);
    EXPECT_EQ(m_store->count("a}", "a{"), 0u);

    Collector down;
    EXPECT_TRUE(m_store->visit("a}", "a{", down));
    EXPECT_EQ(down.entries, (Entries { { "a|2", "va|2" }, { "a|1", "va|1" } }));

    // The marker under "log9999" is the upper bound and is never handed out.
    Collector log;
    EXPECT_TRUE(m_store->visit("log9999", "log0000", log));
    EXPECT_EQ(log.entries, (Entries { { "log0002", "vlog0002" }, { "log0001", "vlog0001" } }));

    // A descending walk from beyond the last key starts at the last key.
    Collector fromTop;
    EXPECT_TRUE(m_store->visit("zzz", "log0002", fromTop));
    EXPECT_EQ(fromTop.entries, (Entries { { "log9999", "vlog9999" }, { "log0002", "vlog0002" } }));

    Collector stopped(0);
    EXPECT_FALSE(m_store->visit("a{", "a}", stopped));
    EXPECT_EQ(stopped.entries.size(), 1u);

    EXPECT_TRUE(m_store->clearRange("q{", "q}"));
    EXPECT_TRUE(m_store->clearRange("a{", "a}"));
    EXPECT_EQ(m_store->count("a{", "a}"), 0u);
    EXPECT_EQ(m_store->readValue("b|1"), "vb|1");
    EXPECT_TRUE(m_store->eraseValues({ "b|1", "log0001", "absent" }));
    EXPECT_EQ(m_store->count("", "zzz"), 2u);
}

TEST_P(KeyValueStores, DataSurvivesReopeningInAFreshObject)
{
    ASSERT_TRUE(m_store->writeValue("geo|000000000000001", "one"));
    DBGeoChangeValue change(GeoIdFromInteger(9), ModelMessage::GeoInserted);
    ASSERT_TRUE(m_store->writeValue(DBGeoChangeKey(GeoIdFromInteger(9)), change, QDataStream::Qt_4_6));
    EXPECT_TRUE(m_store->close());
    m_store.reset();

    m_store = open();
    if (!GetParam().persistent) {
        EXPECT_EQ(m_store->count("", "\x7f"), 0u);
        return;
    }
    EXPECT_EQ(m_store->readValue("geo|000000000000001"), "one");
    const auto back = std::dynamic_pointer_cast<DBGeoChangeValue>(
        m_store->readValue(DBGeoChangeKey(GeoIdFromInteger(9)), QDataStream::Qt_4_6));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->geoId(), GeoIdFromInteger(9));
    EXPECT_EQ(back->changeType(), ModelMessage::GeoInserted);
}

TEST_P(KeyValueStores, AClosedStoreFailsEveryOperationAndCanBeOpenedAgain)
{
    ASSERT_TRUE(m_store->writeValue("k", "v"));
    m_store->close();
    if (!GetParam().persistent) {
        // The memory store empties on close and stays usable.
        EXPECT_EQ(m_store->readValue("k"), "");
        EXPECT_TRUE(m_store->writeValue("k", "w"));
        return;
    }
    Collector collector;
    EXPECT_FALSE(m_store->isOpen());
    EXPECT_EQ(m_store->readValue("k"), "");
    EXPECT_FALSE(m_store->writeValue("k", "w"));
    EXPECT_EQ(m_store->count("a", "z"), 0u);
    EXPECT_FALSE(m_store->visit("a", "z", collector));
    EXPECT_FALSE(m_store->eraseValue("k"));
    EXPECT_FALSE(m_store->eraseValues({ "k" }));
    EXPECT_FALSE(m_store->clearRange("a", "z"));
    ASSERT_TRUE(m_store->setup(m_path, false));
    EXPECT_EQ(m_store->readValue("k"), "v");
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStores,
    ::testing::Values(Backend { "leveldb", true }, Backend { "sqlite", true }, Backend { "memory", false }),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.product); });

TEST(KeyValueStoreFactory, RegistersTheThreeProductsWithLevelDBAsDefault)
{
    EXPECT_EQ(KeyValueStoreFactory::products(), (std::vector<std::string> { "leveldb", "memory", "sqlite" }));
    auto store = KeyValueStoreFactory::create("no such product");
    QTemporaryDir folder;
    ASSERT_TRUE(store->setup(folder.filePath(QStringLiteral("db")), false));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("db/CURRENT"))));
    store->close();
}

TEST(LevelDBStore, AbsentKeyLeavesNotFoundAsErrorText)
{
    QTemporaryDir folder;
    auto store = KeyValueStoreFactory::create("leveldb");
    ASSERT_TRUE(store->setup(folder.filePath(QStringLiteral("db")), false));
    EXPECT_EQ(store->readValue("absent"), "");
    EXPECT_TRUE(store->errMsg().contains(QStringLiteral("NotFound"))) << store->errMsg().toStdString();
    store->close();
}

// A store that cannot open says why, and a second opener of a held LevelDB
// folder is refused rather than sharing it.
TEST(LevelDBStore, AFolderThatCannotOpenReportsWhy)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("db"));
    auto first = KeyValueStoreFactory::create("leveldb");
    ASSERT_TRUE(first->setup(path, false));
    auto second = KeyValueStoreFactory::create("leveldb");
    EXPECT_FALSE(second->setup(path, false));
    EXPECT_TRUE(second->errMsg().startsWith(QStringLiteral("Failed to create/open leveldb: '")))
        << second->errMsg().toStdString();
    EXPECT_TRUE(first->isLocked(folder.path()));
    first->close();
    EXPECT_FALSE(first->isLocked(folder.path()));

    // A plain file in place of the folder.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto third = KeyValueStoreFactory::create("leveldb");
    EXPECT_FALSE(third->setup(blocker.fileName(), false));
    EXPECT_FALSE(third->errMsg().isEmpty());

    auto sqlite = KeyValueStoreFactory::create("sqlite");
    EXPECT_FALSE(sqlite->setup(folder.filePath(QStringLiteral("missing")), false));
    EXPECT_TRUE(sqlite->errMsg().startsWith(QStringLiteral("Failed to open "))) << sqlite->errMsg().toStdString();
}

// Repair runs without a question outside a GUI application and brings a
// store whose manifest was lost back with its data.
TEST(LevelDBStore, ADamagedStoreIsRepairedWithItsData)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("db"));
    {
        auto store = KeyValueStoreFactory::create("leveldb");
        ASSERT_TRUE(store->setup(path, false));
        ASSERT_TRUE(store->writeValue("kept", "value"));
        store->close();
    }
    // Damage the manifest the CURRENT file names.
    QFile current(path + QStringLiteral("/CURRENT"));
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    const QString manifest = QString::fromLatin1(current.readAll()).trimmed();
    current.close();
    QFile manifestFile(path + QLatin1Char('/') + manifest);
    ASSERT_TRUE(manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifestFile.write("garbage");
    manifestFile.close();

    auto store = KeyValueStoreFactory::create("leveldb");
    ASSERT_TRUE(store->setup(path, false)) << store->errMsg().toStdString();
    EXPECT_EQ(store->readValue("kept"), "value");
    store->close();

    // Without "CURRENT" the store's files are not taken for an empty folder:
    // opening would start a new database over them and drop their data.
    const QStringList before = QDir(path).entryList(QDir::Files);
    QFile::remove(path + QStringLiteral("/CURRENT"));
    auto refused = KeyValueStoreFactory::create("leveldb");
    EXPECT_FALSE(refused->setup(path, false));
    QStringList after = QDir(path).entryList(QDir::Files);
    after << QStringLiteral("CURRENT");
    after.sort();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(refused->errMsg().startsWith(QStringLiteral("Failed to create/open leveldb: '")));
}

// The save and load tasks write and read the LevelDB store from pool
// threads at once, each its own keys.
TEST(LevelDBStore, ConcurrentWritesAndReadsOfDifferentKeys)
{
    QTemporaryDir folder;
    auto store = KeyValueStoreFactory::create("leveldb");
    ASSERT_TRUE(store->setup(folder.filePath(QStringLiteral("db")), false));
    std::vector<int> jobs(16);
    std::iota(jobs.begin(), jobs.end(), 0);
    std::atomic<int> failures { 0 };
    QtConcurrent::blockingMap(jobs, [&](int job) {
        for (int i = 0; i < 100; ++i) {
            const DBGeoChangeKey key(GeoIdFromInteger(static_cast<unsigned long long>(job * 1000 + i + 1)));
            DBGeoChangeValue value(GeoIdFromInteger(static_cast<unsigned long long>(job * 1000 + i + 1)));
            if (!store->writeValue(key, value, QDataStream::Qt_4_6) || !store->readValue(key, QDataStream::Qt_4_6))
                ++failures;
        }
    });
    EXPECT_EQ(failures.load(), 0);
    std::string from, to;
    DBGeoChangeKey::range(from, to);
    EXPECT_EQ(store->count(from, to), 1600u);
    store->close();
}
