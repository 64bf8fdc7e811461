#include "model/geo/RockPropertiesContainer.h"

namespace nquarex::model::geo {

const std::string RockPropertiesContainer::m_s_key = "RockPropertiesContainer";

RockPropertiesContainer::RockPropertiesContainer(AttributeRegistry* registry)
    : GeoAttributeContainer(registry, eTypeRockProperties)
{
}

RockPropertiesContainer::RockPropertiesContainer(const RockPropertiesContainer& other) = default;

RockPropertiesContainer::~RockPropertiesContainer() = default;

Geo* RockPropertiesContainer::create() const
{
    return new RockPropertiesContainer(nullptr);
}

Geo* RockPropertiesContainer::clone() const
{
    return new RockPropertiesContainer(*this);
}

} // namespace nquarex::model::geo
