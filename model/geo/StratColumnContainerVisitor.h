#pragma once

namespace nquarex::model::geo {

class StratColumnContainer;

// Mixed into a geo visitor that wants to see stratigraphic columns.
class StratColumnContainerVisitor
{
public:
    virtual ~StratColumnContainerVisitor() = default;
    virtual bool visit(StratColumnContainer& table) = 0;
};

} // namespace nquarex::model::geo
