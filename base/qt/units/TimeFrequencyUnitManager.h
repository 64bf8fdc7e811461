#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Frequencies in hertz; a single unit.
class TimeFrequencyUnitManager : public UnitManager
{
public:
    TimeFrequencyUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~TimeFrequencyUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
