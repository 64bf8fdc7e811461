#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Thermal diffusivity; a single unit.
class ThermalDiffusivityUnitManager : public UnitManager
{
public:
    ThermalDiffusivityUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~ThermalDiffusivityUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
