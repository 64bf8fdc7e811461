#include "model/attribute/Flag.h"

#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"

namespace nquarex::model::attribute {

const std::string Flag::m_s_key = "Flag";

void Flag::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstFlagVisitor>(visitor, *this);
}

void Flag::accept(AttributeVisitor& visitor)
{
    visitAs<FlagVisitor>(visitor, *this);
}

Attribute* Flag::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>&, const Point3<double>&,
    const bool&, const int&, const double&) const
{
    if (attributes.empty())
        throwValueError("Flag.combine(...,attributes,...); attributes vector is empty", __FILE__);
    return nullptr;
}

Attribute* Flag::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Flag.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Flag.combine(...,method,...); method is invalid", __FILE__);
    return new Flag;
}

void Flag::check(const Attribute& other) const
{
    if (typeid(other) != typeid(Flag))
        throwInvalidComparison(__FILE__, __LINE__);
}

bool Flag::operator<(const Attribute& other) const
{
    check(other);
    return false;
}

bool Flag::operator<=(const Attribute& other) const
{
    check(other);
    return true;
}

bool Flag::operator>(const Attribute& other) const
{
    check(other);
    return false;
}

bool Flag::operator>=(const Attribute& other) const
{
    check(other);
    return true;
}

} // namespace nquarex::model::attribute
