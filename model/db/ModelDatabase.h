#pragma once

#include "model/inc/GeoId.h"

#include <QDataStream>
#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace nquarex::model {

class AbstractKeyValueStore;
class Model;
class ModelMessage;

namespace db {
class DBKey;
class DBValue;
}

// Binds one model to its project folder on disk: creates the folder, takes
// its lock file, opens the project store in the folder's "db", and keeps a
// second store, the work store "log" in the document's work folder, that
// records which geos changed since the project was last saved.
//
// The model owns it and calls clear, clearWorkData and shutdown when it
// closes; both stores are closed by then. Operations run on the thread that
// calls them (the GUI thread); the work store is also written by save tasks
// and relies on the store's own thread safety there.
class ModelDatabase : public QObject
{
    Q_OBJECT

public:
    explicit ModelDatabase(Model* owner);
    ModelDatabase(const ModelDatabase&) = delete;
    ModelDatabase& operator=(const ModelDatabase&) = delete;
    ~ModelDatabase() override;

    // Creates and locks the folder (given with a trailing separator) and
    // opens its store. Success shows in projectDB() being non-null; the
    // store's errMsg() or the log tells why not.
    void setupProject(const QString& pathToProjectFolder, bool askToRepair);
    // Opens the work store in the folder (trailing separator) and starts
    // recording the changes of the owner's geos.
    void setupWorkPath(const QString& pathToWorkFolder);
    // Sets the path of the legacy database file "main.db3" from the path,
    // else from the project folder, else from the document's work folder.
    void setupDatabase(const QString& path);
    // Whether the project cannot be taken: its lock is held elsewhere or its
    // store cannot be opened. False for a folder that does not exist.
    static bool isProjectPathLocked(const QString& path);

    // Releases the project store and its lock; the work store stays.
    void close();
    // close(), then forgets the owner and closes the work store.
    void shutdown();
    void clear();
    // Removes every change record from the work store.
    void clearWorkData();
    // Records the geo as erased, with its type string while the model still
    // holds it. The model calls this before it removes the geo.
    void erase(const GeoId& id);
    // Records the geo as modified.
    void markForSaving(const GeoId& id);

    std::shared_ptr<db::DBValue> readValue(const db::DBKey& key, QDataStream::Version version);
    bool writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version);

    AbstractKeyValueStore* projectDB() const { return m_leveldb.get(); }
    AbstractKeyValueStore* workDB() const { return m_levelWorkDB.get(); }
    QString projectPath() const { return m_projectPath; }
    QString databasePath() const { return m_databasePath; }
    // The path of the project's lock file while a project is open.
    QString lockFilePath() const;
    bool isLocked() const;

    float version() const { return m_version; }
    void setVersion(float version) { m_version = version; }
    static float defaultVersion() { return 2.2f; }
    static std::string defaultSaverKey() { return "QUAREX22"; }

    Model* owner() const { return m_owner; }

signals:
    void closing();
    void opened();

protected slots:
    // Spelled as the model message's signal names its argument, for the
    // connection by signature.
    void handle_message(model::ModelMessage& msg);

private:
    class LockFile;

    bool hasParentDocument() const;
    void record(const GeoId& id, int changeType, const std::string& geoTypeString = std::string());

    Model* m_owner;
    QString m_projectPath;
    std::unique_ptr<LockFile> m_lockFile;
    QString m_databasePath;
    std::shared_ptr<AbstractKeyValueStore> m_leveldb;
    std::shared_ptr<AbstractKeyValueStore> m_levelWorkDB;
    QMutex m_mutex;
    float m_version = defaultVersion();
};

} // namespace nquarex::model
