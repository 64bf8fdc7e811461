#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoDFN;

// The typed visitor of fracture networks: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoDFNVisitor
{
public:
    virtual ~GeoDFNVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoDFN> network, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
