#include "base/qt/DimensionFrequencyUnitManager.h"

namespace rkBase {

DimensionFrequencyUnitManager::DimensionFrequencyUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Dimension Frequency", category, 4, 0, 1, manager)
{
    setup(2);
}

DimensionFrequencyUnitManager::~DimensionFrequencyUnitManager() = default;

void DimensionFrequencyUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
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

void DimensionFrequencyUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(0.001);
    m_factors.push_back(1.0 / m_metresPerFoot);
    m_factors.push_back(1.0 / m_metresPerMile);
    m_unitNames.append(QStringLiteral("1/metre"));
    m_unitNames.append(QStringLiteral("1/kilometre"));
    m_unitNames.append(QStringLiteral("1/foot"));
    m_unitNames.append(QStringLiteral("1/mile"));
    m_unitTags.append(QString("m") + invertedString());
    m_unitTags.append(QString("km") + invertedString());
    m_unitTags.append(QString("ft") + invertedString());
    m_unitTags.append(QString("mi") + invertedString());
}

} // namespace rkBase
