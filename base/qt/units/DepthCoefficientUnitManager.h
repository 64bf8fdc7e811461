#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Depth coefficients per unit length; the model keeps them per kilometre.
class DepthCoefficientUnitManager : public UnitManager
{
public:
    DepthCoefficientUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~DepthCoefficientUnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
