#include "base/qt/units/AngleUnitManager.h"

#include "base/qt/product/rkProductInfo.h"

namespace rkBase {

namespace {

// The field product shows whole degrees.
int anglePrecision()
{
    return rkProductInfo::const_instance().product_name() == "FieldQuarex" ? 0 : 2;
}

} // namespace

AngleUnitManager::AngleUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Angle", category, 4, 0, 0, manager)
{
    setup(anglePrecision());
}

AngleUnitManager::~AngleUnitManager() = default;

void AngleUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0 || unit == 2 || unit == 3) {
        first = 0;
        second = 2;
        third = 3;
    }
}

void AngleUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "degree", "deg"},
        {57.2957795, "radian", "rad"},
        {0.0166666667, "minute", "'"},
        {0.000277777778, "second", "\""},
    });
}

} // namespace rkBase
