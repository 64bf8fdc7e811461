#include "model/db/ModelDatabase.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"
#include "model/db/Log.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "utilities/TemporaryDirectory.h"
#include "utilities/Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/file.h>

namespace nquarex::model {

namespace {

void logMessage(const QString& text)
{
    housekeeping::ErrorProtocol::const_instance().log_message(text.toStdString());
}

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return path;
}

} // namespace

// The project's lock file: an advisory lock (flock) on an open file, so
// that the system releases it when the process ends however it ends. A
// second opener, in this process or another, is refused.
class ModelDatabase::LockFile
{
public:
    explicit LockFile(const QString& path)
        : m_file(path)
    {
    }
    ~LockFile() { unlock(); }

    // Opens (creating) the file and takes the lock without waiting.
    bool lock()
    {
        if (m_locked)
            return true;
        if (!m_file.isOpen() && !m_file.open(QIODevice::ReadWrite))
            return false;
        m_locked = ::flock(m_file.handle(), LOCK_EX | LOCK_NB) == 0;
        if (!m_locked)
            m_file.close();
        return m_locked;
    }
    void unlock()
    {
        if (m_locked)
            ::flock(m_file.handle(), LOCK_UN);
        m_locked = false;
        m_file.close();
    }
    bool isLocked() const { return m_locked; }
    QFile& file() { return m_file; }

private:
    QFile m_file;
    bool m_locked = false;
};

ModelDatabase::ModelDatabase(Model* owner)
    : m_owner(owner)
{
}

ModelDatabase::~ModelDatabase()
{
    NQUAREX_CHECK_TEXT(m_leveldb.get() == nullptr, "0 == m_leveldb.get()");
    NQUAREX_CHECK_TEXT(m_levelWorkDB.get() == nullptr, "0 == m_levelWorkDB.get()");
    // Never leave a handle or a lock behind, even when the owner did not
    // close first.
    if (m_leveldb)
        m_leveldb->close();
    if (m_levelWorkDB)
        m_levelWorkDB->close();
}

bool ModelDatabase::hasParentDocument() const
{
    return m_owner && m_owner->parent_document_exists();
}

QString ModelDatabase::lockFilePath() const
{
    return m_lockFile ? m_lockFile->file().fileName() : QString();
}

bool ModelDatabase::isLocked() const
{
    return m_lockFile && m_lockFile->isLocked();
}

void ModelDatabase::setupProject(const QString& pathToProjectFolder, bool askToRepair)
{
    if (!hasParentDocument()) {
        NQUAREX_CHECK_TEXT(false, "false");
        return;
    }
    m_projectPath = pathToProjectFolder;
    NQUAREX_CHECK_TEXT(!pathToProjectFolder.isEmpty(), "!pathToProjectFolder.isEmpty()");
    NQUAREX_CHECK_TEXT(m_leveldb == nullptr, "m_leveldb == 0");
    NQUAREX_CHECK_TEXT(!isLocked(), "!m_lockFile.isLocked()");
    if (pathToProjectFolder.isEmpty() || m_leveldb || isLocked())
        return;

    const QString path = withSeparator(pathToProjectFolder);
    // The folder marking for a file browser ("desktop.ini") serves only one
    // platform's shell and is left out here.
    if (!QFileInfo::exists(path) && !QDir().mkpath(path)) {
        logMessage(QStringLiteral("FAILED TO CREATE FOLDER '%1'").arg(pathToProjectFolder));
        return;
    }

    auto lock = std::make_unique<LockFile>(path + QStringLiteral("lockfile"));
    if (!lock->lock()) {
        logMessage(QStringLiteral("FAILED TO LOCK FILE '%1'").arg(lock->file().fileName()));
        return;
    }
    lock->file().seek(0);
    lock->file().write(QString::fromStdString(utilities::user_name()).toLatin1());
    lock->file().flush();
    m_lockFile = std::move(lock);

    m_leveldb = KeyValueStoreFactory::create();
    if (m_leveldb->setup(path + QStringLiteral("db"), askToRepair)) {
        emit opened();
    } else {
        logMessage(QStringLiteral("Failed to open the project store in '%1': %2").arg(path, m_leveldb->errMsg()));
        m_leveldb.reset();
    }
}

bool ModelDatabase::isProjectPathLocked(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.exists())
        return false;
    LockFile probe(folder.absoluteFilePath() + QStringLiteral("/lockfile"));
    if (!probe.lock())
        return true;
    const auto store = KeyValueStoreFactory::create();
    const bool opened = store->setup(withSeparator(path) + QStringLiteral("db"), false);
    store->close();
    return !opened;
}

