#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPost;

// The read-only twin of GeoPostVisitor, offered by the const accept.
class ConstGeoPostVisitor
{
public:
    virtual ~ConstGeoPostVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoPost> post, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
