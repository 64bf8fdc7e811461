#include "model/attribute/AttributeValueVisitors.h"
#include "model/attribute/ScalarAttribute.h"
#include "model/attribute/VectorAttribute.h"

namespace nquarex::model::attribute {

void ScalarAttribute::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstScalarAttributeVisitor>(visitor, *this);
}

void ScalarAttribute::accept(AttributeVisitor& visitor)
{
    visitAs<ScalarAttributeVisitor>(visitor, *this);
}

void VectorAttribute::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstVectorAttributeVisitor>(visitor, *this);
}

void VectorAttribute::accept(AttributeVisitor& visitor)
{
    visitAs<VectorAttributeVisitor>(visitor, *this);
}

} // namespace nquarex::model::attribute
