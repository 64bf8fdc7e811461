#include "model/builder/BuilderUtilities.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/AttributeValueVisitor.h"
#include "model/attribute/VectorAttribute.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeFactory.h"

namespace nquarex::model::builder {

std::shared_ptr<Attribute> create_attribute(const std::string& attribute_type, const std::any& value)
{
    NQUAREX_CHECK(!attribute_type.empty());
    std::shared_ptr<Attribute> made = AttributeFactory::create(attribute_type);
    if (!made)
        return made;
    attribute::AttributeValueVisitor value_visitor(value);
    made->accept(value_visitor);
    NQUAREX_CHECK(value_visitor.accepted());
    return made;
}

std::shared_ptr<attribute::VectorAttribute> create_vector_attribute(
    const std::string& attribute_type, const std::vector<std::any>& values)
{
    auto made = std::dynamic_pointer_cast<attribute::VectorAttribute>(AttributeFactory::create(attribute_type));
    if (made)
        made->value(values);
    return made;
}

} // namespace nquarex::model::builder
