#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexCloud;

// The typed visitor of vertex clouds: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoVertexCloudVisitor
{
public:
    virtual ~GeoVertexCloudVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoVertexCloud> cloud, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
