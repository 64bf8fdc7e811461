#include "base/qt/units/PermeabilityUnitManager.h"

namespace rkBase {

PermeabilityUnitManager::PermeabilityUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Permeability", category, 4, 0, 0, manager)
{
    setup(4);
}

PermeabilityUnitManager::~PermeabilityUnitManager() = default;

void PermeabilityUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "darcy", "D"},
        {0.001, "millidarcy", "mD"},
        {m2ToDarcy, "square metre", QString("m") + squaredString()},
        {94130921830.0, "square foot", QString("ft") + squaredString()},
    });
}

} // namespace rkBase
