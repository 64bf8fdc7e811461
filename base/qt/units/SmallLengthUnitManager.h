#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Lengths from kilometres down to millimetres and inches; the model keeps millimetres
// unless another model unit is given.
class SmallLengthUnitManager : public UnitManager
{
public:
    SmallLengthUnitManager(const std::string& category, DisplayUnitManager* manager);
    // With another model unit; the category is then registered with metre as display unit.
    SmallLengthUnitManager(const std::string& category, int modelUnit, DisplayUnitManager* manager);
    ~SmallLengthUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
