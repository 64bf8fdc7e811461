#include "base/qt/units/VelocityUnitManager.h"

namespace rkBase {

VelocityUnitManager::VelocityUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Velocity", category, 2, 0, 0, manager)
{
    setup(0);
}

VelocityUnitManager::~VelocityUnitManager() = default;

void VelocityUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "metre/second", "m/s"},
        {m_metresPerFoot, "foot/second", "ft/s"},
    });
}

} // namespace rkBase
