#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Counts per unit length; the model keeps them per metre.
class DimensionFrequencyUnitManager : public UnitManager
{
public:
    DimensionFrequencyUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~DimensionFrequencyUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
