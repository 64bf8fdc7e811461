#include "readers/gui/SpecificationAttribute.h"

#include "platform/impKernel/impAttribute.h"

SpecificationAttribute::SpecificationAttribute(const impAttribute& attribute)
{
    *this = attribute;
}

SpecificationAttribute::SpecificationAttribute(
    const QString& name, int start, int end, int width, int precision)
    : m_name(name)
    , m_start(start)
    , m_end(end)
    , m_width(width)
    , m_precision(precision)
{
}

SpecificationAttribute& SpecificationAttribute::operator=(const impAttribute& attribute)
{
    m_name = QString::fromStdString(attribute.name);
    m_width = attribute.width;
    m_start = attribute.start;
    m_end = attribute.end;
    m_precision = attribute.precision;
    return *this;
}

void SpecificationAttribute::attribute(impAttribute& attribute) const
{
    attribute.name = m_name.toStdString();
    attribute.width = m_width;
    attribute.start = m_start;
    attribute.end = m_end;
    attribute.precision = m_precision;
}
