#pragma once

namespace nquarex::model::geo {

class OrientationSymbolsContainer;

// Mixed into a geo visitor that wants to see dip symbol tables.
class OrientationSymbolsContainerVisitor
{
public:
    virtual ~OrientationSymbolsContainerVisitor() = default;
    virtual bool visit(OrientationSymbolsContainer& table) = 0;
};

} // namespace nquarex::model::geo
