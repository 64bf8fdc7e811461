#include "model/attribute/Colormap.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"

#include <sstream>

namespace nquarex::model::attribute {

ColormapData::~ColormapData() = default;

const std::string Colormap::m_s_attribute_type = "Colormap";

namespace {

float number(const std::string& text)
{
    float v = 0.0f;
    std::istringstream in(text);
    if (!(in >> v))
        return 0.0f;
    return v;
}

std::string text(float v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

float Colormap::colormap_min() const
{
    return number(m_min);
}

float Colormap::colormap_max() const
{
    return number(m_max);
}

void Colormap::colormap_min(float value)
{
    m_min = text(value);
}

void Colormap::colormap_max(float value)
{
    m_max = text(value);
}

void Colormap::clear()
{
    Image::clear();
    m_property.clear();
    m_min.clear();
    m_max.clear();
    m_table.clear();
    m_active = false;
}

void Colormap::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstColormapVisitor>(visitor, *this);
}

void Colormap::accept(AttributeVisitor& visitor)
{
    visitAs<ColormapVisitor>(visitor, *this);
}

bool Colormap::equals(const Attribute& other) const
{
    const Colormap& o = sameKindAs<Colormap>(other);
    return image_path() == o.image_path() && m_property == o.m_property && m_table == o.m_table
        && m_active == o.m_active && m_deletable == o.m_deletable && m_min == o.m_min && m_max == o.m_max;
}

bool Colormap::lessThan(const Attribute& other) const
{
    const Colormap& o = sameKindAs<Colormap>(other);
    if (image_path() != o.image_path())
        return image_path() < o.image_path();
    return m_property < o.m_property || m_min < o.m_min || m_max < o.m_max;
}

bool Colormap::operator==(const Attribute& other) const
{
    return typeid(other) == typeid(Colormap) && equals(other);
}

bool Colormap::operator<(const Attribute& other) const
{
    checkKind(other);
    return lessThan(other);
}

bool Colormap::operator<=(const Attribute& other) const
{
    checkKind(other);
    return !(other < *this);
}

bool Colormap::operator>(const Attribute& other) const
{
    checkKind(other);
    return other < *this;
}

bool Colormap::operator>=(const Attribute& other) const
{
    return !(*this < other);
}

std::vector<std::string> Colormap::vector() const
{
    return {image_path(), m_property, m_min, m_max, m_active ? "true" : "false", m_deletable ? "true" : "false"};
}

void Colormap::vector(const std::vector<std::string>& values)
{
    // The list form has six entries; a seventh (the table) has no text.
    NQUAREX_CHECK_TEXT(values.size() >= 6, "values.size() >= 6");
    if (values.size() < 6)
        return;
    image_path(values[0]);
    m_property = values[1];
    m_min = values[2];
    m_max = values[3];
    m_active = values[4] == "true";
    m_deletable = values[5] == "true";
}

std::vector<std::any> Colormap::value() const
{
    return {std::any(image_path()), std::any(m_property), std::any(m_min), std::any(m_max), std::any(m_active),
        std::any(m_deletable), std::any(m_table)};
}

void Colormap::value(const std::vector<std::any>& values)
{
    NQUAREX_CHECK_TEXT(size() == values.size(), "size() == values.size()");
    if (values.size() < 7)
        return;
    if (values[0].type() == typeid(std::string))
        image_path(std::any_cast<const std::string&>(values[0]));
    else
        NQUAREX_CHECK_TEXT(false, "0");
    NQUAREX_CHECK_TEXT(typeid(std::string) == values[1].type(), "typeid(std::string) == values[1].type()");
    m_property = std::any_cast<const std::string&>(values[1]);
    NQUAREX_CHECK_TEXT(typeid(std::string) == values[2].type(), "typeid(std::string) == values[2].type()");
    m_min = std::any_cast<const std::string&>(values[2]);
    NQUAREX_CHECK_TEXT(typeid(std::string) == values[3].type(), "typeid(std::string) == values[3].type()");
    m_max = std::any_cast<const std::string&>(values[3]);
    NQUAREX_CHECK_TEXT(typeid(bool) == values[4].type(), "typeid(bool) == values[4].type()");
    m_active = std::any_cast<bool>(values[4]);
    NQUAREX_CHECK_TEXT(typeid(bool) == values[5].type(), "typeid(bool) == values[5].type()");
    m_deletable = std::any_cast<bool>(values[5]);
    NQUAREX_CHECK_TEXT(typeid(ColormapData) == values[6].type(), "typeid(ColormapData) == values[6].type()");
    m_table = std::any_cast<const ColormapData&>(values[6]);
}

std::ostream& Colormap::serialise(std::ostream& out) const
{
    return out << image_path() << ' ' << m_property << ' ' << m_min << ' ' << m_max << ' ' << m_active << ' '
               << m_deletable;
}

std::istream& Colormap::serialise(std::istream& in)
{
    std::string path, property, minimum, maximum;
    bool active = false, deletable = true;
    in >> path >> property >> minimum >> maximum >> active >> deletable;
    image_path(path);
    m_property = property;
    m_min = minimum;
    m_max = maximum;
    m_active = active;
    m_deletable = deletable;
    return in;
}

} // namespace nquarex::model::attribute
