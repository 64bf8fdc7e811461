#include "model/geo/FaultSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

const std::string FaultSymbolsAttributeContainer::m_s_key = "FaultSymbolsAttributeContainer";

FaultSymbolsAttributeContainer::FaultSymbolsAttributeContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeFaultSymbols)
{
}

FaultSymbolsAttributeContainer::FaultSymbolsAttributeContainer(const FaultSymbolsAttributeContainer& other)
    = default;

FaultSymbolsAttributeContainer::~FaultSymbolsAttributeContainer() = default;

Geo* FaultSymbolsAttributeContainer::create() const
{
    return new FaultSymbolsAttributeContainer(nullptr);
}

Geo* FaultSymbolsAttributeContainer::clone() const
{
    return new FaultSymbolsAttributeContainer(*this);
}

} // namespace nquarex::model::geo
