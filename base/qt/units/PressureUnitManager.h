#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Pressures and stresses; the model keeps megapascals.
class PressureUnitManager : public UnitManager
{
public:
    PressureUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~PressureUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
