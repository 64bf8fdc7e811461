#pragma once

#include <QString>

class impAttribute;

// One row of an export specification: the attribute's name, its character
// columns (start to end, both inclusive), its width in a delimited line and
// its decimals.
class SpecificationAttribute
{
public:
    SpecificationAttribute() = default;
    SpecificationAttribute(const SpecificationAttribute& other) = default;
    // The name, width, start, end and precision of the attribute.
    explicit SpecificationAttribute(const impAttribute& attribute);
    SpecificationAttribute(const QString& name, int start, int end, int width, int precision);

    SpecificationAttribute& operator=(const SpecificationAttribute& other) = default;
    SpecificationAttribute& operator=(const impAttribute& attribute);
    void copy(const SpecificationAttribute& other) { *this = other; }
    void copy(const impAttribute& attribute) { *this = attribute; }
    // Writes the name, width, start, end and precision into the attribute;
    // its other members stay.
    void attribute(impAttribute& attribute) const;

    const QString& name() const { return m_name; }
    int start() const { return m_start; }
    int end() const { return m_end; }
    int width() const { return m_width; }
    int precision() const { return m_precision; }
    void setName(const QString& name) { m_name = name; }
    void setStart(int start) { m_start = start; }
    void setEnd(int end) { m_end = end; }
    void setWidth(int width) { m_width = width; }
    void setPrecision(int precision) { m_precision = precision; }

private:
    QString m_name;
    int m_start = 0;
    int m_end = 0;
    int m_width = 10;
    int m_precision = 4;
};
