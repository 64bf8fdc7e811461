#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPointReferencedImage;

// The typed visitor of point-referenced images: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoPointReferencedImageVisitor
{
public:
    virtual ~GeoPointReferencedImageVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoPointReferencedImage> image, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
