#include "base/qt/AreaUnitManager.h"

namespace rkBase {

AreaUnitManager::AreaUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Area", category, 4, 0, 0, manager)
{
    setup(0);
}

AreaUnitManager::~AreaUnitManager() = default;

void AreaUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(1000000.0);
    m_factors.push_back(0.09290304);
    m_factors.push_back(2589988.110336);
    m_unitNames.append(QStringLiteral("square metre"));
    m_unitNames.append(QStringLiteral("square kilometre"));
    m_unitNames.append(QStringLiteral("square foot"));
    m_unitNames.append(QStringLiteral("square mile"));
    m_unitTags.append(QString("m") + squaredString());
    m_unitTags.append(QString("km") + squaredString());
    m_unitTags.append(QString("ft") + squaredString());
    m_unitTags.append(QString("mi") + squaredString());
}

} // namespace rkBase
