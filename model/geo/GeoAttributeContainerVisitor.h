#pragma once

namespace nquarex::model::geo {

class GeoAttributeContainer;

// Mixed into a geo visitor that wants to see attribute tables: a table
// offers itself to it before the plain geo visit.
class GeoAttributeContainerVisitor
{
public:
    virtual ~GeoAttributeContainerVisitor() = default;
    virtual bool visit(GeoAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
