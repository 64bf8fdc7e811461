#include "base/qt/units/DepthCoefficientUnitManager.h"

namespace rkBase {

DepthCoefficientUnitManager::DepthCoefficientUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("depth coefficient", category, 4, 1, 1, manager)
{
    setup(2);
}

DepthCoefficientUnitManager::~DepthCoefficientUnitManager() = default;

void DepthCoefficientUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "1/metre", QString("m") + invertedString()},
        {0.001, "1/kilometre", QString("km") + invertedString()},
        {1.0 / m_metresPerFoot, "1/foot", QString("ft") + invertedString()},
        {1.0 / m_metresPerMile, "1/mile", QString("mi") + invertedString()},
    });
}

} // namespace rkBase
