#include "base/qt/units/VolumeUnitManager.h"

namespace rkBase {

VolumeUnitManager::VolumeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Volume", category, 4, 0, 0, manager)
{
    setup(0);
}

VolumeUnitManager::~VolumeUnitManager() = default;

void VolumeUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "cubic metre", QString("m") + cubedString()},
        {m_metresPerFoot * m_metresPerFoot * m_metresPerFoot, "cubic foot", QString("ft") + cubedString()},
        {1000000000.0, "cubic kilometre", QString("km") + cubedString()},
        {m_metresPerMile * m_metresPerMile * m_metresPerMile, "cubic mile", QString("mi") + cubedString()},
    });
}

} // namespace rkBase
