#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoSegyVolume;

// The typed visitor of SEG-Y volumes: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoSegyVolumeVisitor
{
public:
    virtual ~GeoSegyVolumeVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoSegyVolume> volume, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
