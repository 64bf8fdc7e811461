#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoOSGEarthLayer;

// The read-only twin of GeoOSGEarthLayerVisitor, offered by the const accept.
class ConstGeoOSGEarthLayerVisitor
{
public:
    virtual ~ConstGeoOSGEarthLayerVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoOSGEarthLayer> layer, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
