#include "model/db/LevelDBStore.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBKeyValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

#include <leveldb/db.h>
#include <leveldb/write_batch.h>

namespace nquarex::model {

namespace {

void logMessage(const QString& text)
{
    housekeeping::ErrorProtocol::const_instance().log_message(text.toStdString());
}

QString statusText(const leveldb::Status& status)
{
    return QString::fromStdString(status.ToString());
}

// The database name as the file system takes it: the path's native 8-bit
// form, so that any path the user can name opens (not only Latin-1 ones).
std::string nativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool guiApplication()
{
    return housekeeping::ApplicationManager::const_instance().isGuiApp();
}

} // namespace

LevelDBStore::LevelDBStore() = default;

LevelDBStore::~LevelDBStore()
{
    close();
}

bool LevelDBStore::askUser(const QString& title, const QString& text)
{
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

bool LevelDBStore::setup(const QString& path, bool askToRepair)
{
    m_errMsg.clear();
    NQUAREX_CHECK_TEXT(m_leveldb == nullptr, "m_leveldb == 0");
    m_leveldb.reset();
    m_path = path;

    // A folder that holds a store's files but has lost "CURRENT" would be
    // taken for a new database, whose start removes the old files as
    // obsolete: refuse it, so that nothing stored is lost.
    const QDir folder(path);
    if (folder.exists() && !folder.exists(QStringLiteral("CURRENT"))
        && !folder.entryList({ QStringLiteral("*.ldb"), QStringLiteral("*.sst"), QStringLiteral("*.log"),
                                 QStringLiteral("MANIFEST-*") },
                      QDir::Files)
                .isEmpty()) {
        m_errMsg = QStringLiteral("Failed to create/open leveldb: '%1'")
                       .arg(QStringLiteral("Corruption: the store's CURRENT file is missing"));
        logMessage(m_errMsg);
        return false;
    }

    leveldb::Options options;
    options.create_if_missing = true;
    leveldb::DB* handle = nullptr;
    leveldb::Status status = leveldb::DB::Open(options, nativeName(path), &handle);
    if (status.ok()) {
        m_leveldb.reset(handle);
        logMessage(QStringLiteral("Using storage '%1'").arg(path));
        return true;
    }

    // Only damage is repaired: a store that another process holds open (an
    // I/O error on its lock) or that cannot be reached must not be rewritten
    // under its owner.
    bool repair = false;
    if (!status.IsCorruption())
        repair = false;
    else if (!guiApplication())
        repair = true;
    else if (askToRepair)
        repair = askUser(QStringLiteral("Project is corrupt"),
            QStringLiteral("The project is corrupt, and cannot be opened.\nDo you wish to attempt to repair it?"));

    const QString current = path + QDir::separator() + QStringLiteral("CURRENT");
    const QFileInfo currentInfo(current);
    if (!repair || !QFileInfo(path).isDir() || !currentInfo.exists() || !currentInfo.isWritable()) {
        m_errMsg = QStringLiteral("Failed to create/open leveldb: '%1'").arg(statusText(status));
        logMessage(m_errMsg);
        return false;
    }

    logMessage(QStringLiteral("Failed to open existing leveldb, attempting to repair: '%1'").arg(statusText(status)));
    const leveldb::Status repaired = leveldb::RepairDB(nativeName(path), leveldb::Options());
    if (!repaired.ok()) {
        m_errMsg = QStringLiteral("Failed to repair leveldb: '%1'").arg(statusText(repaired));
        logMessage(m_errMsg);
        return false;
    }
    logMessage(QStringLiteral("Repaired leveldb: '%1'").arg(path));
    status = leveldb::DB::Open(options, nativeName(path), &handle);
    if (!status.ok()) {
        m_errMsg = QStringLiteral("Failed to create/open repaired leveldb: '%1'").arg(statusText(status));
        logMessage(m_errMsg);
        return false;
    }
    m_leveldb.reset(handle);
    return true;
}

bool LevelDBStore::isLocked(const QString& projectFolder)
{
    leveldb::Options options;
    options.create_if_missing = true;
    leveldb::DB* handle = nullptr;
    const leveldb::Status status = leveldb::DB::Open(
        options, nativeName(projectFolder + QDir::separator() + QStringLiteral("db")), &handle);
    delete handle;
    return !status.ok();
}

bool LevelDBStore::close()
{
    m_leveldb.reset();
    return true;
}

std::string LevelDBStore::readValue(const std::string& key)
{
    if (!m_leveldb)
        return std::string();
    std::string value;
    const leveldb::Status status = m_leveldb->Get(leveldb::ReadOptions(), key, &value);
    if (!status.ok()) {
        m_errMsg = statusText(status);
        return std::string();
    }
    return value;
}

std::shared_ptr<db::DBValue> LevelDBStore::readValue(const db::DBKey& key, QDataStream::Version version)
{
    if (!m_leveldb)
        return nullptr;
    return deserialize(readValue(key.data()), version);
}

bool LevelDBStore::writeValue(const std::string& key, const std::string& bytes)
{
    if (!m_leveldb)
        return false;
    const leveldb::Status status = m_leveldb->Put(leveldb::WriteOptions(), key, bytes);
    if (!status.ok()) {
        logMessage(QStringLiteral("LEVELDB: failed to write value for key %1: %2")
                       .arg(QString::fromStdString(key), statusText(status)));
        m_errMsg = statusText(status);
        return false;
    }
    return true;
}

bool LevelDBStore::writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version)
{
    if (!m_leveldb)
        return false;
    std::string bytes;
    if (!serialize(value, version, bytes))
        return false;
    return writeValue(key.data(), bytes);
}

std::uint64_t LevelDBStore::count(const std::string& from, const std::string& to)
{
    if (!m_leveldb)
        return 0;
    std::unique_ptr<leveldb::Iterator> it(m_leveldb->NewIterator(leveldb::ReadOptions()));
    std::uint64_t n = 0;
    for (it->Seek(from); it->Valid() && it->key().ToString() < to; it->Next())
        ++n;
    return n;
}

bool LevelDBStore::visit(const std::string& from, const std::string& to, KeyValueStoreVisitor& visitor)
{
    if (!m_leveldb)
        return false;
    std::unique_ptr<leveldb::Iterator> it(m_leveldb->NewIterator(leveldb::ReadOptions()));
    std::uint64_t index = 0;
    if (!(to < from)) {
        for (it->Seek(from); it->Valid() && it->key().ToString() < to; it->Next()) {
            if (!visitor.visit(index++, it->key().ToString(), it->value().ToString()))
                return false;
        }
        return it->status().ok();
    }
    it->Seek(from);
    if (it->Valid())
        it->Prev();
    else
        it->SeekToLast();
    for (; it->Valid() && !(it->key().ToString() < to); it->Prev()) {
        if (!visitor.visit(index++, it->key().ToString(), it->value().ToString()))
            return false;
    }
    return it->status().ok();
}

bool LevelDBStore::eraseValues(std::vector<std::string> keys)
{
    if (!m_leveldb)
        return false;
    if (keys.empty())
        return true;
    leveldb::WriteBatch batch;
    for (const std::string& key : keys)
        batch.Delete(key);
    const leveldb::Status status = m_leveldb->Write(leveldb::WriteOptions(), &batch);
    if (!status.ok()) {
        logMessage(QStringLiteral("LEVELDB: failed to process batch: %2").arg(statusText(status)));
        m_errMsg = statusText(status);
        return false;
    }
    return true;
}

bool LevelDBStore::eraseValue(const std::string& key)
{
    if (!m_leveldb)
        return false;
    const leveldb::Status status = m_leveldb->Delete(leveldb::WriteOptions(), key);
    if (!status.ok()) {
        m_errMsg = statusText(status);
        return false;
    }
    return true;
}

bool LevelDBStore::clearRange(const std::string& from, const std::string& to)
{
    if (!m_leveldb)
        return false;
    leveldb::WriteBatch batch;
    {
        std::unique_ptr<leveldb::Iterator> it(m_leveldb->NewIterator(leveldb::ReadOptions()));
        for (it->Seek(from); it->Valid() && it->key().ToString() < to; it->Next())
            batch.Delete(it->key());
    }
    const leveldb::Status status = m_leveldb->Write(leveldb::WriteOptions(), &batch);
    if (!status.ok()) {
        logMessage(QStringLiteral("LEVELDB: failed to process batch: %2").arg(statusText(status)));
        m_errMsg = statusText(status);
        return false;
    }
    return true;
}

bool LevelDBStore::writeBatch(const Batch& changes)
{
    if (!m_leveldb)
        return false;
    leveldb::WriteBatch batch;
    {
        std::unique_ptr<leveldb::Iterator> it(m_leveldb->NewIterator(leveldb::ReadOptions()));
        for (const auto& [from, to] : changes.clearRanges) {
            for (it->Seek(from); it->Valid() && it->key().ToString() < to; it->Next())
                batch.Delete(it->key());
        }
    }
    for (const auto& [key, bytes] : changes.writes)
        batch.Put(key, bytes);
    const leveldb::Status status = m_leveldb->Write(leveldb::WriteOptions(), &batch);
    if (!status.ok()) {
        logMessage(QStringLiteral("LEVELDB: failed to process batch: %2").arg(statusText(status)));
        m_errMsg = statusText(status);
        return false;
    }
    return true;
}

} // namespace nquarex::model
