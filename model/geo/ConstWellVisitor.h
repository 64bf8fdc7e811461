#pragma once

namespace nquarex::model::geo {

class Well;

// Mixed into a geo visitor that wants to see wells without changing them.
class ConstWellVisitor
{
public:
    virtual ~ConstWellVisitor() = default;
    virtual bool visit(const Well& well) = 0;
};

} // namespace nquarex::model::geo
