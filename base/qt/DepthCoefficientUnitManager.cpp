#include "base/qt/DepthCoefficientUnitManager.h"

namespace rkBase {

DepthCoefficientUnitManager::DepthCoefficientUnitManager(
    const std::string& category, DisplayUnitManager* manager)
    : UnitManager("depth coefficient", category, 4, 1, 1, manager)
{
    setup(2);
}

DepthCoefficientUnitManager::~DepthCoefficientUnitManager() = default;

void DepthCoefficientUnitManager::initUnitTables()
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
