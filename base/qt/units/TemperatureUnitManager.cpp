#include "base/qt/units/TemperatureUnitManager.h"

namespace rkBase {

TemperatureUnitManager::TemperatureUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Temperature", category, 3, 0, 0, manager)
{
    setup(1);
}

TemperatureUnitManager::~TemperatureUnitManager() = default;

double TemperatureUnitManager::convert(double value, int from, int to) const
{
    enum
    {
        Celsius = 0,
        Fahrenheit = 1,
        Kelvin = 2
    };
    if (from < Celsius || from > Kelvin || to < Celsius || to > Kelvin || from == to)
        return value;
    if (from == Celsius)
        return to == Fahrenheit ? value * 9 / 5 + 32 : value + 273.15;
    if (from == Fahrenheit)
        return to == Celsius ? (value - 32) * 5 / 9 : (value - 32) * 5 / 9 + 273.15;
    return to == Celsius ? value - 273.15 : (value - 273.15) * 9 / 5 + 32;
}

void TemperatureUnitManager::initUnitTables()
{
    // The factors are not used by the conversion; kept so that the table has one factor per unit.
    appendUnits({
        {1.0, "degree Celsius", degreeString() + "C"},
        {1.0, "degree Fahrenheit", degreeString() + "F"},
        {1.0, "kelvin", "K"},
    });
}

} // namespace rkBase
