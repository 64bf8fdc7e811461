#include "base/qt/PositiveTimeUnitManager.h"

namespace rkBase {

PositiveTimeUnitManager::PositiveTimeUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Real Time", category, 4, 0, 0, manager)
{
    setup(2);
}

PositiveTimeUnitManager::~PositiveTimeUnitManager() = default;

int PositiveTimeUnitManager::numUnits() const
{
    return 4;
}

void PositiveTimeUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    first = -1;
    second = -1;
    third = -1;
    switch (unit) {
    case 1:
        third = 1;
        break;
    case 2:
        third = 2;
        break;
    case 3:
        third = 3;
        break;
    default:
        break;
    }
}

void PositiveTimeUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(0.5);
    m_factors.push_back(1000.0);
    m_factors.push_back(500.0);
    m_unitNames.append(QStringLiteral("millisecond twt"));
    m_unitNames.append(QStringLiteral("millisecond owt"));
    m_unitNames.append(QStringLiteral("second twt"));
    m_unitNames.append(QStringLiteral("second owt"));
    m_unitTags.append(QStringLiteral("ms twt"));
    m_unitTags.append(QStringLiteral("ms owt"));
    m_unitTags.append(QStringLiteral("s twt"));
    m_unitTags.append(QStringLiteral("s owt"));
}

} // namespace rkBase
