#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Geological age in millions of years; a single unit.
class AgeUnitManager : public UnitManager
{
public:
    AgeUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~AgeUnitManager() override;

    int numUnits() const override;
    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
