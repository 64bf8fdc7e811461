#include "base/qt/DimensionlessUnitManager.h"

namespace rkBase {

DimensionlessUnitManager::DimensionlessUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Dimension", category, 1, 0, 0, manager)
{
    setup(4);
}

DimensionlessUnitManager::~DimensionlessUnitManager() = default;

void DimensionlessUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    first = -1;
    second = -1;
    third = -1;
    switch (unit) {
    case 0:
        first = 0;
        second = 0;
        third = 0;
        break;
    default:
        break;
    }
}

void DimensionlessUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "", ""},
    });
}

} // namespace rkBase
