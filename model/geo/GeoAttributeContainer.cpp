#include "model/geo/GeoAttributeContainer.h"

#include "model/inc/AttributeHandler.h"

namespace nquarex::model::geo {

GeoAttributeContainer::GeoAttributeContainer(AttributeRegistry* registry, GeoType type)
    : Geo(registry, type)
{
}

GeoAttributeContainer::GeoAttributeContainer(const GeoAttributeContainer& other) = default;

GeoAttributeContainer::~GeoAttributeContainer() = default;

Geo* GeoAttributeContainer::create() const
{
    return new GeoAttributeContainer(nullptr, geoType());
}

Geo* GeoAttributeContainer::clone() const
{
    return new GeoAttributeContainer(*this);
}

std::shared_ptr<AttributeSet> GeoAttributeContainer::row_attributes()
{
    const auto handler = attributes();
    return handler ? handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) : nullptr;
}

std::shared_ptr<const AttributeSet> GeoAttributeContainer::row_attributes() const
{
    const auto handler = attributes();
    return handler ? handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) : nullptr;
}

} // namespace nquarex::model::geo
