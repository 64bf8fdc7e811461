#pragma once

namespace nquarex::model::geo {

class GeoSymbolsAttributeContainer;

// Mixed into a geo visitor that wants to see symbol-style tables.
class GeoSymbolsAttributeContainerVisitor
{
public:
    virtual ~GeoSymbolsAttributeContainerVisitor() = default;
    virtual bool visit(GeoSymbolsAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
