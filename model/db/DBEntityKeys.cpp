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

} // namespace nquarex::model::db
