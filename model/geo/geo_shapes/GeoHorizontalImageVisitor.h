#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoHorizontalImage;

// The typed visitor of horizontal images: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoHorizontalImageVisitor
{
public:
    virtual ~GeoHorizontalImageVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoHorizontalImage> image, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
