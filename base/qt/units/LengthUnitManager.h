#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Lengths in metres (model unit), kilometres, feet and miles.
class LengthUnitManager : public UnitManager
{
public:
    LengthUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~LengthUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
