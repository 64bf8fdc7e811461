#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Volumes in cubic metres (model unit), feet, kilometres and miles.
class VolumeUnitManager : public UnitManager
{
public:
    VolumeUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~VolumeUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
