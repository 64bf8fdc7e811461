#pragma once

namespace nquarex::model::geo {

class StratColumnContainer;

// Mixed into a geo visitor that wants to see stratigraphic columns (read-only).
class ConstStratColumnContainerVisitor
{
public:
    virtual ~ConstStratColumnContainerVisitor() = default;
    virtual bool visit(const StratColumnContainer& table) = 0;
};

} // namespace nquarex::model::geo