void ModelDatabase::setupWorkPath(const QString& pathToWorkFolder)
{
    if (!hasParentDocument()) {
        NQUAREX_CHECK_TEXT(false, "false");
        return;
    }
    NQUAREX_CHECK_TEXT(!pathToWorkFolder.isEmpty(), "!pathToWorkFolder.isEmpty()");
    NQUAREX_CHECK_TEXT(m_levelWorkDB == nullptr, "m_levelWorkDB.get() == 0");
    if (m_levelWorkDB)
        return;
    m_levelWorkDB = KeyValueStoreFactory::create();
    // A work store that fails to open stays in place; its writes then fail
    // quietly and the next full save writes every geo anyway.
    if (!m_levelWorkDB->setup(withSeparator(pathToWorkFolder) + QStringLiteral("log"), false))
        logMessage(QStringLiteral("Failed to open the work store: %1").arg(m_levelWorkDB->errMsg()));
    ModelMessage::subscribe(this, Qt::AutoConnection);
}

void ModelDatabase::setupDatabase(const QString& path)
{
    if (!hasParentDocument()) {
        NQUAREX_CHECK_TEXT(false, "false");
        return;
    }
    QString taken = path;
    if (taken.isEmpty()) {
        if (!m_projectPath.isEmpty())
            taken = m_projectPath;
        else if (const auto folder = m_owner->parent_document().work_dir())
            taken = folder->path();
    }
    if (!taken.isEmpty())
        taken = withSeparator(taken);
    m_databasePath = taken + QStringLiteral("main.db3");
}

void ModelDatabase::close()
{
    if (!m_owner)
        return;
    emit closing();
    if (auto log = m_owner->log())
        log->shutdown();
    m_projectPath.clear();
    m_databasePath.clear();
    if (m_leveldb) {
        m_leveldb->close();
        m_leveldb.reset();
    }
    if (m_lockFile && m_lockFile->isLocked()) {
        const QString name = m_lockFile->file().fileName();
        m_lockFile->unlock();
        if (!QFile::remove(name))
            logMessage(QStringLiteral("Failed to remove file '%1'").arg(name));
    }
    m_lockFile.reset();
}

void ModelDatabase::shutdown()
{
    close();
    m_owner = nullptr;
    if (m_levelWorkDB) {
        ModelMessage::unsubscribe(this);
        m_levelWorkDB->close();
        m_levelWorkDB.reset();
    }
}

void ModelDatabase::clear()
{
}

void ModelDatabase::clearWorkData()
{
    if (!m_levelWorkDB)
        return;
    std::string from, to;
    db::DBGeoChangeKey::range(from, to);
    m_levelWorkDB->clearRange(from, to);
}

void ModelDatabase::record(const GeoId& id, int changeType, const std::string& geoTypeString)
{
    if (!m_levelWorkDB)
        return;
    db::DBGeoChangeValue value(id, static_cast<ModelMessage::GeoChangedType>(changeType));
    value.setGeoTypeString(geoTypeString);
    m_levelWorkDB->writeValue(db::DBGeoChangeKey(id), value, QDataStream::Qt_4_6);
}

void ModelDatabase::erase(const GeoId& id)
{
    if (!m_owner)
        return;
    std::string type;
    const auto it = m_owner->find(id);
    if (it != m_owner->end() && it->second)
        type = it->second->geoTypeString();
    record(id, ModelMessage::GeoErased, type);
}

void ModelDatabase::markForSaving(const GeoId& id)
{
    record(id, ModelMessage::GeoModified);
}

void ModelDatabase::handle_message(ModelMessage& msg)
{
    if (!m_owner || msg.document_id() != m_owner->id())
        return;
    NQUAREX_CHECK_TEXT(m_levelWorkDB != nullptr, "0 != m_levelWorkDB.get()");
    if (!m_levelWorkDB)
        return;
    for (const auto& change : msg.geo_change_map()) {
        if (change.second != ModelMessage::GeoRefreshed && change.second != ModelMessage::GeoErased)
            record(change.first, change.second);
    }
}

std::shared_ptr<db::DBValue> ModelDatabase::readValue(const db::DBKey& key, QDataStream::Version version)
{
    return m_leveldb ? m_leveldb->readValue(key, version) : nullptr;
}

bool ModelDatabase::writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version)
{
    return m_leveldb ? m_leveldb->writeValue(key, value, version) : false;
}

} // namespace nquarex::model
