#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Clock times of seismic data in two-way or one-way milliseconds and seconds. A one-way
// unit has half the factor of its two-way unit, so a two-way time in one-way units doubles.
class PositiveTimeUnitManager : public UnitManager
{
public:
    PositiveTimeUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~PositiveTimeUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
