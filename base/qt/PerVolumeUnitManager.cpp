#include "base/qt/PerVolumeUnitManager.h"

namespace rkBase {

PerVolumeUnitManager::PerVolumeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Per Volume", category, 4, 0, 0, manager)
{
    setup(4);
}

PerVolumeUnitManager::~PerVolumeUnitManager() = default;

void PerVolumeUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(1e-09);
    m_factors.push_back(1.0 / (m_metresPerFoot * m_metresPerFoot * m_metresPerFoot));
    m_factors.push_back(1.0 / (m_metresPerMile * m_metresPerMile * m_metresPerMile));
    m_unitNames.append(QStringLiteral("1/cubic metre"));
    m_unitNames.append(QStringLiteral("1/cubic kilometre"));
    m_unitNames.append(QStringLiteral("1/cubic foot"));
    m_unitNames.append(QStringLiteral("1/cubic mile"));
    m_unitTags.append(QString("1/m") + cubedString());
    m_unitTags.append(QString("1/km") + cubedString());
    m_unitTags.append(QString("1/ft") + cubedString());
    m_unitTags.append(QString("1/mi") + cubedString());
}

} // namespace rkBase
