#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// The read-only twin of GeoVertexShapeVisitor, offered by the const accept.
class ConstGeoVertexShapeVisitor
{
public:
    virtual ~ConstGeoVertexShapeVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoVertexShape> shape, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
