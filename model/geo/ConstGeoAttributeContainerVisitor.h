#pragma once

namespace nquarex::model::geo {

class GeoAttributeContainer;

// The read-only twin of GeoAttributeContainerVisitor.
class ConstGeoAttributeContainerVisitor
{
public:
    virtual ~ConstGeoAttributeContainerVisitor() = default;
    virtual bool visit(const GeoAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
