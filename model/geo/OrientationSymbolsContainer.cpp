#include "model/geo/OrientationSymbolsContainer.h"

namespace nquarex::model::geo {

const std::string OrientationSymbolsContainer::m_s_key = "OrientationSymbolsContainer";

OrientationSymbolsContainer::OrientationSymbolsContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeOrientationSymbols)
{
}

OrientationSymbolsContainer::OrientationSymbolsContainer(const OrientationSymbolsContainer& other) = default;

OrientationSymbolsContainer::~OrientationSymbolsContainer() = default;

Geo* OrientationSymbolsContainer::create() const
{
    return new OrientationSymbolsContainer(nullptr);
}

Geo* OrientationSymbolsContainer::clone() const
{
    return new OrientationSymbolsContainer(*this);
}

} // namespace nquarex::model::geo
