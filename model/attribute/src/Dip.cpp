#include "model/attribute/Dip.h"

#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"

#include <cmath>
#include <sstream>

namespace nquarex::model::attribute {

const std::string Dip::m_s_key = "Dip";

namespace {

int order(double a, double b)
{
    if (a == b)
        return 0;
    return a < b ? -1 : 1;
}

bool number(const std::any& v, double& out)
{
    if (v.type() == typeid(double))
        return out = std::any_cast<double>(v), true;
    if (v.type() == typeid(float))
        return out = std::any_cast<float>(v), true;
    if (v.type() == typeid(std::string)) {
        std::istringstream in(std::any_cast<const std::string&>(v));
        in >> out;
        return true;
    }
    NQUAREX_CHECK_TEXT(false, "0");
    return false;
}

bool flag(const std::any& v, bool& out)
{
    if (v.type() == typeid(bool))
        return out = std::any_cast<bool>(v), true;
    if (v.type() == typeid(int))
        return out = std::any_cast<int>(v) != 0, true;
    if (v.type() == typeid(unsigned int))
        return out = std::any_cast<unsigned int>(v) != 0, true;
    if (v.type() == typeid(std::string)) {
        int i = 0;
        std::istringstream in(std::any_cast<const std::string&>(v));
        in >> i;
        return out = i != 0, true;
    }
    NQUAREX_CHECK_TEXT(false, "0");
    return false;
}

std::string text(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

void Dip::unit_vector(double& x, double& y, double& z) const
{
    x = std::sin(m_azimuth) * std::cos(m_dip);
    y = std::cos(m_azimuth) * std::cos(m_dip);
    z = -std::sin(m_dip);
}

void Dip::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstDipVisitor>(visitor, *this);
}

void Dip::accept(AttributeVisitor& visitor)
{
    visitAs<DipVisitor>(visitor, *this);
}

int Dip::compare(const Dip& other) const
{
    if (const int c = order(m_dip, other.m_dip))
        return c;
    if (const int c = order(m_azimuth, other.m_azimuth))
        return c;
    if (m_overturned == other.m_overturned)
        return 0;
    return m_overturned ? 1 : -1;
}

int Dip::compare(const Attribute& other) const
{
    if (typeid(other) != typeid(Dip))
        throwInvalidComparison(__FILE__, __LINE__);
    return compare(static_cast<const Dip&>(other));
}

Attribute* Dip::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>&, const Point3<double>&,
    const bool&, const int&, const double&) const
{
    if (attributes.empty())
        throwValueError("Dip.combine(...,attributes,...); attributes vector is empty", __FILE__);
    return nullptr;
}

Attribute* Dip::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Dip.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Dip.combine(...,method,...); method is invalid", __FILE__);
    const Dip& other = dynamic_cast<const Dip&>(*attr);
    if (other.m_overturned != m_overturned)
        return new Dip(0.0, 0.0, m_overturned);
    return new Dip((m_dip + other.m_dip) * 0.5, (m_azimuth + other.m_azimuth) * 0.5, m_overturned);
}

void Dip::vector(const std::vector<std::string>& values)
{
    NQUAREX_CHECK_TEXT(values.size() >= 3, "values.size() >= 3");
    if (values.size() < 3)
        return;
    std::istringstream(values[0]) >> m_dip;
    std::istringstream(values[1]) >> m_azimuth;
    int flag = 0;
    std::istringstream(values[2]) >> flag;
    m_overturned = flag != 0;
}

std::vector<std::string> Dip::vector() const
{
    return {text(m_dip), text(m_azimuth), m_overturned ? "1" : "0"};
}

void Dip::value(const std::vector<std::any>& values)
{
    NQUAREX_CHECK_TEXT(values.size() >= 3, "value.size() >= 3");
    const bool inside[3] = {values.size() > 0, values.size() > 1, values.size() > 2};
    for (int i = 0; i < 3; ++i)
        NQUAREX_CHECK_TEXT(inside[i], "index < value.size()");
    double v = 0.0;
    if (inside[0] && number(values[0], v))
        m_dip = v;
    if (inside[1] && number(values[1], v))
        m_azimuth = v;
    bool b = false;
    if (inside[2] && flag(values[2], b))
        m_overturned = b;
}

std::vector<std::any> Dip::value() const
{
    return {std::any(m_dip), std::any(m_azimuth), std::any(m_overturned)};
}

std::ostream& Dip::serialise(std::ostream& out) const
{
    return out << 'D' << m_dip << " A" << m_azimuth << " O" << (m_overturned ? 1 : 0);
}

std::istream& Dip::serialise(std::istream& in)
{
    clear();
    char c = 0;
    if (!(in >> c) || c != 'D')
        return in;
    double dip = 0.0, azimuth = 0.0;
    int overturned = 0;
    if (in >> dip)
        m_dip = dip;
    else
        return in;
    if (in >> std::ws >> c >> azimuth)
        m_azimuth = azimuth;
    else
        return in;
    if (in >> std::ws >> c >> overturned)
        m_overturned = overturned != 0;
    return in;
}

} // namespace nquarex::model::attribute
