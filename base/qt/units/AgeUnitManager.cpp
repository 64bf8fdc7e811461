#include "base/qt/units/AgeUnitManager.h"

namespace rkBase {

AgeUnitManager::AgeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Age", category, 1, 0, 0, manager)
{
    setup(1);
}

AgeUnitManager::~AgeUnitManager() = default;

int AgeUnitManager::numUnits() const
{
    return 1;
}

void AgeUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0)
        third = 0;
}

void AgeUnitManager::initUnitTables()
{
    appendUnits({
        {-1.0, "million year", "Ma"},
    });
}

} // namespace rkBase
