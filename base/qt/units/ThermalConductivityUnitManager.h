#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Thermal conductivity; a single unit.
class ThermalConductivityUnitManager : public UnitManager
{
public:
    ThermalConductivityUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~ThermalConductivityUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
