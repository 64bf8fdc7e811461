#include "base/qt/DensityUnitManager.h"

namespace rkBase {

DensityUnitManager::DensityUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("Density", category, 2, 0, 0, manager)
{
    setup(0);
}

DensityUnitManager::~DensityUnitManager() = default;

void DensityUnitManager::initUnitTables()
{
    m_factors.push_back(0.001);
    m_factors.push_back(1.0);
    m_unitNames.append(QStringLiteral("kilogram/cubic metre"));
    m_unitNames.append(QStringLiteral("gram/cubic centimetre"));
    m_unitTags.append(QString("kg/m") + cubedString());
    m_unitTags.append(QString("g/cm") + cubedString());
}

} // namespace rkBase
