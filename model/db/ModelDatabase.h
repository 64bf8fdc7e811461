#pragma once

#include "model/inc/GeoId.h"

#include <QString>

#include <vector>

namespace nquarex::model {

class AbstractKeyValueStore;
class Model;

// The project store of one model: the key-value store of the project folder
// and the work store that records geo changes. This holds what the model's
// lifecycle calls; the key-value back ends, the tables and the document
// writer and reader fill it in.
class ModelDatabase
{
public:
    explicit ModelDatabase(Model* owner);
    ModelDatabase(const ModelDatabase&) = delete;
    ModelDatabase& operator=(const ModelDatabase&) = delete;
    virtual ~ModelDatabase();

    // Opens or creates the store for a project folder; an empty path uses
    // the document's working folder.
    void setupDatabase(const QString& path);
    // The project key-value store; null while none is open.
    AbstractKeyValueStore* projectDB() const { return m_projectDB; }
    // Records that the geo left the model (called while the model still holds it).
    void erase(const GeoId& id);
    void clear();
    // Removes the geo-change records of the work store.
    void clearWorkData();
    // Closes the store and detaches it from the model.
    void shutdown();
    // The path of the "main.db3" database; empty while no folder was set up.
    QString databasePath() const;

    // The geos recorded as erased since the last clear, in the order of erasure.
    const std::vector<GeoId>& erasedGeos() const { return m_erased; }

private:
    Model* m_owner;
    AbstractKeyValueStore* m_projectDB = nullptr;
    QString m_path;
    std::vector<GeoId> m_erased;
};

} // namespace nquarex::model
