#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoHorizontalImage;

// The read-only twin of GeoHorizontalImageVisitor, offered by the const accept.
class ConstGeoHorizontalImageVisitor
{
public:
    virtual ~ConstGeoHorizontalImageVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoHorizontalImage> image, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
