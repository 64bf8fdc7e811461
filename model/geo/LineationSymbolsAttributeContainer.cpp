#include "model/geo/LineationSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

const std::string LineationSymbolsAttributeContainer::m_s_key = "LineationSymbolsAttributeContainer";

LineationSymbolsAttributeContainer::LineationSymbolsAttributeContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeLineationSymbols)
{
}

LineationSymbolsAttributeContainer::LineationSymbolsAttributeContainer(
    const LineationSymbolsAttributeContainer& other)
    = default;

LineationSymbolsAttributeContainer::~LineationSymbolsAttributeContainer() = default;

Geo* LineationSymbolsAttributeContainer::create() const
{
    return new LineationSymbolsAttributeContainer(nullptr);
}

Geo* LineationSymbolsAttributeContainer::clone() const
{
    return new LineationSymbolsAttributeContainer(*this);
}

} // namespace nquarex::model::geo
