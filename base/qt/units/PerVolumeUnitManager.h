#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Counts per unit volume; the model keeps them per cubic metre.
class PerVolumeUnitManager : public UnitManager
{
public:
    PerVolumeUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~PerVolumeUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
