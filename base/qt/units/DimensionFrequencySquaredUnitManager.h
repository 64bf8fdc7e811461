#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Counts per unit area (inverse length squared); the model keeps them per square metre.
class DimensionFrequencySquaredUnitManager : public UnitManager
{
public:
    DimensionFrequencySquaredUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~DimensionFrequencySquaredUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
