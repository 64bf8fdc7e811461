#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexCloud;

// The read-only twin of GeoVertexCloudVisitor, offered by the const accept.
class ConstGeoVertexCloudVisitor
{
public:
    virtual ~ConstGeoVertexCloudVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoVertexCloud> cloud, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
