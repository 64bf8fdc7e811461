#include "base/qt/units/FractionUnitManager.h"

namespace rkBase {

FractionUnitManager::FractionUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Fraction", category, 2, 0, 0, manager)
{
    setup(4);
}

FractionUnitManager::~FractionUnitManager() = default;

void FractionUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0 || unit == 1) {
        first = 0;
        second = 1;
        third = 0;
    }
}

void FractionUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "fraction", ""},
        {0.01, "percent", "%"},
    });
}

} // namespace rkBase
