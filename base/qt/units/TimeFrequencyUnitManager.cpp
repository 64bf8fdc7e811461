#include "base/qt/units/TimeFrequencyUnitManager.h"

namespace rkBase {

TimeFrequencyUnitManager::TimeFrequencyUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("frequency", category, 1, 0, 0, manager)
{
    setup(2);
}

TimeFrequencyUnitManager::~TimeFrequencyUnitManager() = default;

int TimeFrequencyUnitManager::numUnits() const
{
    return 1;
}

void TimeFrequencyUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0)
        third = 0;
}

void TimeFrequencyUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "hertz", "Hz"},
    });
}

} // namespace rkBase
