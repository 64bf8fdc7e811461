#include "model/attribute/RealVector.h"

#include "model/attribute/AttributeValueVisitors.h"

namespace nquarex::model::attribute {

void RealVector2::accept(AttributeVisitor& visitor) const
{
    if (!visitAs<ConstRealVector2AttributeVisitor>(visitor, *this))
        VectorAttribute::accept(visitor);
}

void RealVector2::accept(AttributeVisitor& visitor)
{
    if (!visitAs<RealVector2AttributeVisitor>(visitor, *this))
        VectorAttribute::accept(visitor);
}

void RealVector3::accept(AttributeVisitor& visitor) const
{
    if (!visitAs<ConstRealVector3AttributeVisitor>(visitor, *this))
        VectorAttribute::accept(visitor);
}

void RealVector3::accept(AttributeVisitor& visitor)
{
    if (!visitAs<RealVector3AttributeVisitor>(visitor, *this))
        VectorAttribute::accept(visitor);
}

int realVectorMetaType(std::size_t dimensions)
{
    static const int two = [] {
        const int id = qRegisterMetaType<RealVector2Storage>();
        qRegisterMetaType<RealVector2Storage>("nquarex::model::attribute::RealVector2Container::StorageType");
        return id;
    }();
    static const int three = [] {
        const int id = qRegisterMetaType<RealVector3Storage>();
        qRegisterMetaType<RealVector3Storage>("nquarex::model::attribute::RealVector3Container::StorageType");
        return id;
    }();
    return dimensions == 2 ? two : three;
}

} // namespace nquarex::model::attribute
