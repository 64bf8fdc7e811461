#include "model/db/DBReaderContext.h"

#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"
#include "model/geo/GeoSymbolsAttributeContainer.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"
#include "model/inc/PointDataTypes.h"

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

void DBReaderContext::cacheSymbolTable(
    std::shared_ptr<const geo::GeoSymbolsAttributeContainer> table, const QString& dataType)
{
    QWriteLocker lock(&m_lock);
    if (m_symbolTables.count(dataType) != 0) {
        addWarning(WarnDuplicateSymbolTables, QStringLiteral("Symbols of type %1 defined more than once in file").arg(dataType));
        return;
    }
    m_symbolTables[dataType] = std::move(table);
}

void DBReaderContext::mergeSymbolDatabase()
{
    // The geos whose symbol keys follow the inserted tables are the inserted
    // geos as the model now holds them: their new ids, not the stored ones
    // (a stored id may name another geo of the document).
    std::vector<GeoId> geos;
    for (const auto& [stored, created] : geoIdMap())
        geos.push_back(created);
    const std::pair<QString, QString> order[] = {{DIP_DATA_TYPE, QStringLiteral("Dips")},
        {FOLD_STRUCTURE_DATA_TYPE, QStringLiteral("Fold Structures")},
        {FAULT_STRUCTURE_DATA_TYPE, QStringLiteral("Fault Structures")},
        {LINEATION_DATA_TYPE, QStringLiteral("Lineations")}, {WELL_MARKER_DATA_TYPE, QStringLiteral("Well Markers")},
        {POINT_DATA_TYPE, QStringLiteral("Points")}, {FIELD_BOOK_DATA_TYPE, QStringLiteral("FieldNote")}};
    for (const auto& [dataType, tableName] : order) {
        const auto found = m_symbolTables.find(dataType);
        if (found == m_symbolTables.end())
            continue;
        QStringList styles, colours;
        model().mergeSymbolContainer(found->second, dataType, geos, styles, colours);
        if (!styles.isEmpty())
            addWarning(WarnConflictingSymbols, QStringLiteral("Unmatched Symbol Definition(s) in %1 table: %2 ")
                                                   .arg(tableName, styles.join(QLatin1Char(','))));
        if (!colours.isEmpty())
            addWarning(WarnConflictingSymbols, QStringLiteral("Unmatched Symbol Colour(s) in %1 table: %2 ")
                                                   .arg(tableName, colours.join(QLatin1Char(','))));
    }
    m_symbolTables.clear();
}

} // namespace nquarex::model::db
