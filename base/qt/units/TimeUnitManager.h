#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Times of the model's vertical time axis, which runs opposite to clock time: one
// millisecond is -1 model time unit. Lists of units offer milliseconds and seconds only;
// "model time" stays valid for conversion, look-up and parsing.
class TimeUnitManager : public UnitManager
{
public:
    TimeUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~TimeUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
