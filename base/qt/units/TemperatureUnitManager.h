#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Temperatures in degrees Celsius (model unit), degrees Fahrenheit and kelvin. The scales
// have different zeros, so conversion uses its own formulas instead of factors.
class TemperatureUnitManager : public UnitManager
{
public:
    TemperatureUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~TemperatureUnitManager() override;

    double convert(double value, int from, int to) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
