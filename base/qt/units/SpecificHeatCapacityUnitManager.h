#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Specific heat capacity; a single unit.
class SpecificHeatCapacityUnitManager : public UnitManager
{
public:
    SpecificHeatCapacityUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~SpecificHeatCapacityUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
