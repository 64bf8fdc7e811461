#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

const std::string GeoSymbolsAttributeContainer::m_s_key = "GeoSymbolsAttributeContainer";

GeoSymbolsAttributeContainer::GeoSymbolsAttributeContainer(AttributeRegistry* registry, GeoType type)
    : GeoAttributeContainer(registry, type)
{
}

GeoSymbolsAttributeContainer::GeoSymbolsAttributeContainer(const GeoSymbolsAttributeContainer& other)
    = default;

GeoSymbolsAttributeContainer::~GeoSymbolsAttributeContainer() = default;

Geo* GeoSymbolsAttributeContainer::create() const
{
    return new GeoSymbolsAttributeContainer(nullptr, geoType());
}

Geo* GeoSymbolsAttributeContainer::clone() const
{
    return new GeoSymbolsAttributeContainer(*this);
}

} // namespace nquarex::model::geo
