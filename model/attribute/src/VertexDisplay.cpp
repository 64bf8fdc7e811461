#include "model/attribute/VertexDisplay.h"

#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"

#include <sstream>

namespace nquarex::model::attribute {

const std::string VertexDisplay::m_s_key = "VertexDisplay";

namespace {

template<class T>
std::string text(const T& v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

template<class T>
T parse(const std::string& s)
{
    T v {};
    std::istringstream(s) >> v;
    return v;
}

// One entry of the any list as a float: a float, a double or a text.
bool floatEntry(const std::vector<std::any>& values, std::size_t index, float& out)
{
    NQUAREX_CHECK_TEXT(index < values.size(), "index < value.size()");
    if (index >= values.size())
        return false;
    const std::any& v = values[index];
    if (v.type() == typeid(float))
        return out = std::any_cast<float>(v), true;
    if (v.type() == typeid(double))
        return out = float(std::any_cast<double>(v)), true;
    if (v.type() == typeid(std::string))
        return out = parse<float>(std::any_cast<const std::string&>(v)), true;
    NQUAREX_CHECK_TEXT(false, "0");
    return false;
}

// An unsigned int, an int or a text.
bool unsignedEntry(const std::vector<std::any>& values, std::size_t index, unsigned int& out)
{
    NQUAREX_CHECK_TEXT(index < values.size(), "index < value.size()");
    if (index >= values.size())
        return false;
    const std::any& v = values[index];
    if (v.type() == typeid(unsigned int))
        return out = std::any_cast<unsigned int>(v), true;
    if (v.type() == typeid(int))
        return out = unsigned(std::any_cast<int>(v)), true;
    if (v.type() == typeid(std::string))
        return out = parse<unsigned int>(std::any_cast<const std::string&>(v)), true;
    NQUAREX_CHECK_TEXT(false, "0");
    return false;
}

} // namespace

void VertexDisplay::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstVertexDisplayVisitor>(visitor, *this);
}

void VertexDisplay::accept(AttributeVisitor& visitor)
{
    visitAs<VertexDisplayVisitor>(visitor, *this);
}

int VertexDisplay::compare(const VertexDisplay& other) const
{
    const int names = m_attribute.compare(other.m_attribute);
    if (names != 0)
        return names < 0 ? -1 : 1;
    if (m_size == other.m_size)
        return 0;
    return m_size < other.m_size ? -1 : 1;
}

int VertexDisplay::compare(const Attribute& other) const
{
    if (typeid(other) != typeid(VertexDisplay))
        throwInvalidComparison(__FILE__, __LINE__);
    return compare(static_cast<const VertexDisplay&>(other));
}

std::vector<std::string> VertexDisplay::vector() const
{
    return {text(m_colour.redF()), text(m_colour.greenF()), text(m_colour.blueF()), text(int(m_shape)),
        text(m_solid ? 1 : 0), text(m_size), text(int(m_sizeType)), m_attribute};
}

void VertexDisplay::vector(const std::vector<std::string>& values)
{
    NQUAREX_CHECK_TEXT(values.size() >= 8, "values.size() >= 8");
    if (values.size() < 8)
        return;
    red(parse<float>(values[0]));
    green(parse<float>(values[1]));
    blue(parse<float>(values[2]));
    m_shape = VertexDisplayShape(parse<int>(values[3]));
    m_solid = parse<int>(values[4]) != 0;
    m_size = parse<float>(values[5]);
    m_sizeType = VertexDisplaySizeType(parse<int>(values[6]));
    m_attribute = values[7];
}

std::vector<std::any> VertexDisplay::value() const
{
    return {std::any(red()), std::any(green()), std::any(blue()), std::any(unsigned(m_shape)),
        std::any(unsigned(m_solid ? 1 : 0)), std::any(m_size), std::any(unsigned(m_sizeType)),
        std::any(m_attribute)};
}

void VertexDisplay::value(const std::vector<std::any>& values)
{
    NQUAREX_CHECK_TEXT(values.size() >= 8, "value.size() >= 8");
    float f = 0.0f;
    unsigned int u = 0;
    if (floatEntry(values, 0, f))
        red(f);
    if (floatEntry(values, 1, f))
        green(f);
    if (floatEntry(values, 2, f))
        blue(f);
    if (unsignedEntry(values, 3, u))
        m_shape = VertexDisplayShape(u);
    if (unsignedEntry(values, 4, u))
        m_solid = u != 0;
    if (floatEntry(values, 5, f))
        m_size = f;
    if (unsignedEntry(values, 6, u))
        m_sizeType = VertexDisplaySizeType(u);
    NQUAREX_CHECK_TEXT(values.size() > 7, "index < value.size()");
    if (values.size() > 7) {
        if (values[7].type() == typeid(std::string))
            m_attribute = std::any_cast<const std::string&>(values[7]);
        else
            NQUAREX_CHECK_TEXT(false, "0");
    }
}

std::ostream& VertexDisplay::serialise(std::ostream& out) const
{
    return out << "N\"" << m_attribute << "\":R" << m_colour.redF() << " G" << m_colour.greenF() << " B"
               << m_colour.blueF() << ":S" << int(m_shape) << ":O" << (m_solid ? 1 : 0) << ":Z" << m_size << ":T"
               << int(m_sizeType);
}

std::istream& VertexDisplay::serialise(std::istream& in)
{
    clear();
    char c = 0;
    if (!(in >> c) || c != 'N')
        return in;
    // Up to the opening quote, then the name up to the closing one.
    while (in >> c && c != '"') {
    }
    if (!in)
        return in;
    std::string name;
    while (in >> c && c != '"')
        name.push_back(c);
    m_attribute = name;
    if (!in)
        return in;
    if (!(in >> c) || c != ':')
        return in;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    in >> c >> r >> std::ws >> c >> g >> std::ws >> c >> b;
    if (!in)
        return in;
    red(r);
    green(g);
    blue(b);
    int i = 0;
    float f = 0.0f;
    if (!(in >> c) || c != ':' || !(in >> c >> i))
        return in;
    m_shape = VertexDisplayShape(i);
    if (!(in >> c) || c != ':' || !(in >> c >> i))
        return in;
    m_solid = i != 0;
    if (!(in >> c) || c != ':' || !(in >> c >> f))
        return in;
    m_size = f;
    if (!(in >> c) || c != ':' || !(in >> c >> i))
        return in;
    m_sizeType = VertexDisplaySizeType(i);
    return in;
}

} // namespace nquarex::model::attribute
