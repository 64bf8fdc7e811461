#pragma once

#include "base/qt/units/UnitManager.h"

namespace rkBase {

// Fracture area per unit volume (P32).
class P32UnitManager : public UnitManager
{
public:
    P32UnitManager(const std::string& category, DisplayUnitManager* manager);
    ~P32UnitManager() override;

protected:
    void initUnitTables() override;
};

} // namespace rkBase
