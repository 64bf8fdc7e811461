#include "base/qt/units/DimensionlessUnitManager.h"

namespace rkBase {

DimensionlessUnitManager::DimensionlessUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Dimension", category, 1, 0, 0, manager)
{
    setup(4);
}

DimensionlessUnitManager::~DimensionlessUnitManager() = default;

void DimensionlessUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0) {
        first = 0;
        second = 0;
        third = 0;
    }
}

void DimensionlessUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "", ""},
    });
}

} // namespace rkBase
