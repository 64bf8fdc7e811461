#pragma once

namespace nquarex::model::geo {

class WellMarkerSymbolAttributeContainer;

// Mixed into a geo visitor that wants to see well-marker symbol tables.
class WellMarkerSymbolAttributeContainerVisitor
{
public:
    virtual ~WellMarkerSymbolAttributeContainerVisitor() = default;
    virtual bool visit(WellMarkerSymbolAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
