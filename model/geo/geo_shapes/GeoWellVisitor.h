#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoWell;

// The typed visitor of well paths: a concrete visitor derives from
// GeoVisitor and from this interface. The well pointer does not own the
// well.
class GeoWellVisitor
{
public:
    virtual ~GeoWellVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoWell> well, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
