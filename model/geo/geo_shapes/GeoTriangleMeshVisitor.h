#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoTriangleMesh;

// The typed visitor of triangle meshes: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoTriangleMeshVisitor
{
public:
    virtual ~GeoTriangleMeshVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoTriangleMesh> mesh, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
