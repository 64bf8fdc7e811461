#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoSegyVolume;

// The read-only twin of GeoSegyVolumeVisitor, offered by the const accept.
class ConstGeoSegyVolumeVisitor
{
public:
    virtual ~ConstGeoSegyVolumeVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoSegyVolume> volume, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
