#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Values without a unit; a single nameless unit.
class DimensionlessUnitManager : public UnitManager
{
public:
    DimensionlessUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~DimensionlessUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
