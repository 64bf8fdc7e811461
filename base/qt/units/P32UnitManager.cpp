#include "base/qt/units/P32UnitManager.h"

namespace rkBase {

P32UnitManager::P32UnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("p32", category, 2, 0, 0, manager)
{
    setup(4);
}

P32UnitManager::~P32UnitManager() = default;

void P32UnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "square metre/cubic metre", QString("m") + squaredString() + "/m" + cubedString()},
        {1.0 / m_metresPerFoot, "square foot/cubic foot",
            QString("ft") + squaredString() + "/ft" + cubedString()},
    });
}

} // namespace rkBase
