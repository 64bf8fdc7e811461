#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPin;

// The typed visitor of pins: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoPinVisitor
{
public:
    virtual ~GeoPinVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoPin> pin, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
