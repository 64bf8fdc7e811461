#include "base/qt/SedimentGrainUnitManager.h"

namespace rkBase {

SedimentGrainUnitManager::SedimentGrainUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("grain size", category, 7, 2, 2, manager)
{
    setup(1);
}

SedimentGrainUnitManager::~SedimentGrainUnitManager() = default;

void SedimentGrainUnitManager::initUnitTables()
{
    m_factors.push_back(1.0);
    m_factors.push_back(0.01);
    m_factors.push_back(0.001);
    m_factors.push_back(0.000001);
    m_factors.push_back(0.30102999566);
    m_factors.push_back(m_metresPerFoot);
    m_factors.push_back(0.0254);
    m_unitNames.append(QStringLiteral("metre"));
    m_unitNames.append(QStringLiteral("centimetre"));
    m_unitNames.append(QStringLiteral("millimetre"));
    m_unitNames.append(QStringLiteral("micrometre"));
    m_unitNames.append(QStringLiteral("phi"));
    m_unitNames.append(QStringLiteral("foot"));
    m_unitNames.append(QStringLiteral("inch"));
    m_unitTags.append(QStringLiteral("m"));
    m_unitTags.append(QStringLiteral("cm"));
    m_unitTags.append(QStringLiteral("mm"));
    m_unitTags.append(QString(QChar(0x00B5)) + "m");
    m_unitTags.append(QString(QChar(0x0278)));
    m_unitTags.append(QStringLiteral("ft"));
    m_unitTags.append(QStringLiteral("in"));
}

} // namespace rkBase
