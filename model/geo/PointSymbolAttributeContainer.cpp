#include "model/geo/PointSymbolAttributeContainer.h"

namespace nquarex::model::geo {

const std::string PointSymbolAttributeContainer::m_s_key = "PointSymbolAttributeContainer";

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
