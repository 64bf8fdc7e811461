#include "base/qt/units/PressureUnitManager.h"

namespace rkBase {

PressureUnitManager::PressureUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Pressure", category, 6, 1, 1, manager)
{
    setup(1);
}

PressureUnitManager::~PressureUnitManager() = default;

void PressureUnitManager::initUnitTables()
{
    appendUnits({
        {0.001, "kilopascal", "kPa"},
        {1.0, "megapascal", "MPa"},
        {1000.0, "gigapascal", "GPa"},
        {0.1, "bar", "bar"},
        {100.0, "kilobar", "kbar"},
        {1.0 / 145.0377377, "pound/square inch", "psi"},
    });
}

} // namespace rkBase
