#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoSegyImage;

// The read-only twin of GeoSegyImageVisitor, offered by the const accept.
class ConstGeoSegyImageVisitor
{
public:
    virtual ~ConstGeoSegyImageVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoSegyImage> image, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
