#pragma once

namespace nquarex::model::geo {

class PointSymbolAttributeContainer;

// Mixed into a geo visitor that wants to see point symbol tables (and the tables built on them).
class PointSymbolAttributeContainerVisitor
{
public:
    virtual ~PointSymbolAttributeContainerVisitor() = default;
    virtual bool visit(PointSymbolAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
