#include "base/qt/coordinates/CoordinateSystemParameter.h"

namespace rkBase {

namespace {

CoordinateSystemParameter number(
    const QString& name, ParameterKind kind, double minimum, double maximum, double defaultValue)
{
    CoordinateSystemParameter parameter;
    parameter.m_name = name;
    parameter.m_kind = kind;
    parameter.m_minimum = minimum;
    parameter.m_maximum = maximum;
    parameter.m_defaultValue = defaultValue;
    return parameter;
}

} // namespace

CoordinateSystemParameter CoordinateSystemParameter::length(
    const QString& name, double minimum, double maximum, double defaultValue)
{
    return number(name, PK_LENGTH, minimum, maximum, defaultValue);
}

CoordinateSystemParameter CoordinateSystemParameter::angle(
    const QString& name, double minimum, double maximum, double defaultValue)
{
    return number(name, PK_ANGLE, minimum, maximum, defaultValue);
}

CoordinateSystemParameter CoordinateSystemParameter::fraction(
    const QString& name, double minimum, double maximum, double defaultValue)
{
    return number(name, PK_FRACTION, minimum, maximum, defaultValue);
}

CoordinateSystemParameter CoordinateSystemParameter::integer(
    const QString& name, int minimum, int maximum, int defaultValue)
{
    CoordinateSystemParameter parameter;
    parameter.m_name = name;
    parameter.m_kind = PK_INTEGER;
    parameter.m_minimumInteger = minimum;
    parameter.m_maximumInteger = maximum;
    parameter.m_defaultInteger = defaultValue;
    return parameter;
}

CoordinateSystemParameter CoordinateSystemParameter::choice(
    const QString& name, const QString& first, const QString& second, bool firstByDefault)
{
    CoordinateSystemParameter parameter;
    parameter.m_name = name;
    parameter.m_kind = PK_CHOICE;
    parameter.m_firstChoice = first;
    parameter.m_secondChoice = second;
    parameter.m_firstChoiceByDefault = firstByDefault;
    return parameter;
}

bool CoordinateSystemParameter::operator==(const CoordinateSystemParameter& other) const
{
    return m_name == other.m_name && m_maximumInteger == other.m_maximumInteger
        && m_minimumInteger == other.m_minimumInteger && m_defaultInteger == other.m_defaultInteger
        && m_maximum == other.m_maximum && m_minimum == other.m_minimum
        && m_defaultValue == other.m_defaultValue && m_firstChoice == other.m_firstChoice
        && m_secondChoice == other.m_secondChoice && m_firstChoiceByDefault == other.m_firstChoiceByDefault
        && m_kind == other.m_kind;
}

} // namespace rkBase
