#include "model/geo/FoldSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

const std::string FoldSymbolsAttributeContainer::m_s_key = "FoldSymbolsAttributeContainer";

FoldSymbolsAttributeContainer::FoldSymbolsAttributeContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeFoldSymbols)
{
}

FoldSymbolsAttributeContainer::FoldSymbolsAttributeContainer(const FoldSymbolsAttributeContainer& other)
    = default;

FoldSymbolsAttributeContainer::~FoldSymbolsAttributeContainer() = default;

Geo* FoldSymbolsAttributeContainer::create() const
{
    return new FoldSymbolsAttributeContainer(nullptr);
}

Geo* FoldSymbolsAttributeContainer::clone() const
{
    return new FoldSymbolsAttributeContainer(*this);
}

} // namespace nquarex::model::geo
