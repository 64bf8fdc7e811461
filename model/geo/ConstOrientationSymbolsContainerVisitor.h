#pragma once

namespace nquarex::model::geo {

class OrientationSymbolsContainer;

// Mixed into a geo visitor that wants to see dip symbol tables (read-only).
class ConstOrientationSymbolsContainerVisitor
{
public:
    virtual ~ConstOrientationSymbolsContainerVisitor() = default;
    virtual bool visit(const OrientationSymbolsContainer& table) = 0;
};

} // namespace nquarex::model::geo
