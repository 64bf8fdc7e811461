#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;

// The read-only twin of GeoGridVisitor, offered by the const accept.
class ConstGeoGridVisitor
{
public:
    virtual ~ConstGeoGridVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoGrid> grid, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
