#include "base/qt/units/DimensionFrequencyUnitManager.h"

namespace rkBase {

DimensionFrequencyUnitManager::DimensionFrequencyUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Dimension Frequency", category, 4, 0, 1, manager)
{
    setup(2);
}

DimensionFrequencyUnitManager::~DimensionFrequencyUnitManager() = default;

void DimensionFrequencyUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    getMetricImperialMSPSystem(unit, first, second, third);
}

void DimensionFrequencyUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "1/metre", QString("m") + invertedString()},
        {0.001, "1/kilometre", QString("km") + invertedString()},
        {1.0 / m_metresPerFoot, "1/foot", QString("ft") + invertedString()},
        {1.0 / m_metresPerMile, "1/mile", QString("mi") + invertedString()},
    });
}

} // namespace rkBase
