#include "base/qt/units/PositiveTimeUnitManager.h"

namespace rkBase {

PositiveTimeUnitManager::PositiveTimeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Real Time", category, 4, 0, 0, manager)
{
    setup(2);
}

PositiveTimeUnitManager::~PositiveTimeUnitManager() = default;

int PositiveTimeUnitManager::numUnits() const
{
    return 4;
}

void PositiveTimeUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit >= 1 && unit <= 3)
        third = unit;
}

void PositiveTimeUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "millisecond twt", "ms twt"},
        {0.5, "millisecond owt", "ms owt"},
        {1000.0, "second twt", "s twt"},
        {500.0, "second owt", "s owt"},
    });
}

} // namespace rkBase
