#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPin;

// The read-only twin of GeoPinVisitor, offered by the const accept.
class ConstGeoPinVisitor
{
public:
    virtual ~ConstGeoPinVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoPin> pin, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
