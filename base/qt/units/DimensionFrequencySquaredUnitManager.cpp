#include "base/qt/units/DimensionFrequencySquaredUnitManager.h"

namespace rkBase {

DimensionFrequencySquaredUnitManager::DimensionFrequencySquaredUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Dimension Frequency Squared", category, 4, 0, 1, manager)
{
    setup(4);
}

DimensionFrequencySquaredUnitManager::~DimensionFrequencySquaredUnitManager() = default;

void DimensionFrequencySquaredUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    getMetricImperialMSPSystem(unit, first, second, third);
}

void DimensionFrequencySquaredUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "1/square metre", QString("m") + invertedSquaredString()},
        {0.000001, "1/square kilometre", QString("km") + invertedSquaredString()},
        {1.0 / 0.09290304, "1/square foot", QString("ft") + invertedSquaredString()},
        {1.0 / 2589988.110336, "1/square mile", QString("mi") + invertedSquaredString()},
    });
}

} // namespace rkBase
