#include "model/geo/GeoAttributeContainer.h"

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

} // namespace nquarex::model::geo
