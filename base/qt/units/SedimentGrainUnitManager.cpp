#include "base/qt/units/SedimentGrainUnitManager.h"

namespace rkBase {

SedimentGrainUnitManager::SedimentGrainUnitManager(const std::string& category, DisplayUnitManager* manager)
    : UnitManager("grain size", category, 7, 2, 2, manager)
{
    setup(1);
}

SedimentGrainUnitManager::~SedimentGrainUnitManager() = default;

void SedimentGrainUnitManager::initUnitTables()
{
    appendUnits({
        {1.0, "metre", "m"},
        {0.01, "centimetre", "cm"},
        {0.001, "millimetre", "mm"},
        {0.000001, "micrometre", QString(QChar(0x00B5)) + "m"},
        {0.30102999566, "phi", QString(QChar(0x0278))},
        {m_metresPerFoot, "foot", "ft"},
        {0.0254, "inch", "in"},
    });
}

} // namespace rkBase
