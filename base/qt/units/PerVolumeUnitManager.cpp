#include "base/qt/units/PerVolumeUnitManager.h"

namespace rkBase {

PerVolumeUnitManager::PerVolumeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Per Volume", category, 4, 0, 0, manager)
{
    setup(4);
}

PerVolumeUnitManager::~PerVolumeUnitManager() = default;

void PerVolumeUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "1/cubic metre", QString("1/m") + cubedString()},
        {1e-09, "1/cubic kilometre", QString("1/km") + cubedString()},
        {1.0 / (m_metresPerFoot * m_metresPerFoot * m_metresPerFoot), "1/cubic foot",
            QString("1/ft") + cubedString()},
        {1.0 / (m_metresPerMile * m_metresPerMile * m_metresPerMile), "1/cubic mile",
            QString("1/mi") + cubedString()},
    });
}

} // namespace rkBase
