#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPointReferencedImage;

// The read-only twin of GeoPointReferencedImageVisitor, offered by the const accept.
class ConstGeoPointReferencedImageVisitor
{
public:
    virtual ~ConstGeoPointReferencedImageVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoPointReferencedImage> image, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
