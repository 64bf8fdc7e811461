#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Areas in square metres (model unit), kilometres, feet and miles.
class AreaUnitManager : public UnitManager
{
public:
    AreaUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~AreaUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
