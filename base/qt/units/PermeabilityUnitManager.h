#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Permeabilities in darcies (model unit), millidarcies and square metres or feet.
class PermeabilityUnitManager : public UnitManager
{
public:
    // Darcies per square metre.
    static constexpr double m2ToDarcy = 1013249966000.0;

    PermeabilityUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~PermeabilityUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
