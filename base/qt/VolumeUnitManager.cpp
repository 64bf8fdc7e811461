#include "base/qt/VolumeUnitManager.h"

namespace rkBase {

VolumeUnitManager::VolumeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Volume", category, 4, 0, 0, manager)
{
    setup(0);
}

VolumeUnitManager::~VolumeUnitManager() = default;

void VolumeUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(m_metresPerFoot * m_metresPerFoot * m_metresPerFoot);
    m_factors.push_back(1000000000.0);
    m_factors.push_back(m_metresPerMile * m_metresPerMile * m_metresPerMile);
    m_unitNames.append(QStringLiteral("cubic metre"));
    m_unitNames.append(QStringLiteral("cubic foot"));
    m_unitNames.append(QStringLiteral("cubic kilometre"));
    m_unitNames.append(QStringLiteral("cubic mile"));
    m_unitTags.append(QString("m") + cubedString());
    m_unitTags.append(QString("ft") + cubedString());
    m_unitTags.append(QString("km") + cubedString());
    m_unitTags.append(QString("mi") + cubedString());
}

} // namespace rkBase
