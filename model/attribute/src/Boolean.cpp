#include "model/attribute/Boolean.h"

#include "model/attribute/AttributeValueVisitors.h"

namespace nquarex::model::attribute {

void Boolean::accept(AttributeVisitor& visitor) const
{
    if (!visitAs<ConstBooleanAttributeVisitor>(visitor, *this))
        ScalarAttribute::accept(visitor);
}

void Boolean::accept(AttributeVisitor& visitor)
{
    if (!visitAs<BooleanAttributeVisitor>(visitor, *this))
        ScalarAttribute::accept(visitor);
}

Attribute* Boolean::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>&,
    const Point3<double>&, const bool&, const int&, const double&) const
{
    if (attributes.empty())
        throwValueError("Boolean.combine(...,attributes,...); attributes vector is empty", __FILE__);
    return nullptr;
}

Attribute* Boolean::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Boolean.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Boolean.combine(...,method,...); method is invalid", __FILE__);
    return new Boolean(m_value || dynamic_cast<const Boolean&>(*attr).base());
}

} // namespace nquarex::model::attribute
