#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Angles: degree (model unit), radian, minute and second of arc.
class AngleUnitManager : public UnitManager
{
public:
    AngleUnitManager(const std::string& category, DisplayUnitManager* manager);
    ~AngleUnitManager() override;

    void getMSPSystem(int unit, int& first, int& second, int& third) const override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
