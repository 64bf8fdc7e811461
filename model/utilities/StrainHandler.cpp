#include "model/utilities/StrainHandler.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Geo.h"

namespace nquarex::model::mdl_utilities {

StrainHandler::StrainHandler(Geo* geo)
    : m_geo(geo)
{
    NQUAREX_CHECK(m_geo);
}

StrainHandler::StrainHandler(const StrainHandler& other, Geo* p_geo)
    : m_geo(p_geo)
    , m_sets(other.m_sets)
    , m_active(other.m_active)
    , m_geoEdited(other.m_geoEdited)
{
    NQUAREX_CHECK(p_geo && other.m_geo && p_geo->geoType() == other.m_geo->geoType());
}

StrainHandler::~StrainHandler() = default;

int StrainHandler::saveState(const StrainHandlerStepId& id, const std::string& name)
{
    m_sets.push_back(StrainSet {id, name});
    return int(m_sets.size()) - 1;
}

void StrainHandler::reset()
{
    m_sets.clear();
}

QStringList StrainHandler::attachments(const QString&) const
{
    return QStringList();
}

} // namespace nquarex::model::mdl_utilities
