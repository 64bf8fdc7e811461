#include "platform/osgearth/Units.h"

#include <cmath>

namespace osgEarth {

const Units Units::METERS("meters", Units::TYPE_LINEAR, 1.0);
const Units Units::DEGREES("degrees", Units::TYPE_ANGULAR, 1.0);

Units::Units(const std::string& name, Type type, double toBase)
    : m_name(name)
    , m_type(type)
    , m_toBase(toBase)
{
}

bool Units::operator==(const Units& other) const
{
    return m_type == other.m_type && std::fabs(m_toBase - other.m_toBase) < 1e-12;
}

} // namespace osgEarth
