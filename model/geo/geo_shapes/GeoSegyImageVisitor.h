#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoSegyImage;

// The typed visitor of SEG-Y images: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoSegyImageVisitor
{
public:
    virtual ~GeoSegyImageVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoSegyImage> image, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
