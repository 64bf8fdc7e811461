#include "model/geo/PointSymbolAttributeContainer.h"

namespace nquarex::model::geo {

const std::string PointSymbolAttributeContainer::m_s_key = "PointSymbolAttributeContainer";
const std::string PointSymbolAttributeContainer::ACTIVE_POINT = "Active Point";
const std::string PointSymbolAttributeContainer::DATA_POINT = "Data Point";
const std::string PointSymbolAttributeContainer::IMAGE_LOCATION = "Image Location";
const std::string PointSymbolAttributeContainer::INTERSECTION = "Intersection";
const std::string PointSymbolAttributeContainer::LOCATION = "Location";
const std::string PointSymbolAttributeContainer::PASSIVE_POINT = "Passive Point";

PointSymbolAttributeContainer::PointSymbolAttributeContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypePointSymbols)
{
}

PointSymbolAttributeContainer::PointSymbolAttributeContainer(const PointSymbolAttributeContainer& other)
    = default;

PointSymbolAttributeContainer::~PointSymbolAttributeContainer() = default;

Geo* PointSymbolAttributeContainer::create() const
{
    return new PointSymbolAttributeContainer(nullptr);
}

Geo* PointSymbolAttributeContainer::clone() const
{
    return new PointSymbolAttributeContainer(*this);
}

} // namespace nquarex::model::geo
