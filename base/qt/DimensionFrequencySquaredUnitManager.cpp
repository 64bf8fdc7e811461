#include "base/qt/DimensionFrequencySquaredUnitManager.h"

namespace rkBase {

DimensionFrequencySquaredUnitManager::DimensionFrequencySquaredUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Dimension Frequency Squared", category, 4, 0, 1, manager)
{
    setup(4);
}

DimensionFrequencySquaredUnitManager::~DimensionFrequencySquaredUnitManager() = default;

void DimensionFrequencySquaredUnitManager::getMSPSystem(int unit, int& first, int& second, int& third) const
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

void DimensionFrequencySquaredUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(0.000001);
    m_factors.push_back(1.0 / 0.09290304);
    m_factors.push_back(1.0 / 2589988.110336);
    m_unitNames.append(QStringLiteral("1/square metre"));
    m_unitNames.append(QStringLiteral("1/square kilometre"));
    m_unitNames.append(QStringLiteral("1/square foot"));
    m_unitNames.append(QStringLiteral("1/square mile"));
    m_unitTags.append(QString("m") + invertedSquaredString());
    m_unitTags.append(QString("km") + invertedSquaredString());
    m_unitTags.append(QString("ft") + invertedSquaredString());
    m_unitTags.append(QString("mi") + invertedSquaredString());
}

} // namespace rkBase
