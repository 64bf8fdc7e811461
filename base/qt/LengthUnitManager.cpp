#include "base/qt/LengthUnitManager.h"

namespace rkBase {

LengthUnitManager::LengthUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Length", category, 4, 0, 0, manager)
{
    setup(1);
}

LengthUnitManager::~LengthUnitManager() = default;

void LengthUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0 || unit == 1) {
        first = 1;
        second = 0;
    } else if (unit == 2 || unit == 3) {
        first = 2;
    }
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
