#include "base/qt/ThermalConductivityUnitManager.h"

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
    first = -1;
    second = -1;
    third = -1;
    switch (unit) {
    case 0:
        third = 0;
        break;
    default:
        break;
    }
}

void ThermalConductivityUnitManager::initUnitTables()
{
    appendUnits({
        {-1.0, QString("watt/(metre") + middleDotString() + "kelvin)",
            QString("W/(m") + middleDotString() + "K)"},
    });
}

} // namespace rkBase
