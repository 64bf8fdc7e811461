#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;

// The typed visitor of grids: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoGridVisitor
{
public:
    virtual ~GeoGridVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoGrid> grid, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
