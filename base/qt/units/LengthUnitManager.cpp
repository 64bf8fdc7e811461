#include "base/qt/units/LengthUnitManager.h"

namespace rkBase {

LengthUnitManager::LengthUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Length", category, 4, 0, 0, manager)
{
    setup(1);
}

LengthUnitManager::~LengthUnitManager() = default;

void LengthUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    getMetricImperialMSPSystem(unit, first, second, third);
}

void LengthUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "metre", "m"},
        {1000.0, "kilometre", "km"},
        {m_metresPerFoot, "foot", "ft"},
        {m_metresPerMile, "mile", "mi"},
    });
}

} // namespace rkBase
