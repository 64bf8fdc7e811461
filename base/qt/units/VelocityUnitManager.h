#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Velocities in metres (model unit) or feet per second.
class VelocityUnitManager : public UnitManager
{
public:
    VelocityUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~VelocityUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
