#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Densities in kilograms per cubic metre (model unit) and grams per cubic centimetre.
class DensityUnitManager : public UnitManager
{
public:
    DensityUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~DensityUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
