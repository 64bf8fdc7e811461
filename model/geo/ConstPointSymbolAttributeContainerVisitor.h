#pragma once

namespace nquarex::model::geo {

class PointSymbolAttributeContainer;

// Mixed into a geo visitor that wants to see point symbol tables (and the tables built on them) (read-only).
class ConstPointSymbolAttributeContainerVisitor
{
public:
    virtual ~ConstPointSymbolAttributeContainerVisitor() = default;
    virtual bool visit(const PointSymbolAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
