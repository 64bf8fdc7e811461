#pragma once

namespace nquarex::model::geo {

class GeoSymbolsAttributeContainer;

// The read-only twin of GeoSymbolsAttributeContainerVisitor.
class ConstGeoSymbolsAttributeContainerVisitor
{
public:
    virtual ~ConstGeoSymbolsAttributeContainerVisitor() = default;
    virtual bool visit(const GeoSymbolsAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
