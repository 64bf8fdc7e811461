#include "base/qt/PermeabilityUnitManager.h"

namespace rkBase {

PermeabilityUnitManager::PermeabilityUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Permeability", category, 4, 0, 0, manager)
{
    setup(4);
}

PermeabilityUnitManager::~PermeabilityUnitManager() = default;

void PermeabilityUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(0.001);
    m_factors.push_back(m2ToDarcy);
    m_factors.push_back(94130921830.0);
    m_unitNames.append(QStringLiteral("darcy"));
    m_unitNames.append(QStringLiteral("millidarcy"));
    m_unitNames.append(QStringLiteral("square metre"));
    m_unitNames.append(QStringLiteral("square foot"));
    m_unitTags.append(QStringLiteral("D"));
    m_unitTags.append(QStringLiteral("mD"));
    m_unitTags.append(QString("m") + squaredString());
    m_unitTags.append(QString("ft") + squaredString());
}

} // namespace rkBase
