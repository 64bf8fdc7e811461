#pragma once

#include "model/db/DBAbstractContext.h"

#include <QDataStream>
#include <QReadWriteLock>

#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace nquarex::model {
class AbstractKeyValueStore;
class Geo;
namespace geo {
class GeoSymbolsAttributeContainer;
}
}

namespace nquarex::model::db {

class DBKey;
class DBValue;

// The state of one read of a project store: the store, and the maps from the
// identifiers and property indices stored in the project to those the
// objects receive in the model, through which every later record that
// refers to an earlier one is translated. The geo loader uses it from pool
// threads: the maps take the lock, for writing when they grow.
class DBReaderContext : public DBAbstractContext
{
public:
    DBReaderContext(Model& model, const QString& folderPath, int majorVersion, int minorVersion,
        rkBase::AbstractProgress* progress, bool insert);

    AbstractKeyValueStore* m_db = nullptr;

    // Geo identifiers: stored id -> id of the geo built from it.
    GeoId find_id(const GeoId& stored) const;
    // The mapped id when the model holds a geo with it; else the null id.
    GeoId valid_id(const GeoId& stored) const;
    std::map<GeoId, GeoId> geoIdMap() const;

    void register_set_id(const GeoId& stored, const GeoId& created);
    GeoId find_set_id(const GeoId& stored) const;
    void register_parent_set_id(const GeoId& set, const GeoId& storedParent);
    // Applies the recorded parents, translating stored parent ids.
    void setParentSets();

    // Property indices: stored index -> (index in this model, system type).
    void register_property(int newIndex, int storedIndex, int systemType);
    int result_property_id(int storedIndex) const;
    int original_property_type(int storedIndex) const;
    bool propertyRemapped() const;

    std::shared_ptr<DBValue> readValue(const DBKey& key, QDataStream::Version version) const;

    // Inserts a geo read from the store into the model (keeping the stored
    // id when it is free) and registers its id. False when the model
    // refuses it.
    bool finish(const GeoId& stored, std::shared_ptr<Geo> geo);

    // While inserting, the symbol tables of the inserted project are held
    // back (the first of each data type; a second is reported and dropped)
    // and merged into the document's tables at the end.
    void cacheSymbolTable(std::shared_ptr<const geo::GeoSymbolsAttributeContainer> table, const QString& dataType);
    // Merges the held tables; the symbol keys are rewritten on the geos as
    // they are now in the model (their new ids), and conflicting names are
    // reported.
    void mergeSymbolDatabase();

    bool insert() const { return m_insert; }
    bool bboxAllowResize() const { return m_allowResize; }
    bool bboxRoundExtents() const { return m_roundExtents; }
    void setBboxAllowResize(bool on) { m_allowResize = on; }
    void setBboxRoundExtents(bool on) { m_roundExtents = on; }

private:
    void register_id(const GeoId& stored, const GeoId& created);

    mutable QReadWriteLock m_lock;
    std::map<int, std::pair<int, int>> m_properties;
    std::map<GeoId, GeoId> m_geoIds;
    std::map<GeoId, GeoId> m_setIds;
    std::map<GeoId, GeoId> m_parents;
    bool m_propertyRemapped = false;
    bool m_allowResize = true;
    bool m_roundExtents = true;
    bool m_insert;
    std::map<QString, std::shared_ptr<const geo::GeoSymbolsAttributeContainer>> m_symbolTables;
};

} // namespace nquarex::model::db
