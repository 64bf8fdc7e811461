#include "base/qt/PressureUnitManager.h"

namespace rkBase {

PressureUnitManager::PressureUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Pressure", category, 6, 1, 1, manager)
{
    setup(1);
}

PressureUnitManager::~PressureUnitManager() = default;

void PressureUnitManager::initUnitTables()
{
    m_factors.push_back(0.001);
    m_factors.push_back(1.0);
    m_factors.push_back(1000.0);
    m_factors.push_back(0.1);
    m_factors.push_back(100.0);
    m_factors.push_back(1.0 / 145.0377377);
    m_unitNames.append(QStringLiteral("kilopascal"));
    m_unitNames.append(QStringLiteral("megapascal"));
    m_unitNames.append(QStringLiteral("gigapascal"));
    m_unitNames.append(QStringLiteral("bar"));
    m_unitNames.append(QStringLiteral("kilobar"));
    m_unitNames.append(QStringLiteral("pound/square inch"));
    m_unitTags.append(QStringLiteral("kPa"));
    m_unitTags.append(QStringLiteral("MPa"));
    m_unitTags.append(QStringLiteral("GPa"));
    m_unitTags.append(QStringLiteral("bar"));
    m_unitTags.append(QStringLiteral("kbar"));
    m_unitTags.append(QStringLiteral("psi"));
}

} // namespace rkBase
