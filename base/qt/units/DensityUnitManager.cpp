#include "base/qt/units/DensityUnitManager.h"

namespace rkBase {

DensityUnitManager::DensityUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Density", category, 2, 0, 0, manager)
{
    setup(0);
}

DensityUnitManager::~DensityUnitManager() = default;

void DensityUnitManager::initUnitTables()
{
    appendUnits({
        {0.001, "kilogram/cubic metre", QString("kg/m") + cubedString()},
        {1.0, "gram/cubic centimetre", QString("g/cm") + cubedString()},
    });
}

} // namespace rkBase
