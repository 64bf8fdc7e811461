#include "base/qt/VelocityUnitManager.h"

namespace rkBase {

VelocityUnitManager::VelocityUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Velocity", category, 2, 0, 0, manager)
{
    setup(0);
}

VelocityUnitManager::~VelocityUnitManager() = default;

void VelocityUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(m_metresPerFoot);
    m_unitNames.append(QStringLiteral("metre/second"));
    m_unitNames.append(QStringLiteral("foot/second"));
    m_unitTags.append(QStringLiteral("m/s"));
    m_unitTags.append(QStringLiteral("ft/s"));
}

} // namespace rkBase
