#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoTriangleMesh;

// The read-only twin of GeoTriangleMeshVisitor, offered by the const accept.
class ConstGeoTriangleMeshVisitor
{
public:
    virtual ~ConstGeoTriangleMeshVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoTriangleMesh> mesh, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
