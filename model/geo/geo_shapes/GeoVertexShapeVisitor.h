#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// The typed visitor of vertex shapes: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoVertexShapeVisitor
{
public:
    virtual ~GeoVertexShapeVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoVertexShape> shape, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
