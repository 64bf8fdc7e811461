#pragma once

namespace nquarex::model::geo {

class Well;

// Mixed into a geo visitor that wants to see wells.
class WellVisitor
{
public:
    virtual ~WellVisitor() = default;
    virtual bool visit(Well& well) = 0;
};

} // namespace nquarex::model::geo
