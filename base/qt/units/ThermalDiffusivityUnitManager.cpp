#include "base/qt/units/ThermalDiffusivityUnitManager.h"

namespace rkBase {

ThermalDiffusivityUnitManager::ThermalDiffusivityUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Thermal Diffusivity", category, 1, 0, 0, manager)
{
    setup(7);
}

ThermalDiffusivityUnitManager::~ThermalDiffusivityUnitManager() = default;

int ThermalDiffusivityUnitManager::numUnits() const
{
    return 1;
}

void ThermalDiffusivityUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0)
        third = 0;
}

void ThermalDiffusivityUnitManager::initUnitTables()
{
    appendUnits({
        {-1.0, "square metre/second", QString("m") + squaredString() + "/s"},
    });
}

} // namespace rkBase
