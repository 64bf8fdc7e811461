#include "base/qt/SmallLengthUnitManager.h"

namespace rkBase {

SmallLengthUnitManager::SmallLengthUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Small Length", category, 8, 4, 4, manager)
{
    setup(2);
}

SmallLengthUnitManager::SmallLengthUnitManager(
    const std::string& category, int modelUnit, DisplayUnitManager* manager)
    : UnitManager("Small Length", category, 8, modelUnit, 1, manager)
{
    setup(2);
}

SmallLengthUnitManager::~SmallLengthUnitManager() = default;

void SmallLengthUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
{
    first = -1;
    second = -1;
    third = -1;
    switch (unit) {
    case 2:
    case 3:
    case 4:
        first = 4;
        second = 2;
        third = 4;
        break;
    default:
        break;
    }
}

void SmallLengthUnitManager::initUnitTables()
{
    m_factors.push_back(1000.0);
    m_factors.push_back(1.0);
    m_factors.push_back(0.1);
    m_factors.push_back(0.01);
    m_factors.push_back(0.001);
    m_factors.push_back(m_metresPerMile);
    m_factors.push_back(m_metresPerFoot);
    m_factors.push_back(0.0254);
    m_unitNames.append(QStringLiteral("kilometre"));
    m_unitNames.append(QStringLiteral("metre"));
    m_unitNames.append(QStringLiteral("decimetre"));
    m_unitNames.append(QStringLiteral("centimetre"));
    m_unitNames.append(QStringLiteral("millimetre"));
    m_unitNames.append(QStringLiteral("mile"));
    m_unitNames.append(QStringLiteral("foot"));
    m_unitNames.append(QStringLiteral("inch"));
    m_unitTags.append(QStringLiteral("km"));
    m_unitTags.append(QStringLiteral("m"));
    m_unitTags.append(QStringLiteral("dm"));
    m_unitTags.append(QStringLiteral("cm"));
    m_unitTags.append(QStringLiteral("mm"));
    m_unitTags.append(QStringLiteral("mi"));
    m_unitTags.append(QStringLiteral("ft"));
    m_unitTags.append(QStringLiteral("in"));
}

} // namespace rkBase
