#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoOSGEarthLayer;

// The typed visitor of map layers: a concrete visitor derives from
// GeoVisitor and from this interface. The layer pointer does not own the
// layer.
class GeoOSGEarthLayerVisitor
{
public:
    virtual ~GeoOSGEarthLayerVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoOSGEarthLayer> layer, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
