#include "base/qt/units/SpecificHeatCapacityUnitManager.h"

namespace rkBase {

SpecificHeatCapacityUnitManager::SpecificHeatCapacityUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Specific Heat Capacity", category, 1, 0, 0, manager)
{
    setup(3);
}

SpecificHeatCapacityUnitManager::~SpecificHeatCapacityUnitManager() = default;

int SpecificHeatCapacityUnitManager::numUnits() const
{
    return 1;
}

void SpecificHeatCapacityUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0)
        third = 0;
}

void SpecificHeatCapacityUnitManager::initUnitTables()
{
    appendUnits({
        {-1.0, QString("kcal/kilogram") + middleDotString() + "kelvin",
            QString("kcal/(kg") + middleDotString() + "K)"},
    });
}

} // namespace rkBase
