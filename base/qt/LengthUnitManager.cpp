#include "base/qt/LengthUnitManager.h"

namespace rkBase {

LengthUnitManager::LengthUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Length", category, 4, 0, 0, manager)
{
    setup(1);
}

LengthUnitManager::~LengthUnitManager() = default;

void LengthUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    first = -1;
    second = -1;
    third = -1;
    switch (unit) {
    case 0:
    case 1:
        first = 1;
        second = 0;
        break;
    case 2:
    case 3:
        first = 2;
        break;
    default:
        break;
    }
}

void LengthUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(1000.0);
    m_factors.push_back(m_metresPerFoot);
    m_factors.push_back(m_metresPerMile);
    m_unitNames.append(QStringLiteral("metre"));
    m_unitNames.append(QStringLiteral("kilometre"));
    m_unitNames.append(QStringLiteral("foot"));
    m_unitNames.append(QStringLiteral("mile"));
    m_unitTags.append(QStringLiteral("m"));
    m_unitTags.append(QStringLiteral("km"));
    m_unitTags.append(QStringLiteral("ft"));
    m_unitTags.append(QStringLiteral("mi"));
}

} // namespace rkBase
