#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Fractions and percentages; the model keeps fractions.
class FractionUnitManager : public UnitManager
{
public:
    FractionUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~FractionUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
