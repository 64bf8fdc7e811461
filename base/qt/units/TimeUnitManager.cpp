#include "base/qt/units/TimeUnitManager.h"

namespace rkBase {

TimeUnitManager::TimeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Time", category, 3, 2, 0, manager)
{
    setup(2);
}

TimeUnitManager::~TimeUnitManager() = default;

int TimeUnitManager::numUnits() const
{
    return 2;
}

void TimeUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 1)
        third = 1;
}

void TimeUnitManager::initUnitTables()
{
    appendUnits({
        {-1.0, "millisecond", "ms"},
        {-1000.0, "second", "secs"},
        {1.0, "model time", "mtime"},
    });
}

} // namespace rkBase
