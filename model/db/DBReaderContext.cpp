#include "model/db/DBReaderContext.h"

#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"

namespace nquarex::model::db {

DBReaderContext::DBReaderContext(Model& model, const QString& folderPath, int majorVersion, int minorVersion,
    rkBase::AbstractProgress* progress, bool insert)
    : DBAbstractContext(model, folderPath, majorVersion, minorVersion, progress)
    , m_insert(insert)
{
}

void DBReaderContext::register_id(const GeoId& stored, const GeoId& created)
{
    if (stored != GeoId::null() && created != GeoId::null())
        m_geoIds[stored] = created;
}

GeoId DBReaderContext::find_id(const GeoId& stored) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_geoIds.find(stored);
    return it == m_geoIds.end() ? GeoId::null() : it->second;
}

GeoId DBReaderContext::valid_id(const GeoId& stored) const
{
    const GeoId id = find_id(stored);
    if (id == GeoId::null() || !model().findGeo(id))
        return GeoId::null();
    return id;
}

std::map<GeoId, GeoId> DBReaderContext::geoIdMap() const
{
    QReadLocker lock(&m_lock);
    return m_geoIds;
}

void DBReaderContext::register_set_id(const GeoId& stored, const GeoId& created)
{
    QWriteLocker lock(&m_lock);
    if (stored != GeoId::null() && created != GeoId::null())
        m_setIds[stored] = created;
}

GeoId DBReaderContext::find_set_id(const GeoId& stored) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_setIds.find(stored);
    return it == m_setIds.end() ? GeoId::null() : it->second;
}

void DBReaderContext::register_parent_set_id(const GeoId& set, const GeoId& storedParent)
{
    QWriteLocker lock(&m_lock);
    if (set != GeoId::null() && storedParent != GeoId::null())
        m_parents[set] = storedParent;
}

void DBReaderContext::setParentSets()
{
    for (const auto& [set, storedParent] : m_parents) {
        GeoId parent = find_set_id(storedParent);
        if (parent == GeoId::null())
            parent = storedParent;
        model().setParentSet(set, parent);
    }
}

void DBReaderContext::register_property(int newIndex, int storedIndex, int systemType)
{
    QWriteLocker lock(&m_lock);
    m_properties[storedIndex] = std::make_pair(newIndex, systemType);
    if (newIndex != storedIndex)
        m_propertyRemapped = true;
}

int DBReaderContext::result_property_id(int storedIndex) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_properties.find(storedIndex);
    return it == m_properties.end() ? -1 : it->second.first;
}

int DBReaderContext::original_property_type(int storedIndex) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_properties.find(storedIndex);
    return it == m_properties.end() ? 0 : it->second.second;
}

bool DBReaderContext::propertyRemapped() const
{
    QReadLocker lock(&m_lock);
    return m_propertyRemapped;
}

std::shared_ptr<DBValue> DBReaderContext::readValue(const DBKey& key, QDataStream::Version version) const
{
    if (!m_db)
        return nullptr;
    return m_db->readValue(key, version);
}

bool DBReaderContext::finish(const GeoId& stored, std::shared_ptr<Geo> geo)
{
    if (!geo)
        return false;
    QWriteLocker lock(&m_lock);
    try {
        geo->setId(stored);
        const auto inserted = model().insert(geo);
        if (!inserted.second)
            return false;
    } catch (const GeoIdException&) {
        return false;
    }
    register_id(stored, geo->id());
    return true;
}

} // namespace nquarex::model::db
