#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Sediment grain sizes; the model keeps millimetres. "phi" converts by its factor like
// the other units, not on a logarithmic scale.
class SedimentGrainUnitManager : public UnitManager
{
public:
    SedimentGrainUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~SedimentGrainUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
