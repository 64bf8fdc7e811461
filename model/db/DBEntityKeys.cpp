#include "model/db/DBEntityKeys.h"

namespace nquarex::model::db {

namespace {

bool familyRange(const char* prefix, std::string& from, std::string& to)
{
    from = std::string(prefix) + "geo|000000000000000";
    to = std::string(prefix) + "geo|999999999999999";
    return true;
}

} // namespace

bool DBSetKey::range(std::string& from, std::string& to)
{
    return familyRange("set", from, to);
}

bool DBCubeKey::range(std::string& from, std::string& to)
{
    return familyRange("cube", from, to);
}

bool DBGuideLineSetKey::range(std::string& from, std::string& to)
{
    return familyRange("guidelineset", from, to);
}

DBGeoChunkKey::DBGeoChunkKey(const GeoId& id, const std::string& part, int index)
    : DBModelEntityKey(id, QStringLiteral("chunk"))
{
    m_key += "|" + part + QStringLiteral("%1").arg(index, 5, 10, QLatin1Char('0')).toStdString();
}

bool DBGeoChunkKey::range(const GeoId& id, std::string& from, std::string& to)
{
    const std::string geo = DBModelEntityKey(id, QStringLiteral("chunk")).data();
    from = geo + "{";
    to = geo + "}";
    return true;
}

bool DBGeoChunkKey::range(const GeoId& id, const std::string& part, std::string& from, std::string& to)
{
    const std::string geo = DBModelEntityKey(id, QStringLiteral("chunk")).data();
    from = geo + "|" + part + "00000";
    to = geo + "|" + part + "99999";
    return true;
}

} // namespace nquarex::model::db
