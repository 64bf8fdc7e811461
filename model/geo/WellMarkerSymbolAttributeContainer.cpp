#include "model/geo/WellMarkerSymbolAttributeContainer.h"

namespace nquarex::model::geo {

const std::string WellMarkerSymbolAttributeContainer::m_s_key2 = "WellMarkerSymbolAttributeContainer";

WellMarkerSymbolAttributeContainer::WellMarkerSymbolAttributeContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeWellMarkerSymbols)
{
}

WellMarkerSymbolAttributeContainer::WellMarkerSymbolAttributeContainer(
    const WellMarkerSymbolAttributeContainer& other)
    = default;

WellMarkerSymbolAttributeContainer::~WellMarkerSymbolAttributeContainer() = default;

Geo* WellMarkerSymbolAttributeContainer::create() const
{
    return new WellMarkerSymbolAttributeContainer(nullptr);
}

Geo* WellMarkerSymbolAttributeContainer::clone() const
{
    return new WellMarkerSymbolAttributeContainer(*this);
}

} // namespace nquarex::model::geo
