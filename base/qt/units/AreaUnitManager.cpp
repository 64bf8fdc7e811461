#include "base/qt/units/AreaUnitManager.h"

namespace rkBase {

AreaUnitManager::AreaUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Area", category, 4, 0, 0, manager)
{
    setup(0);
}

AreaUnitManager::~AreaUnitManager() = default;

void AreaUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "square metre", QString("m") + squaredString()},
        {1000000.0, "square kilometre", QString("km") + squaredString()},
        {0.09290304, "square foot", QString("ft") + squaredString()},
        {2589988.110336, "square mile", QString("mi") + squaredString()},
    });
}

} // namespace rkBase
