#include "base/qt/units/ThermalConductivityUnitManager.h"

namespace rkBase {

ThermalConductivityUnitManager::ThermalConductivityUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Thermal Conductivity", category, 1, 0, 0, manager)
{
    setup(2);
}

ThermalConductivityUnitManager::~ThermalConductivityUnitManager() = default;

int ThermalConductivityUnitManager::numUnits() const
{
    return 1;
}

void ThermalConductivityUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0)
        third = 0;
}

void ThermalConductivityUnitManager::initUnitTables()
{
    appendUnits({
        {-1.0, QString("watt/(metre") + middleDotString() + "kelvin)",
            QString("W/(m") + middleDotString() + "K)"},
    });
}

} // namespace rkBase
