#pragma once

namespace nquarex::model::geo {

class WellMarkerSymbolAttributeContainer;

// Mixed into a geo visitor that wants to see well-marker symbol tables (read-only).
class ConstWellMarkerSymbolAttributeContainerVisitor
{
public:
    virtual ~ConstWellMarkerSymbolAttributeContainerVisitor() = default;
    virtual bool visit(const WellMarkerSymbolAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
