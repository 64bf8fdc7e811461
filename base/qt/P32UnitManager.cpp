#include "base/qt/P32UnitManager.h"

namespace rkBase {

P32UnitManager::P32UnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("p32", category, 2, 0, 0, manager)
{
    setup(4);
}

P32UnitManager::~P32UnitManager() = default;

void P32UnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(1.0 / m_metresPerFoot);
    m_unitNames.append(QStringLiteral("square metre/cubic metre"));
    m_unitNames.append(QStringLiteral("square foot/cubic foot"));
    m_unitTags.append(QString("m") + squaredString() + "/m" + cubedString());
    m_unitTags.append(QString("ft") + squaredString() + "/ft" + cubedString());
}

} // namespace rkBase
