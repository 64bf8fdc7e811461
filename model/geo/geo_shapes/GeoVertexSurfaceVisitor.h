#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexSurface;

// The typed visitor of vertex surfaces: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoVertexSurfaceVisitor
{
public:
    virtual ~GeoVertexSurfaceVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoVertexSurface> surface, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
