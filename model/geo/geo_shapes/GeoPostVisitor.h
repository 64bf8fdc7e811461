#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPost;

// The typed visitor of posts: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoPostVisitor
{
public:
    virtual ~GeoPostVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoPost> post, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
