#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexSurface;

// The read-only twin of GeoVertexSurfaceVisitor, offered by the const accept.
class ConstGeoVertexSurfaceVisitor
{
public:
    virtual ~ConstGeoVertexSurfaceVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoVertexSurface> surface, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
