#include "base/qt/units/SmallLengthUnitManager.h"

namespace rkBase {

SmallLengthUnitManager::SmallLengthUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Small Length", category, 8, 4, 4, manager)
{
    setup(2);
}

SmallLengthUnitManager::SmallLengthUnitManager(
    const std::string& category, int modelUnit, DisplayUnitManager* manager)
    : UnitManager("Small Length", category, 8, modelUnit, 1, manager)
{
    setup(2);
}

SmallLengthUnitManager::~SmallLengthUnitManager() = default;

void SmallLengthUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit >= 2 && unit <= 4) {
        first = 4;
        second = 2;
        third = 4;
    }
}

void SmallLengthUnitManager::initUnitTables()
{
    appendUnits({
        {1000.0, "kilometre", "km"},
        {1.0, "metre", "m"},
        {0.1, "decimetre", "dm"},
        {0.01, "centimetre", "cm"},
        {0.001, "millimetre", "mm"},
        {m_metresPerMile, "mile", "mi"},
        {m_metresPerFoot, "foot", "ft"},
        {0.0254, "inch", "in"},
    });
}

} // namespace rkBase
