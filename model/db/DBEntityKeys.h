#pragma once

#include "model/db/DBKeyValue.h"

#include <memory>

// The keys of model entities in the project store: geos ("geo|"), sets
// ("setgeo|"), seismic cubes ("cubegeo|") and guide-line sets
// ("guidelinesetgeo|"), each followed by the identifier in at least 15
// digits. Each family's range runs from its 15 zeros up to, not including,
// its 15 nines.

namespace nquarex::model::db {

class DBGeoKey : public DBModelEntityKey
{
public:
    explicit DBGeoKey(const GeoId& id) : DBModelEntityKey(id, QString()) { }
    template<class Entity>
    explicit DBGeoKey(const std::shared_ptr<Entity>& geo) : DBGeoKey(geo->id())
    {
    }
    static bool range(std::string& from, std::string& to) { return DBModelEntityKey::range(from, to); }
};

class DBSetKey : public DBModelEntityKey
{
public:
    explicit DBSetKey(const GeoId& id) : DBModelEntityKey(id, QStringLiteral("set")) { }
    template<class Entity>
    explicit DBSetKey(const std::shared_ptr<Entity>& set) : DBSetKey(set->id())
    {
    }
    static bool range(std::string& from, std::string& to);
};

class DBCubeKey : public DBModelEntityKey
{
public:
    explicit DBCubeKey(const GeoId& id) : DBModelEntityKey(id, QStringLiteral("cube")) { }
    template<class Entity>
    explicit DBCubeKey(const std::shared_ptr<Entity>& cube) : DBCubeKey(cube->id())
    {
    }
    static bool range(std::string& from, std::string& to);
};

class DBGuideLineSetKey : public DBModelEntityKey
{
public:
    explicit DBGuideLineSetKey(const GeoId& id) : DBModelEntityKey(id, QStringLiteral("guidelineset")) { }
    template<class Entity>
    explicit DBGuideLineSetKey(const std::shared_ptr<Entity>& set) : DBGuideLineSetKey(set->id())
    {
    }
    static bool range(std::string& from, std::string& to);
};

// One chunk of a geo's geometry: "chunkgeo|" + identifier + "|" + part +
// the chunk's index in 5 digits ("chunkgeo|000000000000042|vertex00002").
class DBGeoChunkKey : public DBModelEntityKey
{
public:
    DBGeoChunkKey(const GeoId& id, const std::string& part, int index);
    // Every chunk of the geo, all parts.
    static bool range(const GeoId& id, std::string& from, std::string& to);
    // The chunks of one part in index order.
    static bool range(const GeoId& id, const std::string& part, std::string& from, std::string& to);
};

} // namespace nquarex::model::db
